#pragma once

#include <string>
#include <string_view>

#include "core/model.h"
#include "medium/panel.h"

// The text of the data file: the scene in one line and a line for each row of the tables, each kind
// under a header line. All values are whole millionths of their unit; angles are in degrees.

namespace ondrax::medium {

std::string DataFileText(const Model& m, Theory theory);

// All or nothing: a text that is cut off or malformed is a Fault and leaves the model as it was.
// Rows beyond the file's last are cleared.
void LoadDataFileText(std::string_view text, Model& m);

}  // namespace ondrax::medium
