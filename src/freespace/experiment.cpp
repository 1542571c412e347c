/*
 * Simulates fronts that travel from a moving source to a moving receiver. Each step moves the
 * bodies and grows the current front; once its radius exceeds the distance to the receiver, the
 * reception goes into the model's tables and the next front takes over. SetUpFrontExperiment has
 * to prepare those tables before RunFrontExperiment. PeriodNo, the number of the current front,
 * ties the steps, the tables and the emission points together.
 */
#include "freespace/experiment.h"

#include "base/text.h"
#include "core/angles.h"
#include "freespace/scene.h"
#include "freespace/schedule.h"

namespace ondrax::freespace {
namespace {

constexpr std::string_view kQuestionTitle = "Ondrax5";

// Zero counts as positive, so the result can serve as a factor.
int Sign(Real x) { return x < 0 ? -1 : 1; }

// Rows 0 and 1 get the same emission point, because front 1 leaves at time 0.
void RewindOnePeriod(Model& m) {
  m.MoveBodies(-m.T00);
  m.Emission(0) = m.Position(kSource);
  m.Emission(1) = m.Position(kSource);
  m.ReceiverAt(0) = m.Position(kReceiver);
  m.Tn1[0] = 0;
  m.Tn2[0] = 0;
}

class FrontExperiment : public Experiment {
 public:
  FrontExperiment(const Lab& lab, Panel& panel)
      : Experiment(lab), panel_(panel), animation_(lab.model, panel) {}

  Flow Step() {
    m_.MoveBodies(m_.TimeStep);
    // Measured from where the front was emitted, not from where the source is now.
    const Real R = Length(m_.Position(kReceiver) - m_.Emission(m_.PeriodNo));
    panel_.shown.R = R;
    // WarnOnce is tested first, so consent given once holds for the rest of the run. At Vs = 20
    // and T00 = 5 the question comes beyond 100 m.
    if (m_.WarnOnce && R / m_.Vs > m_.T00 && !AcceptShortPeriod()) return Flow::kLeave;
    GrowFront();
    if (m_.Rf > R) RecordReception();
    return Flow::kGoOn;
  }

  bool Display() {
    panel_.shown.receiver = m_.Position(kReceiver);
    panel_.shown.source = m_.Position(kSource);
    panel_.shown.T = m_.T;
    animation_.DrawFrame();
    return true;
  }

 private:
  bool AcceptShortPeriod() {
    const bool accepted = host_.ConfirmBox(
        kQuestionTitle,
        Text("ПРОГРАММА РАБОТАЕТ НЕ КООРЕКТНО\n"
             "т.к. расчетный период сейчас меньше времени распространения сигнала\n",
             kGoOnQuestion));
    if (accepted) m_.WarnOnce = false;
    return accepted;
  }

  // A moving source emits on reaching the emission point, one at rest by the clock.
  bool Emitted(int k) const {
    if (m_.VX[kSource] != 0) return SourceHasReached(m_, m_.Xn2[k]);
    // The sign lets one comparison serve both directions: moving down, y = -3 has passed -2, as 3
    // >= 2.
    if (m_.VY[kSource] != 0) return m_.SgnVY2 * m_.Y[kSource] >= m_.SgnVY2 * m_.Yn2[k];
    return m_.T >= m_.Tn2[k];
  }

  void GrowFront() {
    // Until the source emits, the radius starts again at each step and never exceeds one step's
    // growth.
    if (!Emitted(m_.PeriodNo)) m_.Rf = 0;
    m_.Rf += m_.TimeStep * m_.Vs;
  }

