#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace nestwell {

/// Collects the warnings logged while it lives.
struct Warnings {
  std::vector<std::string> lines;
  Log::Hook hook{[this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) lines.emplace_back(line);
  }};
};

}  // namespace nestwell
