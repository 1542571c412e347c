/*
 * Carries a receiver and a source from the ASO into the frame of the chosen formula, takes the
 * signal's delay into account and computes the Doppler factor. Transform makes one Transformation
 * for each calculation. Its stages change the same receiver_, source_ and Vs_ in turn, so each
 * depends on what the one before left, and their order in Run matters. Two snapshots of the scene,
 * one before the first change of frame and one after the last stage, feed the final readouts and
 * the picture.
 */
#include "frames/calculation.h"

#include "core/angles.h"
#include "core/delays.h"
#include "core/doppler.h"
#include "core/relativity.h"
#include "frames/scene.h"

namespace ondrax::frames {
namespace {

constexpr int kTimeDecimals = 6;

void ShowZeros(ChangeReadouts& s) {
  for (Readout* time : {&s.t1iso, &s.t2iso, &s.dTs, &s.T1iso, &s.T2iso}) *time = 0;
  s.receiver = Vec{0, 0};
  s.source = Vec{0, 0};
}

// Carries the two events from frame to frame.
class Transformation {
 public:
  Transformation(const Inputs& in, const Constants& constants, Panel& panel)
      : in_(in),
        constants_(constants),
        options_(panel.options),
        shown_(panel.shown),
        canvas_(panel.canvas),
        receiver_{in.receiver, in.T0},
        source_{in.source, in.T0},
        Vs_(in.Vs0) {}

  void Run() {
    ResetStages();
    // Comes before the snapshot, so the ASO scene that is shown and drawn already has the source
    // at its place of emission.
    if (options_.delay == Delay::kInAso) TakeSourceBack();
    const Scene aso = CurrentScene();

    EnterIso();
    EnterFrameOfFormula();
    shown_.undelayed = source_.body.position;
    DelayInFinalFrame();
    const Scene iso = CurrentScene();

    const Real Q3iso = FoldedSight(iso);
    const Motions motions = MotionsOf(iso, Q3iso);
    ShowAso(aso);
    ShowFinalFrame(iso, motions, Q3iso);
    DrawFrames(aso, iso, {in_.ML, in_.MV}, options_, canvas_);
    // Comes last, so a Fault in the Doppler formulas still leaves the picture and the readouts of
    // the final frame.
    shown_.v1 = DopplerFactor(motions);
  }

 private:
  struct Motions {
    Motion receiver;
    Motion source;
    Motion relative;
  };

  Scene CurrentScene() const { return {receiver_.body, source_.body}; }

  // A stage that does not run shows zeros.
  void ResetStages() {
    ShowZeros(shown_.into_iso);
    ShowZeros(shown_.into_later_frame);
    for (Readout* value : {&shown_.VXiso, &shown_.dTs, &shown_.T2iso, &shown_.signal_direction}) {
      *value = 0;
    }
    shown_.undelayed = source_.body.position;
  }

  // Moves the source back along its own velocity and sets its clock back by the same delay; the
  // velocity stays. At 12 m/s along x and a delay of 0.5, a source at x = 1 goes to -5.
  void TakeSourceBack() {
    const Real dTs = RetardedDelay(receiver_.body.position, source_.body, Vs_);
    source_.body.position = source_.body.After(-dTs);
    source_.time -= dTs;
    shown_.undelayed = source_.body.After(dTs);
    shown_.dTs = dTs;
    shown_.T2iso = source_.time;
  }

  // The classical change only subtracts velocities: with VXiso = 4, 16 becomes 12, while places
  // and times stay and the readouts of this stage keep their zeros.
  void EnterIso() {
    if (options_.formula != Formula::kClassical) return Boost(in_.VXiso, shown_.into_iso);
    receiver_.body.velocity.x -= in_.VXiso;
    source_.body.velocity.x -= in_.VXiso;
  }

  // Reads velocities that EnterIso has already changed, so the second change is relative to the
  // ISO, not to the ASO. In the cases not listed, the ISO itself is the final frame.
  void EnterFrameOfFormula() {
    if (options_.formula == Formula::k41) {
      BoostAgain(source_.body.velocity.x, &source_);
    } else if (options_.formula == Formula::k43) {
      BoostAgain(receiver_.body.velocity.x, &receiver_);
    } else if (options_.formula == Formula::k45 && options_.third_frame) {
      BoostAgain(in_.VXiso3, nullptr);
    }
  }

  void BoostAgain(Real u, Event* at_rest) {
    shown_.VXiso = u;
    Boost(u, shown_.into_later_frame, at_rest);
  }

  // The body whose frame this is comes to rest outright, losing any velocity along y.
  void Boost(Real u, ChangeReadouts& shown, Event* at_rest = nullptr) {
    receiver_ = ChangeFrame(receiver_, u, Vs_);
    source_ = ChangeFrame(source_, u, Vs_);
    if (at_rest != nullptr) at_rest->body.velocity = {0, 0};
    // These are the times before MatchClocks; the same events are read again below it, once they
    // have been moved. Only the readouts are cut, and the events keep their full precision.
    shown.t1iso = Truncate(receiver_.time, kTimeDecimals);
    shown.t2iso = Truncate(source_.time, kTimeDecimals);
    shown.dTs = Truncate(receiver_.time - source_.time, kTimeDecimals);

    MatchClocks();
    shown.receiver = receiver_.body.position;
    shown.source = source_.body.position;
    shown.T1iso = Truncate(receiver_.time, kTimeDecimals);
    shown.T2iso = Truncate(source_.time, kTimeDecimals);
  }

