#pragma once

#include <string_view>

#include "platform/failure.h"
#include "platform/resources.h"

/// The file form of a content bundle: a zip archive of pictures, sounds, markup and JSON, and nothing else.
namespace nestwell::BundleArchive {

/// Reads every file, checking its checksum. An archive that is damaged, too large, or holds a file of another
/// kind or with a name that is not a plain relative path, is refused whole.
[[nodiscard]] Failure Unpack(std::string_view zip, Resources::Archive& files);

}  // namespace nestwell::BundleArchive
