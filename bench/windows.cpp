// What a user waits for: frames, clicks, and the attention of a running loop; and the memory.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

#include "base/text.h"
#include "rig.h"

namespace ondrax::bench {
namespace {

// The median time from one frame to the next while a given front is awaited.
double FrameTime(FormId id, std::initializer_list<const char*> clicks, int front) {
  Rig rig(id);
  std::vector<double> times;
  Clock::time_point last = Clock::now();
  rig.yield.after_serving = [&](bool frame_drawn) {
    if (rig.model.PeriodNo > front) rig.desktop.run().StopRun();
    if (!frame_drawn) return;
    if (rig.model.PeriodNo == front) times.push_back(SecondsSince(last));
    last = Clock::now();
  };
  rig.form.Click(clicks);
  std::ranges::sort(times);
  return times.at(times.size() / 2);
}

double BareRepaint() {
  constexpr int kFrames = 300;
  const Rig rig(FormId::kMain);
  std::vector<QLineEdit*> fields;
  // Y1 and Y2 stand still in the default scene, but a bare repaint does not know that.
  for (const char* name : {"Text11", "Text13", "Text14", "Text15", "Text16", "Text17"}) {
    fields.push_back(&rig.form.Find<QLineEdit>(name));
  }
  QWidget& picture = rig.form.Find("Picture1");
  const Clock::time_point start = Clock::now();
  for (int frame = 1; frame <= kFrames; ++frame) {
    for (QLineEdit* field : fields) field->setText(QString::number(frame / 7.0, 'G', 15));
    picture.update();
    QCoreApplication::processEvents();
  }
  return SecondsSince(start) / kFrames;
}

// Every button that starts no loop, after a complete run of its window and with the report open.
double SlowestClick() {
  const std::tuple<FormId, const char*, const char*> windows[] = {
      {FormId::kMain, "Check5 Command13 Command1", "13 5 6 17 18 14 12 7 15 8 9 10 11 19"},
      {FormId::kMedium, "Check6 Command1", "8 5 14 7 18 6"},
      {FormId::kMedium, "Check6 Check11 Command9", "14 7 18"},
      {FormId::kMembrane, "Check5 Check9 Command13 Command1", "14 7 12 13 5 6"},
      {FormId::kFrames, "", "1 3 5 4"},
      {FormId::kCalculator, "", "16 1 3 2 4 5 6 7 8 9"}};
  double slowest = 0;
  for (const auto& [id, preparation, buttons] : windows) {
    const Rig rig(id);
    if (id == FormId::kMain) rig.form.Type("Text10", "1000");
    for (const std::string_view name : Split(preparation, ' ')) rig.form.Click(ToQString(name));
    for (const std::string_view number : Split(buttons, ' ')) {
      slowest = std::max(slowest, rig.TimeClick("Command" + ToQString(number)));
    }
  }
  return slowest;
}

// The longest that an event waits during a density run without animation, the heaviest there is.
double LongestWait() {
  const Rig rig(FormId::kMedium);
  rig.form.Type("Text32", "5000");
  rig.form.Click({"Check6", "Check10"});
  QCoreApplication::processEvents();

  double longest = 0;
  Clock::time_point last = Clock::now();
  QTimer timer;
  timer.callOnTimeout([&] {
    longest = std::max(longest, SecondsSince(last));
    last = Clock::now();
  });
  timer.start(0);
  rig.form.Click("Command1");
  return longest;
}

// The peak so far; this case therefore comes first.
double PeakMegabytes() {
  Rig rig(FormId::kMain);
  for (const FormId id : kForms) rig.desktop.Show(id);
  for (const FormId id : {FormId::kMedium, FormId::kMembrane, FormId::kMain}) {
    const Form form(rig.desktop, id);
    form.Type("Text10", "500");
    form.Click({"Check5", "Command13", "Command1"});
  }
  QCoreApplication::processEvents();

  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  return QRegularExpression("VmHWM:\\s*(\\d+)").match(status.readAll()).captured(1).toDouble() /
         1024;
}

}  // namespace

void RegisterWindows() {
  Case("megabytes", PeakMegabytes);
  Case("repaint", BareRepaint);
  Case("fronts/frame 1", [] { return FrameTime(FormId::kMain, {"Command13", "Command1"}, 1); });
  Case("fronts/frame 19", [] { return FrameTime(FormId::kMain, {"Command13", "Command1"}, 20); });
  Case("density/frame 1", [] { return FrameTime(FormId::kMedium, {"Command1"}, 1); });
  Case("density/frame 10", [] { return FrameTime(FormId::kMedium, {"Command1"}, 10); });
  Case("field/frame 1", [] { return FrameTime(FormId::kMedium, {"Command9"}, 1); });
  Case("field/frame 19", [] { return FrameTime(FormId::kMedium, {"Command9"}, 19); });
  Case("slowest click", SlowestClick);
  Case("longest wait", LongestWait);
}

}  // namespace ondrax::bench
