#pragma once

#include <string>

namespace ondrax::help {

// What the buttons do, window by window.
std::string HelpText();

}  // namespace ondrax::help
