/*
 * Sends one front against a moving mirror and compares reflection at the mirror's own tilt with
 * reflection at the line between the two touches. Each step moves the scene and marks new touches;
 * once both ends have touched, the run measures Alfa, asks to end and draws the rays. Measuring
 * must come before drawing, which uses both Alfa and the touch points.
 */
#include "membrane/mirror.h"

#include "core/angles.h"
#include "membrane/fronts.h"
#include "membrane/scene.h"

namespace ondrax::membrane {
namespace {

class MirrorExperiment : public Experiment {
 public:
  MirrorExperiment(const Lab& lab, Panel& panel)
      : Experiment(lab), panel_(panel), view_(panel.canvas, m_.ML) {}

  Flow Step() {
    MoveScene(m_, 1);
    const Touches touches = test_touches_(m_, 1, m_.A1);
    if (touches.a) view_.Mark(Front(m_, 1).a, kBlue);
    if (touches.b) view_.Mark(Front(m_, 1).b, kBlue);
    if (m_.RecvState == Arrival::kWhole) {
      MeasureMirror(touches);
      m_.EndWithThisStep();
      DrawReflection();
    }
    return Flow::kGoOn;
  }

  bool Display() {
    ShowPositions(m_, panel_.shown);
    panel_.shown.set_angle = m_.An[1] * m_.DegPerRad;
    panel_.shown.A1 = m_.Alfa * m_.DegPerRad;
    panel_.shown.A2 = m_.A2 * m_.DegPerRad;
    if (!panel_.options.animation) return false;
    DrawFrame(m_, 1, kBlue, panel_);
    return true;
  }

  // Ends on the stop flag alone, whether or not the last step was displayed.
  bool Ends(bool /*displayed*/) const { return m_.StopFlag; }

 private:
  // Alfa points from the touch of end b to that of end a.
  void MeasureMirror(Touches last) {
    // Both ends touched in the same step, so the front met the mirror squarely: the tilt is A1,
    // and both touches are put at the receiver.
    if (last.a && last.b) {
      FirstTouch(m_, 1) = m_.Position(kReceiver);
      SecondTouch(m_, 1) = m_.Position(kReceiver);
      m_.Alfa = m_.A1;
    } else if (last.a || last.b) {
      const Real first_to_second = AngleRad(SecondTouch(m_, 1) - FirstTouch(m_, 1), m_);
      // If a touched last, the line already runs from b to a; otherwise it is turned by half a
      // turn, as from 270 to 90 degrees.
      m_.Alfa = last.a ? first_to_second : first_to_second - m_.Pi;
    }
  }

  void DrawReflection() {
    view_.Line(m_.Position(kAimPoint), m_.Position(kSourceStart), kBlue);
    // Uses the aim point as first planned, so it must come before the next line moves that point
    // to the middle of the touches.
    DrawReflectedRay(m_.A1, kBlue);
    m_.Position(kAimPoint) = Midpoint(SecondTouch(m_, 1), FirstTouch(m_, 1));
    view_.Line(FirstTouch(m_, 1), SecondTouch(m_, 1), kGreen);
    DrawReflectedRay(m_.Alfa, kGreen);
  }

  // From the aim point back to the x at which the source started.
  void DrawReflectedRay(Real tilt, Colour colour) const {
    const Vec from = m_.Position(kAimPoint);
    const Real dX = from.x - m_.X[kSourceStart];
    // The reflected direction is 2 * tilt - An, and adding Pi leaves the tangent as it is. With An
    // 30 degrees, tilt 90 and dX 10 the ray goes by (-10, 5.77), the mirror image of its arrival.
    view_.Line(from, from + Vec{-dX, dX * Tan(m_.An[1] - 2 * tilt + m_.Pi)}, colour);
  }

  Panel& panel_;
  SceneView view_;
  TouchTest test_touches_;
};

}  // namespace

void RunMirrorExperiment(const Lab& lab, Panel& panel) {
  lab.host.InfoBox(
      "Внимание. В этом эксперименте углы отражения рисуются \n"
      "корректно только при задании угла А1 вблизи 90 градусов");
  MirrorExperiment experiment(lab, panel);
  lab.run.Run(experiment, lab.host);
}

}  // namespace ondrax::membrane
