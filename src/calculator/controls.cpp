/*
 * Arranges the calculator's controls and scrolls the picture sheet inside a fixed frame. Both
 * scroll bars lead to Place, which turns their values into a position for the sheet.
 * Controls::Layout stacks the groups from top to bottom, using widgets that the struct already
 * owns.
 */
#include "calculator/controls.h"

#include "toolkit/window.h"

namespace ondrax::calculator {
namespace {

constexpr int kFullScroll = 100;

}  // namespace

SheetView::SheetView(Canvas& canvas) : sheet_("Picture4", canvas) {
  frame_.setObjectName("Picture2");
  frame_.setFixedSize(Twips(9135, 6015));
  frame_.setBackgroundRole(QPalette::Mid);
  frame_.setAutoFillBackground(true);
  // As a child of the frame, the sheet is clipped to it and positioned relative to its corner.
  sheet_.setParent(&frame_);
  vertical_.setObjectName("VScroll1");
  horizontal_.setObjectName("HScroll1");
  for (QScrollBar* bar : {&vertical_, &horizontal_}) {
    bar->setRange(0, kFullScroll);
    bar->setPageStep(10);
    bar->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] { Place(); });
  }
  vertical_.setFixedHeight(frame_.height());
  horizontal_.setFixedWidth(frame_.width());
}

Item SheetView::Layout() { return Column({Row({frame_, vertical_}), horizontal_, kSlack}); }

void SheetView::Place() {
  constexpr int kBottomMargin = 4;
  sheet_.Refresh();
  // Negative where the sheet is larger than the frame: with 600 pixels of frame and 1000 of sheet,
  // a bar at 50 moves the sheet by -200 and at 100 by -400, which brings the far edge into view.
  const QSize spare = frame_.size() - sheet_.size();
  const auto share = [](int pixels, const QScrollBar& bar) {
    return qRound(static_cast<double>(pixels) * bar.value() / kFullScroll);
  };
  // At full scroll the bottom edge stops 4 pixels above the frame's.
  sheet_.move(share(spare.width(), horizontal_), share(spare.height() - kBottomMargin, vertical_));
}

Item Controls::Layout() {
  return Column({
      CentrifugeGroup(),
      Separator("Line1"),
      LaserGroup(),
      Separator("Line2"),
      Row({find_energy, energy, find_mass, mass, find_ion_speed, ion_speed}),
      Separator("Line3"),
      LineGroup(),
      kSlack,
  });
}

// The coefficient stands between its option and the caption, so that the row reads as a formula.
Item Controls::CentrifugeGroup() {
  return Row({
      view.Layout(),
      Column({
          Group(Column({Grid({{top_speed, speed_scale}, {top_shift, shift_scale}}), clear_graph})),
          Frame("Frame1", "теория",
                Column({Row({quadratic, coefficient, times_b_squared, kSlack}), exact, classical})),
          Frame("Frame2", "движется", Row({absorber, emitter})),
          plot_curve,
          Group(Column({Row({point_speed, point_shift}), plot_point})),
          Row({save, picture_number}),
          kSlack,
      }),
  });
}

// The rows follow the data: tuning reads the first and fills the second, from which the search
// fills the third.
Item Controls::LaserGroup() {
  return Column({
      Row({rest_frequency, tune, typed_beam_speed}),
      Row({parallel, antiparallel, measured}),
      Row({search, found_beam_speed}),
  });
}

Item Controls::LineGroup() {
  return Column({
      Row({Frame("Frame3", "", Column({wavelengths, frequencies})), Grid({{reference}, {shift}}),
           Frame("Frame4", "движется", Row({source, receiver})), angle}),
      Row({find_line_speed, line_speed, close}),
  });
}

}  // namespace ondrax::calculator
