#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bot/trials.h"

// How the commands tell of trouble. Each prints what is wrong, and says whether all was well.
namespace nestwell::Levels {

bool Report(std::string_view subject, const std::vector<std::string>& problems);
bool IsSound(std::string_view level, std::uint64_t seed, const Trials::Result& result);
/// Writes the file, unless it has that text already.
bool Update(const std::filesystem::path& file, const std::string& text);

}  // namespace nestwell::Levels
