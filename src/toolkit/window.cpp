/*
 * Runs a window's handlers, shows their results and turns exceptions into message boxes. A click
 * goes through Handle, which counts the handlers in progress, for a handler that serves events can
 * be interrupted by another click or by closing. Closing only marks the window while handlers run;
 * the last one to return schedules the deletion.
 */
#include "toolkit/window.h"

#include <exception>
#include <utility>

#include "toolkit/files.h"

namespace ondrax {

Window::Window(const char* name, const char* title) {
  setObjectName(name);
  setWindowTitle(title);
}

void Window::InfoBox(std::string_view text) { ShowBox(kProgramTitle, text, QMessageBox::Ok); }

bool Window::ConfirmBox(std::string_view title, std::string_view text) {
  return ShowBox(title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void Window::Refresh() {
  for (Deferred* widget : deferred_) widget->Refresh();
}

void Window::Arrange(QSize least_size, const Item& content) {
  Fill(*this, content);
  // Possible only after Fill, which makes the controls children of the window. One added later
  // would not be refreshed.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (auto* widget = dynamic_cast<Deferred*>(child)) deferred_.push_back(widget);
  }
  setMinimumSize(least_size.expandedTo(minimumSizeHint()));
  resize(minimumSize());
}

void Window::OnClick(QAbstractButton& button, Work handler) {
  connect(&button, &QAbstractButton::clicked, this,
          [this, handler = std::move(handler)] { Handle(handler); });
}

void Window::Handle(const Work& handler) {
  if (closed_) return;
  ++running_handlers_;
  handler();
  Refresh();
  // If the window is closed with two handlers nested, the inner one brings the count to 1 and the
  // outer one to 0, and only then is deletion scheduled.
  if (--running_handlers_ == 0 && closed_) deleteLater();
}

bool Window::CalcStage(std::string_view message, const Work& work) {
  try {
    work();
    return true;
  } catch (const std::exception&) {
    // The user sees the given message, not the exception's own text.
    InfoBox(message);
    return false;
  }
}

void Window::SavePicture(const Picture& picture, const QString& prefix, const Field& number) {
  CalcStage("Ошибка сохранения изображения",
            [&] { PictureFile(picture.Image(), prefix, number.text()); });
}

void Window::closeEvent(QCloseEvent* /*event*/) {
  closed_ = true;
  // Ends the wait inside ShowBox, so that the handler behind the box can return.
  for (QMessageBox* box : findChildren<QMessageBox*>()) box->reject();
  if (running_handlers_ == 0) deleteLater();
}

int Window::ShowBox(std::string_view title, std::string_view text,
                    QMessageBox::StandardButtons buttons) {
  // A closed window opens no more boxes, and a question counts as answered with no.
  if (closed_) return QMessageBox::No;
  // Brings the latest values and drawing to the screen before the box blocks the handler.
  Refresh();
  QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), buttons, this);
  box.setTextFormat(Qt::PlainText);
  if (buttons.testFlag(QMessageBox::Yes)) {
    box.button(QMessageBox::Yes)->setText("Да");
    box.button(QMessageBox::No)->setText("Нет");
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  }
  return box.exec();
}

}  // namespace ondrax
