/*
 * Draws the aim, the frames of a run and the received lines of sight. A frame does not clear the
 * picture: it paints over each old membrane and front in the paper colour, at the place remembered
 * in m.Drawn, then draws and remembers the new one. RememberStart must therefore run before the
 * first frame.
 */
#include "membrane/scene.h"

#include "membrane/fronts.h"

namespace ondrax::membrane {
namespace {

// In the memory of what was drawn, row 0 holds the membranes and row i front i.
void Remember(Model& m, int row, Ends ends, const Segment& segment) {
  m.Drawn(row, ends.a) = segment.a;
  m.Drawn(row, ends.b) = segment.b;
}

void Erase(Model& m, const SceneView& view, int row, Ends ends) {
  view.Line(m.Drawn(row, ends.a), m.Drawn(row, ends.b), kPaper);
}

void Draw(Model& m, const SceneView& view, int row, Ends ends, const Segment& segment) {
  // Drawing and remembering go together, or the next frame would erase the wrong line.
  view.Line(segment.a, segment.b, kInk);
  Remember(m, row, ends, segment);
}

constexpr Ends kMembranes[] = {kReceiverMembrane, kSourceMembrane};

}  // namespace

// Leaves the memory untouched, so later frames do not count these lines as theirs to erase.
void DrawAim(const Model& m, Panel& panel) {
  panel.DrawGrid();
  const SceneView view(panel.canvas, m.ML);
  view.Mark(m.Position(kSource), kRed);
  view.Mark(m.Position(kAimPoint), kRed);
  view.Mark(m.Position(kReceiver), kBlue);
  view.Line(m.Position(kSource), m.Position(kAimPoint), kSightColour);
  for (const Ends ends : kMembranes) view.Line(m.Position(ends.a), m.Position(ends.b), kInk);
}

void RememberStart(Model& m) {
  for (const Ends ends : kMembranes) Remember(m, 0, ends, Membrane(m, ends));
  Remember(m, 1, kSourceMembrane, Front(m, 1));
}

// The empty segment makes the next erasure a line from a point to itself, and the old membrane
// stays on the picture.
void LeaveOnPicture(Model& m, Ends membrane) { Remember(m, 0, membrane, {}); }

void ShowPositions(const Model& m, Readouts& shown) {
  shown.receiver = m.Position(kReceiver);
  shown.source = m.Position(kSource);
  shown.T = m.T;
}

void DrawFrame(Model& m, int fronts, Colour receiver_colour, Panel& panel) {
  panel.DrawGrid();
  const SceneView view(panel.canvas, m.ML);
  view.RedrawBodies(m, receiver_colour, kRed);
  // Both membranes are erased before either is drawn, so erasing one cannot cut the new line of
  // the other.
  for (const Ends ends : kMembranes) Erase(m, view, 0, ends);
  for (const Ends ends : kMembranes) Draw(m, view, 0, ends, Membrane(m, ends));
  for (int i = 1; i <= fronts; ++i) {
    Erase(m, view, i, kSourceMembrane);
    Draw(m, view, i, kSourceMembrane, Front(m, i));
  }
}

void DrawReceptions(const Model& m, Canvas& canvas) {
  const SceneView view(canvas, m.ML);
  // Fronts below PeriodNo have been received; the reception of front i is in row i - 1.
  for (int i = 1; i < m.PeriodNo; ++i) {
    view.Mark(m.Reception(i - 1), kRed);
    view.Mark(m.Emission(i), kRed);
    view.Line(m.Emission(i), m.Reception(i - 1), kBlue);
  }
}

}  // namespace ondrax::membrane
