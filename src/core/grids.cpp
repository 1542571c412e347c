/*
 * Draws the ruled backgrounds of the scenes and graphs, and the polylines on the graphs. Columns
 * and rows share the same loops, which receive a function that turns a place on a line into a
 * point. The scene's grid is recorded once and replayed, while a graph clears the canvas and rules
 * it afresh at each call.
 */
#include "core/grids.h"

#include "base/text.h"
#include "core/drawing.h"

namespace ondrax {
namespace {

constexpr Colour kGridColour = Rgb(200, 200, 200);

// The point that lies `along` the grid line that stands `at` some coordinate.
Vec OnColumn(Real at, Real along) { return {at, along}; }
Vec OnRow(Real at, Real along) { return {along, at}; }
using OnLine = Vec (*)(Real at, Real along);

// For a line at 5 that runs from 0 to 14, OnColumn gives (5, 0) to (5, 14) and OnRow gives (0, 5)
// to (14, 5).
void DrawLines(Canvas& canvas, const Ruling& ruling, OnLine on) {
  // The step must be positive, or the loop would not end; last gets a line only if the steps land
  // on it.
  for (int at = ruling.first; at <= ruling.last; at += ruling.step) {
    canvas.Line(on(at, ruling.from), on(at, ruling.to), kGridColour);
  }
}

void PrintNumbers(Canvas& canvas, const Ruling& ruling, OnLine on) {
  if (!ruling.number) return;
  // Between lines a single unit apart, a number moved in from an edge would run into its neighbour.
  const int slack = ruling.step > 1 ? 20 : 0;
  for (int at = ruling.first; at <= ruling.last; at += ruling.step) {
    canvas.PrintWhole(on(at + ruling.numbers_shift, ruling.numbers_at),
                      PrintedNumber(ruling.number(at)), slack);
  }
}

// The columns span 40 units from first_column, so the caller's scale has to leave room for them.
void FrequencyGraph(Canvas& canvas, const Scale& scale, int first_column, Real Mvv0,
                    const std::function<Real(int)>& column_number) {
  constexpr int kTopRow = 18;
  canvas.Clear();
  canvas.SetScale(scale);
  DrawGrid(canvas,
           {.first = first_column,
            .last = first_column + 40,
            .step = 2,
            .from = 0,
            .to = kTopRow,
            .numbers_at = -0.3,
            .numbers_shift = -0.3,
            .number = column_number},
           {.first = 0,
            .last = kTopRow,
            .step = 2,
            .from = first_column,
            .to = scale.right,
            .numbers_at = scale.left,
            .numbers_shift = 0.5,
            .number = [&](int y) { return y * Mvv0; }});
  // The axes come after the grid, so that the grey lines do not cover them.
  canvas.Line({0, scale.top}, {0, 0}, kInk);
  canvas.Line({first_column, 0}, {scale.right, 0}, kInk);
}

}  // namespace

// Numbers are printed after both families of lines, so that no line runs across them.
void DrawGrid(Canvas& canvas, const Ruling& columns, const Ruling& rows) {
  DrawLines(canvas, columns, OnColumn);
  DrawLines(canvas, rows, OnRow);
  PrintNumbers(canvas, columns, OnColumn);
  PrintNumbers(canvas, rows, OnRow);
}

void AnimationGrid::Draw(Canvas& canvas, bool numbered) {
  // Needed at each call, also when the overlay is only replayed, and before recording, because
  // Rule draws in this scale.
  canvas.SetScale(extent_.scale);
  // The first call finds the overlay empty and records it; later ones do so only when the numbers
  // are switched on or off.
  if (overlay_.empty() || numbered != overlay_numbered_) {
    overlay_.Clear();
    canvas.Record(overlay_, [&] { Rule(canvas, numbered); });
    overlay_numbered_ = numbered;
  }
  canvas.Draw(overlay_);
}

void AnimationGrid::Rule(Canvas& canvas, bool numbered) const {
  constexpr int kBottom = -3;
  constexpr int kTop = 14;
  // A null pointer makes an empty std::function, which PrintNumbers takes as a grid without
  // numbers.
  const auto number = numbered ? OwnNumber : nullptr;
  DrawGrid(canvas,
           {.first = extent_.first_column,
            .last = extent_.last_column,
            .from = kBottom,
            .to = kTop,
            .numbers_at = -3.3,
            .numbers_shift = -0.3,
            .number = number},
           {.first = kBottom,
            .last = kTop,
            .from = extent_.scale.left,
            .to = extent_.last_column,
            .numbers_at = extent_.scale.left,
            .numbers_shift = 0.5,
            .number = number});
  canvas.Line({extent_.axis_start, 0}, {extent_.last_column, 0}, kInk);
  canvas.Line({0, kBottom}, {0, kTop}, kInk);
}

void AngleGraph(Canvas& canvas, Real Mvv0, Abscissa abscissa) {
  // Columns -20, 0 and 20 read 0, 90 and 180 degrees, or -1, 0 and 1 as a speed. The parameter is
  // a Real on purpose: with an int, -10 / 20 would be 0 and not -0.5.
  FrequencyGraph(canvas, kAngleGraphScale, -20, Mvv0,
                 [&](Real x) { return abscissa == Abscissa::kAngle ? x * 90 / 20 + 90 : x / 20; });
}

void TimeGraph(Canvas& canvas, Real Mvv0, Real MT) {
  // Column x stands for x * MT seconds, so with MT = 0.5 column 6 reads 3.
  FrequencyGraph(canvas, {-4, 17, 37, -1}, -4, Mvv0, [&](Real x) { return x * MT; });
}

void Polyline::Add(Vec point, Real radius, Colour colour) {
  canvas_.Circle(point, radius, colour);
  // The first point has nothing before it and gets only its circle; later ones are joined in the
  // order they are added.
  if (previous_) canvas_.Line(*previous_, point, line_colour_);
  previous_ = point;
}

}  // namespace ondrax
