/*
 * Declares the controls of the medium window together with the panel they act on. Check boxes and
 * option buttons are tied to fields of the panel's options, and outputs to its readouts, so the
 * calculations can work with the panel alone. Some fields are tied to a readout as well and serve
 * both for typing and for showing a result. The initial texts are the values a first run starts
 * from.
 */
#pragma once

#include "core/experiment_window.h"
#include "medium/panel.h"

namespace ondrax::medium {

// Holds references and bindings into its own panel, so an object has to stay where it was built.
struct Controls {
  Item Layout();

  // Has to stay the first member. Members are initialised in the order of their declaration, and
  // the references, options, outputs and picture below all bind to parts of it.
  Panel panel{PictureTypeface()};
  Options& options = panel.options;
  Readouts& shown = panel.shown;

  // The scene and the frame.
  SceneFields scene{"", {.X1 = "56,6", .X2 = "0"}};
  Field signal_speed{"Text12", "20", Label{"Label18", "Vs0, м/с "}};
  Field frame_velocity{"Text50", "0", Label{"Label41", "VXiso, м/с"}};
  // The initial texts use both a decimal comma, as in 0,2, and an exponent, as here, so the
  // reading of numbers has to accept both.
  Field time_step{"Text9", "1E-3", Label{"Label4", "шаг решения, с"}};
  Field length_scale{"Text19", "5", Label{"Label14", "Масштаб, м/см"}};
  // Buttons that name the same variable form one choice, each standing for one value of it. The
  // check box after these two has a flag of its own and combines with either.
  Option classical{"Option5", "классика", options.theory, Theory::kClassical};
  Option relativistic{"Option6", "СТО", options.theory, Theory::kRelativistic};
  CheckBox drag{"Check7", "+ увлечение среды", options.drag};

  // The layers and the fan.
  Option rising{"Option1", "P=1+Kp*N", options.law, DensityLaw::kRising};
  Option rising_squared{"Option2", "P=1+Kp*N^2", options.law, DensityLaw::kRisingSquared};
  Option falling{"Option3", "P=1+Kp*(Np-N)", options.law, DensityLaw::kFalling};
  // By the captions, Kp = 0.01, Np = 100 and N = 98 give 1.98 for the first law, 97.04 for the
  // second, 1.02 for the third and 1.04 for this one.
  Option falling_squared{"Option4", "P=1+Kp*(Np-N)^2", options.law, DensityLaw::kFallingSquared};
  Field layers{"Text23", "100", Label{"Label17", "количество слоев среды Np"}};
  // At the initial value of 0 the four captions all give P = 1, so the choice of law shows no
  // effect until this is changed.
  Field density_coefficient{"Text33", "0,00", Label{"Label21", "коэффициент плотности Kp "}};
  Button show_profile{"Command8", "Показать изменение плотности"};
  Field rays{"Text32", "500", Label{"Label22", "кол-во лучей"}};
  Field cone_opening{"Text34", "160", Label{"Label23", "угол конуса"}};
  Field cone_direction{"Text35", "90", Label{"Label28", "средний угол"}};

  // The experiments.
  Button find_period{"Command13", "Найти T00, с"};
  // Has no label because the button before it in the layout serves as its caption. The readout
  // lets the program write a period into the field that the user can also type.
  Field period{"Text18", "5", {}, &shown.T00};
  // Agrees with the initial period: 1 / 5 s = 0.2.
  Field frequency{"Text22", "0,2", Label{"Label16", "v0, 1/с ="}, &shown.v0};
  CheckBox observer_delay{"Check10", "+ Vsv, м/с", options.observer_delay};
  // Its caption is the text of the observer_delay box, which stands just before it.
  Field observer_speed{"Text49", "20"};
  CheckBox straight_sight{"Check14", "+ расчет по Q3", options.straight_sight};
  CheckBox middle_ray{"Check13", "+ средний луч", options.middle_ray};
  Button start_density{"Command1", "Начать эксперимент с изменением оптической плотности"};
  Option no_delay{"Option10", "нет", options.retardation, Retardation::kNone};
  Option present_delay{"Option7", "текущее", options.retardation, Retardation::kPresent};
  Option real_delay{"Option9", "реальное", options.retardation, Retardation::kReal};
  CheckBox bare_signal{"Check4", "+ Sin для Л-В", options.bare_signal};
  Button start_field{"Command9", "Начать эксперимент с потенциалами Лиенара-Вихерта"};
  CheckBox automatic{"Check1", "Auto", options.automatic};
  CheckBox animation{"Check6", "+ анимация", options.animation};
  // Bound to no option, unlike its neighbours, so code that wants its state has to ask the box
  // itself.
  CheckBox report{"Check5", "+ отчет"};
  RunButtons run;

