/*
 * Simulates a source that sends fans of rays through a medium, and records when and where they
 * meet the receiver. Set-up brings the scene into its frame, lists the emission points and sends a
 * first fan. A step moves the bodies, emits if the source has just crossed the point of row
 * PeriodNo, and advances the rays; a reception fills that row and moves PeriodNo on, which selects
 * the next emission point. With the medium at rest the rays are computed in the frame of the
 * medium, and the results are converted to the moving frame, partly at reception and partly when
 * the run is concluded.
 */
#include "medium/density.h"

#include "base/text.h"
#include "core/angles.h"
#include "medium/frame.h"
#include "medium/periods.h"
#include "medium/rays.h"
#include "medium/scene.h"

namespace ondrax::medium {
namespace {

constexpr Colour kTraceColour = Rgb(0, 255, 255);

void EmitFan(Model& m, DensityLaw law) {
  EmitRayFan(m, law);
  // RecordDeparture may overwrite these angles, so a new fan has to start from An again.
  for (int j = 0; j <= m.Nray; ++j) m.Q3r[j] = m.An[j];
}

void ScheduleEmissions(Model& m, Treatment treatment) {
  const Body iso_source{m.Position(kSource), IsoVelocity(m, kSource, treatment)};
  for (int i = 0; i <= kFronts; ++i) {
    // Row 1 is the emission at the start and row 0 lies one period before it: T00 = 2 and T = 0
    // give Tn2 = -2, 0, 2, 4 and so on.
    const Real elapsed = (i - 1) * m.T00;
    m.Tn2[i] = elapsed + m.T;
    m.Emission(i) = m.source().After(elapsed);
    // Only x is kept, because the two frames differ in x alone; IsoEmission takes y from Yn2.
    m.X[kIsoEmission + i] = iso_source.After(elapsed).x;
  }
  for (auto* table : {&m.Tk1, &m.Xk1, &m.Yk1}) table->Fill(0);
  // These are the headings of the velocities for now; RecordReception subtracts the direction of
  // sight in the row it fills.
  m.Qn1.Fill(AngleRad(IsoVelocity(m, kReceiver, treatment), m));
  m.Qn2.Fill(AngleRad(iso_source.velocity, m));
  m.Vs1.Fill(m.Vs);
  m.Vs2.Fill(m.Vs);
}

void ShowStart(const Model& m, Readouts& s) {
  s.T = m.T;
  s.QV1 = m.DegPerRad * m.Qn1[1];
  s.QV2 = m.DegPerRad * m.Qn2[1];
  s.receiver = Vec{0, 0};
  s.source = Vec{0, 0};
  s.predicted = Prediction{0, 0};
  for (Readout* result : {&s.period, &s.Tn1, &s.Tk1, &s.Qn3, &s.Qk3, &s.Qn1, &s.Qk1, &s.Qn2, &s.Qk2,
                          &s.Vs1n, &s.Vs1k, &s.Vs2n, &s.Vs2k, &s.v}) {
    *result = 0;
  }
}

// The speed and heading of a ray as the moving frame sees them.
struct RayMotion {
  Real speed;
  Real heading;
};

class DensityExperiment : public Experiment {
 public:
  DensityExperiment(const Lab& lab, Panel& panel)
      : Experiment(lab), panel_(panel), options_(panel.options), view_(panel.canvas, m_.ML) {}

  Flow Step() {
    m_.MoveBodies(m_.TimeStep);
    // A drift of 3 puts the picture 6 further along x at T = 2.
    frame_shift_ = {Drift(m_, options_.treatment()) * m_.T, 0};
    m_.Vs = m_.Vs0;

    const Real x = m_.X[kSource];
    const Real emission_x = m_.Xn2[m_.PeriodNo];
    // The last fan was finished by its reception, so there are no rays to move before the next
    // emission.
    if (x < emission_x) return Flow::kGoOn;
    // A source that passed the point more than a step ago has missed this emission.
    if (x > emission_x && emission_x + 1.01 * m_.TimeStep * m_.VX[kSource] > x) {
      // The 1% lets a source that stood exactly on the point emit one step later, in spite of
      // rounding: if it moves 1 per step, a lead of 1 still counts and a lead of 2 does not.
      EmitFan(m_, options_.law);
    }
    if (MoveRays()) AfterReception();
    return Flow::kGoOn;
  }

  bool Display() {
    panel_.shown.T = m_.T;
    if (!options_.animation) return false;
    wave_track_.Draw(m_, panel_.canvas);
    view_.Mark(m_.ReceiverAt(0), kBlue);
    MoveMark(view_, m_.DrawnReceiver(), m_.Position(kReceiver) - frame_shift_, kBlue);
    MoveMark(view_, m_.DrawnSource(), m_.Position(kSource) - frame_shift_, kRed);
    return true;
  }

  int StepCost() const { return FanCost(m_); }

