/*
 * Creates the program's windows on demand, finds and closes them, and forwards report output.
 * `Load` is the one way to a window that must exist: it reuses an open one and otherwise fills the
 * slot anew. A closed window counts as absent even before Qt has deleted it.
 */
#include "app/desktop.h"

#include <QCoreApplication>

#include "calculator/window.h"
#include "frames/scheme_window.h"
#include "frames/window.h"
#include "freespace/window.h"
#include "help/window.h"
#include "medium/window.h"
#include "membrane/window.h"

namespace ondrax {

Desktop::~Desktop() {
  Exit();
  // Closed windows are deleted by a posted event, and no event loop may be left to deliver it.
  // Sending it here deletes them while the model and the run, destroyed after this body, still
  // exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Window* Desktop::Find(FormId form) const {
  Window* const window = windows_[static_cast<std::size_t>(form)];
  return window != nullptr && !window->closed() ? window : nullptr;
}

void Desktop::Show(FormId form) {
  Window& window = Load(form);
  // Clears only the minimised flag, so a maximised window stays maximised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

void Desktop::Close(FormId form) {
  if (Window* const window = Find(form)) window->close();
}

void Desktop::Exit() {
  for (const FormId form : kForms) Close(form);
}

void Desktop::ClearReport() { LoadReport().Clear(); }

void Desktop::PrintReport(double row, std::string_view text) { LoadReport().Print(row, text); }

Window& Desktop::Load(FormId form) {
  // A slot may still point to a closed window that awaits deletion; it can be overwritten, as that
  // window deletes itself.
  if (Find(form) == nullptr) windows_[static_cast<std::size_t>(form)] = Create(form);
  return *Find(form);
}

Window* Desktop::Create(FormId form) {
  switch (form) {
    case FormId::kMain:
      return new freespace::Form1(*this);
    case FormId::kHelp:
      return new help::Form2;
    case FormId::kMedium:
      return new medium::Form3(*this);
    case FormId::kReport:
      return new Form4;
    case FormId::kCalculator:
      return new calculator::Form5(model_);
    case FormId::kFrames:
      return new frames::Form6(*this);
    case FormId::kScheme:
      return new frames::Form7;
    case FormId::kMembrane:
      return new membrane::Form8(*this);
  }
  // Reached only with a value outside the enumeration. `Raise` does not return, so no result is
  // needed.
  Raise("no such window");
}

// The cast holds because `Create` makes a `Form4` for this form.
Form4& Desktop::LoadReport() { return static_cast<Form4&>(Load(FormId::kReport)); }

}  // namespace ondrax
