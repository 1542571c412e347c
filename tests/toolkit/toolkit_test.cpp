/*
 * Tests the toolkit layer through the real windows: the decimal mark, fields, message boxes, saved
 * files and the yield that serves Qt events. Most tests use the WindowTest fixture, so relative
 * file names land in its temporary folder and each expected message must be taken from `boxes`.
 * The yield test builds its own desktop, because it needs real painting and timers.
 */
#include <sys/resource.h>

#include <QDir>
#include <QTest>
#include <QTimer>

#include "support/window_test.h"
#include "toolkit/event_yield.h"
#include "toolkit/files.h"

namespace ondrax::testing {
namespace {

using Toolkit = WindowTest;

TEST(Locale, TheDecimalMarkIsTheCommaUnlessTheLocaleHasAPoint) {
  for (const char* name : {"C", "C.UTF-8", "POSIX", "ru_RU.UTF-8", "de_DE@euro"}) {
    EXPECT_EQ(DecimalMarkOf(name), ',') << name;
  }
  EXPECT_EQ(DecimalMarkOf("en_US.UTF-8"), '.');
}

TEST_F(Toolkit, AFieldIsGreyUntilItHasAValueAndShowsItsBeginning) {
  const auto& field = main_form.Find<QLineEdit>("Text17");
  const QColor usual = main_form.Find("Text1").palette().color(QPalette::Text);
  EXPECT_NE(field.palette().color(QPalette::Text), usual);
  main_form.Click("Command13");
  EXPECT_EQ(field.palette().color(QPalette::Text), usual);
  // With the cursor at 0, a value too long for the field shows its start.
  EXPECT_EQ(field.cursorPosition(), 0);
}

TEST_F(Toolkit, AQuestionIsInRussianAndEscapeMeansNo) {
  boxes.while_open = [](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), "title");
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "Да");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "Нет");
    // Escape closes the box within the callback, so the watcher finds it hidden and does not give
    // its default Yes.
    QTest::keyClick(&box, Qt::Key_Escape);
  };
  EXPECT_FALSE(main_form.window().ConfirmBox("title", "question"));
  EXPECT_THAT(boxes.Take(), ElementsAre("question"));
}

TEST_F(Toolkit, EverySavedPictureLoadsAgain) {
  const std::tuple<FormId, const char*, const char*, const char*> savers[] = {
      {FormId::kMain, "Command6", "Picture1", "Ondrax1.bmp"},
      {FormId::kMedium, "Command6", "Picture1", "Ondrax1.bmp"},
      {FormId::kMembrane, "Command6", "Picture1", "Ondrax1.bmp"},
      {FormId::kFrames, "Command5", "Picture1", "Ondrax_1.bmp"},
      {FormId::kCalculator, "Command2", "Picture4", "Ondrax20.bmp"}};
  for (const auto& [id, button, picture, file] : savers) {
    const Form form = Open(id);
    form.Click(button);
    // Three windows write the same file name, so each picture is checked before the next save
    // replaces it.
    EXPECT_EQ(QImage(file, "BMP"), form.Image(picture)) << file;
  }
}

TEST_F(Toolkit, APictureNumberCannotLeadOutOfTheFolder) {
  // With this folder in place, "/x" would make the valid path Ondrax/x.bmp; without it the save
  // would fail merely because the folder is absent.
  ASSERT_TRUE(QDir().mkdir("Ondrax"));
  for (const char* number : {"/x", "/../x", "\\x", "a\tb"}) {
    // setText() bypasses validators, so the text reaches the field as it stands.
    main_form.Find<QLineEdit>("Text21").setText(number);
    main_form.Click("Command6");
    EXPECT_THAT(boxes.Take(), ElementsAre("Ошибка сохранения изображения")) << number;
  }
  // rmdir() succeeds only on an empty folder, which shows that nothing was written inside.
  EXPECT_TRUE(QDir().rmdir("Ondrax"));
  EXPECT_TRUE(QDir().isEmpty());
}

TEST_F(Toolkit, AWriteThatFailsHalfWayLeavesTheEarlierFile) {
  // This file lies beside the test program, not in the temporary folder, so the test has to remove
  // it itself.
  const QString data_file = QCoreApplication::applicationDirPath() + "/Ondrax_901.txt";
  ReplaceFile("Ondrax1.bmp", "earlier");
  ReplaceFile(data_file, "earlier");
  const Form medium = Open(FormId::kMedium);
  medium.Click("Check3");
  medium.Type("Text21", "901");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Writes past 100 bytes now fail, provided that the process ignores SIGXFSZ, whose default
  // action ends it. Only the soft limit is lowered, as an unprivileged process could not raise the
  // hard one again.
  const rlimit small{100, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  main_form.Click("Command6");
  medium.Click("Command6");
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_THAT(boxes.Take(), ElementsAre("Ошибка сохранения изображения", "Ошибка записи в файл"));
  EXPECT_EQ(ReadSmallFile("Ondrax1.bmp"), "earlier");
  EXPECT_EQ(ReadSmallFile(data_file), "earlier");
  // Hidden files are listed too, so a temporary file left by the failed write would show.
  EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Ondrax1.bmp"});
  QFile::remove(data_file);
}

class PaintCounter : public QObject {
 public:
  int paints = 0;

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // The comparison adds 0 or 1, and returning false lets the widget paint as usual.
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

TEST(EventYield, PaintsEveryFrameAndServesEventsWithoutFrames) {
  EventYield yield;
  Desktop desktop(yield);
  const Form form(desktop, FormId::kMembrane);
  // The window's first paints must be over before counting starts.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.window()));
  QCoreApplication::processEvents();

  PaintCounter counter;
  form.Find("Picture1").installEventFilter(&counter);
  form.Click("Command13");
  form.Type(kInterval, "1000000");  // Only the receptions are display points.
  form.Click("Command1");
  // Lets a paint that is still queued be counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 20 + 1);  // and once for the aim

  form.Click({"Check9", "Check2"});
  form.Type({{"Text23", "270"}, {kInterval, "20"}});  // The fronts leave in the wrong direction.
  // A timer fires only when events are processed, so this stop depends on the yield serving them
  // during the run. With no front received, the period stays at 1.
  QTimer::singleShot(30, [&] { form.Click(kStop); });
  form.Click("Command1");
  EXPECT_EQ(desktop.model().PeriodNo, 1);
}

}  // namespace
}  // namespace ondrax::testing
