/*
 * Turns the reason for a failed check into a thrown `Fault`.
 */
#include "base/fault.h"

namespace ondrax {

void Raise(const char* reason) { throw Fault(reason); }

}  // namespace ondrax
