#pragma once

#include "base/readout.h"
#include "core/scene_picture.h"

namespace ondrax::freespace {

enum class Theory { kLorentz, kLotvar, kKto, kSto };
enum class LotvarVariant { k31, k32 };
enum class StoFormula { kNone, k41, k42, k43, k45 };

// What a formula curve runs over.
enum class Sweep { kReceiverSpeed, kSourceSpeed, kAngle };

struct Options {
  bool automatic = true;  // no question after each reception
  bool retarded = true;   // lines of sight start where the signal left the source

  Theory theory = Theory::kLorentz;
  LotvarVariant variant = LotvarVariant::k32;
  StoFormula sto = StoFormula::kNone;
  bool exact_corrections = true;  // of formula (3)
  bool wavelengths = false;       // the reference value and the result are wavelengths
  Sweep sweep = Sweep::kReceiverSpeed;
};

struct Readouts {
  Readout v0;
  Readout T;
  Readout R;
  VecReadout receiver;
  VecReadout source;
  Readout ratio;  // v/v0
  Readout shift;  // v - v0
};

// The main window as its physics sees it.
struct Panel : ScenePicture {
  using ScenePicture::ScenePicture;

  Options options;
  Readouts shown;
};

}  // namespace ondrax::freespace
