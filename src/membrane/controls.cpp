/*
 * Builds the window's layout tree: settings and run controls in a left column, the picture,
 * results and graph controls in a right one. Layout puts the tree together from the two private
 * helpers, and all of them place widgets that the header declares and binds.
 */
#include "membrane/controls.h"

namespace ondrax::membrane {

Item Controls::Layout() {
  return Row({
      ExperimentColumn(),
      Column({
          picture,
          Results(),
          Group(Row({graph_scale, clear_graph, plot_observed, plot_calculated})),
          kSlack,
          Row({clear_picture, save, picture_number, kSlack, close}),
      }),
  });
}

Item Controls::ExperimentColumn() {
  return Column({
      scene.Layout(),
      Group(Grid({{receiver_length, source_length}, {receiver_tilt, source_tilt}})),
      Group(Grid({{period, time_step}, {signal_speed, length_scale}})),
      Group(Row({aim, aim_both})),
      Group(Column({Frame("Frame2", "", Row({as_membrane, as_mirror})), Row({re_aim, track}), start,
                    Row({automatic, animation, report})})),
      Group(run.Layout()),
      Group(Grid({{time, frequency}, {receiver_x, source_x}, {receiver_y, source_y}})),
      kSlack,
  });
}

// In the last two rows kSlack fills the middle cell, so vsr and observed stand under vk in the
// third column, the predicted mean directly above the observed frequency.
Item Controls::Results() {
  return Group(Grid({
      {emitted, Tn1, Tk1},
      {received, Qn1, Qk1},
      {set_angle, Qn2, Qk2},
      {real_angle, vn, vk},
      {A1, kSlack, vsr},
      {A2, kSlack, observed},
  }));
}

}  // namespace ondrax::membrane
