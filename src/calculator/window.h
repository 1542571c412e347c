#pragma once

#include "calculator/controls.h"
#include "calculator/graph.h"
#include "core/model.h"
#include "toolkit/window.h"

namespace ondrax::calculator {

// The calculator for centrifuges, counter-propagating lasers, ions and shifted lines.
class Form5 final : public Window {
 public:
  explicit Form5(const Constants& constants);

 private:
  void ResetGraph();
  void PlotCurve();
  void PlotPoint();
  void Tune();
  void Search();
  void ConnectIonConverters();
  void FindLineSpeed();

  const Constants& constants_;
  Controls ui_;
  GraphScales scales_;  // as they were typed when the sheet was last ruled
};

}  // namespace ondrax::calculator
