#pragma once

#include <bitset>
#include <optional>

#include "core/model.h"
#include "freespace/panel.h"

namespace ondrax::freespace {

// The bodies and the lines of sight at the start and at the end of the first period.
void DrawFirstPeriod(const Model& m, Panel& panel);

// Draws the frames of one stretch of a run, each over the one before.
class Animation {
 public:
  Animation(Model& model, Panel& panel) : m_(model), panel_(panel), view_(panel.canvas, model.ML) {}

  void DrawFrame();

 private:
  // All that the record of the completed periods depends on and that can change during a run.
  struct Progress {
    int front;
    bool labels;
    std::bitset<kFronts + 1> passed;  // the source has passed its place at each reception

    bool operator==(const Progress&) const = default;
  };

  Progress CurrentProgress() const;
  void DrawFront();
  void DrawHistory(const Progress& progress) const;
  void DrawWave(int periods) const;
  void DrawPeriod(int i, const Progress& progress) const;
  Real SourceTravelPerPeriod() const;

  Model& m_;
  Panel& panel_;
  SceneView view_;
  Overlay history_;
  std::optional<Progress> recorded_;
};

}  // namespace ondrax::freespace