 private:
  // Gives true if a ray reached the receiver; the rays after it then stay where they are. Headings
  // are dear, so they are worked out only in layer 1, at a reception and for the last ray moved.
  bool MoveRays() {
    const RayRules rules{.law = options_.law, .spare_layers = 20, .tolerance = 0};
    const bool traced = options_.animation && m_.AtDisplayPoint();
    // An even Nray has a ray in the middle, such as ray 5 of the rays 0 to 10. The -1 matches no
    // ray.
    const int middle = options_.middle_ray && m_.Nray % 2 == 0 ? m_.Nray / 2 : -1;
    std::optional<RayStep> previous;
    for (int j = 0; j <= m_.Nray; ++j) {
      const std::optional<RayStep> step = AdvanceRay(m_, j, rules);
      if (!step) continue;
      if (traced) Trace(step->path, kTraceColour);
      if (j == middle) Trace(step->path, kInk);
      if (step->in_first_layer) RecordDeparture(j, *step);
      if (Straddles(m_, j) && (IsAboveReceiver(m_, j - 1) || IsAboveReceiver(m_, j))) {
        // RecordReception averages A1 with the heading of ray j, so the neighbour's heading must
        // be in place first. If no earlier ray moved in this step, A1 keeps its former value.
        if (previous) m_.A1 = Observe(*previous).heading;
        RecordReception(j, *step);
        return true;
      }
      previous = step;
    }
    if (previous) m_.A1 = Observe(*previous).heading;
    return false;
  }

  void Trace(Segment path, Colour colour) const {
    view_.Line(path.a - frame_shift_, path.b - frame_shift_, colour);
  }

  RayMotion Observe(RayStep step) const {
    const Real heading = AngleRad(step.path.b - step.path.a, m_);
    if (options_.treatment() != Treatment::kMediumAtRest) return {step.Vs, heading};
    // A signal of speed 10 along +x has a speed of 9 in a frame that moves at VXiso = 1. One that
    // runs across x changes its heading as well.
    const Vec velocity = Polar(step.Vs, heading) - Vec{m_.VXiso, 0};
    return {Length(velocity), AngleRad(velocity, m_)};
  }

  // Keeps what the first layer tells about a ray until it is received: the speed then becomes Vs2,
  // and Q3r gives the sight at the source. Q3r is the complement of the heading; unless the medium
  // is at rest, it stays as EmitFan left it.
  void RecordDeparture(int j, RayStep step) {
    if (options_.treatment() == Treatment::kMediumAtRest) {
      const RayMotion ray = Observe(step);
      m_.Q3r[j] = m_.Pi / 2 - ray.heading;
      m_.Vray1[j] = ray.speed;
    } else {
      m_.Vray1[j] = step.Vs;
    }
  }

  // Fills row PeriodNo and then moves PeriodNo on, so that a row is filled once. This matters
  // because Qn1 and Qn2, and Tn2 under the observer's delay, are changed in place.
  void RecordReception(int j, RayStep step) {
    const int k = m_.PeriodNo;
    const RayMotion ray = Observe(step);
    m_.Vs1[k] = ray.speed;
    m_.Vs2[k] = m_.Vray1[j];
    RecordTimes(k);
    m_.Reception(k) = m_.Position(kReceiver) - frame_shift_;

    // The true ray lies between this one and its left neighbour.
    m_.dT[k] = MeanDirectionRad(m_.A1, ray.heading, m_);
    m_.dT[kSightAtSource + k] = m_.Pi / 2 - m_.Q3r[j] + m_.Tmp2 / 2;
    // Leaves the angle from the sight to the velocity: a heading of 0 and a sight of 0.5 give
    // -0.5. StraightSight reads Reception(k), which must be set by now.
    m_.Qn1[k] -= options_.straight_sight ? StraightSight(k) : m_.dT[k];
    m_.Qn2[k] -= options_.straight_sight ? StraightSight(k) : m_.dT[kSightAtSource + k];
    m_.A1 = ray.heading;

    // A period lies between two receptions, so the first one completes none.
    if (k > 1) ShowPeriod(k - 1, step.Vs);
    WarnIfLate(k);
    panel_.shown.period = k - 1;
    m_.PeriodNo = k + 1;
  }

  void RecordTimes(int k) {
    m_.Tn1[k] = m_.T;
    m_.Tk1[k] = m_.kT1 * m_.Tn1[k] / m_.kT2;
    if (!options_.observer_delay) return;
    // The observer is at the origin: an event counts from when a signal of speed Vsv has come from
    // there.
    m_.Tn2[k] += Length(m_.Emission(k)) / m_.Vsv;
    const Real delay = Length(m_.Position(kReceiver)) / m_.Vsv;
    m_.Tn1[k] += delay;
    // The delay is added unscaled: Tn1 = 10, kT1 / kT2 = 0.8 and a delay of 2 give Tn1 = 12 and
    // Tk1 = 8 + 2 = 10.
    m_.Tk1[k] += delay;
  }

  Real StraightSight(int k) const { return AngleRad(m_.Reception(k) - IsoEmission(m_, k), m_); }

