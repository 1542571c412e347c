/*
 * Shows the report as a tall white page that slides behind a fixed viewport. Print stores the text
 * under its row and lays out every block again, and paintEvent draws from those stored lines.
 * After each change of text or window size, Form4 calls FitToText to bring the page, the scroll
 * bar and the least window size into step.
 */
#include "core/report_window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "base/text.h"

namespace ondrax {
namespace {

constexpr QSize kWindowSize = Twips(8085, 8385);

// The page, in pixels, and the rows that it spans.
constexpr int kPageHeight = 16383;
// A row is 16383 / 600, or about 27.3 pixels, so row 599.3 has its natural place at pixel 19.
constexpr double kTopRow = 600;
constexpr int kMargin = 6;

constexpr int kLeastScrollRange = 2000;

}  // namespace

ReportPage::ReportPage(QWidget* parent) : QWidget(parent) { setObjectName("picMain"); }

void ReportPage::Clear() {
  blocks_.clear();
  update();
}

void ReportPage::Print(double row, std::string_view text) {
  // Assigning an empty block first drops the old lines and width; otherwise a reprinted row would
  // add to them.
  Block& printed = blocks_[row] = {};
  for (const std::string_view line : Split(text, '\n')) {
    printed.lines.append(ToQString(line));
    printed.width = std::max(printed.width, fontMetrics().horizontalAdvance(printed.lines.back()));
  }

  // The map runs from the highest row down, so one pass settles all tops. With lines of 16 pixels,
  // a two-line block at 3 ends at 35 and pushes a block meant for 19 down to 35.
  int free_from = 0;
  for (auto& [block_row, block] : blocks_) {
    block.top = std::max(free_from, qRound((kTopRow - block_row) * kPageHeight / kTopRow));
    free_from = Bottom(block);
  }
  update();
}

QString ReportPage::text() const {
  QString text;
  for (const auto& [row, block] : blocks_) {
    for (const QString& line : block.lines) text += line + '\n';
  }
  return text;
}

QSize ReportPage::TextSize() const {
  QSize size(0, 0);
  for (const auto& [row, block] : blocks_) size = size.expandedTo({block.width, Bottom(block)});
  return size + QSize(kMargin, kMargin);
}

void ReportPage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  painter.setPen(Qt::black);
  for (const auto& [row, block] : blocks_) {
    if (block.top > event->rect().bottom() || Bottom(block) < event->rect().top()) continue;
    // drawText places text by its baseline, not by its top edge.
    int baseline = block.top + fontMetrics().ascent();
    for (const QString& line : block.lines) {
      painter.drawText(0, baseline, line);
      baseline += fontMetrics().height();
    }
  }
}

int ReportPage::Bottom(const Block& block) const {
  return block.top + static_cast<int>(block.lines.size()) * fontMetrics().height();
}

Form4::Form4() : Window("Form4", "Отчет    Ondrax5m   form4") {
  viewport_.setObjectName("picBox");
  scroll_bar_.setObjectName("vsbScroll");
  scroll_bar_.setSingleStep(2);
  scroll_bar_.setPageStep(20);
  scroll_bar_.setFocusPolicy(Qt::StrongFocus);
  connect(&scroll_bar_, &QScrollBar::valueChanged, this, [this](int top) { page_.move(0, -top); });
  resize(kWindowSize);
  FitToText();
}

void Form4::Clear() {
  page_.Clear();
  scroll_bar_.setValue(0);  // What is printed next starts at the top.
  FitToText();
}

void Form4::Print(double row, std::string_view text) {
  page_.Print(row, text);
  FitToText();
}

void Form4::resizeEvent(QResizeEvent* /*event*/) { FitToText(); }

// The bar's own steps are a few pixels; the wheel goes by lines of text.
void Form4::wheelEvent(QWheelEvent* event) {
  // Three lines of 16 pixels make 48 a notch. Multiplying before the division keeps small turns: a
  // quarter notch still moves 12 pixels.
  const int pixels_per_notch = QApplication::wheelScrollLines() * page_.fontMetrics().height();
  scroll_bar_.setValue(scroll_bar_.value() - event->angleDelta().y() * pixels_per_notch /
                                                 QWheelEvent::DefaultDeltasPerStep);
}

void Form4::FitToText() {
  const QSize text = page_.TextSize();
  const int bar_width = scroll_bar_.sizeHint().width();
  setMinimumSize(kWindowSize.expandedTo({text.width() + bar_width, 0}));

  viewport_.setGeometry(rect());
  page_.resize(width() * 11 / 10, std::max(kPageHeight, text.height()));
  scroll_bar_.setGeometry(width() - bar_width, 0, bar_width, height());
  // A text of 3000 pixels in a window of 500 gives 2500; short texts keep the range of 2000.
  scroll_bar_.setMaximum(std::max(kLeastScrollRange, text.height() - height()));
}

}  // namespace ondrax
