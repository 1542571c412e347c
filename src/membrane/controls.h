/*
 * Declares the widgets of the membrane window and binds them to the panel that the experiments
 * work on. Check boxes and options are bound to panel.options, outputs to readouts in panel.shown,
 * and the picture to panel.canvas. The physics can thus read its options and show its results
 * through the panel without knowing a single widget. The remaining settings are plain text fields
 * that no option mirrors.
 */
#pragma once

#include "core/experiment_window.h"
#include "membrane/panel.h"

namespace ondrax::membrane {

struct Controls {
  Item Layout();

  // Must stay the first member: the references and widgets below are initialised from it in order
  // of declaration.
  Panel panel{PictureTypeface()};
  // These two refer into this object's own panel; a memberwise copy would still refer to the panel
  // of the original.
  Options& options = panel.options;
  Readouts& shown = panel.shown;

  // The scene.
  SceneFields scene{"n", {.X1 = "56,6", .X2 = "0"}};
  Field receiver_length{"Text25", "40", Label{"Label13", "L1, м"}};
  Field source_length{"Text26", "20", Label{"Label19", "L2, м"}};
  // Typed in by the user, but also tied to a readout, because aiming works out the tilt and shows
  // it here in degrees. The same holds for source_tilt.
  Field receiver_tilt{"Text22", "90", Label{"Label16", "А1, град"}, &shown.aimed_A1};
  Field source_tilt{"Text23", "90", Label{"Label17", "А2, град"}, &shown.aimed_A2};
  Field period{"Text18", "2,5", Label{"Label21", "T00, c"}};
  Field signal_speed{"Text12", "20", Label{"Label18", "Vs, м/с "}};
  Field time_step{"Text9", "1E-3", Label{"Label4", " шаг решения, с"}};
  Field length_scale{"Text19", "10", Label{"Label14", "Масштаб рисунка, м/см"}};

  // The experiments.
  Button aim{"Command13", "1-Рассчитать угол А2"};
  CheckBox aim_both{"Check3", "+ A1=A2", options.aim_both};
  // Both options share options.mode and each brings its own value, so the choice is one enum and
  // not two flags.
  Option as_membrane{"Option5", "мембрана", options.mode, Mode::kMembrane};
  Option as_mirror{"Option1", "зеркало", options.mode, Mode::kMirror};
  CheckBox re_aim{"Check2", "+ изменять A2", options.re_aim};
  // The setup plans tilts from this option only together with re_aim, while the run tests it by
  // itself after each reception.
  CheckBox track{"Check4", "++ изменять A1=A2", options.track};
  Button start{"Command1", "2-Начать эксперимент"};
  CheckBox automatic{"Check1", "Auto", options.automatic};
  CheckBox animation{"Check9", "+ анимация процесса", options.animation};
  // Not bound to Options like the boxes beside it, so the experiments do not see it.
  CheckBox report{"Check5", "+Создать отчет"};
  RunButtons run;

  // The results.
  Output time{"Text17", Label{"Label12", " T, с"}, shown.T};
  Output frequency{"Text11", Label{"Label25", "v0=1/T00"}, shown.v0};
  Output receiver_x{"Text13", Label{"Label8", "X1="}, shown.receiver.x};
  Output receiver_y{"Text15", Label{"Label10", "Y1="}, shown.receiver.y};
  Output source_x{"Text14", Label{"Label9", "X2="}, shown.source.x};
  Output source_y{"Text16", Label{"Label11", "Y2="}, shown.source.y};
  Output emitted{"Text49", Label{"Label23", "номер вылетевшего фронта"}, shown.fronts_emitted};
  Field received{"Text20", "0", Label{"Label15", "номер  принятого периода i"}, &shown.period};
  Output set_angle{"Text24", Label{"Label22", "заданный угол наблюдения i+1"}, shown.set_angle};
  Output real_angle{"Text59", Label{"Label48", "реальный угол наблюдения i+1"}, shown.real_angle};
  Output A1{"Text28", Label{"Label6", "A1 при приеме фронта i+1"}, shown.A1};
  Output A2{"Text29", Label{"Label24", "A2 при излучении фронта i+1"}, shown.A2};
  Output Tn1{"Text38", Label{"Label7", "Tn1(i)"}, shown.Tn1};
  Output Tk1{"Text39", Label{"Label26", "Tk1(i)"}, shown.Tk1};
  // The reciprocal of the period between two receptions: Tn1 = 4 and Tk1 = 6,5 give v = 0,4.
  Output observed{"Text41", Label{"Label28", "v(i)=1/(Tk1(i) -Tn1(i))"}, shown.v};
  Output Qn1{"Text42", Label{"Label29", "Qn1(i)"}, shown.Qn1};
  Output Qk1{"Text43", Label{"Label30", "Qk1(i)"}, shown.Qk1};
  Output Qn2{"Text44", Label{"Label31", "Qn2(i)"}, shown.Qn2};
  Output Qk2{"Text45", Label{"Label32", "Qk2(i)"}, shown.Qk2};
  Output vn{"Text46", Label{"Label33", "vn(i)"}, shown.predicted.vn};
  Output vk{"Text47", Label{"Label34", "vk(i)"}, shown.predicted.vk};
  Output vsr{"Text48", Label{"Label35", "vsr(i)= (vn(i) + vk(i)) / 2"}, shown.predicted.vsr};

  // The picture and the graph.
  Picture picture{"Picture1", panel.canvas};
  // Divides v/v0, so a smaller number stretches the graph: at 0,25 a ratio of 1 stands at 4 cm.
  Field graph_scale{"Text27", "0,25", Label{"Label20", "Масштаб графика v/v0, ед/см"}};
  Button clear_graph{"Command14", "Очистить график"};
  Button plot_observed{"Command7", "Вывести на график экспериментальные точки"};
  Button plot_calculated{"Command12", "Расчетные точки"};
  Button clear_picture{"Command5", "Очистить рисунок"};
  Button save{"Command6", "Сохранить рисунок с №"};
  Field picture_number{"Text21", "1"};
  Button close{"Command16", "Закрыть форму"};

 private:
  Item ExperimentColumn();
  Item Results();
};

}  // namespace ondrax::membrane
