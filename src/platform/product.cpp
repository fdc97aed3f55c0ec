/*
 * Hands out the version text compiled in through the NESTWELL_VERSION macro.
 */
#include "platform/product.h"

namespace nestwell {

std::string_view Product::Version() { return NESTWELL_VERSION; }

}  // namespace nestwell
