#pragma once

#include <string_view>

#include "base/readout.h"
#include "core/doppler.h"
#include "core/scene_picture.h"

namespace ondrax::medium {

inline constexpr std::string_view kQuestionTitle = "Ondrax";

enum class DensityLaw { kRising, kRisingSquared, kFalling, kFallingSquared };
enum class Theory { kClassical, kRelativistic };

// How the moving frame enters an experiment.
enum class Treatment {
  kMediumAtRest,   // computed in the frame of the medium, and only shown in the moving one
  kDraggedMedium,  // the medium moves with the frame
  kRelativistic,   // Lorentz transformation into the frame
};

// The delay of the field: none, by the present distance, or until it really meets the receiver.
enum class Retardation { kNone, kPresent, kReal };

// The angle that a period is plotted against.
enum class GraphAngle { kQ3, kQ1Q2, kQ2 };

struct Options {
  Treatment treatment() const {
    if (theory == Theory::kRelativistic) return Treatment::kRelativistic;
    return drag ? Treatment::kDraggedMedium : Treatment::kMediumAtRest;
  }

  Theory theory = Theory::kClassical;
  bool drag = false;
  bool automatic = true;  // no question after each reception or point
  bool animation = true;

  DensityLaw law = DensityLaw::kFalling;
  bool observer_delay = false;  // times are those at which an observer at the origin sees events
  bool straight_sight = false;  // angles are taken to the straight line, not to the bent ray
  bool middle_ray = false;

  Retardation retardation = Retardation::kReal;
  bool bare_signal = false;  // the maxima of the charge's own signal instead of the field's

  GraphAngle graph_angle = GraphAngle::kQ3;
  bool against_time = false;
  bool uniform_speed = false;  // calculated points take Vs0 for the speed in every layer
  bool averaged = false;       // they come from the mean angles and speeds of a period
};

// Named as their fields are labelled.
struct Readouts {
  Readout T, period, T00, v0;
  Readout QV1, QV2, VX1iso, VX2iso;

  // The period just completed.
  Readout Tn1, Tk1;
  VecReadout receiver, source;
  Readout Qn3, Qk3, Qn1, Qk1, Qn2, Qk2;
  Readout Vs1n, Vs1k, Vs2n, Vs2k;
  Readout v;
  PredictionReadout predicted;
};

// The medium window as its physics sees it.
struct Panel : ScenePicture {
  explicit Panel(const Typeface& typeface)
      : ScenePicture(typeface, {.scale = {-3, 14, 38.4, -4},
                                .first_column = -2,
                                .last_column = 38,
                                .axis_start = -3}) {}

  Options options;
  Readouts shown;
};

}  // namespace ondrax::medium
