/*
 * Arranges the controls of the medium window in two columns: inputs and experiments on the left,
 * the picture with its results and graph commands on the right. Layout joins the items that the
 * private functions build, and a control gets its place by being named in one of them.
 */
#include "medium/controls.h"

namespace ondrax::medium {

Item Controls::Layout() {
  return Row({
      Column({SceneInputs(), MediumInputs(), Experiments(), kSlack}),
      Column({picture, Results(), Graphs(), kSlack,
              Row({clear_picture, save, file_number, data_file, kSlack, exit})}),
  });
}

Item Controls::SceneInputs() {
  return Column({
      Row({scene.Layout(),
           Group(Grid({{signal_speed}, {frame_velocity}, {time_step}, {length_scale}}))}),
      Frame("Frame3", "эффект Доплера", Row({classical, relativistic, drag})),
  });
}

Item Controls::MediumInputs() {
  return Column({
      Frame("Frame1", "изменение плотности по слоям",
            Row({rising, rising_squared, falling, falling_squared})),
      Group(Grid(
          {{layers, rays}, {density_coefficient, cone_opening}, {show_profile, cone_direction}})),
  });
}

Item Controls::Experiments() {
  // Each start button closes the group of settings that belong to its experiment, while the last
  // group holds the switches and run buttons common to both.
  return Column({
      Group(Row({find_period, period, frequency})),
      Group(Column(
          {Row({observer_delay, observer_speed, straight_sight, middle_ray}), start_density})),
      Group(Column({Row({Frame("Frame2", "запаздывание потенциалов Л-В",
                               Row({no_delay, present_delay, real_delay})),
                         bare_signal}),
                    start_field})),
      Group(Column({Row({automatic, animation, report}), run.Layout()})),
  });
}

Item Controls::Results() {
  // Each row has four cells. The slack in the last two keeps `observed` and `vsr` in the fourth
  // column, one above the other for comparison.
  return Group(Grid({
      {QV1, QV2, VX1iso, VX2iso},
      {Xk1, Yk1, Xk2, Yk2},
      {Qn1, Qk1, Qn2, Qk2},
      {Vs1n, Vs1k, Vs2n, Vs2k},
      {Qn3, Qk3, time, period_number},
      {Tn1, Tk1, kSlack, observed},
      {vn, vk, kSlack, vsr},
  }));
}

Item Controls::Graphs() {
  return Group(Row({
      Column({Row({clear_graph, graph_scale, against_time, time_scale}),
              Row({plot_observed, plot_calculated, uniform_speed, averaged})}),
      Frame("Frame4", "графики строить по", Row({by_Q3, by_Q1Q2, by_Q2})),
  }));
}

}  // namespace ondrax::medium
