/*
 * Gathers levels from source files and from the table of generated ones into one sorted list, and
 * picks entries from it by the words of a command. An entry carries a function instead of its
 * text, so listing levels neither reads their files nor expands their recipes. `Entry::Design`
 * calls that function and parses the result, which is where a faulty level first shows. Random
 * levels and a single file given by path bypass the list.
 */
#include "levels/catalogue.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "app/command_line.h"
#include "base/saves/game_constants.h"
#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "levels/campaign/table.h"
#include "levels/level_source.h"
#include "levels/random_level.h"
#include "levels/source_line.h"
#include "platform/files.h"
#include "platform/text/numbers.h"

namespace nestwell::Levels {
namespace {

constexpr std::string_view kRandom = "random/";
constexpr std::string_view kExtension = ".level";

/// "campaign/0012.level" and "campaign/0012_ice.level" are both level 12.
Entry ReadEntry(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  // A stem that does not begin with a number, such as "river", gets 0 and keeps the stem as its
  // name. The path is made absolute because `ReadSource` joins it to the source folder, and
  // joining an absolute path replaces the folder.
  Entry entry{.set = file.parent_path().filename().string(),
              .number = Numbers::ParseInt(stem.substr(0, stem.find('_'))).value_or(0),
              .source = [file] { return ReadSource(std::filesystem::absolute(file)); },
              .file = file};
  entry.name = entry.set + '/' + (entry.number > 0 ? std::to_string(entry.number) : stem);
  return entry;
}

bool IsNamedBy(const Entry& entry, const std::string& word) {
  // A bare number or span means the campaign alone: "12" does not pick level 12 of the gift box.
  if (const auto span = ParseSpan(word)) return entry.set == kCampaign && span->IsInRange(entry.number);
  return word == entry.set || word == entry.name;
}

std::vector<Entry> RandomEntries(const std::string& word) {
  const auto seeds = ParseSpan(word.substr(kRandom.size()));
  if (!seeds) throw App::UsageError("there is no level " + word);
  std::vector<Entry> entries;
  // Both ends are included: "random/5-7" gives seeds 5, 6 and 7. The seed is captured by value, as
  // the source is called after the loop has gone on.
  for (int seed = seeds->min; seed <= seeds->max; ++seed) {
    entries.push_back({.set = "random", .name = fmt::format("{}{}", kRandom, seed), .source = [seed] {
                         return RandomLevel(seed);
                       }});
  }
  return entries;
}

}  // namespace

LevelDesign Entry::Design() const {
  try {
    // The text does not supply the number and path; they come from the entry once parsing has
    // succeeded.
    LevelDesign design = ParseLevel(source());
    design.number = number;
    design.path = name;
    return design;
  } catch (const FormatError& fault) {
    throw FormatError(fmt::format("{}: {}", file.empty() ? name : file.string(), fault.what()));
  }
}

std::string Entry::ResourceName() const {
  if (set == kGiftBox) return fmt::format("GiftBoxEvent/{}.xml", number);
  if (set != kCampaign) return "";
  const auto [first, last] = GameConstants::GetFolderFromLevel(number);
  return fmt::format("Levels/{}-{}/{}.xml", first, last, number);
}

// Returned by reference, so an assignment to it redirects later reads.
std::filesystem::path& SourceFolder() {
  static std::filesystem::path folder = NESTWELL_LEVEL_SOURCES;
  return folder;
}

std::string ReadSource(const std::filesystem::path& file) {
  if (auto text = Files::Read(SourceFolder() / file)) return std::move(*text);
  throw FormatError("cannot read " + file.string());
}

std::vector<Entry> Catalogue() {
  std::vector<Entry> entries;
  for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder())) {
    if (file.path().extension() == kExtension) entries.push_back(ReadEntry(file.path()));
  }
  // The table has to exist: without it `ReadSource` throws, even if every level has a file.
  Table table = ParseTable(ReadSource(kTableFile));
  for (const Entry& entry : entries) {
    if (entry.set == kCampaign) table.erase(entry.number);
  }
  // The row is copied into the function, because the table is gone when this returns.
  for (const auto& [number, row] : table) {
    entries.push_back({std::string(kCampaign),
                       number,
                       fmt::format("{}/{}", kCampaign, number),
                       [row] { return row.Source(); },
                       {}});
  }
  // Directories are walked in no set order. Numbers compare as numbers, so 9 comes before 10, and
  // levels numbered 0 fall back on their names.
  std::ranges::sort(entries, {},
                    [](const Entry& entry) { return std::tie(entry.set, entry.number, entry.name); });
  return entries;
}

std::vector<Entry> Select(const std::vector<std::string>& words) {
  // A path or a "random/" word gets this treatment only when it stands alone; among other words it
  // is looked up in the catalogue.
  if (words.size() == 1 && words.front().ends_with(kExtension)) return {ReadEntry(words.front())};
  if (words.size() == 1 && words.front().starts_with(kRandom)) return RandomEntries(words.front());
  const std::vector<Entry> all = Catalogue();
  // Each word must match something before any level is returned, so one misspelt word fails the
  // whole selection.
  for (const std::string& word : words) {
    if (!Utils::Contains(all, [&word](const Entry& entry) { return IsNamedBy(entry, word); })) {
      throw App::UsageError("there is no level " + word);
    }
  }
  // Filtering the catalogue keeps its order and gives a level once, even if "1-10" and "5" both
  // name it.
  return Utils::Where(all, [&words](const Entry& entry) {
    if (words.empty()) return entry.set == kCampaign || entry.set == kGiftBox;
    return Utils::Contains(words, [&entry](const std::string& word) { return IsNamedBy(entry, word); });
  });
}

}  // namespace nestwell::Levels
