#include "medium/graph.h"

#include "core/angles.h"
#include "core/run_control.h"
#include "medium/field.h"
#include "medium/periods.h"

namespace ondrax::medium {
namespace {

Colour TheoryColour(Theory theory) { return theory == Theory::kClassical ? kRed : Rgb(0, 220, 0); }

// A row that was never reached holds a time of 0. In a moving frame a real time may be negative.
bool IsComplete(const Model& m, int period) {
  const auto received = [&](int k) { return k < m.PeriodNo || m.Tk1[k] != 0; };
  return received(period) && received(period + 1) && ObservedPeriod(m, period) > 0;
}

// The observation angle of a period, in degrees. `start` stands for row i, which the option of mean
// angles replaces; row i + 1 is always taken as recorded.
Real MeanAngle(const Model& m, int i, const Encounter& start, GraphAngle angle) {
  const auto sight = [&](int k) { return AngleRadViaDeg(m.Reception(k) - m.Emission(k), m); };
  const auto of_both = [](Real Q1, Real Q2) { return -(Q1 + Q2) / 2; };
  Real mean;
  if (m.kod == kFieldMaximaRun) {
    mean = MeanDirectionRad(m.dT[i], m.dT[i + 1], m);
  } else if (angle == GraphAngle::kQ3) {
    mean = MeanDirectionRad(sight(i), sight(i + 1), m);
  } else if (angle == GraphAngle::kQ1Q2) {
    mean = (of_both(start.receiver.Q, start.source.Q) + of_both(m.Qn1[i + 1], m.Qn2[i + 1])) / 2;
  } else {
    mean = -(start.source.Q + m.Qn2[i + 1]) / 2;
  }
  return mean * m.DegPerRad;
}

// The middle of a period, in seconds since the start by a clock at rest in the medium.
Real MeanTime(const Model& m, int i) { return ((m.Tn1[i] + m.Tn1[i + 1]) / 2 - m.T0) / m.kTiso; }

// Shows the abscissa of a point that was plotted by hand, and asks whether to go on.
bool Pause(int period, Real abscissa, Panel& panel, Host& host) {
  panel.shown.period = period;
  if (panel.options.against_time) {
    panel.shown.T = abscissa;
  } else {
    panel.shown.Qn3 = abscissa;
    panel.shown.Qk3 = abscissa;
  }
  return host.ConfirmBox(kQuestionTitle, kGoOnQuestion);
}

Motion Mean(const Motion& a, const Motion& b) { return {a.V, (a.Q + b.Q) / 2, (a.Vs + b.Vs) / 2}; }

void PlotCalculatedPoints(const Model& m, Panel& panel, Host& host) {
  constexpr double kPointRadius = 0.3;
  const Options& options = panel.options;
  const Doppler doppler{options.theory, m.v0, m.Vs};
  Polyline points(panel.canvas, kRed);
  for (int i = 1; i < kFronts; ++i) {
    if (!IsComplete(m, i)) continue;
    Encounter start = RayEncounter(m, i);
    Encounter end = RayEncounter(m, i + 1);
    if (options.averaged) {
      start = {Mean(start.receiver, end.receiver), Mean(start.source, end.source)};
    } else if (options.uniform_speed) {
      start.receiver.Vs = start.source.Vs = end.receiver.Vs = end.source.Vs = m.Vs0;
    }
    const Real ratio = (options.averaged ? doppler(start) : doppler(start, end).vsr()) / m.v0;
    const Real abscissa =
        options.against_time ? MeanTime(m, i) / m.MT : MeanAngle(m, i, start, options.graph_angle);
    points.Add({options.against_time ? abscissa : GraphX(abscissa), ratio / m.Mvv0}, kPointRadius,
               TheoryColour(options.theory));

    if (options.automatic) continue;
    panel.shown.predicted.vsr = ratio;
    if (!Pause(i, abscissa, panel, host)) return;
  }
}

void PlotTheory(const Model& m, Real x, const Encounter& encounter, Panel& panel) {
  const Theory theory = panel.options.theory;
  const Real v1 = Doppler{theory, m.v0, m.Vs}(encounter);
  panel.canvas.Dot({x, v1 / m.v0 / m.Mvv0}, TheoryColour(theory));
}

// Both bodies at one angle to the line of sight; one that moves toward -x has a negative speed.
void PlotAngleCurve(const Model& m, Panel& panel) {
  const auto signed_speed = [&](int body) { return m.VX[body] < 0 ? -m.V[body] : m.V[body]; };
  for (int i = 0; i < kCurvePoints; ++i) {
    const Real Q = SweepAngle(i) / m.DegPerRad;
    PlotTheory(m, GraphX(SweepAngle(i)),
               {{signed_speed(kReceiver), Q, m.Vs}, {signed_speed(kSource), Q, m.Vs}}, panel);
  }
}

// Retraces the run from its start in row 0, to the first whole graph unit past the last maximum.
void PlotTimeCurve(const Model& m, Panel& panel) {
  constexpr double kPointsPerSecond = 100;
  const Real end_time = (Fix(m.Tn1[kFronts] / m.MT) + 1) * m.MT;
  const int last = RoundToCount(end_time * kPointsPerSecond);
  RequireDrawable({0, last});
  for (int i = 0; i <= last; ++i) {
    const auto travel = [&](int body) { return i * m.Velocity(body) / kPointsPerSecond; };
    const Body receiver{travel(kReceiver) + m.Reception(0), m.Velocity(kReceiver)};
    const Observation seen =
        ObserveField(receiver, travel(kSource) + m.Emission(0), m.Vs, panel.options.retardation);
    const Real Q3 = AngleRadViaDeg(seen.sight, m);
    Encounter encounter = FieldEncounter(m, 0);
    encounter.receiver.Q -= Q3;
    encounter.source.Q -= Q3;
    PlotTheory(m, (i / kPointsPerSecond + seen.delay) / m.MT / m.kTiso, encounter, panel);
  }
}

}  // namespace

void PlotObservedPoints(const Model& m, Panel& panel, Host& host) {
  if (m.kod != kDensityRun && m.kod != kFieldMaximaRun) return;
  const Options& options = panel.options;
  Polyline points(panel.canvas, kBlue);
  for (int i = 1; i < kFronts; ++i) {
    if (!IsComplete(m, i)) continue;
    const Real ratio = 1 / ObservedPeriod(m, i) / m.v0;
    const Real abscissa = options.against_time
                              ? MeanTime(m, i)
                              : MeanAngle(m, i, RayEncounter(m, i), options.graph_angle);
    if (options.against_time) {
      panel.canvas.Circle({abscissa / m.MT, ratio / m.Mvv0}, kMarkRadius, kBlue);
    } else {
      points.Add({GraphX(abscissa), ratio / m.Mvv0}, kMarkRadius, kBlue);
    }

    if (options.automatic) continue;
    panel.shown.v = ratio;
    if (!Pause(i, abscissa, panel, host)) return;
  }
}

void PlotCalculated(const Model& m, Panel& panel, Host& host) {
  if (m.kod == kDensityRun) {
    PlotCalculatedPoints(m, panel, host);
  } else if (m.kod == kFieldMaximaRun) {
    panel.options.against_time ? PlotTimeCurve(m, panel) : PlotAngleCurve(m, panel);
  }
}

}  // namespace ondrax::medium