  // `Vs` is the speed of the signal in the receiver's layer.
  void ShowPeriod(int i, Real Vs) {
    Readouts& shown = panel_.shown;
    shown.v = 1 / ObservedPeriod(m_, i);
    // Both readouts are times of reception, at the start and at the end of the period.
    shown.Tn1 = m_.Tk1[i];
    shown.Tk1 = m_.Tk1[i + 1];
    const Doppler doppler{options_.theory, m_.v0, Vs};
    shown.predicted = doppler(RayEncounter(m_, i), RayEncounter(m_, i + 1));
    shown.receiver = m_.Reception(i + 1);
    shown.source = m_.Emission(i + 1);
    shown.Qn3 = StraightSight(i) * m_.DegPerRad;
    shown.Qk3 = StraightSight(i + 1) * m_.DegPerRad;
    shown.Qn1 = m_.Qn1[i] * m_.DegPerRad;
    shown.Qk1 = m_.Qn1[i + 1] * m_.DegPerRad;
    shown.Qn2 = m_.Qn2[i] * m_.DegPerRad;
    shown.Qk2 = m_.Qn2[i + 1] * m_.DegPerRad;
    shown.Vs1n = m_.Vs1[i];
    shown.Vs1k = m_.Vs1[i + 1];
    shown.Vs2n = m_.Vs2[i];
    shown.Vs2k = m_.Vs2[i + 1];
  }

  void WarnIfLate(int k) {
    // The last row has no next emission to compare with. The observer's delay is already in Tn1[k]
    // but not yet in Tn2[k + 1], so those two cannot be compared.
    if (k == kFronts || !m_.WarnOnce || options_.observer_delay) return;
    if (m_.Tn1[k] <= m_.Tn2[k + 1]) return;
    m_.WarnOnce = false;
    const std::string warning = Text(
        "              ПРОГРАММА РАБОТАЕТ НЕ КООРЕКТНО\n"
        "т.к. период сейчас меньше времени распространения сигнала и поэтому \n"
        " пучок лучей следующего периода не смог во время начать движение\n",
        Line("           Tk1(N)= ", m_.Tn1[k], "  >   Tn2(N+1)=   ", m_.Tn2[k + 1]), Blanks(24),
        kGoOnQuestion);
    if (!host_.ConfirmBox(kProgramTitle, warning)) m_.EndWithThisStep();
  }

  void AfterReception() {
    if (options_.animation) DrawPeriodMarks(m_, panel_);
    // PeriodNo has already moved on, so it passes kFronts as soon as the last row is filled.
    if (m_.PeriodNo > kFronts) m_.EndWithThisStep();
    if (!options_.automatic) AskToGoOn(kQuestionTitle);
  }

  Panel& panel_;
  const Options& options_;
  SceneView view_;
  WaveTrack wave_track_;
  Vec frame_shift_;  // how far the frame of the picture has moved
};

}  // namespace

bool SetUpDensityExperiment(Model& m, Panel& panel) {
  const Treatment treatment = panel.options.treatment();
  SizeRayTables(m);
  m.Q3r.Size(m.Nray);
  m.Vray1.Size(m.Nray);

  // The clock rates need the velocities that EnterFrame leaves, and ScheduleEmissions counts its
  // times from T.
  m.T = m.T0 = EnterFrame(m, treatment).t1iso;
  SetClockRates(m, treatment);
  m.X2iso0 = m.X[kSource];
  m.VX2iso = IsoVelocity(m, kSource, treatment).x;
  for (const int body : {kReceiver, kSource}) m.V[body] = Length(IsoVelocity(m, body, treatment));
  // This is the speed after the change of frame: in a dragged medium a source typed at 2 with
  // VXiso = 3 moves at -1 and is refused.
  if (m.VX[kSource] <= 0) return false;

  m.Omega = m.Pi * 2 * m.v0;
  m.ReceiverAt(0) = m.Position(kReceiver);
  ScheduleEmissions(m, treatment);
  EmitFan(m, panel.options.law);
  // Serves as the left neighbour's heading if the first reception finds no ray that moved before
  // it.
  m.A1 = m.Qn1[kFronts];
  m.BeginRun(m.T0, 1);
  m.WarnOnce = true;
  ShowStart(m, panel.shown);
  ShowIsoVelocities(m, treatment, panel.shown);
  Commence(m, kDensityRun);
  return true;
}

void RunDensityExperiment(const Lab& lab, Panel& panel) {
  DensityExperiment experiment(lab, panel);
  lab.run.Run(experiment, lab.host);
}

void ConcludeDensityRun(Model& m, Treatment treatment) {
  if (treatment != Treatment::kMediumAtRest) return;
  // Each call subtracts the drift from the current velocity, so this may run only once per run: VX
  // = 5 with VXiso = 3 becomes 2, and would then become -1. The receptions need no change, since
  // they were stored already shifted.
  for (const int body : {kReceiver, kSource}) m.Velocity(body) = IsoVelocity(m, body, treatment);
  for (int i = 1; i <= kFronts; ++i) m.Emission(i) = IsoEmission(m, i);
}

}  // namespace ondrax::medium
