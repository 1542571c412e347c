/*
 * Drives the program through its main form and checks how its windows live together: how they open
 * and close, end the event loop, fit the screen and share the model. The fixture supplies
 * main_form, desktop, yield and the model m, and Open() hands back a Form for an id. A click on a
 * start button runs the calculation loop inside the click, so anything that should happen during a
 * run has to be queued beforehand with yield.After().
 */
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>

#include "support/window_test.h"

namespace ondrax::testing {
namespace {

using Program = WindowTest;

// Each button is clicked twice, because the second click must find the existing window instead of
// making another. On the membrane form typed text survives a second Open(), but after Command16
// the field is back at its initial 56,6.
TEST_F(Program, EachWindowExistsOnceAndIsFreshAfterItWasClosed) {
  const std::pair<const char*, const char*> doors[] = {{"Command8", "Form2"},
                                                       {"Command10", "Form3"},
                                                       {"Command9", "Form5"},
                                                       {"Command11", "Form6"},
                                                       {"Command19", "Form8"}};
  for (const auto& [button, name] : doors) {
    main_form.Click({button, button});
    const auto is_it = [name = name](QWidget* window) {
      return window->isVisible() && window->objectName() == name;
    };
    EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(), is_it), 1) << name;
  }

  Open(FormId::kMembrane).Type("Text1", "7");
  EXPECT_EQ(Open(FormId::kMembrane).Text("Text1"), "7");
  Open(FormId::kMembrane).Click("Command16");
  EXPECT_EQ(Open(FormId::kMembrane).Text("Text1"), "56,6");

  // On the medium form Command16 ends the whole program: afterwards none of the ids in kForms is
  // found, the main form's included.
  Open(FormId::kMedium).Click("Command16");
  for (const FormId id : kForms) EXPECT_EQ(desktop.Find(id), nullptr);
}

TEST_F(Program, EndsWithItsLastVisibleWindowDuringARun) {
  // This print leaves a report window loaded but not shown. It must not keep the application alive
  // once the last visible window has closed.
  desktop.PrintReport(500, "on a hidden page\n");
  yield.After(10, [&] {
    main_form.window().close();
    QCoreApplication::processEvents();
  });
  // The zero timer fires once exec() is running, so the run is nested in the event loop. A direct
  // click here would finish the run before exec() began.
  QTimer::singleShot(0, [&] { main_form.Click({"Command13", "Command1"}); });
  QTimer watchdog;
  // Exit code 1 turns an application that fails to quit into a failed expectation after 20
  // seconds.
  watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
  watchdog.start(20000);
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(Program, EveryWindowFitsASmallScreenWithNothingCutOff) {
  for (const FormId id : kForms) {
    const Window& window = Open(id).window();
    SCOPED_TRACE(window.objectName().toStdString());
    EXPECT_LE(window.width(), 1366 - 10);  // room for the frame
    EXPECT_LE(window.height(), 768 - 70);  // and for the title and a task bar

    QStringList names;
    // Names beginning with a capital pick out the form's own controls and pass over Qt's internal
    // children, such as viewports.
    for (const QWidget* control : window.findChildren<QWidget*>(QRegularExpression("^[A-Z]"))) {
      names.append(control->objectName());
      if (control->objectName().startsWith("Picture")) continue;
      EXPECT_GE(control->width(), control->minimumSizeHint().width()) << names.back().toStdString();
      // The visible region leaves out what child widgets cover, so their rectangle is added back.
      // The union then equals the control's own rectangle only if no edge is clipped or hidden.
      EXPECT_EQ(control->visibleRegion().boundingRect().united(control->childrenRect()),
                control->rect())
          << names.back().toStdString();
    }
    EXPECT_EQ(names.removeDuplicates(), 0);
  }
}

TEST_F(Program, TheTabKeyFollowsTheOrderOfWork) {
  QStringList order;
  const QWidget* const first = &main_form.Find("Text1");
  // The focus chain is a ring that also holds widgets Tab skips, so the walk filters by policy and
  // stops at 16 names.
  for (const QWidget* next = first; order.size() < 16; next = next->nextInFocusChain()) {
    if (next->focusPolicy() & Qt::TabFocus) order.append(next->objectName());
  }
  EXPECT_EQ(order.join(' ').toStdString(),
            "Text1 Text5 Text3 Text7 Text2 Text6 Text4 Text8 Text12 Text9 Text19 Check11 Command13 "
            "Text18 Text24 Command1");
}

TEST_F(Program, TheCalculatorsAndTheHelpLeaveAHaltedRunAlone) {
  // Opening this form changes pi in the shared model, so it has to happen before the copy is
  // taken.
  const Form frames = Open(FormId::kFrames);  // Its pi is meant to stay.
  const Form medium = Open(FormId::kMedium);
  StopAfter(100, medium);
  medium.Click("Command1");
  const Model before = m;

  for (const Form& form : {frames, Open(FormId::kCalculator), Open(FormId::kHelp)}) {
    for (const QPushButton* button : form.window().findChildren<QPushButton*>()) {
      if (!button->text().startsWith("Закрыть")) form.Click(button->objectName());
    }
  }
  EXPECT_TRUE(m == before);
  EXPECT_EQ(m.Vsv, 20);
}

}  // namespace
}  // namespace ondrax::testing
