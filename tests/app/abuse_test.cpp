/*
 * Tries to break the windows with bad input and with random use. The first test types each hostile
 * text into the listed fields, presses the listed buttons, and demands that runs stop and that no
 * output shows a nan or an infinity. The second clicks, opens and closes at random, also from
 * inside running loops and open boxes, and at the end expects that no run and no window is left.
 * Both steer runs through callbacks set on the yield, which fire after a number of steps.
 */
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <random>

#include "support/window_test.h"

namespace ondrax::testing {
namespace {

// Besides non-numbers, these probe the limits of a double: 1E308 overflows when multiplied by ten,
// the reciprocal of 1E-320 is already too large, and 400 nines do not fit at all.
const QStringList kHostileTexts = {
    "", "слово", "0", "-3", "1E308", "1E-320", "nan", "2147483647", QString(400, '9'), "../../x"};

// Fields, and the buttons that read them; every field meets every text under every button.
struct Exposure {
  const char* name;
  FormId form;
  // Whole object names, clicked once before any text is typed.
  const char* prepare;
  // Numbers that follow Text in the object names, as those in the buttons follow Command: "21"
  // with "6 7" means Text21 under Command6 and Command7, which with ten texts makes 20 presses.
  const char* fields;
  const char* buttons;
};

// Also supplies the name of the test case, so exposure names must be unique and made of letters,
// digits or underscores.
void PrintTo(const Exposure& exposure, std::ostream* out) { *out << exposure.name; }

constexpr Exposure kExposures[] = {
    {"FreeSpaceRun", FormId::kMain, "Check5 Command13", "1 5 3 7 2 6 4 8 12 18 24 9 19 10",
     "1 3 4 7 13"},
    {"Formulas", FormId::kMain, "Option2 Check7", "1 5 3 7 2 6 4 8 12 19 21 25 26 27 28 29",
     "15 17 18 14 12 6"},
    {"RelativisticFormulas", FormId::kMain, "Option1 Check6 Option8", "1 3 7 2 4 12 25 28 29",
     "17 18 12"},
    {"Layers", FormId::kMedium, "Check5 Check10 Check13",
     "1 5 3 7 2 6 4 8 12 49 50 19 9 10 18 23 33 32 34 35", "1 7 18 8 13"},
    {"RelativisticLayers", FormId::kMedium, "Option6 Option4", "1 3 7 2 4 8 12 50 23 33", "1 4 13"},
    {"Field", FormId::kMedium, "Check5 Check11", "1 5 3 7 2 6 4 8 12 50 19 9 10 18 43 27",
     "9 4 14 7 18"},
    {"DataFile", FormId::kMedium, "Check3", "21", "6 7"},
    {"Membranes", FormId::kMembrane, "Check5", "1 5 3 7 2 6 4 8 18 12 25 26 22 23 19 9 10 27 21",
     "1 4 14 7 12 6 13"},
    {"Mirror", FormId::kMembrane, "Option1 Check2", "1 5 3 2 4 12 25 26 22 23 19 9 10", "1 3"},
    {"Frames", FormId::kFrames, "Check1 Check2", "22 23 24 25 14 15 18 19 3 47 8 6 35 65 60",
     "1 5"},
    {"ClassicalFrames", FormId::kFrames, "Option2", "22 23 14 15 19 3 8 65", "1"},
    {"Centrifuge", FormId::kCalculator, "Option2 Option4", "1 2 3 4 5 6 7 8", "16 1 3 2"},
    {"Lasers", FormId::kCalculator, "Command4 Check2", "9 10 11 12", "5 4"},
    {"Ions", FormId::kCalculator, "", "14 15 16 17 18 19", "6 7 8 9"},
};

// Skipping empty parts makes an empty list give no words, where a plain split would give one empty
// name.
QStringList Words(const char* text) { return QString(text).split(' ', Qt::SkipEmptyParts); }

// So that fronts arrive within the few steps that a run gets here.
void LengthenTimeStep(const Form& form, const QString& seconds) {
  auto* const step = form.window().findChild<QLineEdit*>("Text9");
  // A form without this field, or with another value in it, is left alone.
  if (step != nullptr && step->text() == "1E-3") step->setText(seconds);
}

class Abuse : public WindowTest {
 protected:
  ~Abuse() override {
    // These are the hostile texts that are plain whole numbers, here as parts of report file
    // names.
    for (const char* number : {"0", "-3", "2147483647"}) {
      QFile::remove(QCoreApplication::applicationDirPath() + "/Ondrax_" + number + ".txt");
    }
  }

  void ExpectOnlyNumbers(const QString& shown) {
    static const QRegularExpression kNoNumber("nan|inf", QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(shown.contains(kNoNumber)) << shown.toStdString();
  }
};

class HostileText : public Abuse, public ::testing::WithParamInterface<Exposure> {
 protected:
  // A run gets a few steps, is told to stop, and must then end by its next display point.
  void Press(const Form& form, const QString& button) {
    constexpr int kSteps = 25;
    // Both callbacks are set before the click, because a run goes on inside it. The first asks for
    // the stop after 25 steps; the second fails the test if the run is still going after 75, and
    // exits so that the other cases can go on.
    yield.After(kSteps, [&] {
      if (m.NC0 > kSteps) m.NC0 = kSteps;  // Spares the wait for a very distant display point.
      form.Click(kStop);
    });
    yield.After(3 * kSteps, [&] {
      ADD_FAILURE() << "the run does not stop";
      desktop.Exit();
    });
    form.Click(button);
    // A button that starts no run leaves the callbacks unused, and they must not fire during the
    // next press.
    yield.Forget();
  }

