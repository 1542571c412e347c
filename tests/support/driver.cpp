/*
 * Operates Qt windows by control name and lets a run proceed unattended. Form sends clicks and
 * text to the real widgets, and BoxWatcher, an event filter on the whole application, answers
 * message boxes as they open. ScriptedYield counts the calls to Serve and fires queued actions at
 * set counts.
 */
#include "support/driver.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <limits>

#include "base/text.h"

namespace ondrax::testing {

Form::Form(Desktop& desktop, FormId id) {
  desktop.Show(id);
  window_ = desktop.Find(id);
}

void Form::Click(const QString& name) const {
  auto& button = Find<QAbstractButton>(name);
  // A check box reacts only over its indicator and label, so the centre of a wide one could miss;
  // a point near the left edge suits all buttons.
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
}

void Form::Click(std::initializer_list<const char*> names) const {
  for (const char* name : names) Click(name);
}

void Form::Type(const QString& field, const QString& text) const {
  auto& edit = Find<QLineEdit>(field);
  edit.selectAll();
  // insert() replaces the selection and, unlike setText(), obeys the field's validator.
  edit.insert(text);
}

void Form::Type(std::initializer_list<std::pair<const char*, const char*>> entries) const {
  for (const auto& [field, text] : entries) Type(field, text);
}

std::string Form::Text(const QString& field) const {
  return Find<QLineEdit>(field).text().toStdString();
}

double Form::Number(const QString& field) const { return ReadNumber(Text(field)).value(); }

QImage Form::Image(const QString& picture) const {
  return Find(picture).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

BoxWatcher::BoxWatcher() { QCoreApplication::instance()->installEventFilter(this); }

bool BoxWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  if (auto* const box = qobject_cast<QMessageBox*>(watched)) {
    texts_.push_back(box->text().toStdString());
    // The filter runs before the box has handled its Show event, so the answer waits for the event
    // loop. With the box as context, the timer lapses if the box is destroyed first.
    QTimer::singleShot(0, box, [this, box] { Answer(*box); });
  }
  return false;
}

void BoxWatcher::Answer(QMessageBox& box) {
  if (while_open) while_open(box);
  // while_open may have closed the box itself; no queued answer is then used up.
  if (!box.isVisible()) return;
  if (box.standardButtons() == QMessageBox::Ok) return box.button(QMessageBox::Ok)->click();
  // With answers {false}, the first question gets No and the next, finding the queue empty, Yes.
  // Boxes with only an Ok button take nothing from the queue.
  const bool yes = answers.empty() || answers.front();
  if (!answers.empty()) answers.pop_front();
  box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
}

void ScriptedYield::After(int steps, std::function<void()> action) {
  // Keys are absolute steps: After(3) called at step 10 is due at step 13.
  actions_.emplace(step_ + steps, std::move(action));
}

int ScriptedYield::Serve(Host& host, bool /*frame_drawn*/) {
  ++step_;
  while (!actions_.empty() && actions_.begin()->first <= step_) {
    host.Refresh();
    // The entry leaves the map before it runs, so an action may call After() or Forget() without
    // destroying itself.
    actions_.extract(actions_.begin()).mapped()();
  }
  return actions_.empty() ? std::numeric_limits<int>::max() : 1;
}

}  // namespace ondrax::testing
