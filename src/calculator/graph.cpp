/*
 * Draws two graphs on a canvas: dv/v against speed, and the laser frequencies that ions see
 * against theirs. ShiftGraph and BeamGraph each resize the sheet and set its coordinates to grid
 * units, so they have to run before anything is plotted. Curves and points then divide physical
 * values by the scale per unit, which must be the one the sheet was ruled with. The beam search
 * also prints its frequencies and wavelengths onto the graph.
 */
#include "calculator/graph.h"

#include <algorithm>

#include "base/text.h"
#include "core/drawing.h"
#include "core/grids.h"

namespace ondrax::calculator {
namespace {

constexpr double Mvv0 = 0.25;      // of the beam graph: v/v0 per grid unit
constexpr int kBeamWidth = 20;     // grid units from rest to the speed of light
// One step, 1/20000, is also the resolution of the speed that the search returns.
constexpr int kBeamSteps = 20000;  // speeds tried over that range

// Sizes the sheet so that every grid unit is a square of the same size.
void CutSheet(Canvas& sheet, const Vec& units, const Scale& scale) {
  constexpr double kPixelsPerUnit = 24.91;
  constexpr int kLongestSide = 16384;
  constexpr int kMostPixels = 32'000'000;
  const Pixel size{RoundToCount(units.x * kPixelsPerUnit), RoundToCount(units.y * kPixelsPerUnit)};
  // Tested before Resize, so a refused size leaves the old sheet intact. The side limit comes
  // first and keeps the product within 16384 * 16384, which fits a 32-bit int.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide ||
      size.x * size.y > kMostPixels) {
    Raise("no sheet of this size");
  }
  sheet.Resize(size);
  sheet.SetScale(scale);
}

// Cut to whole gigahertz, which leaves three decimals: 546.4678e12 Hz becomes 546.467.
Real Terahertz(Real frequency) { return Fix(frequency / 1e9) / 1000; }

// So many wavelengths, in nm, from one that is cut to whole picometres.
Real Wavelengths(int count, Real frequency) {
  // The cut comes before the multiple, so 2*L is twice the L that is printed: 546.467 THz gives
  // 548601 pm, hence 548.601 and 1097.202 nm.
  return Fix(kTera * kSpeedOfLight / frequency) / (1000.0 / count);
}

std::string FrequencyRow(std::string_view name, Real frequency) {
  return Text("v", name, "=  ", Terahertz(frequency), "    L", name, "=  ",
              Wavelengths(1, frequency), "    2*L", name, "=  ", Wavelengths(2, frequency),
              "    4*L", name, "=  ", Wavelengths(4, frequency));
}

void PrintLasers(Real v0, const Lasers& lasers, Canvas& sheet) {
  sheet.Print({0.5, 15}, "одночастотная Л или V схема (требуемые значения)");
  sheet.Print({0.5, 14.3}, Text("v0=  ", Terahertz(v0), "    L0=  ", Wavelengths(1, v0)));
  sheet.Print({0.5, 13}, Text("vp=  ", Terahertz(lasers.vp)));
  sheet.Print({5.5, 13}, Text("va = ", Terahertz(lasers.va)));
}

void PrintCrossing(const Lasers& seen, Canvas& sheet) {
  sheet.Print({0.5, 12}, FrequencyRow("0p", seen.vp));
  sheet.Print({0.5, 11.3}, FrequencyRow("0a", seen.va));
  const Real sum = seen.vp + seen.va;
  sheet.Print({0.5, 10}, "двухчастотная каскадная или двухфотонная схема (возможная частота)");
  sheet.Print({0.5, 9.3}, Text("v1= v0a+v0p=  ", Terahertz(sum), "    L01=  ", Wavelengths(1, sum),
                               "    2*L01=  ", Wavelengths(2, sum)));
}

}  // namespace