  void Expose(const Form& form, const QString& field, const QString& text) {
    // Cut to 12 characters, which keeps the 400 nines out of the failure message.
    SCOPED_TRACE((field + " = " + text.left(12)).toStdString());
    for (const QString& button : Words(GetParam().buttons)) {
      // Typed anew for each button, as the press before may have changed the field.
      form.Type(field, text);
      Press(form, "Command" + button);
      for (const QLineEdit* edit : form.window().findChildren<QLineEdit*>()) {
        // The field under test is exempt, since it may hold the typed "nan" itself.
        if (edit->objectName() != field) ExpectOnlyNumbers(edit->text());
      }
      for (const std::string& box : boxes.Take()) ExpectOnlyNumbers(box.c_str());
      if (desktop.Find(FormId::kReport) != nullptr) ExpectOnlyNumbers(ReportText().c_str());
    }
  }
};

TEST_P(HostileText, EndsInAResultAMessageOrARunThatStops) {
  const Form form = Open(GetParam().form);
  for (const QString& control : Words(GetParam().prepare)) form.Click(control);
  LengthenTimeStep(form, "0,7");
  std::map<QLineEdit*, QString> usual;
  // Taken after the preparing clicks and the longer time step, so restoring brings back that state
  // and only one field is hostile at a time.
  for (QLineEdit* edit : form.window().findChildren<QLineEdit*>()) usual[edit] = edit->text();

  for (const QString& field : Words(GetParam().fields)) {
    for (const QString& text : kHostileTexts) {
      Expose(form, "Text" + field, text);
      for (const auto& [edit, typed] : usual) edit->setText(typed);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, HostileText, ::testing::ValuesIn(kExposures),
                         ::testing::PrintToStringParamName());

// Presses, types, opens and closes at random, also from inside loops and behind open boxes.
class Monkey : public Abuse, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The count must not be zero, as it is the divisor.
  std::size_t Pick(std::size_t count) { return random_() % count; }

  void Act() {
    constexpr int kDeepest = 4;
    // Acts nest, because a click can start a loop or open a box from which the next act comes. The
    // limit keeps the stack and the test's duration bounded.
    if (depth_ >= kDeepest) return;
    ++depth_;
    // About half the acts go to one favourite window, so that presses build on one another there.
    const FormId id = Pick(2) == 0 ? favourite_ : kForms[Pick(kForms.size())];
    if (Pick(25) == 0) {
      desktop.Close(id);
      favourite_ = std::array{FormId::kMain, FormId::kMedium, FormId::kMembrane}[Pick(3)];
    } else {
      Use(Open(id));
    }
    QCoreApplication::processEvents();
    // Qt's processEvents does not carry out deleteLater by itself, so windows closed by now are
    // deleted explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    --depth_;
  }

  void Use(const Form& form) {
    LengthenTimeStep(form, "0,1");
    // Names with a capital first letter belong to the program's own controls; unnamed buttons do
    // not match.
    auto buttons = form.window().findChildren<QAbstractButton*>(QRegularExpression("^[A-Z]"));
    buttons.removeIf([](const QAbstractButton* button) { return button->text() == ".txt"; });
    if (!buttons.empty()) buttons[static_cast<qsizetype>(Pick(buttons.size()))]->click();
  }

  void KeepActingInsideLoops() {
    yield.After(1 + static_cast<int>(Pick(40)), [this] {
      // Set again before acting, so that a loop started by this very act is interrupted too. The
      // distance is 1 to 40 steps.
      KeepActingInsideLoops();
      ++acts_inside_loops_;
      Pick(10) == 0 ? desktop.run().StopRun() : Act();
    });
  }

  std::mt19937 random_{GetParam()};
  FormId favourite_ = FormId::kMedium;
  int depth_ = 0;
  int acts_inside_loops_ = 0;
};

TEST_P(Monkey, CannotBreakTheProgram) {
  boxes.while_open = [&](QMessageBox&) {
    if (Pick(3) == 0) Act();
    // Set after the act, which may open a box of its own and set the answers for that one. About
    // three boxes in four are answered with yes.
    boxes.answers = {Pick(4) != 0};
  };
  KeepActingInsideLoops();
  for (int act = 0; act < 600; ++act) Act();

  // Guards against a test that passes only because hardly any loop was running.
  EXPECT_GT(acts_inside_loops_, 20);
  EXPECT_FALSE(desktop.run().running());
  for (const std::string& box : boxes.Take()) ExpectOnlyNumbers(box.c_str());
  desktop.Exit();
  // Carries out the pending deletions, without which closed windows would still be counted below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_THAT(QApplication::topLevelWidgets(), IsEmpty());
}

// Fixed seeds make each case draw the same random numbers whenever it is run.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace ondrax::testing
