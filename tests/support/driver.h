#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/desktop.h"

// Works the real windows the way a user does, for the tests and for the benchmark.

namespace ondrax::testing {

// A window, with its controls found by their object names.
class Form {
 public:
  // Shows the window.
  Form(Desktop& desktop, FormId id);

  Window& window() const { return *window_; }

  template <class Control = QWidget>
  Control& Find(const QString& name) const {
    auto* const control = window_->findChild<Control*>(name);
    if (control == nullptr) throw std::logic_error("no control " + name.toStdString());
    return *control;
  }

  // Buttons, check boxes and option buttons alike.
  void Click(const QString& name) const;
  void Click(std::initializer_list<const char*> names) const;

  void Type(const QString& field, const QString& text) const;
  void Type(std::initializer_list<std::pair<const char*, const char*>> entries) const;
  std::string Text(const QString& field) const;
  double Number(const QString& field) const;

  QImage Image(const QString& picture = "Picture1") const;

 private:
  QPointer<Window> window_;
};

// Answers every message box as it opens, and keeps what it said.
class BoxWatcher : public QObject {
 public:
  BoxWatcher();

  // The texts shown since the last call.
  std::vector<std::string> Take() { return std::exchange(texts_, {}); }

  // For the next questions; any further ones get a Yes.
  std::deque<bool> answers;

  // Runs while a box is open, before it is answered.
  std::function<void(QMessageBox&)> while_open;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Answer(QMessageBox& box);

  std::vector<std::string> texts_;
};

// A yield that paints nothing and acts after exact steps.
class ScriptedYield final : public Yield {
 public:
  // Counts steps from now; to be called before the run starts, or from an earlier action.
  void After(int steps, std::function<void()> action);
  void Forget() { actions_.clear(); }

  int Serve(Host& host, bool frame_drawn) override;

 private:
  std::multimap<int, std::function<void()>> actions_;
  int step_ = 0;
};

}  // namespace ondrax::testing