  // The results.
  Output time{"Text17", Label{"Label12", " T, с"}, shown.T};
  // A field among outputs: it starts with a text of its own and takes its readout by pointer.
  Field period_number{"Text20", "0", Label{"Label15", "№ периода"}, &shown.period};
  Output QV1{"Text13", Label{"Label8", "QV1"}, shown.QV1};
  Output QV2{"Text14", Label{"Label9", "QV2"}, shown.QV2};
  Output VX1iso{"Text11", Label{"Label24", "VX1iso"}, shown.VX1iso};
  Output VX2iso{"Text25", Label{"Label25", "VX2iso"}, shown.VX2iso};
  Output Tn1{"Text15", Label{"Label38", "Tn1"}, shown.Tn1};
  Output Tk1{"Text16", Label{"Label39", "Tk1"}, shown.Tk1};
  Output Xk1{"Text28", Label{"Label13", "Xk1"}, shown.receiver.x};
  Output Yk1{"Text30", Label{"Label34", "Yk1"}, shown.receiver.y};
  Output Xk2{"Text29", Label{"Label19", "Xk2"}, shown.source.x};
  Output Yk2{"Text31", Label{"Label35", "Yk2"}, shown.source.y};
  Output Qn3{"Text26", Label{"Label10", "Qn3"}, shown.Qn3};
  Output Qk3{"Text36", Label{"Label11", "Qk3"}, shown.Qk3};
  Output Qn1{"Text39", Label{"Label27", "Qn1"}, shown.Qn1};
  Output Qk1{"Text40", Label{"Label20", "Qk1"}, shown.Qk1};
  Output Qn2{"Text41", Label{"Label29", "Qn2"}, shown.Qn2};
  Output Qk2{"Text42", Label{"Label26", "Qk2"}, shown.Qk2};
  Output Vs1n{"Text45", Label{"Label32", "Vs1n"}, shown.Vs1n};
  Output Vs1k{"Text46", Label{"Label33", "Vs1k"}, shown.Vs1k};
  Output Vs2n{"Text47", Label{"Label36", "Vs2n"}, shown.Vs2n};
  Output Vs2k{"Text48", Label{"Label37", "Vs2k"}, shown.Vs2k};
  Output vn{"Text37", Label{"Label30", "vn"}, shown.predicted.vn};
  Output vk{"Text38", Label{"Label31", "vk"}, shown.predicted.vk};
  // By the caption, the mean of the two outputs before it: 0.2 and 0.3 give 0.25.
  Output vsr{"Text44", Label{"Label7", "vsr= (vn+vk)/2"}, shown.predicted.vsr};
  // The measured counterpart of vsr. By the caption, Tn1 = 2 and Tk1 = 6 give 0.25. The initial
  // text is only a filler until a value is shown.
  Field observed{"Text24", "text24", Label{"Label6", "v=1/(Tk1-Tn1)"}, &shown.v};

  // The picture and the graphs.
  Picture picture{"Picture1", panel.canvas};
  Button clear_graph{"Command14", "Очистить график по углам  с М(v/v0), ед/см="};
  // The text of the clear_graph button ends in an equals sign and serves as the label;
  // against_time does the same for time_scale.
  Field graph_scale{"Text27", "0,2"};
  CheckBox against_time{"Check11", "по T с MT, с/см", options.against_time};
  Field time_scale{"Text43", "5"};
  // The three buttons share one variable that says which angle the graphs run over, while
  // against_time is a separate flag.
  Option by_Q3{"Option11", "Q3", options.graph_angle, GraphAngle::kQ3};
  Option by_Q1Q2{"Option12", "Q1 Q2", options.graph_angle, GraphAngle::kQ1Q2};
  Option by_Q2{"Option13", "Q2", options.graph_angle, GraphAngle::kQ2};
  Button plot_observed{"Command7", "Экспериментальные точки"};
  Button plot_calculated{"Command18", "Расчетные точки"};
  CheckBox uniform_speed{"Check9", "+ Vs", options.uniform_speed};
  CheckBox averaged{"Check8", "+ sr", options.averaged};
  Button clear_picture{"Command5", "Очистить рисунок"};
  Button save{"Command6", "Сохранить рисунок №"};
  // Follows the save button, whose text ends in the number sign.
  Field file_number{"Text21", "1"};
  // Like `report`, tied to no option.
  CheckBox data_file{"Check3", ".txt"};
  Button exit{"Command16", "Выход"};

 private:
  // Parts of Layout, which calls each of them once.
  Item SceneInputs();
  Item MediumInputs();
  Item Experiments();
  Item Results();
  Item Graphs();
};

}  // namespace ondrax::medium
