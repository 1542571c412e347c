#include "help/window.h"

#include "help/text.h"

namespace ondrax::help {

Form2::Form2() : Window("Form2", "About  Ondrax5m   form2") {
  text_.setObjectName("Text1");
  text_.setReadOnly(true);
  text_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_.setPlainText(ToQString(HelpText()));
  // Wide enough for the title to stay on one line.
  text_.setMinimumSize(Twips(6315, 3375).expandedTo({500, 0}));
  Arrange(Twips(6345, 4095), Column({text_, Row({kSlack, close_})}));
  OnClick(close_, [this] { close(); });
}

}  // namespace ondrax::help
