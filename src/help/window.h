#pragma once

#include <QPlainTextEdit>

#include "toolkit/window.h"

namespace ondrax::help {

// The description of every window's buttons.
class Form2 final : public Window {
 public:
  Form2();

 private:
  QPlainTextEdit text_;
  Button close_{"Command1", "Закрыть"};
};

}  // namespace ondrax::help
