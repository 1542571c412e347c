/*
 * Holds the calculator's widgets next to the values they work on. Option buttons are tied to the
 * enums in centrifuge and line, fields supply typed numbers, and results go into the Readouts in
 * shown. The values are declared before the widgets because members are built in declaration order
 * and the widgets take references to them.
 */
#pragma once

#include <QScrollBar>

#include "calculator/formulas.h"
#include "toolkit/environment.h"
#include "toolkit/layout.h"

namespace ondrax::calculator {

// The fixed frame of the graph, in which two bars move a sheet of any size.
class SheetView {
 public:
  explicit SheetView(Canvas& canvas);

  Item Layout();
  const Picture& sheet() const { return sheet_; }

  // Puts the sheet where the bars say.
  void Place();

 private:
  // Must stay ahead of sheet_, its child: members are destroyed in reverse order, so the sheet
  // leaves the frame before the frame would delete its children.
  QWidget frame_;
  Picture sheet_;
  QScrollBar vertical_{Qt::Vertical};
  QScrollBar horizontal_{Qt::Horizontal};
};

struct Controls {
  Item Layout();

  Canvas sheet{{1, 1}, PictureTypeface()};
  // Kp is not tied to a widget: it is read from coefficient just before a curve is drawn.
  Centrifuge centrifuge;
  LineShift line;
  struct {
    Readout vp, va, beam_speed;
    Readout energy, mass, ion_speed;
    Readout line_speed;
  } shown;

  // The centrifuge.
  SheetView view{sheet};
  // The initial texts give a graph of 300 / 15 = 20 units across and 2 * 1E-12 / 1E-13 = 20 units
  // high.
  Field top_speed{"Text1", "3E2", Label{"Label1", "Vmax, м/с"}};
  Field speed_scale{"Text3", "1,5E1", Label{"Label3", "MV, (м/с)/см"}};
  Field top_shift{"Text2", "1E-12", Label{"Label2", "dv/v max"}};
  Field shift_scale{"Text4", "1E-13", Label{"Label4", "Mdv/v, ед/см"}};
  Button clear_graph{"Command16", "Очистить рисунок"};
  Option quadratic{"Option1", "СТО=", centrifuge.theory, Theory::kQuadratic};
  Field coefficient{"Text5", "0,5"};
  Caption times_b_squared{{"Label7", " * b^2"}};
  Option exact{"Option5", "СТО точно", centrifuge.theory, Theory::kExact};
  Option classical{"Option2", "Классика", centrifuge.theory, Theory::kClassical};
  Option absorber{"Option3", "поглотитель", centrifuge.rotor, Rotor::kAbsorber};
  Option emitter{"Option4", "излучатель", centrifuge.rotor, Rotor::kEmitter};
  Button plot_curve{"Command1", "Построить график dv/v"};
  Field point_speed{"Text7", "150", Label{"Label5", "V, м/с"}};
  Field point_shift{"Text8", "1E-13", Label{"Label6", "dv/v"}};
  Button plot_point{"Command3", "Поставить на график точку"};
  Button save{"Command2", "Сохранить рисунок №"};
  Field picture_number{"Text6", "20"};

  // The lasers.
  Field rest_frequency{"Text9", "546,467", Label{"Label8", "v0, ТГц"}};
  Button tune{"Command4", "Рассчитать по (4-1) частоты лазеров для скорости пучка ионов 7Li+="};
  // A fraction of the speed of light; it also selects the measured pair, for which it must equal
  // 0.338, 0.064 or 0.03 exactly.
  Field typed_beam_speed{"Text10", "0,338"};
  // The search takes its input from this output and the next, so they carry the result of tuning
  // into it.
  Output parallel{"Text11", Label{"Label9", "vp, ТГц"}, shown.vp};
  Output antiparallel{"Text12", Label{"Label10", "va, ТГц"}, shown.va};
  CheckBox measured{"Check2",
                    "+ при поиске использовать экспериментальные va и vp задав скорости 0,03 , "
                    "0,064 или 0,338"};
  Button search{"Command5",
                "Найти по частотам лазеров скорость пучка по формуле (2), когда эффективные "
                "частоты совпадут"};
  // Not written when the search finds no crossing.
  Output found_beam_speed{"Text13", Label{"Label11", "V7Li+="}, shown.beam_speed};

  // The ion.
  Button find_energy{"Command6", "E, кэВ = m * V^2 / 2 ="};
  // Energy, mass and speed are each both input and result, so one conversion can feed the next.
  Field energy{"Text14", "150", {}, &shown.energy};
  Button find_mass{"Command7", "m, кг = 2 * E / V^2 ="};
  Field mass{"Text15", "3,344556E-27", {}, &shown.mass};
  Button find_ion_speed{"Command8", "V = sqrt( 2 * E / m ) ="};
  Field ion_speed{"Text16", "0,012645", {}, &shown.ion_speed};

  // The shifted line.
  Option wavelengths{"Option6", "L0, dL", line.spectrum, Spectrum::kWavelengths};
  Option frequencies{"Option7", "v0, dv", line.spectrum, Spectrum::kFrequencies};
  Field reference{"Text17", "656,28", Label{"Label12", "L0, нм / v0, ТГц"}};
  // Added to the reference in the same unit, so a positive shift means a longer wavelength or a
  // higher frequency.
  Field shift{"Text18", "10", Label{"Label13", "dL, нм / dv, ТГц"}};
  Option source{"Option8", "источник", line.mover, Mover::kSource};
  Option receiver{"Option9", "приемник", line.mover, Mover::kReceiver};
  Field angle{"Text19", "0", Label{"Label14", "Alfa, град"}};
  Button find_line_speed{"Command9", "Рассчитать скорость по (2) при заданном угле наблюдения"};
  Output line_speed{"Text20", Label{"Label15", "скорость V / Vsv"}, shown.line_speed};

  Button close{"Command10", "Закрыть"};

 private:
  Item CentrifugeGroup();
  Item LaserGroup();
  Item LineGroup();
};

}  // namespace ondrax::calculator
