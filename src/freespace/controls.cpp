/*
 * Arranges the controls of the free-space window by nesting rows, columns, grids and groups.
 * Layout sets the experiment column beside the picture, puts the formulas and the graph under the
 * picture, and ends with a row of general buttons.
 */
#include "freespace/controls.h"

namespace ondrax::freespace {

Item Controls::Layout() {
  return Column({
      Row({ExperimentColumn(), Column({picture, Row({FormulaColumn(), GraphColumn()}), kSlack})}),
      Row({medium, membrane, frames, calculator, kSlack, about, exit}),
  });
}

Item Controls::ExperimentColumn() {
  return Column({
      scene.Layout(),
      Group(Grid({{signal_speed}, {time_step}, {length_scale}, {retarded}})),
      Group(
          Column({Row({set_period, period}), frequency, start, Row({automatic, report, labels})})),
      Group(run.Layout()),
      Group(Grid({{time, distance}, {receiver_x, source_x}, {receiver_y, source_y}})),
      Group(Column({clear_picture, Row({save, picture_number})})),
      kSlack,
  });
}

// sto41 to sto43 stand under the option sto, but sto45 sits outside Frame1, next to the Lotvar
// variants.
Item Controls::FormulaColumn() {
  return Column({
      Frame("Frame1", "теоретические расчеты по выбранной формуле для частоты v или длины волны L",
            Row({Column({lorentz, lotvar, kto, kSlack}), Column({sto, sto41, sto42, sto43})})),
      Row({Frame("Frame4", "Лотвар", Row({variant31, variant32})), Column({sto45, exact})}),
      Row({wavelengths, reference, shift}),
      Row({calculate_by_speed, angle}),
      calculate_by_scene,
  });
}

// The three options in Frame3 finish the caption of plot_curve, so they have to follow it
// directly.
Item Controls::GraphColumn() {
  return Group(Column({
      graph_scale,
      clear_graph,
      plot_curve,
      Frame("Frame3", "", Row({by_receiver_speed, by_source_speed, by_angle})),
      plot_observed,
      kSlack,
      Grid({{point_x}, {point_y}}),
      plot_point,
  }));
}

}  // namespace ondrax::freespace
