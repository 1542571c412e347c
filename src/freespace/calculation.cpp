/*
 * Turns typed values into a single Doppler calculation and shows its outcome. CaseFromSpeed or
 * CaseFromScene builds a Case, whose input Calculate passes to EvaluateDopplerFormula; the
 * readouts and the picture change only if that gives a result. DrawCase adds the bodies of the
 * same Case, and belongs after Calculate, which draws the grid.
 */
#include "freespace/calculation.h"

#include <initializer_list>

#include "base/text.h"
#include "core/angles.h"
#include "core/delays.h"
#include "core/relativity.h"

namespace ondrax::freespace {
namespace {

// The velocity of the frame in which a relativistic formula holds.
Real FrameVelocity(StoFormula formula, const BodyState& bodies) {
  // k41 holds in the frame of the source, k42 and k43 in that of the receiver. Other formulas get
  // 0 and keep the typed frame. Only the x component is used, so motion along y has no part in the
  // choice.
  if (formula == StoFormula::k41) return bodies.VX[kSource];
  if (formula == StoFormula::k42 || formula == StoFormula::k43) return bodies.VX[kReceiver];
  return 0;
}

void PrintColumn(Canvas& canvas, Real x, std::initializer_list<std::string> lines) {
  // Each line goes one unit below the last: the third stands at y = 11.8.
  for (int row = 0; const std::string& line : lines) canvas.Print({x, 13.8 - row++}, line);
}

void PrintValues(const Case& given, const FormulaResult& result, Real DegPerRad, Canvas& canvas) {
  const FormulaInput& in = given.input;
  const auto degrees = [&](Real angle) { return Truncate(angle * DegPerRad, 3); };
  // The angles in the input are already measured from the line of sight, as the labels say, so Q3
  // is not subtracted here.
  PrintColumn(canvas, 0.5,
              {Text("V1=   ", Truncate(in.V1, 3)), Text("V2=   ", Truncate(in.V2, 3)),
               Text("V12=   ", Truncate(in.V12, 3)), Text("Q3=   ", degrees(given.Q3)),
               Text("Q1= Q1 - Q3=  ", degrees(in.Q1)), Text("Q2= Q2 - Q3=  ", degrees(in.Q2)),
               Text("Q12= Q12 - Q3=  ", degrees(in.Q12))});
  PrintColumn(canvas, 34.5,
              {Text("G1=   ", Truncate(result.G1, 6)), Text("G2=   ", Truncate(result.G2, 6)),
               Text("G=   ", Truncate(result.G, 6)),
               Text("dv1 / v0=   ", Truncate(result.dv1 / result.v0, 6)),
               Text("dv2 / v0=   ", Truncate(result.dv2 / result.v0, 6))});
}

}  // namespace

Case CaseFromSpeed(const SpeedAndAngle& typed, const BodyState& bodies, const Options& options) {
  // With kAngle neither comparison holds, and both bodies are at rest.
  const auto speed_if = [&](Sweep body) {
    return options.sweep == body ? typed.fraction * typed.Vs : 0;
  };
  // At most one of the two speeds differs from 0, so V12 below is simply the speed of the moving
  // body. A fraction of 0.5 at Vs = 20 for the receiver gives V1 = 10, V2 = 0 and V12 = 10.
  const Real V1 = speed_if(Sweep::kReceiverSpeed);
  const Real V2 = speed_if(Sweep::kSourceSpeed);
  return {.input = {.v0L0 = typed.v0L0,
                    .Vs = typed.Vs,
                    .V1 = V1,
                    .V2 = V2,
                    .V12 = Abs(V1 - V2),
                    .Q1 = typed.Q,
                    .Q2 = typed.Q,
                    .Q12 = typed.Q},
          .Q3 = 0,
          .bodies = bodies};
}

Case CaseFromScene(const TypedScene& typed, const Options& options, const Constants& constants) {
  // A copy, so the frame change and the delay leave the typed scene as it was.
  BodyState bodies = typed.bodies;
  // The frame must change before the delay is found, since the delay and the angles below are
  // those seen in the new frame.
  if (options.theory == Theory::kSto) {
    ChangeFrame(bodies, FrameVelocity(options.sto, bodies), typed.Vs);
  }
  if (options.retarded) {
    const Real delay = RetardedDelay(bodies.Position(kReceiver), bodies.source(), typed.Vs);
    // Only the position goes back, along the source's own velocity; the velocity itself stays. At
    // 3 m/s and a delay of 2 s the source moves back 6 m.
    bodies.Position(kSource) = bodies.source().After(-delay);
  }

  const Real Q3 = AngleRadViaDeg(bodies.Position(kReceiver) - bodies.Position(kSource), constants);
  // A plain difference, not brought back into one turn.
  const auto to_sight = [&](Vec velocity) { return AngleRadViaDeg(velocity, constants) - Q3; };
  const Vec receiver = bodies.Velocity(kReceiver);
  const Vec source = bodies.Velocity(kSource);
  const Vec relative = receiver - source;
  return {.input = {.v0L0 = typed.v0L0,
                    .Vs = typed.Vs,
                    .V1 = Length(receiver),
                    .V2 = Length(source),
                    .V12 = Length(relative),
                    .Q1 = to_sight(receiver),
                    .Q2 = to_sight(source),
                    .Q12 = to_sight(relative)},
          .Q3 = Q3,
          .bodies = bodies};
}

std::optional<Refusal> Calculate(const Case& given, const Constants& constants, Panel& panel) {
  const auto outcome = EvaluateDopplerFormula(given.input, panel.options, constants.Pi);
  // Returning here leaves the earlier result in the fields and on the picture.
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) return *refusal;

  const auto& result = std::get<FormulaResult>(outcome);
  ShowFormulaResult(given.input, result, given.bodies, panel.shown);
  panel.DrawGrid();
  PrintValues(given, result, constants.DegPerRad, panel.canvas);
  return std::nullopt;
}

void DrawCase(const Case& given, Real ML, Panel& panel) {
  constexpr double MV = 2;  // m/s per picture unit
  constexpr int kArrowWidth = 2;
  const SceneView view(panel.canvas, ML);
  const Body receiver = given.bodies.receiver();
  const Body source = given.bodies.source();
  view.Pair(receiver, source, MV, {.mark = kRed, .arrow = kBlue, .arrow_width = kArrowWidth});
  // kKto and the kSto formulas k41 to k43 work with V12. kLorentz and kLotvar use the speeds of
  // the single bodies, so they get no arrow for the relative velocity.
  if (panel.options.theory == Theory::kSto || panel.options.theory == Theory::kKto) {
    view.Arrow(receiver.position, (receiver.velocity - source.velocity) / MV,
               kRelativeVelocityColour, kArrowWidth);
  }
}

}  // namespace ondrax::freespace
