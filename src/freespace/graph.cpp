/*
 * Puts frequency ratios on the panel's picture: curves of the chosen formula, points measured in a
 * run and single typed points. A picture y is a ratio divided by Mvv0, so what stands on one graph
 * can be compared only while Mvv0 stays the same. An angle becomes an x through GraphX, a speed
 * through x = 20 V/Vs. The two plotting loops draw and, on the way, collect the text list that
 * they return to the caller.
 */
#include "freespace/graph.h"

#include "base/text.h"
#include "core/angles.h"
#include "core/relativity.h"
#include "freespace/formulas.h"

namespace ondrax::freespace {
namespace {

constexpr Colour kColour2 = kInk;
constexpr Colour kColour31 = Rgb(0, 0, 150);
constexpr Colour kColour32 = Rgb(0, 0, 255);
constexpr Colour kColour41 = Rgb(0, 210, 0);
constexpr Colour kColour42 = Rgb(0, 230, 0);
constexpr Colour kColour43 = Rgb(0, 255, 0);
constexpr Colour kColour44 = Rgb(255, 0, 200);
constexpr Colour kColour45 = Rgb(255, 0, 0);

// The theory is tested first, so the variant matters only for kLotvar and the sto formula only for
// kSto. What is left at the end takes kColour45, which covers kNone as well as k45.
Colour CurveColour(const Options& options) {
  if (options.theory == Theory::kLorentz) return kColour2;
  if (options.theory == Theory::kKto) return kColour44;
  if (options.theory == Theory::kLotvar) {
    return options.variant == LotvarVariant::k31 ? kColour31 : kColour32;
  }
  if (options.sto == StoFormula::k41) return kColour41;
  if (options.sto == StoFormula::k42) return kColour42;
  return options.sto == StoFormula::k43 ? kColour43 : kColour45;
}

struct LegendEntry {
  const char* formula;
  Colour colour;
};

void DrawLegendColumn(Canvas& canvas, Real x, std::initializer_list<LegendEntry> entries) {
  constexpr int kStrokeWidth = 4;
  for (int row = 0; const auto& [formula, colour] : entries) {
    // The first entry stands at y = 16.4, the second at 15.4 and the third at 14.4.
    const Real y = 16.4 - row++;
    canvas.Line({x, y}, {x + 2, y}, colour, kStrokeWidth);
    canvas.Print({x + 2.5, y + 0.4}, formula);
  }
}

// Formulas (4-1) to (4-3) hold in the frame of one body, where only the other moves.
CurveInput InFrameOfFormula(CurveInput in, StoFormula formula) {
  if (formula == StoFormula::k41) {
    // V2 goes into the relative velocity, so it is cleared only afterwards; the other order would
    // lose the source's motion.
    in.V1 = RelativeVelocity(in.V1, in.V2, in.Vs);
    in.V2 = 0;
  } else if (formula == StoFormula::k42 || formula == StoFormula::k43) {
    in.V2 = RelativeVelocity(in.V2, in.V1, in.Vs);
    in.V1 = 0;
  }
  return in;
}

// Returns a reference into `in`, so a write through it changes the field that the next evaluation
// reads. The input has to outlive the reference.
Real& SweptValue(CurveInput& in, Sweep sweep) {
  if (sweep == Sweep::kAngle) return in.Q;
  return sweep == Sweep::kReceiverSpeed ? in.V1 : in.V2;
}

}  // namespace

void ClearGraph(Real Mvv0, Panel& panel) {
  AngleGraph(panel.canvas, Mvv0,
             panel.options.sweep == Sweep::kAngle ? Abscissa::kAngle : Abscissa::kSpeed);
  DrawLegendColumn(panel.canvas, -4,
                   {{"4-1", kColour41},
                    {"4-2", kColour42},
                    {"4-3", kColour43},
                    {"4-4", kColour44},
                    {"4-5", kColour45}});
  DrawLegendColumn(panel.canvas, 0, {{"2", kColour2}, {"3-1", kColour31}, {"3-2", kColour32}});
}

std::string PlotFormulaCurve(const CurveInput& typed, const Model& m, Panel& panel) {
  constexpr int kListEvery = 100;
  constexpr double kPointRadius = 0.03;
  constexpr double kCeiling = 20;
  const Options& options = panel.options;
  const bool by_angle = options.sweep == Sweep::kAngle;

  // The change of frame is made on a copy, once before the loop, and only for a sweep over the
  // angle, where both speeds stay fixed. A speed sweep overwrites one of them at each step.
  CurveInput now = typed;
  if (by_angle && options.theory == Theory::kSto) now = InFrameOfFormula(typed, options.sto);
  Real& swept = SweptValue(now, options.sweep);
  std::string list = by_angle ? "     №                      Q(i)                    v/v0  \n\n"
                              : "     №                      V(i)                   v/v0  \n\n";

  for (int i = 0; i < kCurvePoints; ++i) {
    // For a speed, i = 0 gives -Vs and i = kCurvePoints / 2 gives 0.
    swept = by_angle ? SweepAngle(i) : now.Vs * i / (kCurvePoints / 2) - now.Vs;
    const Real Q = now.Q / m.DegPerRad;
    const FormulaInput in{.v0L0 = now.v0L0,
                          .Vs = now.Vs,
                          .V1 = now.V1,
                          .V2 = now.V2,
                          .V12 = now.V1 - now.V2,
                          .Q1 = Q,
                          .Q2 = Q,
                          .Q12 = Q};
    const auto outcome = EvaluateDopplerFormula(in, options, m.Pi);
    const Real x = by_angle ? GraphX(swept) : swept * 20 / now.Vs;
    const auto* result = std::get_if<FormulaResult>(&outcome);
    // A refused point leaves a gap in the curve and no row in the list, even where a hundredth row
    // was due.
    if (result == nullptr) continue;

    ShowFormulaResult(in, *result, m, panel.shown);
    const Real ratio = result->v1 / now.v0L0;
    const Real y = ratio / m.Mvv0;
    // With Mvv0 = 0.2 a ratio of 4 gives y = 20 and is not drawn, yet it can still enter the list.
    if (y < kCeiling) panel.canvas.Circle({x, y}, kPointRadius, CurveColour(options));
    if (i % kListEvery != 0) continue;
    const std::string abscissa = by_angle ? Text("        Q(i) = ", Truncate(swept, 6))
                                          : Text("      V(i)/Vs = ", Truncate(swept, 6) / now.Vs);
    list += Line("  i= ", i, abscissa, "        v1(i)/v0 = ", Truncate(ratio, 6));
  }
  return list;
}

std::string PlotObservedPoints(const Model& m, Panel& panel) {
  const bool retarded = panel.options.retarded;
  // Front k is received at index k - 1, hence the shift between the receiver's place and the
  // emission.
  const auto sight_of = [&](int front) {
    const Vec receiver = retarded ? m.Reception(front - 1) : m.ReceiverAt(front - 1);
    return AngleDeg(receiver - m.Emission(front), m);
  };

  // These points always stand over an angle, whatever the sweep option says, so the scale is set
  // here.
  panel.canvas.SetScale(kAngleGraphScale);
  std::string list;
  for (int N = 1; N < kFronts; ++N) {
    // Period N ends when front N + 1 arrives, at Tk1[N]; a time that is not positive marks a
    // period not received.
    if (m.Tk1[N] <= 0) continue;
    const Real Asr = MeanDirectionDeg(sight_of(N), sight_of(N + 1));
    const Real dT = m.IntervalUpTo(N);
    // An interval of 4 s at v0 = 0.2 gives 0.25 / 0.2 = 1.25.
    const Real ratio = 1 / dT / m.v0;
    panel.canvas.Circle({GraphX(Asr), ratio / m.Mvv0}, kMarkRadius,
                        retarded ? kBlue : Rgb(0, 220, 0));
    list += Line("N= ", N, "    An = ", Truncate(m.An[N], 2), "    Asr = ", Truncate(Asr, 2),
                 "    dT = ", Truncate(dT, 2), "    v1/v0 = ", Truncate(ratio, 2));
  }
  return list;
}

void PlotTypedPoint(Vec values, Real Mvv0, Panel& panel) {
  // V/Vs = 0.5 lands at x = 10, where a curve has the speed Vs / 2.
  const Real x = panel.options.sweep == Sweep::kAngle ? GraphX(values.x) : 20 * values.x;
  panel.canvas.Circle({x, values.y / Mvv0}, kMarkRadius, kInk);
}

}  // namespace ondrax::freespace
