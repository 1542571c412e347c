/*
 * Prepares the model for a run. Aiming works out the tilts A1 and A2 and shows them; the setup
 * plans all fronts, lays both membranes at their bodies, emits the first front and clears the old
 * results. Both size the angle tables first, because planning writes to them.
 */
#include "membrane/setup.h"

#include "core/angles.h"
#include "membrane/fronts.h"
#include "membrane/scene.h"

namespace ondrax::membrane {
namespace {

// The medium window sizes these two for its rays. A finished run's angles survive aiming.
void SizeAngleTables(Model& m) {
  for (auto* table : {&m.An, &m.Q3r}) {
    if (table->last() != kFronts) table->Size(kFronts);
  }
}

// Until it is emitted, every front is planned like the first.
void ScheduleFronts(Model& m, const Options& options) {
  const Real direction = options.re_aim ? AngleRad(Aim(m), m) : NormalOf(m, m.A2);
  for (int i = 1; i <= kFronts; ++i) {
    DirectFront(m, i, direction);
    // Puts back A2 itself, which the way through NormalOf and TiltOf could change by rounding.
    if (!options.re_aim) m.Vs2[i] = m.A2;
    m.Vs1[i] = options.re_aim && options.track ? m.Vs2[i] : m.A1;
    // With T00 = 2.5 the fronts are due at 0, 2.5, 5 and so on.
    m.Tn2[i] = (i - 1) * m.T00;
    m.Emission(i) = m.source().After(m.Tn2[i]);
    m.Tk1[i] = 0;
    m.Reception(i) = Vec{0, 0};
    m.Q3r[i] = 0;
    // Only the direction of the velocity for now; the reception subtracts the line of sight.
    m.Qn1[i] = AngleRad(m.Velocity(kReceiver), m);
    m.Qn2[i] = AngleRad(m.Velocity(kSource), m);
  }
}

}  // namespace

void AimSourceMembrane(Model& m, Panel& panel) {
  SizeAngleTables(m);
  const Vec way = Aim(m);
  // The travel time of the signal: 56.6 m at 20 m/s show as 2.83 s.
  panel.shown.T = Length(way) / m.Vs;
  const Real direction = AngleRad(way, m);
  m.A2 = TiltOf(m, direction);
  if (panel.options.aim_both) m.A1 = m.A2;
  panel.shown.aimed_A1 = m.A1 * m.DegPerRad;
  panel.shown.aimed_A2 = m.A2 * m.DegPerRad;

  LayReceiverMembrane(m, m.Position(kAimPoint), m.A1);
  LaySourceMembrane(m, direction);
  if (panel.options.animation) DrawAim(m, panel);
}

void SetUpMembraneExperiment(Model& m, Panel& panel) {
  SizeAngleTables(m);
  ScheduleFronts(m, panel.options);
  m.UpdateSpeeds();
  LayReceiverMembrane(m, m.Position(kReceiver), m.A1);
  LaySourceMembrane(m, NormalOf(m, m.A2));
  m.Position(kSourceStart) = m.Position(kSource);
  m.Nf = 1;
  // Needs the source's membrane in place, and must come before RememberStart, which notes front 1.
  EmitFront(m, 1);
  RememberStart(m);
  m.Alfa = 0;
  m.BeginRun(0, 1);

  Readouts& s = panel.shown;
  for (Readout* result : {&s.fronts_emitted, &s.set_angle, &s.real_angle, &s.A1, &s.A2, &s.period,
                          &s.Tn1, &s.Tk1, &s.v, &s.Qn1, &s.Qk1, &s.Qn2, &s.Qk2}) {
    *result = 0;
  }
  s.predicted = Prediction{0, 0};
}

}  // namespace ondrax::membrane
