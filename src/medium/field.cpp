/*
 * Follows the field of a moving source at the receiver and records its maxima as the starts of
 * received periods. A step moves the bodies, asks ObserveField where and when the field that
 * leaves now is observed, and compares its strength with that of the step before. The first fall
 * after a rise fills the next row of the tables, and from the second maximum on the finished
 * period is shown with its prediction. The run is complete when row kFronts is filled.
 */
#include "medium/field.h"

#include "core/angles.h"
#include "core/delays.h"
#include "medium/frame.h"
#include "medium/periods.h"
#include "medium/scene.h"

namespace ondrax::medium {
namespace {

constexpr double kFieldFactor = 2000;
constexpr Colour kDelayColour = Rgb(250, 0, 250);

class FieldExperiment : public Experiment {
 public:
  FieldExperiment(const Lab& lab, Panel& panel)
      : Experiment(lab), panel_(panel), options_(panel.options), view_(panel.canvas, m_.ML) {
    m_.UpdateSpeeds();
  }

  Flow Step() {
    m_.MoveBodies(m_.TimeStep);
    const Observation seen =
        ObserveField(m_.receiver(), m_.Position(kSource), m_.Vs, options_.retardation);
    const Real Q3 = AngleRadViaDeg(seen.sight, m_);
    const Real E = FieldStrength(Length(seen.sight), Q3);
    t1iso_ = seen.delay;

    // A maximum shows as the first fall after a rise, one step past the peak.
    const bool maximum = E < m_.Vs1Rel && m_.RecvState == Arrival::kNone && !Complete();
    if (maximum) RecordMaximum(seen.point, Q3);
    // A rise makes the next fall count again. With E = 3, 5, 4, 2, 6 the 4 records a maximum, the
    // 2 does not because RecvState is still kWhole, and the 6 clears it.
    if (E > m_.Vs1Rel) m_.RecvState = Arrival::kNone;
    m_.Vs1Rel = E;

    // Asked anew, because RecordMaximum may just have filled the last row; the end is then
    // displayed and no question is put.
    if (Complete()) {
      m_.ForceDisplayPoint();
    } else if (maximum && !options_.automatic) {
      AskToGoOn(kQuestionTitle);
    }
    return Flow::kGoOn;
  }

  bool Display() {
    panel_.shown.T = m_.T;
    if (!options_.animation) return false;
    MoveMark(view_, m_.DrawnReceiver(), m_.Position(kReceiver), kBlue);
    MoveMark(view_, m_.DrawnSource(), m_.Position(kSource), kBlue);
    PlotTraces();
    return true;
  }

  bool Ends(bool displayed) const { return Complete() || Experiment::Ends(displayed); }

 private:
  bool Complete() const { return m_.PeriodNo >= kFronts; }

  Real FieldStrength(Real R, Real Q3) const {
    // Stays between 1 and 3, so the charge never turns the sign of the field.
    const Real charge = Sin(m_.T * m_.Omega) + 2;
    if (options_.bare_signal) return charge;
    const Real V = m_.V[kSource];
    // At V / Vs = 0.6 the field along the velocity is 0.64 of that of a source at rest, and across
    // it 0.64 / 0.512 = 1.25 of that. V has to stay below Vs.
    return (1 - Square(V) / Square(m_.Vs)) * (charge * m_.Kp / Square(R)) /
           Pow(1 - Square(Sin(m_.Q2 - Q3)) * Square(V) / Square(m_.Vs), 1.5);
  }

  void RecordMaximum(Vec point, Real Q3) {
    m_.RecvState = Arrival::kWhole;
    const int k = ++m_.PeriodNo;
    m_.dT[k] = Q3;
    // Set-up left the headings of the velocities here, so the sight may be subtracted only once
    // per row.
    m_.Qn1[k] -= Q3;
    m_.Qn2[k] -= Q3;
    m_.Tn2[k] = m_.T;
    m_.Emission(k) = m_.Position(kSource);
    m_.Reception(k) = point;
    // T is the time at the source: T = 10 and a delay of 2 give Tn1 = 12, and kT1 = 0.8 then gives
    // Tk1 = 9.6.
    m_.Tn1[k] = m_.T + t1iso_;
    m_.Tk1[k] = m_.Tn1[k] * m_.kT1;

    panel_.shown.period = k - 1;
    panel_.shown.receiver = m_.Reception(k);
    panel_.shown.source = m_.Emission(k);
    if (options_.animation) view_.Line(m_.Reception(k), m_.Emission(k), kRed);
    if (k > 1) ShowPeriod(k - 1);
  }

