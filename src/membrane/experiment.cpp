/*
 * Simulates fronts that travel from a moving source membrane to a moving receiver membrane, and
 * measures the periods between their receptions. Each step moves the scene, tests the awaited
 * front for touches and emits the next front when it is due. The shared model carries the state:
 * PeriodNo is the front awaited and Nf the last one emitted. The model's tables must be set up
 * before the run, since the steps overwrite them row by row.
 */
#include "membrane/experiment.h"

#include "core/angles.h"
#include "membrane/fronts.h"
#include "membrane/scene.h"

namespace ondrax::membrane {
namespace {

class MembraneExperiment : public Experiment {
 public:
  MembraneExperiment(const Lab& lab, Panel& panel)
      : Experiment(lab), panel_(panel), options_(panel.options) {}

  Flow Step() {
    MoveScene(m_, m_.Nf);
    const int k = m_.PeriodNo;
    const Real tilt = m_.Vs1[k];
    // The awaited front may not have left yet; then there is nothing to test.
    if (m_.Nf >= k) {
      test_touches_(m_, k, tilt);
      if (m_.RecvState == Arrival::kWhole && !CompleteFront(k)) return Flow::kLeave;
    }
    // The bound comes first, so Tn2 is not read past row kFronts. A new front leaves after the
    // move and so first moves in the next step.
    if (m_.Nf < kFronts && m_.T >= m_.Tn2[m_.Nf + 1]) EmitNextFront();
    return Flow::kGoOn;
  }

  bool Display() {
    ShowPositions(m_, panel_.shown);
    if (!options_.animation) return false;
    DrawFrame(m_, m_.Nf, kRed, panel_);
    DrawReceptions(m_, panel_.canvas);
    return true;
  }

 private:
  void EmitNextFront() {
    panel_.shown.fronts_emitted = ++m_.Nf;
    // Nf already counts the new front here. The membrane has to be turned before EmitFront, which
    // copies its ends.
    if (options_.re_aim) {
      DirectFront(m_, m_.Nf, AngleRad(Aim(m_), m_));
      LaySourceMembrane(m_, m_.An[m_.Nf]);
      LeaveOnPicture(m_, kSourceMembrane);
    }
    EmitFront(m_, m_.Nf);
  }

  // Gives false if the run cannot get past this front.
  bool CompleteFront(int k) {
    RecordReception(k);
    // A period needs two receptions, so front 1 completes none. After front 3, PeriodNo is 4 and
    // two periods are complete.
    if (k > 1) ShowPeriod(k - 1);
    if (k < kFronts && options_.track && !TurnToMeet(k + 1)) return false;
    ShowFront(k);

    m_.PeriodNo = k + 1;
    m_.RecvState = Arrival::kNone;
    m_.ForceDisplayPoint();
    if (k == kFronts) m_.StopFlag = true;
    if (!options_.automatic) AskToGoOn(kProgramTitle);
    return true;
  }

  void RecordReception(int k) {
    // Rows are reused: row k holds the second touch of front k until the reception of front k + 1
    // replaces it. Touches at 7.50 and 7.54 give a reception at 7.52.
    m_.Reception(k - 1) = Midpoint(FirstTouch(m_, k), SecondTouch(m_, k));
    m_.Tk1[k - 1] = (m_.Tn1[k] + m_.Tk1[k]) / 2;
    m_.Q3r[k] = AngleRad(m_.Reception(k - 1) - m_.Emission(k), m_);
    // Row k of Qn1 and Qn2 still holds the direction of the velocity from the setup, so the
    // difference is the angle between velocity and line of sight.
    m_.Qn1[k - 1] = m_.Qn1[k] - m_.Q3r[k];
    m_.Qn2[k - 1] = m_.Qn2[k] - m_.Q3r[k];
  }

  // The tilt of a front is not known before it has left.
  bool TurnToMeet(int front) {
    if (m_.Nf < front) {
      host_.InfoBox("Уменьшите Т00 или увеличьте Y1n\nили отмените условие ++ A1=A2");
      return false;
    }
    m_.Vs1[front] = m_.Vs2[front];
    LayReceiverMembrane(m_, m_.Position(kReceiver), m_.Vs1[front]);
    LeaveOnPicture(m_, kReceiverMembrane);
    return true;
  }

  void ShowPeriod(int i) {
    Readouts& shown = panel_.shown;
    shown.period = i;
    shown.Tn1 = m_.Tk1[i - 1];
    shown.Tk1 = m_.Tk1[i];
    shown.v = 1 / m_.IntervalUpTo(i);
    shown.Qn1 = m_.Qn1[i - 1] * m_.DegPerRad;
    shown.Qk1 = m_.Qn1[i] * m_.DegPerRad;
    shown.Qn2 = m_.Qn2[i - 1] * m_.DegPerRad;
    shown.Qk2 = m_.Qn2[i] * m_.DegPerRad;
    shown.predicted = Predict(m_, i);
  }

  void ShowFront(int k) {
    Readouts& shown = panel_.shown;
    shown.set_angle = m_.An[k] * m_.DegPerRad;
    shown.real_angle = m_.Q3r[k] * m_.DegPerRad;
    shown.A1 = m_.Vs1[k] * m_.DegPerRad;
    shown.A2 = m_.Vs2[k] * m_.DegPerRad;
  }

  Panel& panel_;
  const Options& options_;
  TouchTest test_touches_;
};

}  // namespace

void RunMembraneExperiment(const Lab& lab, Panel& panel) {
  MembraneExperiment experiment(lab, panel);
  lab.run.Run(experiment, lab.host);
}

Prediction Predict(const Model& m, int i) {
  // The start of period i is in row i - 1 and its end in row i, so front i + 1 must have been
  // received.
  const auto at_row = [&](int row) {
    return ClassicalDoppler(m.v0, {m.V[kReceiver], m.Qn1[row], m.Vs},
                            {m.V[kSource], m.Qn2[row], m.Vs});
  };
  return {at_row(i - 1), at_row(i)};
}

}  // namespace ondrax::membrane
