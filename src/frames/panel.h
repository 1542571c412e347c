#pragma once

#include "base/canvas.h"
#include "base/readout.h"

// ASO is the absolute frame, in which the medium rests; ISO is a frame that moves along its x axis.

namespace ondrax::frames {

enum class Formula { kClassical, k41, k43, k45 };

// The frame in which the source is taken back to where it sent the signal.
enum class Delay { kInAso, kInFinalFrame, kNone };

// The moment to which both bodies are carried after a Lorentz change.
enum class Matching { kToSource, kToReceiver, kToZero, kNone };

struct Options {
  Formula formula = Formula::k45;
  Delay delay = Delay::kInFinalFrame;
  Matching matching = Matching::kToReceiver;
  bool drag = false;         // with formula (2): the medium moves with the ISO
  bool third_frame = false;  // with formula (4-5): one more change, by VXiso3
  bool draw_aso = false;
};

// What one Lorentz change gives.
struct ChangeReadouts {
  Readout t1iso, t2iso, dTs;    // the event times that it yields
  VecReadout receiver, source;  // and after the matching, the places
  Readout T1iso, T2iso;         // and the times
};

// Angles are shown in degrees.
struct Readouts {
  Readout V1aso, V2aso, Q1aso, Q2aso, Q3aso;

  ChangeReadouts into_iso;
  Readout VXiso;  // of the later frame
  ChangeReadouts into_later_frame;

  Readout dTs, T2iso;    // the delay and the time of emission
  VecReadout undelayed;  // the source before it is taken back

  // In the final frame.
  VecReadout receiver, source, receiver_velocity, source_velocity;
  Readout V1iso, V2iso, V12iso, Q1iso, Q2iso, Q3iso, Q12iso;
  Readout Vs, signal_direction;
  Readout v1;  // v/v0
};

// The frame calculator as its physics sees it.
struct Panel {
  explicit Panel(const Typeface& typeface) : canvas({377, 252}, typeface) {}

  Options options;
  Readouts shown;
  Canvas canvas;
};

}  // namespace ondrax::frames
