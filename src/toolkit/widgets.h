#pragma once

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>

#include "base/canvas.h"
#include "base/readout.h"

// The standard widgets, each made from its object name and its texts, and tied to the plain value
// that the physics reads or writes.

namespace ondrax {

// A widget whose content is brought to the screen when its window is refreshed.
class Deferred {
 public:
  virtual ~Deferred() = default;
  virtual void Refresh() = 0;
};

struct Label {
  const char* name;
  QString caption;
};

class Caption : public QLabel {
 public:
  explicit Caption(const Label& label);
};

// A text field, with or without a label. While it holds its own name it is shown in grey.
class Field : public QLineEdit, public Deferred {
 public:
  Field(const char* name, const char* text, const std::optional<Label>& label = {},
        Readout* readout = nullptr);

  QLabel* label() { return label_ ? &*label_ : nullptr; }

  // A text that is no number is a Fault.
  Real Number() const;
  int Count() const;

  // Shows a text from its beginning.
  void Show(std::string_view text);

  void Refresh() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  void UpdateColour();

  std::optional<Caption> label_;
  Readout* readout_;
  bool grey_ = false;
};

// A field for a result, which holds its own name until the first one comes.
class Output : public Field {
 public:
  Output(const char* name, const std::optional<Label>& label, Readout& readout)
      : Field(name, name, label, &readout) {}
};

class Button : public QPushButton {
 public:
  Button(const char* name, const char* caption);
};

class CheckBox : public QCheckBox {
 public:
  CheckBox(const char* name, const char* caption);

  // Starts as `value` says and keeps it up to date.
  CheckBox(const char* name, const char* caption, bool& value);
};

// Selected at first if `choice` is `value`, which it stores there whenever it is selected.
class Option : public QRadioButton {
 public:
  template <class Choice>
  Option(const char* name, const char* caption, Choice& choice, Choice value)
      : QRadioButton(caption) {
    setObjectName(name);
    setChecked(choice == value);
    connect(this, &QRadioButton::toggled, this, [&choice, value](bool selected) {
      if (selected) choice = value;
    });
  }
};

// Shows a canvas, pixel for pixel.
class Picture : public QWidget, public Deferred {
 public:
  Picture(const char* name, Canvas& canvas);

  // A view of the canvas's own pixels, valid until it is resized.
  QImage Image() const;

  // The handler gets the point in user coordinates.
  void OnPress(std::function<void(Vec)> handler) { on_press_ = std::move(handler); }

  void Refresh() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Canvas& canvas_;
  std::function<void(Vec)> on_press_;
};

}  // namespace ondrax
