// Compiled on its own by the FailureType tests, once with the failure read and once with it dropped: the second
// must not compile. Kept out of the test program by its suffix.
#include "platform/failure.h"

namespace nestwell {

Failure Fail() { return "it broke"; }

int Use() {
#ifdef DROP
  Fail();
  return 0;
#else
  return Fail() ? 1 : 0;
#endif
}

}  // namespace nestwell
