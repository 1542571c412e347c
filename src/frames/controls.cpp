/*
 * Arranges the calculator's controls as a tree of rows, columns, grids and frames. Layout sets the
 * inputs and the stages of the change of frame in one column, and the calculation, picture and
 * results in the other. Each helper returns one branch of that tree.
 */
#include "frames/controls.h"

namespace ondrax::frames {

Item Controls::Layout() {
  // The captions in the first group read as one sentence, with the unlabelled VXiso right after
  // the button that ends in "VXiso=", so their order matters.
  return Row({
      Column({Inputs(), Stages(), kSlack}),
      Column({Group(Row({calculate, VXiso, T0, factor})), Drawing(), Results(), kSlack,
              Row({show_scheme, kSlack, close})}),
  });
}

Item Controls::Inputs() {
  // The grid has a row for each body, receiver first. VXiso3 has no label and must follow
  // third_frame, whose caption leads into it.
  return Column({
      Group(Grid({{X1aso, Y1aso, VX1aso, VY1aso}, {X2aso, Y2aso, VX2aso, VY2aso}})),
      Row({Frame("Frame3", "формула СТО",
                 Column({Row({classical, formula41, formula43, formula45}), drag})),
           Vs0}),
      Row({third_frame, VXiso3}),
  });
}

Item Controls::Stages() {
  return Column({
      Frame("Frame2", "для СТО согласовать в ИСО координаты по времени при t1aso=t2aso",
            Column({Row({to_source, to_receiver, to_zero, unmatched}),
                    Grid({{first_t1}, {first_t2}, {first_dt}}),
                    Grid({{first_X1, first_Y1, first_T1}, {first_X2, first_Y2, first_T2}})})),
      Frame("Frame4", "+согласование координат по времени в ИСО1, 2 или 3 при T1iso и T2iso",
            Column({Grid({{later_t1}, {later_t2}}), Row({later_VXiso, later_dt}),
                    Grid({{later_X1, later_Y1, later_T1}, {later_X2, later_Y2, later_T2}})})),
      Frame("Frame1", "запаздывание сигнала источника по координатам ",
            Column({Row({delay_in_aso, delay_in_iso, no_delay}),
                    Grid({{delay, undelayed_x}, {emission_time, undelayed_y}})})),
  });
}

Item Controls::Drawing() {
  // picture_number completes the caption of save, so the two stay side by side.
  return Row({picture, Column({Grid({{ML}, {MV}}), draw_aso, clear_picture,
                               Row({save, picture_number}), kSlack})});
}

Item Controls::Results() {
  return Column({
      Group(Grid({{V1aso, V2aso}, {Q1aso, Q2aso, Q3aso}})),
      Group(Column({
          Grid({{X1iso, X2iso},
                {Y1iso, Y2iso},
                {VX1iso, VX2iso},
                {VY1iso, VY2iso, Vs},
                {V1iso, V2iso, V12iso},
                {Q1iso, Q2iso, Q12iso}}),
          Row({Q3iso, signal_direction}),
      })),
  });
}

}  // namespace ondrax::frames
