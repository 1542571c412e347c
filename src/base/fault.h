#pragma once

#include <stdexcept>

namespace ondrax {

// An operation that cannot be carried out: bad arithmetic, a bad index, bad text or a bad file.
// It travels up to the trap of the handler that asked for the work.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws a Fault. Out of line, so that a check costs a hot loop no more than a branch.
[[noreturn, gnu::cold]] void Raise(const char* reason);

}  // namespace ondrax