void ShiftGraph(const GraphScales& scales, Canvas& sheet) {
  const Real HGraph = scales.dvvMax * 2 / scales.Mdvv;
  const Real WGraph = scales.Vmax / scales.MV;
  const Real top = HGraph / 2;
  // The extra unit below, like the one left of zero, makes room for the axis numbers. With 20
  // units each way, the sheet runs from -1 to 20 across and from 10 down to -11.
  const Real bottom = -1 - top;
  CutSheet(sheet, {WGraph + 1, HGraph + 1}, {-1, top.value(), WGraph.value(), bottom.value()});
  DrawGrid(sheet,
           {.first = -1,
            .last = RoundToCount(WGraph - 1),
            .from = -top,
            .to = top,
            .numbers_at = -0.5 - top,
            .numbers_shift = -0.35,
            .number = OwnNumber},
           {.first = RoundToCount(bottom),
            .last = RoundToCount(top),
            .from = 0,
            .to = WGraph,
            .numbers_at = -1,
            .numbers_shift = 0.5,
            .number = OwnNumber});
  sheet.Line({0, 0}, {WGraph, 0}, Rgb(100, 100, 100));
}

void PlotShiftCurve(const Centrifuge& centrifuge, const GraphScales& scales, Canvas& sheet) {
  constexpr double kFastest = 0.995;  // of the speed of light
  const Colour colour = centrifuge.theory == Theory::kQuadratic ? Rgb(255, 0, 0)
                        : centrifuge.theory == Theory::kExact   ? Rgb(0, 240, 0)
                                                                : Rgb(0, 0, 255);
  for (int i = 1; i <= kCurvePoints; ++i) {
    const Real V = i * scales.Vmax / kCurvePoints;
    // Beyond the speed of light the classical emitter would need the root of a negative number,
    // and the Fault would end the loop; such speeds are skipped instead.
    if (V / kSpeedOfLight > kFastest) continue;
    sheet.Dot({V / scales.MV, RelativeShift(centrifuge, V) / scales.Mdvv}, colour);
  }
}

void PlotShiftPoint(Real V, Real dvv, const GraphScales& scales, Canvas& sheet) {
  constexpr double kRadius = 0.08;
  sheet.Circle({V / scales.MV, dvv / scales.Mdvv}, kRadius, kInk);
}

void BeamGraph(Canvas& sheet) {
  // One unit is kept left of zero and one below it. A height of 4 units stands for v0 itself, and
  // 10 units across for half the speed of light.
  CutSheet(sheet, {kBeamWidth + 1, 16}, {-1, 15, kBeamWidth, -1});
  DrawGrid(sheet,
           {.first = 0,
            .last = kBeamWidth,
            .step = 2,
            .from = 0,
            .to = 16,
            .numbers_at = -0.3,
            .numbers_shift = -0.3,
            .number = [](Real x) { return x / kBeamWidth; }},
           {.first = 0,
            .last = 14,
            .step = 2,
            .from = 0,
            .to = kBeamWidth,
            .numbers_at = -1,
            .numbers_shift = 0.5,
            .number = [](Real y) { return y * Mvv0; }});
}

std::optional<Real> SearchBeamSpeed(Real v0, const Lasers& lasers, Canvas& sheet) {
  std::optional<Real> speed;
  Lasers at_crossing;
  for (int i = 1; i < kBeamSteps; ++i) {
    const Real VX = Real(i) * kSpeedOfLight / kBeamSteps;
    const Real x = VX * kBeamWidth / kSpeedOfLight;
    const Lasers seen = SeenByIons(lasers, VX);
    sheet.Dot({x, seen.vp / v0 / Mvv0}, Rgb(0, 0, 255));
    sheet.Dot({x, seen.va / v0 / Mvv0}, Rgb(0, 255, 0));
    // For positive frequencies, vp falls and va rises as the speed grows, so the first ratio below
    // 1 marks the crossing, at most about one step late. Testing speed keeps later steps from
    // replacing it.
    if (seen.vp / seen.va < 1 && !speed) {
      speed = Real(i) / kBeamSteps;
      // Kept because the loop goes on to plot the remaining speeds.
      at_crossing = seen;
      sheet.Print({15, 14}, Text("V/Vsv=  ", *speed));
      sheet.Line({x, 17}, {x, 0}, kInk);
    }
  }
  // Printed even without a crossing, unlike the rows that depend on one.
  PrintLasers(v0, lasers, sheet);
  if (speed) PrintCrossing(at_crossing, sheet);
  return speed;
}

}  // namespace ondrax::calculator
