/*
 * Checks how a calculation loop obeys the stop, continue and step buttons, and what else may be
 * clicked while it runs. The loop yields once a step, so a callback given to yield.After(n) runs
 * inside it at step n and can click as a user would. A click that starts a run returns when the
 * run has stopped, and the step count is read then.
 */
#include "support/window_test.h"

namespace ondrax::testing {
namespace {

class Runs : public WindowTest {
 protected:
  void Start() { main_form.Click({"Command13", "Command1"}); }
  // The quotient of two doubles need not be whole, so it is rounded.
  int Steps() const { return RoundToCount(m.T / m.TimeStep); }
};

TEST_F(Runs, StopAtTheNextDisplayPointAndStepByTheTypedInterval) {
  StopAfter(41, main_form);
  // Display points are 20 steps apart here, so a stop asked for at step 41 takes effect at 60.
  Start();
  EXPECT_EQ(Steps(), 60);
  EXPECT_NEAR(main_form.Number("Text17"), 0.06, 1e-15);

  // The interval is rounded to 3, which leads from 60 to 63. The negative one below still makes
  // one step, and text that isn't a number makes none.
  main_form.Type(kInterval, "2,6");
  main_form.Click(kStep);
  EXPECT_EQ(Steps(), 63);

  main_form.Type(kInterval, "-5");
  main_form.Click(kStep);
  EXPECT_EQ(Steps(), 64);

  main_form.Type(kInterval, "many");
  main_form.Click({kStep, kContinue});
  EXPECT_THAT(boxes.Take(), ElementsAre(kBadInput, kBadInput));
  EXPECT_EQ(Steps(), 64);
}

TEST_F(Runs, ARunningLoopObeysTheButtonsInsteadOfNesting) {
  main_form.Type(kInterval, "1000");
  yield.After(10, [&] { main_form.Click(kStop); });
  yield.After(500, [&] {
    main_form.Type(kInterval, "30");  // NC is already beyond it
    main_form.Click(kContinue);
    // Continue returns at once and the outer loop goes on. A nested loop would have advanced the
    // count before this line.
    EXPECT_EQ(Steps(), 500);
  });
  yield.After(1200, [&] { main_form.Click(kStep); });
  Start();
  // The step clicked at 1200 ends the run after the typed 30 more.
  EXPECT_EQ(Steps(), 1230);
}

TEST_F(Runs, NothingIsSetUpOrReadWhileALoopRuns) {
  const Form medium = Open(FormId::kMedium);
  const Form membrane = Open(FormId::kMembrane);
  medium.Click("Check3");
  yield.After(7, [&] {
    const Model before = m;
    Start();
    medium.Click({"Command13", "Command1", "Command9", "Command7"});
    membrane.Click({"Command13", "Command1"});
    EXPECT_TRUE(m == before);
  });
  // A stop clicked on another form reaches this run as well, at the display point after step 8.
  StopAfter(8, membrane);
  Start();
  EXPECT_EQ(Steps(), 20);
}

TEST_F(Runs, ClosingItsWindowOrLeavingEndsEveryLoopSilently) {
  const std::tuple<FormId, const char*> starts[] = {{FormId::kMain, "Command1"},
                                                    {FormId::kMedium, "Command13"},
                                                    {FormId::kMedium, "Command1"},
                                                    {FormId::kMedium, "Command9"},
                                                    {FormId::kMembrane, "Command1"}};
  for (const bool leave : {false, true}) {
    for (const auto& [id, start] : starts) {
      const Form form = Open(id);
      if (id == FormId::kMain) form.Click("Command13");
      form.Click(kReportBox);
      yield.After(33, [&] { leave ? desktop.Exit() : void(form.window().close()); });
      form.Click(start);
      // Closing or leaving ends the loop at that very step, without going on to the display point
      // at 40.
      EXPECT_EQ(Steps(), 33);
      if (leave) {
        for (const FormId any : kForms) EXPECT_EQ(desktop.Find(any), nullptr);
      } else {
        // The summary's heading must be missing. After leaving there is no report window left to
        // read.
        EXPECT_THAT(ReportText(), Not(HasSubstr("№ периода")));
      }
    }
  }
}

}  // namespace
}  // namespace ondrax::testing
