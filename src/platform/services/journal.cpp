#include "platform/services/journal.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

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

/// What a full disk took of a line would spoil the next one, so it is cut off again. The size to go back to
/// is that of the open file itself: one that could not be read leaves the journal as it is.
bool AppendWhole(const fs::path& path, std::string_view text) {
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  struct stat status{};
  const bool sized = fstat(file, &status) == 0;
  const bool loose = (status.st_mode & (S_IRWXG | S_IRWXO)) != 0;  // as an earlier version made it
  if (sized && loose && status.st_uid == geteuid() && fchmod(file, S_IRUSR | S_IWUSR) != 0) {
    Log::Warning("cannot make {} the player's alone", path.string());
  }
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t now = write(file, text.data() + written, text.size() - written);
    if (now < 0 && errno == EINTR) continue;
    if (now <= 0) break;
    written += static_cast<std::size_t>(now);
  }
  const bool whole = written == text.size();
  if (!whole && written > 0 && sized && ftruncate(file, status.st_size) != 0) {
    Log::Warning("cannot take a torn line out of {}", path.string());
  }
  close(file);
  return whole;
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
  const bool failed = !AppendWhole(path, text);
  if (failed && !std::exchange(failing, true))
    Log::Warning("cannot write {}; lines are dropped", path.string());
  if (!failed) failing = false;
}

std::vector<std::string> Read(std::string_view name) {
  return Strings::SplitTrimmed(Files::Read(PathOf(name)).value_or(""), '\n');
}

}  // namespace nestwell::Journal
