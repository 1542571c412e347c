#pragma once

#include "support/window_test.h"

namespace ondrax::testing {

class Medium : public WindowTest {
 protected:
  static constexpr const char* kSearch = "Command13";
  static constexpr const char* kDensity = "Command1";
  static constexpr const char* kField = "Command9";
  static constexpr const char* kClearGraph = "Command14";
  static constexpr const char* kObserved = "Command7";
  static constexpr const char* kCalculated = "Command18";
  static constexpr const char* kDrag = "Check7";
  static constexpr const char* kRelativistic = "Option6";

  Medium() { form.Type(kInterval, "500"); }

  // A quick scene in which the receiver stays near enough for every period to arrive in time.
  void TypeCalmScene() {
    form.Type({{"Text1", "30"}, {"Text3", "9,5"}, {"Text18", "6"}, {"Text9", "5E-3"}});
  }

  QImage Plot(const char* button) {
    form.Click({kClearGraph, button});
    return form.Image();
  }

  Form form = Open(FormId::kMedium);
};

}  // namespace ondrax::testing
