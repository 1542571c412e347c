/*
 * Opens the help window, checks its read-only text section by section, and closes it with its own
 * button.
 */
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "support/window_test.h"

namespace ondrax::testing {
namespace {

using Help = WindowTest;

TEST_F(Help, DescribesTheButtonsWindowByWindow) {
  const Form form = Open(FormId::kHelp);
  const auto& view = form.Find<QPlainTextEdit>("Text1");
  EXPECT_TRUE(view.isReadOnly());

  // The split removes the heading lines, so piece 0 is the title and pieces 1 to 8 are the
  // numbered sections.
  const QStringList sections = view.toPlainText().split(QRegularExpression(" {37,47}ФОРМА \\d\n"));
  ASSERT_EQ(sections.size(), 9);
  EXPECT_EQ(sections[0], QString(17, ' ') + "ОПИСАНИЕ ДЕЙСТВИЙ КНОПОК ПРОГРАММЫ ONDRAX5M\n\n");
  EXPECT_TRUE(sections[1].startsWith(" <Задать Т00, с> - "));
  std::vector<qsizetype> paragraphs;
  for (const QString& section : sections.mid(1)) {
    // A dot does not match a line break, so a paragraph counts only if it stays on one line and a
    // blank line follows.
    paragraphs.push_back(section.count(QRegularExpression("(?m)^ <.+> - .+\n\n")));
  }
  EXPECT_THAT(paragraphs, ElementsAre(19, 1, 12, 0, 11, 5, 0, 9));

  form.Click("Command1");
  EXPECT_EQ(desktop.Find(FormId::kHelp), nullptr);
}

}  // namespace
}  // namespace ondrax::testing
