/*
 * Draws what the medium window shows besides its rays: the marks of the bodies, the density
 * profile, the finished periods and the transmitter's wave. Lengths of the model are divided by ML
 * on their way to the canvas, either here or through a SceneView. The wave alone keeps state
 * between frames, so that each frame adds only its new points.
 */
#include "medium/scene.h"

#include "base/text.h"
#include "medium/frame.h"

namespace ondrax::medium {

void MoveMark(const SceneView& view, VecRef drawn, Vec position, Colour colour) {
  // Erasing has to come first, or a body that has not moved would lose its new mark.
  view.Mark(drawn, kPaper);
  view.Mark(position, colour);
  drawn = position;
}

void DrawDensityProfile(const Profile& profile, Canvas& canvas) {
  const int Np = profile.layers.Np;
  RequireDrawable({1, Np});
  const Real thickness = (profile.top - profile.bottom) / Np;
  Real drawn_up_to = profile.bottom;
  for (int N = 1; N <= Np; ++N) {
    const Real P = LayerDensity(profile.layers, N);
    // With a negative Kp a density can fall below 1. Such a layer is skipped without moving
    // drawn_up_to, so the next line drawn reaches down across the gap.
    if (P < 1) continue;
    const Real height = thickness * N + profile.bottom;
    canvas.Line({P, drawn_up_to / profile.ML}, {P, height / profile.ML}, kBlue);
    drawn_up_to = height;
  }
}

void DrawPeriodMarks(const Model& m, Panel& panel) {
  panel.DrawGrid();
  const SceneView view(panel.canvas, m.ML);
  const Real travel = m.T00 * IsoVelocity(m, kSource, panel.options.treatment()).x / m.ML;
  // With the first emission at 2 and a travel of 4 in picture units, periods 1 and 2 are centred
  // on 4 and 8.
  const auto middle_of = [&](int i) { return m.Xn2[1] / m.ML + travel / 2 + (i - 1) * travel; };

  for (int i = 1; i < m.PeriodNo; ++i) {
    const Vec emission = IsoEmission(m, i);
    const Vec reception = m.Reception(i);
    view.Mark(emission, kRed);
    view.Mark(reception, kBlue);
    view.Line(reception, emission, kGreen);
    // A ring gets its number when its period is complete, one reception later.
    panel.canvas.Circle({middle_of(i) + 0.3, 1}, kRingRadius, kGreen);
    panel.canvas.Print({middle_of(i - 1), 1.3}, PrintedNumber(i - 1));
    view.PeriodBadge(reception, i - 1, 1);
    view.Label(emission, -0.9, "Xn2", i, Truncate(emission.x, 1));
    view.Label(emission, -1.9, "Tn2", i, Truncate(m.Tn2[i], 2));
    view.Label(reception, 0.9, "Xn1", i, Truncate(reception.x, 1));
    view.Label(reception, 1.9, "Tn1", i, Truncate(m.Tn1[i], 2));
  }
}

void WaveTrack::Draw(const Model& m, Canvas& canvas) {
  constexpr double kPointsPerSecond = 100;
  const int due = RoundToCount(m.T * kPointsPerSecond);
  // Recorded points fit one scale only, and a smaller count means that time has gone back, so
  // either case starts the record again.
  if (canvas.scale() != recorded_scale_ || due < recorded_) {
    points_.Clear();
    recorded_ = 0;
    recorded_scale_ = canvas.scale();
  }

  if (due > recorded_) {
    const auto time_of = [&](int n) { return n / kPointsPerSecond - m.T0; };
    const auto x_of = [&](int n) { return (time_of(n) * m.VX2iso + m.X2iso0) / m.ML; };
    // Points outside the picture are left out for good, though they count as recorded; a change of
    // scale clears the record and gives them another chance.
    const IndexRange fresh = VisibleRange(canvas, {recorded_ + 1, due}, x_of);
    RequireDrawable(fresh);
    canvas.Record(points_, [&] {
      // Downward, because the last index may be the largest int.
      for (int n = fresh.last; n >= fresh.first; --n) {
        canvas.Dot({x_of(n), 2 * Sin(time_of(n) * m.Omega)}, kGreen);
      }
    });
    recorded_ = due;
  }
  canvas.Draw(points_);
}

}  // namespace ondrax::medium
