/*
 * Holds the controls of the free-space window and the panel they work on. Choices and outputs are
 * tied to variables in the panel when they are built, so the calculations can read panel.options
 * and write panel.shown without knowing the controls. Typed fields are different: they hold text
 * that has to be read as numbers.
 */
#pragma once

#include "core/experiment_window.h"
#include "freespace/panel.h"

namespace ondrax::freespace {

// Members are initialised in the order of declaration, so `panel` must stay ahead of the two
// references, and these ahead of the controls that use them. The references point into this same
// object.
struct Controls {
  Item Layout();

  Panel panel{PictureTypeface()};
  // Other names for parts of the panel, not copies.
  Options& options = panel.options;
  Readouts& shown = panel.shown;

  // The experiment.
  SceneFields scene{"n", {.X1 = "86,60254", .X2 = "50"}};
  Field signal_speed{"Text12", "20", Label{"Label18", "скорость сигнала Vs, м/с "}};
  // At the initial values a front grows by 20 * 0.001 = 0.02 m in a step.
  Field time_step{"Text9", "1E-3", Label{"Label4", " шаг решения, с"}};
  Field length_scale{"Text19", "5", Label{"Label14", "Масштаб рисунка, м/см"}};
  // Affects the experiment and the calculation by scene: both then take the line of sight from the
  // point of emission.
  CheckBox retarded{"Check11", "учесть запаздывание по координатам", options.retarded};
  Button set_period{"Command13", "1-Задать T00, с"};
  // At 20 m/s a front covers 100 m in these 5 s. A longer way to the receiver brings up the
  // warning about the period.
  Field period{"Text18", "5"};
  // The inverse of the period, 0.2 for 5 s.
  Output frequency{"Text24", Label{"Label6", " v0, 1/c="}, shown.v0};
  Button start{"Command1", "2-Начать эксперимент"};
  // When ticked, a run neither jumps to the next emission after a reception nor asks whether to go
  // on.
  CheckBox automatic{"Check1", "Auto", options.automatic};
  CheckBox report{"Check5", "+ отчет"};
  CheckBox labels{"Check9", "+ текст", panel.labels};
  RunButtons run;
  // Shows the travel time of the first front once the period is set, and the clock during a run.
  Output time{"Text17", Label{"Label12", "T, с="}, shown.T};
  Output distance{"Text11", Label{"Label7", " R="}, shown.R};
  Output receiver_x{"Text13", Label{"Label8", "X1="}, shown.receiver.x};
  Output receiver_y{"Text15", Label{"Label10", "Y1="}, shown.receiver.y};
  Output source_x{"Text14", Label{"Label9", "X2="}, shown.source.x};
  Output source_y{"Text16", Label{"Label11", "Y2="}, shown.source.y};

  // The picture.
  Picture picture{"Picture1", panel.canvas};
  Button clear_picture{"Command5", "Очистить рисунок"};
  Button save{"Command6", "Сохранить в файл рисунок с №"};
  Field picture_number{"Text21", "1"};

  // The formulas.
  Option lorentz{"Option3", "Лоренц (2)", options.theory, Theory::kLorentz};
  Option lotvar{"Option2", "Лотвар (3)", options.theory, Theory::kLotvar};
  Option kto{"Option4", "КТО (4-4) v=v0*( 1-V12/Vs)", options.theory, Theory::kKto};
  Option sto{"Option1", "СТО", options.theory, Theory::kSto};
  // Unlike the options above, the four sto boxes are given no variable, so ticking one does not by
  // itself set options.sto.
  CheckBox sto41{"Check3", "(4-1) v=v0*(1-V12'/Vs)/G"};
  CheckBox sto42{"Check2", "(4-2) v=v0*G/(1-V12'/Vs)"};
  CheckBox sto43{"Check6", "(4-3) v=v0*G/(1+V12'/Vs)"};
  CheckBox sto45{"Check8", "v(4-5)=v(2)*G2/G1"};
  // Matters for Lotvar only: 3-1 adds dv2 to the finished Doppler value, 3-2 adds it to v0
  // beforehand.
  Option variant31{"Option11", "3-1", options.variant, LotvarVariant::k31};
  Option variant32{"Option12", "3-2", options.variant, LotvarVariant::k32};
  CheckBox exact{"Check13", "для (3) точный расчет поправок dv1 и dv2", options.exact_corrections};
  // When ticked, the reference is a wavelength: 5 m at 20 m/s means v0 = 4, and the result is
  // turned back into a wavelength.
  CheckBox wavelengths{"Check7", "L/L0", options.wavelengths};
  Field reference{"Text29", "656,28", Label{"Label16", "v0(L0)"}};
  Field shift{"Text23", "0", Label{"Label17", "dv (dL)"}, &shown.shift};
  Button calculate_by_speed{"Command17", "Расчет по V1, V2 или V12 = X при заданном Q="};
  Field angle{"Text28", "0"};
  Button calculate_by_scene{"Command18", "Расчет по координатам и скоростям с нахождением Q"};

  // The graph.
  Button clear_graph{"Command14", "Очистить график"};
  Field graph_scale{"Text27", "0,2", Label{"Label20", "Масштаб графика v/v0, ед/см"}};
  Button plot_curve{"Command12", "Построить график в функции от"};
  // The choice also tells CaseFromSpeed which body moves, so it matters beyond the graph.
  Option by_receiver_speed{"Option6", "VX1", options.sweep, Sweep::kReceiverSpeed};
  Option by_source_speed{"Option7", "VX2", options.sweep, Sweep::kSourceSpeed};
  Option by_angle{"Option8", "Q при заданных VX1 и VX2", options.sweep, Sweep::kAngle};
  Button plot_observed{"Command7", "На график экспериментальные точки"};
  Button plot_point{"Command15", "Поставить точку по X Y"};
  Field point_x{"Text25", "0", Label{"Label13", "X, V/Vs"}};
  // A calculation fills this with its ratio.
  Field point_y{"Text26", "1", Label{"Label19", "Y, v/v0"}, &shown.ratio};

  // The other windows.
  Button medium{"Command10", "Среда"};
  Button membrane{"Command19", "Мембраны-Зеркало"};
  Button frames{"Command11", "АСО -> ИСО"};
  Button calculator{"Command9", "Калькулятор"};
  Button about{"Command8", "About"};
  Button exit{"Command16", "Выход"};

 private:
  Item ExperimentColumn();
  Item FormulaColumn();
  Item GraphColumn();
};

}  // namespace ondrax::freespace
