/*
 * Draws the free-space scene: a still picture of the first period, and the frames of a running
 * experiment. A frame first moves the circle of the current front, then restores the grid and the
 * bodies, and finally replays a record of the completed periods over them. That record is rebuilt
 * only when the front number, the labels or the set of places the source has passed changes.
 * Places in model units are divided by ML, by the view or by hand, to get picture units.
 */
#include "freespace/scene.h"

#include "base/text.h"
#include "freespace/schedule.h"

namespace ondrax::freespace {
namespace {

constexpr Colour kFrontColour = Rgb(255, 0, 0);
constexpr Colour kSweptColour = Rgb(250, 250, 250);  // what a front leaves behind

// The lines above a point on which its labels stand, in picture units.
constexpr double kFirstLine = 0.9;
// LabelEvent fills the lines at 0.9 and 1.9 by default, so labels from 2.9 up stay clear of them
// when two events lie close together.
constexpr double kThirdLine = 2.9;

// Prints the x of an event and, on the line above, its time.
void LabelEvent(const SceneView& view, std::string_view suffix, int index, Vec place, Real time,
                Real rise = kFirstLine) {
  view.Label(place, rise, Text("X", suffix), index, Truncate(place.x, 1));
  view.Label(place, rise + 1, Text("T", suffix), index, Truncate(time, 1));
}

}  // namespace

void DrawFirstPeriod(const Model& m, Panel& panel) {
  panel.DrawGrid();
  const SceneView view(panel.canvas, m.ML);
  view.Line(m.Emission(1), m.ReceiverAt(0), kSightColour);
  view.Line(m.Emission(2), m.ReceiverAt(1), kSightColour);
  view.Mark(m.Emission(0), kRed);
  view.Mark(m.Emission(2), kRed);
  view.Mark(m.ReceiverAt(1), kBlue);
  if (!panel.labels) return;

  view.Mark(m.ReceiverAt(0), kBlue);
  LabelEvent(view, "n1", 0, m.ReceiverAt(0), m.Tn1[0]);
  LabelEvent(view, "n2", 1, m.Emission(0), m.Tn2[0]);
  LabelEvent(view, "n2", 2, m.Emission(2), m.Tn2[2]);
  LabelEvent(view, "n1", 1, m.ReceiverAt(1), m.Tn1[1]);
}

void Animation::DrawFrame() {
  panel_.canvas.SetScale(AnimationGrid::kStandard.scale);  // A graph may have replaced it.
  // The front comes before the rest because its swept circles paint over whatever they cross; the
  // steps below put that back.
  DrawFront();
  panel_.DrawGrid();
  view_.RedrawBodies(m_, kBlue, kRed);
  view_.Line(m_.ReceiverAt(0), m_.Position(kReceiver), kBlue);
  view_.Line(m_.Emission(0), m_.Position(kSource), kRed);

  const Progress progress = CurrentProgress();
  // recorded_ starts empty and then equals no progress, so the first frame always makes a record.
  if (progress != recorded_) {
    history_.Clear();
    panel_.canvas.Record(history_, [&] { DrawHistory(progress); });
    recorded_ = progress;
  }
  panel_.canvas.Draw(history_);
}

Animation::Progress Animation::CurrentProgress() const {
  Progress progress{.front = m_.PeriodNo, .labels = panel_.labels, .passed = {}};
  // Index 0 stays unset. The bits end at kFronts, so PeriodNo may be at most kFronts + 1.
  for (int i = 1; i < m_.PeriodNo; ++i) progress.passed[i] = SourceHasReached(m_, m_.Xk2[i]);
  return progress;
}

void Animation::DrawFront() {
  const Vec emission = EmissionPoint(m_, m_.PeriodNo);
  if (!SourceHasReached(m_, emission.x)) return;

  const Vec centre = view_.ToPicture(emission);
  const Real old_radius = m_.RfDrawn / m_.ML;
  // A second circle wipes what the first may leave at the inner edge. An old radius of 2 gives
  // 1.96; an old radius of 0 gives a negative value, and the circle is skipped.
  const Real just_inside = old_radius - 0.04;
  panel_.canvas.Circle(centre, old_radius, kSweptColour);
  if (just_inside > 0) panel_.canvas.Circle(centre, just_inside, kSweptColour);
  // The drawn radius is kept in the model, not here, so another Animation on the same model can
  // wipe the last circle of this one.
  m_.RfDrawn = m_.Rf;
  panel_.canvas.Circle(centre, m_.Rf / m_.ML, kFrontColour);
}

void Animation::DrawHistory(const Progress& progress) const {
  const int k = progress.front;
  view_.Line(m_.Emission(1), m_.ReceiverAt(0), kSightColour);
  view_.Mark(m_.ReceiverAt(0), kBlue);
  view_.Mark(m_.Emission(0), kRed);
  // The current front can lie one beyond the tables, which EmissionPoint allows for and
  // m_.Emission does not.
  view_.Mark(EmissionPoint(m_, k), kRed);
  DrawWave(k - 1);
  if (progress.labels) {
    LabelEvent(view_, "n1", 0, m_.ReceiverAt(0), m_.Tn1[0]);
    LabelEvent(view_, "n2", 1, m_.Emission(0), m_.Tn2[0]);
    LabelEvent(view_, "n2", k, EmissionPoint(m_, k), EmissionTime(m_, k));
  }
  for (int i = 1; i < k; ++i) DrawPeriod(i, progress);
}

// A sine of 50 m wavelength along the x axis, as far as the source went in the completed periods.
void Animation::DrawWave(int periods) const {
  constexpr int kPointsPerPeriod = 2000;
  // The sign follows VX, so for a source moving left the points run left from its start.
  const Real Kp = SourceTravelPerPeriod();
  const auto x_of = [&](int i) { return m_.Xn2[1] / m_.ML + i * Kp / kPointsPerPeriod; };
  // Only the indices whose x falls in the picture are walked, which matters at 2000 points a
  // period.
  const auto [first, last] = VisibleRange(panel_.canvas, {1, periods * kPointsPerPeriod}, x_of);
  for (int i = first; i <= last; ++i) {
    // Multiplying by ML turns the travel back into metres, so the wave does not depend on the
    // scale. The divisors 5 and 1.592 make 7.96, and 2 pi times 7.96 is about 50 m.
    panel_.canvas.Dot({x_of(i), Sin(i * Kp * m_.ML / 5 / kPointsPerPeriod / 1.592)}, kGreen);
  }
}

void Animation::DrawPeriod(int i, const Progress& progress) const {
  const Vec emission = m_.Emission(i);
  const Vec reception = m_.Reception(i - 1);
  const Real Kp = SourceTravelPerPeriod();
  // With a start at 0 and 4 units of travel a period, periods 1 and 2 get their numbers at 2 and
  // 6.
  const Real middle = m_.Xn2[1] / m_.ML + Kp / 2 + (i - 1) * Kp;

  view_.Mark(emission, kRed);
  panel_.canvas.Circle({middle + 0.3, 0}, kRingRadius, kGreen);
  panel_.canvas.Print({middle, 0.3}, PrintedNumber(i));
  // The place is known from the tables before the source gets there, so it is held back until the
  // source has passed it.
  if (progress.passed[i]) view_.Mark(m_.SourceAt(i), kRed);
  view_.Mark(m_.ReceiverAt(i), kBlue);
  view_.Mark(reception, kBlue);
  view_.Line(reception, emission, kGreen);
  view_.Line(EmissionPoint(m_, i + 1), m_.ReceiverAt(i), kSightColour);
  view_.PeriodBadge(reception, i - 1, m_.kod);
  if (!progress.labels) return;

  LabelEvent(view_, "n2", i, emission, m_.Tn2[i]);
  if (progress.passed[i]) view_.Label(m_.SourceAt(i), kThirdLine, "Xk2", i, Truncate(m_.Xk2[i], 1));
  LabelEvent(view_, "n1", i, m_.ReceiverAt(i), m_.Tn1[i]);
  LabelEvent(view_, "k1", i - 1, reception, m_.Tk1[i - 1], kThirdLine);
}

// In picture units.
Real Animation::SourceTravelPerPeriod() const { return m_.T00 * m_.VX[kSource] / m_.ML; }

}  // namespace ondrax::freespace
