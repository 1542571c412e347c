#pragma once

#include <QScrollBar>
#include <QStringList>
#include <functional>
#include <map>
#include <string_view>

#include "toolkit/window.h"

namespace ondrax {

// The tall page of the report. It keeps texts, not pixels, so that none is printed over another:
// each starts at its row, or below the one before it if that one reaches further.
class ReportPage : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text)

 public:
  explicit ReportPage(QWidget* parent);

  void Clear();
  void Print(double row, std::string_view text);

  // All that is printed, top to bottom, and the room that it takes.
  QString text() const;
  QSize TextSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Block {
    QStringList lines;
    int width = 0;
    int top = 0;
  };

  int Bottom(const Block& block) const;

  std::map<double, Block, std::greater<>> blocks_;  // by row
};

class Form4 : public Window {
 public:
  Form4();

  void Clear();
  void Print(double row, std::string_view text);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void FitToText();

  QWidget viewport_{this};
  ReportPage page_{&viewport_};
  QScrollBar scroll_bar_{Qt::Vertical, &viewport_};
};

}  // namespace ondrax
