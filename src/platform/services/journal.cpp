#include "platform/services/journal.h"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace nestwell::Journal {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxBytes = 4 << 20;

/// Warned of once for each spell of failures, as on a full disk every line would fail.
bool failing = false;

fs::path PathOf(std::string_view name) { return Platform::DataFolder() / fmt::format("{}.jsonl", name); }

void RetireIfLarge(const fs::path& path) {
  std::error_code error;
  if (fs::file_size(path, error) > kMaxBytes && !error) fs::rename(path, path.string() + ".old", error);
}

}  // namespace

void Append(std::string_view name, std::initializer_list<Field> fields) {
  nlohmann::ordered_json line = {{"time", Clock::UtcNow().ToString() + 'Z'}};
  for (const Field& field : fields) {
    std::visit([&](auto plain) { line[std::string(field.first)] = plain; }, field.second);
  }

  const fs::path path = PathOf(name);
  RetireIfLarge(path);
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  std::error_code error;
  const std::uintmax_t before = fs::file_size(path, error);
  std::ofstream file(path, std::ios::app | std::ios::binary);
  const bool failed = !file.write(text.data(), std::ssize(text)).flush();
  if (failed) {
    file.close();
    // What a full disk took of the line would spoil the next one.
    fs::resize_file(path, error ? 0 : before, error);
  }
  if (failed && !std::exchange(failing, true))
    Log::Warning("cannot write {}; lines are dropped", path.string());
  if (!failed) failing = false;
}

std::vector<std::string> Read(std::string_view name) {
  return Strings::SplitTrimmed(Files::Read(PathOf(name)).value_or(""), '\n');
}

}  // namespace nestwell::Journal
