/*
 * Carries the values of the old save files over into preferences. Reading goes from the general
 * file to the story files in rising order, and each file is parsed on its own, so one damaged file
 * costs only its own entries. Storing and clearing are separate steps: entries must be read before
 * the clear, which removes or overwrites what they came from.
 */
#include "base/saves/old_saves.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "base/saves/kest_player_prefs.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/saves/prefs.h"
#include "platform/text/json.h"
#include "platform/text/numbers.h"

namespace nestwell::OldSaves {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
  // With an error code passed in, a failed lookup does not throw.
  std::error_code unreadable;
  return fs::exists(file, unreadable);
}

std::vector<fs::path> StoryFiles() {
  std::vector<fs::path> files;
  // Rising order matters to ReadAll, where a later file overwrites an earlier one. Gaps are
  // allowed: with only stories 1 and 3 on disk, the list holds those two.
  for (int story = 1; story <= KestPlayerPrefs::maxNumOfRooms; ++story) {
    const fs::path file = Platform::DataFolder() / fmt::format("Story{}.es3", story);
    if (!Exists(file)) continue;
    Log::Info("File Exits : Story{}", story);
    files.push_back(file);
  }
  return files;
}

}  // namespace

fs::path GeneralFile() { return Platform::DataFolder() / "SaveData.es3"; }

Entries Read(const fs::path& file) {
  if (!Exists(file)) return {};
  // A file that cannot be read is parsed as empty text, so it takes the same path as a damaged
  // one.
  const auto root = JsonText::ParseOrDiscard(Files::Read(file).value_or(""));
  if (!root.is_object()) {
    Log::Warning("the old save {} is damaged, and was skipped", file.filename().string());
    return {};
  }
  Entries entries;
  for (const auto& [key, entry] : root.items()) {
    const auto value = entry.find("value");
    // A member that is no object has no "value" to find and is skipped, as are nulls, arrays and
    // nested objects.
    if (value == entry.end() || value->is_null() || value->is_structured()) continue;
    // Strings are taken without their JSON quotes, while other values keep their JSON spelling: 12
    // becomes "12" and true becomes "true".
    entries[key] = value->is_string() ? value->get<std::string>() : value->dump();
  }
  return entries;
}

Entries ReadAll() {
  Entries all = Read(GeneralFile());
  for (const fs::path& file : StoryFiles()) {
    for (auto& [key, value] : Read(file)) all[key] = std::move(value);
  }
  return all;
}

void Store(const Entries& entries) {
  // Lives until the function returns, so it spans every write of the loop.
  const Prefs::Transaction together;
  for (const auto& [key, text] : entries) {
    if (const auto number = Numbers::ParseInt(text)) {
      Prefs::SetInt(key, *number);
    } else {
      Prefs::SetString(key, text);
    }
  }
}

void Clear() {
  std::error_code error;
  // A file that is already gone is no error here, so clearing twice gives no warning.
  fs::remove(GeneralFile(), error);
  if (error) Log::Warning("the old save cannot be deleted: {}", error.message());
  for (const fs::path& file : StoryFiles()) {
    if (const Failure failure = Files::Write(file, R"({"clear":{"value":1}})")) Log::Warning("{}", *failure);
  }
}

}  // namespace nestwell::OldSaves