  void ShowPeriod(int i) {
    Readouts& shown = panel_.shown;
    const Doppler doppler{options_.theory, m_.v0, m_.Vs};
    shown.predicted = doppler(FieldEncounter(m_, i), FieldEncounter(m_, i + 1));
    shown.v = 1 / ObservedPeriod(m_, i);
    shown.Qn1 = m_.DegPerRad * m_.dT[i];
    shown.Qn2 = m_.DegPerRad * m_.dT[i];
  }

  // The source's signal, the field and the delay against time, each at a height of its own.
  void PlotTraces() const {
    Canvas& canvas = panel_.canvas;
    const Real x = m_.T / m_.MT;
    canvas.Dot({x, Sin(m_.T * m_.Omega * m_.kT2) - 2}, kGreen);
    // Drawn at the time of observation, while the other two traces are drawn at the time of
    // emission.
    canvas.Dot({(m_.T + t1iso_) / m_.MT, m_.Vs1Rel + 4},
               options_.retardation == Retardation::kNone ? kRed : kBlue);
    canvas.Dot({x, t1iso_}, kDelayColour);
  }

  Panel& panel_;
  const Options& options_;
  SceneView view_;
  Real t1iso_;  // the delay in the last step
};

}  // namespace

Observation ObserveField(const Body& receiver, Vec source, Real Vs, Retardation retardation) {
  if (retardation == Retardation::kReal) {
    const Real delay = ArrivalDelay(receiver, source, Vs);
    const Vec point = receiver.After(delay);
    return {point, delay, point - source};
  }
  const Vec sight = receiver.position - source;
  // Here the receiver is taken to stand still while the signal travels: a distance of 10 at Vs = 5
  // gives a delay of 2, and the point remains the present position.
  return {receiver.position, retardation == Retardation::kNone ? 0 : Length(sight) / Vs, sight};
}

void SetUpFieldExperiment(Model& m, Panel& panel) {
  const Treatment treatment = panel.options.theory == Theory::kClassical ? Treatment::kDraggedMedium
                                                                         : Treatment::kRelativistic;
  const Real t1iso = EnterFrame(m, treatment).t1iso;
  SetClockRates(m, treatment);
  // Needs kT2 from SetClockRates, which in turn needs the velocities that EnterFrame leaves.
  m.Omega = m.kT2 * 2 * m.Pi * m.v0;
  m.UpdateSpeeds();
  m.Kp = kFieldFactor;
  // With nothing before it, a first field above 0 counts as a rise and not as a maximum.
  m.Vs1Rel = 0;
  m.BeginRun(t1iso, 0);

  m.Q2 = AngleRadViaDeg(m.Velocity(kSource), m);
  m.Tk1.Fill(0);
  m.Qn1.Fill(AngleRadViaDeg(m.Velocity(kReceiver), m));
  m.Qn2.Fill(m.Q2);
  // The time curve of the graph retraces the run from the positions in this row.
  m.Reception(0) = m.Position(kReceiver);
  m.Emission(0) = m.Position(kSource);
  m.Tn1[0] = m.T0;
  m.Tn2[0] = m.T0;
  panel.shown.T = m.T;
  panel.shown.period = 0;
  ShowIsoVelocities(m, treatment, panel.shown);
  Commence(m, kFieldMaximaRun);
}

void RunFieldMaximaExperiment(const Lab& lab, Panel& panel) {
  FieldExperiment experiment(lab, panel);
  lab.run.Run(experiment, lab.host);
}

}  // namespace ondrax::medium