  void RecordReception() {
    const int k = m_.PeriodNo;
    m_.Tk1[k - 1] = m_.T;
    m_.Reception(k - 1) = m_.Position(kReceiver);
    m_.SourceAt(k) = m_.Position(kSource);
    // With the delay the line runs between the points of emission and reception, otherwise between
    // the places of both bodies at time k T00.
    m_.An[k] = AngleDeg(panel_.options.retarded ? m_.Reception(k - 1) - m_.Emission(k)
                                                : m_.ReceiverAt(k) - EmissionPoint(m_, k + 1),
                        m_);
    // The set-up filled these rows with the direction of the velocity. Subtracting the line of
    // sight, once per row, leaves the angle between the two.
    m_.Qn1[k] -= m_.An[k];
    m_.Qn2[k] -= m_.An[k];
    m_.PeriodNo = k + 1;
    m_.Rf = 0;
    m_.RfDrawn = 0;

    const bool by_hand = !panel_.options.automatic;
    if (by_hand) JumpToEmission(k + 1);
    if (k == kFronts) {
      m_.EndWithThisStep();
    } else if (by_hand && !host_.ConfirmBox(kQuestionTitle, kGoOnQuestion)) {
      m_.StopFlag = true;
    }
  }

  void JumpToEmission(int k) {
    // Comes to T0 + T00, whenever the reception was: T0 = 5, T = 7.3 and T00 = 5 give 10. T0 must
    // therefore change only afterwards.
    m_.T = m_.T + m_.T00 - (m_.T - m_.T0);
    m_.T0 = m_.T;
    // Row k - 1 of the receiver and emission k belong to the same moment, (k - 1) T00.
    m_.Position(kReceiver) = m_.ReceiverAt(k - 1);
    m_.Position(kSource) = EmissionPoint(m_, k);
  }

  Panel& panel_;
  Animation animation_;
};

}  // namespace

void SetTransmitterPeriod(const Lab& lab, Panel& panel) {
  Model& m = lab.model;
  // Saved before the rewind, which moves the receiver away from its place at time T00.
  const Vec typed_receiver = m.Position(kReceiver);
  RewindOnePeriod(m);
  const Real R0 = Length(typed_receiver - m.Emission(1)) * 1.0000000001;
  const Real travel_time = R0 / m.Vs;
  panel.shown.T = travel_time;

  m.ReceiverAt(1) = typed_receiver;
  m.Tn1[1] = m.T00;
  m.Emission(2) = m.source().After(m.T00);
  m.Tn2[2] = m.T00;
  m.v0 = 1 / m.T00;
  panel.shown.v0 = m.v0;
  DrawFirstPeriod(m, panel);

  // The margin is wider than the factor in R0, so a front that takes exactly one period gives no
  // warning.
  if (travel_time > m.T00 * 1.0000001) {
    lab.host.InfoBox(
        "Период формирования нового фронта волны не должен быть меньше \n"
        "    времени распространения сигнала предыдущего фронта волны");
  }
}

void SetUpFrontExperiment(Model& m) {
  m.An.Size(kFronts);
  for (auto* table : {&m.Tn2, &m.Tk1, &m.Xk1, &m.Yk1, &m.Xk2, &m.Yk2}) table->Fill(0);
  RewindOnePeriod(m);
  m.UpdateSpeeds();
  m.kod = Sign(m.VX[kReceiver]);
  m.SgnVX2 = Sign(m.VX[kSource]);
  m.SgnVY2 = Sign(m.VY[kSource]);
  m.Qn1.Fill(AngleDeg(m.Velocity(kReceiver), m));
  m.Qn2.Fill(AngleDeg(m.Velocity(kSource), m));

  m.BeginRun(0, 1);
  m.WarnOnce = true;
  m.Rf = 0;
  m.RfDrawn = 0;

  // The bodies stand at time 0 after the rewind, so the offsets are also times on the clock. With
  // T00 = 5, row 2 holds the receiver at 10 s and the emission at 5 s.
  for (int i = 1; i <= kFronts; ++i) {
    m.Tn1[i] = i * m.T00;
    m.ReceiverAt(i) = m.receiver().After(m.Tn1[i]);
    m.Tn2[i] = (i - 1) * m.T00;
    m.Emission(i) = m.source().After(m.Tn2[i]);
  }
}

void RunFrontExperiment(const Lab& lab, Panel& panel) {
  FrontExperiment experiment(lab, panel);
  lab.run.Run(experiment, lab.host);
}

}  // namespace ondrax::freespace
