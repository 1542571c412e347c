/*
 * Ties Qt's widgets to plain values and to a canvas. Fields parse their text when asked and take
 * new results from a readout when refreshed, while check boxes write to their variable as soon as
 * they are toggled. A picture paints straight from the canvas's pixels and asks for a repaint only
 * after the canvas reports a change.
 */
#include "toolkit/widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "base/text.h"
#include "toolkit/environment.h"

namespace ondrax {

Caption::Caption(const Label& label) : QLabel(label.caption) {
  setObjectName(label.name);
  setTextFormat(Qt::PlainText);
}

Field::Field(const char* name, const char* text, const std::optional<Label>& label,
             Readout* readout)
    : readout_(readout) {
  setObjectName(name);
  if (label) label_.emplace(*label).setBuddy(this);
  // Connected before the first text is shown, so that a field starting with its own name turns
  // grey at once.
  connect(this, &QLineEdit::textChanged, this, [this] { UpdateColour(); });
  Show(text);
}

Real Field::Number() const { return ReadNumber(text().toStdString()); }

int Field::Count() const { return ReadCount(text().toStdString()); }

void Field::Show(std::string_view new_text) {
  const QString shown = ToQString(new_text);
  // Setting the same text again would move the cursor and drop the selection while the user is in
  // the field.
  if (shown == text()) return;
  setText(shown);
  setCursorPosition(0);
}

void Field::Refresh() {
  if (readout_ == nullptr) return;
  // If the readout has no number to give, the present text stays.
  if (const std::optional<Real> number = readout_->Take()) Show(NumberText(*number));
}

// A result has room for its 15 digits, a typed number for about 9.
QSize Field::sizeHint() const {
  const char* const sample = readout_ != nullptr ? "-0,000000000000000" : "-00000,000";
  constexpr int kFrameWidth = 8;
  return {fontMetrics().horizontalAdvance(sample) + kFrameWidth, QLineEdit::sizeHint().height()};
}

void Field::UpdateColour() {
  const bool grey = text().compare(objectName(), Qt::CaseInsensitive) == 0;
  // The palette is touched only when the state flips. A fresh one without a text colour brings
  // back the inherited colours.
  if (grey == grey_) return;
  grey_ = grey;
  QPalette colours;
  if (grey) colours.setColor(QPalette::Text, QColor(140, 140, 140));  // reads on light and dark
  setPalette(colours);
}

Button::Button(const char* name, const char* caption) : QPushButton(caption) {
  setObjectName(name);
}

CheckBox::CheckBox(const char* name, const char* caption) : QCheckBox(caption) {
  setObjectName(name);
}

CheckBox::CheckBox(const char* name, const char* caption, bool& value) : CheckBox(name, caption) {
  // Set before connecting, so the initial state is not written back. The variable is held by
  // reference and must outlive the connection.
  setChecked(value);
  connect(this, &QCheckBox::toggled, this, [&value](bool ticked) { value = ticked; });
}

Picture::Picture(const char* name, Canvas& canvas) : canvas_(canvas) {
  setObjectName(name);
  // Painting covers the whole widget, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(canvas.size().x, canvas.size().y);
}

QImage Picture::Image() const {
  // Wraps the canvas's memory without copying it, which requires 32 bits a pixel and no gaps
  // between rows.
  return {reinterpret_cast<const uchar*>(canvas_.pixels().data()), canvas_.size().x,
          canvas_.size().y, QImage::Format_RGB32};
}

void Picture::Refresh() {
  if (!canvas_.TakeChanged()) return;
  // The canvas may have been resized since the last refresh.
  setFixedSize(canvas_.size().x, canvas_.size().y);
  update();
}

void Picture::paintEvent(QPaintEvent* /*event*/) { QPainter(this).drawImage(0, 0, Image()); }

void Picture::mousePressEvent(QMouseEvent* event) {
  if (on_press_) on_press_(canvas_.PointAt({event->pos().x(), event->pos().y()}));
}

}  // namespace ondrax
