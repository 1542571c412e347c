/*
 * Paints a fixed explanatory figure and shows it in a window of the same size. On a paint event
 * Scheme prepares the painter and hands it to a temporary Figure, whose Draw builds axes, bodies,
 * velocities and angles from a few primitives. These share the painter's state: a primitive sets
 * the pen it needs and leaves it behind, while the black brush from paintEvent serves all of them.
 */
#include "frames/scheme_window.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

namespace ondrax::frames {
namespace {

// All in pixels of the figure, with y downwards.
constexpr QSize kFigureSize{581, 376};
constexpr QPointF kAsoOrigin{14, 362};
constexpr QPointF kIsoOrigin{62, 322};
constexpr QPointF kSource{140, 272};
constexpr QPointF kReceiver{360, 132};
// The negative y parts point up the screen, so both velocities rise to the right.
constexpr QPointF kSourceVelocity{128, -38};
constexpr QPointF kReceiverVelocity{122, -34};

constexpr double kThin = 1;
constexpr double kMedium = 1.5;
constexpr double kBold = 2.6;

class Figure {
 public:
  explicit Figure(QPainter& painter) : painter_(painter) {}

  void Draw() {
    Axes(kAsoOrigin, {556, -350}, "aso");
    Axes(kIsoOrigin, {508, -290}, "iso");
    DrawBody(kSource, kSourceVelocity, "2");
    DrawBody(kReceiver, kReceiverVelocity, "1");

    // The arrow runs past the receiver by 0.72 of the distance between the bodies: from (140, 272)
    // through (360, 132) to (518.4, 31.2).
    const QPointF tip = kReceiver + (kReceiver - kSource) * 0.72;
    Arrow(kSource, tip, kBold);
    Write(tip + QPointF(6, 0), "Vs");
  }

 private:
  void Write(QPointF baseline, const QString& text) {
    painter_.setPen(Qt::black);
    painter_.drawText(baseline, text);
  }

  // Moves the start of the text left by its width in the current font, so that it ends at
  // `baseline`.
  void WriteEndingAt(QPointF baseline, const QString& text) {
    Write(baseline - QPointF(painter_.fontMetrics().horizontalAdvance(text), 0), text);
  }

  void Stroke(QPointF from, QPointF to, double width, Qt::PenStyle style = Qt::SolidLine) {
    painter_.setPen(QPen(Qt::black, width, style, Qt::FlatCap));
    painter_.drawLine(from, to);
  }

  // The shaft stops at the base of the head, so its flat end does not blunt the tip. For a width
  // of 2.6 the head is 12.2 long and reaches 4.6 to either side. The two points must differ,
  // because their distance is a divisor.
  void Arrow(QPointF from, QPointF to, double width) {
    const QPointF along = (to - from) / QLineF(from, to).length();
    const QPointF base = to - along * (7 + 2 * width);
    const QPointF across = QPointF(-along.y(), along.x()) * (2 + width);
    Stroke(from, base, width);
    // Without an outline the head keeps exactly the size computed above.
    painter_.setPen(Qt::NoPen);
    painter_.drawPolygon(QPolygonF({to, base + across, base - across}));
  }

  void Axes(QPointF origin, QPointF reach, const QString& frame) {
    const QPointF x_tip = origin + QPointF(reach.x(), 0);
    const QPointF y_tip = origin + QPointF(0, reach.y());
    Arrow(origin, x_tip, kThin);
    Arrow(origin, y_tip, kThin);
    WriteEndingAt(x_tip + QPointF(0, -8), "X" + frame);
    Write(y_tip + QPointF(7, 9), "Y" + frame);
  }

  void Coordinates(QPointF body, const QString& number) {
    // The feet lie on the iso axes, whatever frame the body's own small axes stand for.
    const QPointF on_x{body.x(), kIsoOrigin.y()};
    const QPointF on_y{kIsoOrigin.x(), body.y()};
    Stroke(body, on_x, kThin, Qt::DashLine);
    Stroke(body, on_y, kThin, Qt::DashLine);
    Write(on_x + QPointF(-16, 17), "X" + number + "iso");
    WriteEndingAt(on_y + QPointF(-5, 4), "Y" + number + "iso");
  }

  void Velocity(QPointF body, QPointF velocity, const QString& number) {
    const QPointF x_tip = body + QPointF(velocity.x(), 0);
    const QPointF y_tip = body + QPointF(0, velocity.y());
    const QPointF tip = body + velocity;
    // Together with the two component arrows these lines close the rectangle whose diagonal is the
    // velocity.
    Stroke(x_tip, tip, kThin / 2);
    Stroke(y_tip, tip, kThin / 2);
    Arrow(body, x_tip, kBold);
    Arrow(body, y_tip, kBold);
    Arrow(body, tip, kMedium);
    WriteEndingAt(x_tip + QPointF(0, 19), "VX" + number + "iso");
    WriteEndingAt(y_tip + QPointF(-8, 9), "VY" + number + "iso");
    Write(tip + QPointF(6, 2), "V" + number + "iso");
  }

  // The arc from the velocity to the line of sight.
  void Angle(QPointF body, QPointF velocity, const QString& number) {
    constexpr double kRadius = 104;
    constexpr int kArcUnitsPerDegree = 16;
    // QLineF::angle and drawArc both count counter-clockwise from the x axis, so only the unit
    // changes. For body 1 the arc runs from about 15.6 to 32.5 degrees.
    const double from = QLineF({}, velocity).angle();
    const double to = QLineF(kSource, kReceiver).angle();
    painter_.setPen(QPen(Qt::black, kThin));
    painter_.drawArc(QRectF(body - QPointF(kRadius, kRadius), QSizeF(2 * kRadius, 2 * kRadius)),
                     qRound(from * kArcUnitsPerDegree), qRound((to - from) * kArcUnitsPerDegree));
    // The line from fromPolar starts at the origin, so its end is an offset from the body: 3
    // pixels outside the arc, at its middle.
    Write(body + QLineF::fromPolar(kRadius + 3, (from + to) / 2).p2(), "Q" + number);
  }

  void DrawBody(QPointF body, QPointF velocity, const QString& number) {
    Coordinates(body, number);
    Axes(body, {190, -92}, "iso" + number);
    Velocity(body, velocity, number);
    Angle(body, velocity, number);
    // Drawn after the lines so that the dot covers the point where they meet, with the black pen
    // that Write left behind in Angle.
    painter_.drawEllipse(body, 4, 4);
    Write(body + QPointF(6, 17), number);
  }

  QPainter& painter_;
};

class Scheme final : public QWidget {
 public:
  explicit Scheme(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setFixedSize(Twips(8775, 5655));
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The clip is set before the translation, so it is in whole pixels of the widget.
    painter.setClipRect(QRect({0, 0}, kFigureSize));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);  // Thin lines then fall on whole pixels.
    painter.setBrush(Qt::black);
    Figure(painter).Draw();
  }
};

}  // namespace

// The window is the parent of the Scheme and deletes it with itself.
Form7::Form7() : Window("Form7", "ASO_ISO  Схема   Ondrax5m   Form7") {
  setFixedSize((new Scheme(this))->size());
}

}  // namespace ondrax::frames
