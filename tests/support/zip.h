#pragma once

#include <string>

#include "platform/resources.h"

namespace nestwell {

/// The bytes of a zip archive of these files, whatever their names.
std::string Zipped(const Resources::Archive& files);

}  // namespace nestwell