  // A Lorentz change gives events at different places different times, so both bodies are carried
  // to one moment. With times of 3 and 5, matching to the receiver brings both to 3; kToZero uses
  // the initial 0.
  void MatchClocks() {
    if (options_.matching == Matching::kNone) return;
    Real moment = 0;
    if (options_.matching == Matching::kToSource) moment = source_.time;
    if (options_.matching == Matching::kToReceiver) moment = receiver_.time;
    receiver_ = receiver_.At(moment);
    source_ = source_.At(moment);
  }

  void DelayInFinalFrame() {
    if (options_.formula == Formula::k41) {  // A source at rest is where it was.
      shown_.dTs = 0;
      shown_.T2iso = source_.time;
    } else if (options_.delay == Delay::kInFinalFrame) {
      // Only this case needs a new signal speed. Under drag the medium moves with the ISO, and the
      // Lorentz formulas keep Vs the same in every frame.
      if (options_.formula == Formula::kClassical && !options_.drag) TakeSignalSpeedInIso();
      TakeSourceBack();
    }
  }

  // A signal in a medium at rest has, in the ISO, a speed that depends on its direction.
  void TakeSignalSpeedInIso() {
    const Vec receiver = in_.receiver.position;
    // Works from the untouched inputs, since the signal has the plain speed Vs0 only in the ASO,
    // where the medium rests.
    const Vec emission = in_.source.After(-RetardedDelay(receiver, in_.source, in_.Vs0));
    const Real direction = AngleRad(receiver - emission, constants_);
    const Vec velocity = Polar(in_.Vs0, direction) - Vec{in_.VXiso, 0};
    // From here on the delay, the Doppler factor and the Vs readout use this speed. With Vs0 = 20
    // and VXiso = 4, a signal sent along +x has 16, and one sent along -x has 24.
    Vs_ = Length(velocity);
    shown_.signal_direction = Degrees(AngleRad(velocity, constants_));
  }

  Real Sight(const Scene& scene) const {
    return AngleRad(scene.receiver.position - scene.source.position, constants_);
  }

  // Within half a turn of 0.
  Real FoldedSight(const Scene& scene) const {
    // A sight of 270 degrees becomes -90, and exactly 180 stays.
    const Real sight = Sight(scene);
    return sight > constants_.Pi ? sight - 2 * constants_.Pi : sight;
  }

  // Gives each velocity as a speed and an angle from the line of sight, not from the X axis: a
  // direction of 30 degrees under a sight of 45 gives -15.
  Motions MotionsOf(const Scene& scene, Real sight) const {
    const auto motion = [&](Vec velocity) {
      return Motion{Length(velocity), AngleRad(velocity, constants_) - sight, Vs_};
    };
    return {motion(scene.receiver.velocity), motion(scene.source.velocity),
            motion(scene.receiver.velocity - scene.source.velocity)};
  }

  Real Degrees(Real angle) const { return angle * constants_.DegPerRad; }

  void ShowAso(const Scene& aso) {
    const Motions motions = MotionsOf(aso, Sight(aso));
    shown_.V1aso = motions.receiver.V;
    shown_.V2aso = motions.source.V;
    shown_.Q1aso = Degrees(motions.receiver.Q);
    shown_.Q2aso = Degrees(motions.source.Q);
    shown_.Q3aso = Degrees(Sight(aso));
  }

  void ShowFinalFrame(const Scene& scene, const Motions& motions, Real Q3iso) {
    shown_.receiver = scene.receiver.position;
    shown_.source = scene.source.position;
    shown_.receiver_velocity = scene.receiver.velocity;
    shown_.source_velocity = scene.source.velocity;
    shown_.Vs = Vs_;
    shown_.V1iso = motions.receiver.V;
    shown_.V2iso = motions.source.V;
    shown_.V12iso = motions.relative.V;
    shown_.Q1iso = Degrees(motions.receiver.Q);
    shown_.Q2iso = Degrees(motions.source.Q);
    shown_.Q12iso = Degrees(motions.relative.Q);
    shown_.Q3iso = Degrees(Q3iso);
  }

  // The source frequency is passed as 1, so the result is the ratio v/v0. Formulas 4-1 and 4-3
  // take the relative motion alone, because one of the bodies is at rest in their frame.
  Real DopplerFactor(const Motions& motions) const {
    const auto& [receiver, source, relative] = motions;
    if (options_.formula == Formula::kClassical) return ClassicalDoppler(1, receiver, source);
    if (options_.formula == Formula::k45) return RelativisticDoppler(1, receiver, source, Vs_);
    const Real G = LorentzRoot(relative.V, Vs_);
    return options_.formula == Formula::k41 ? SourceFrameDoppler(1, relative, G)
                                            : ReceiverFrameDoppler(1, relative, G);
  }

  const Inputs& in_;
  const Constants& constants_;
  const Options& options_;
  Readouts& shown_;
  Canvas& canvas_;
  Event receiver_;
  Event source_;
  Real Vs_;
};

}  // namespace

void Transform(const Inputs& in, const Constants& constants, Panel& panel) {
  Transformation(in, constants, panel).Run();
}

}  // namespace ondrax::frames
