/*
 * Prints each problem to standard error under the name of its subject, and returns true only when
 * there was none, so that a command can go on or fail by the result.
 */
#include "levels/report.h"

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/log.h"

namespace nestwell::Levels {

bool Report(std::string_view subject, const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) Log::PrintLine(stderr, "{}: {}", subject, problem);
  return problems.empty();
}

bool IsSound(std::string_view level, std::uint64_t seed, const Trials::Result& result) {
  return result.fault.empty() || Report(level, {fmt::format("seed {}: {}", seed, result.fault)});
}

bool Update(const std::filesystem::path& file, const std::string& text) {
  // A file whose text is unchanged is not written, and so keeps its modification time.
  const Failure failure = Files::Read(file) == text ? Failure() : Files::Write(file, text);
  return !failure || Report(file.string(), {*failure});
}

}  // namespace nestwell::Levels
