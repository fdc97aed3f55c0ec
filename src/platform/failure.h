#pragma once

#include <optional>
#include <string>

namespace nestwell {

/// What went wrong, in one sentence fit to show a person; none when all went well.
using Failure = std::optional<std::string>;

}  // namespace nestwell
