/*
 * Plots v/v0 of the complete periods against the observation angle, observed values as circles and
 * calculated ones as a joined line. Both go through GraphPoint and so share one scale. Before the
 * second reception CompletePeriods is not positive and nothing is plotted.
 */
#include "membrane/graph.h"

#include "base/text.h"
#include "core/angles.h"
#include "membrane/experiment.h"

namespace ondrax::membrane {
namespace {

// In degrees.
Real ObservationAngle(const Model& m, int i) {
  return MeanDirectionRad(m.Q3r[i], m.Q3r[i + 1], m) * m.DegPerRad;
}

Vec GraphPoint(const Model& m, int i, Real frequency) {
  // A ratio of 1.2 at a scale of 0.25 is plotted at 4.8.
  return {GraphX(ObservationAngle(m, i)), frequency / m.v0 / m.Mvv0};
}

}  // namespace

std::string PlotObservedPoints(const Model& m, Canvas& canvas) {
  std::string list;
  for (int i = 1; i <= CompletePeriods(m); ++i) {
    const Real v1 = 1 / m.IntervalUpTo(i);
    canvas.Circle(GraphPoint(m, i, v1), kMarkRadius, kBlue);
    list += Line("i= ", i, "      Asr = ", Truncate(ObservationAngle(m, i), 2),
                 "    v1/v0 = ", Fix(v1 * 100 / m.v0) / 100);
  }
  return list;
}

void PlotCalculatedPoints(const Model& m, Canvas& canvas) {
  Polyline points(canvas, kRed);
  for (int i = 1; i <= CompletePeriods(m); ++i) {
    points.Add(GraphPoint(m, i, Predict(m, i).vsr()), kMarkRadius, kRed);
  }
}

}  // namespace ondrax::membrane
