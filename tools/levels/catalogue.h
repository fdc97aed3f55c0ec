#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/design/level_design.h"

namespace nestwell::Levels {

inline constexpr std::string_view kCampaign = "campaign";
inline constexpr std::string_view kGiftBox = "gift_box";

/// One level's source.
struct Entry {
  /// "campaign", "gift_box" or "showcase". The last are not part of the game.
  std::string set;
  /// Its place in the set; 0 for a level that is known by name.
  int number = 0;
  /// "campaign/12", "showcase/river".
  std::string name;
  /// Gives the text, which for a generated level is made on demand.
  std::function<std::string()> source;
  /// Where it was written by hand; otherwise empty.
  std::filesystem::path file;

  /// Throws a `FormatError` that names the level.
  LevelDesign Design() const;
  /// The resource that the game reads it from; empty for none.
  std::string ResourceName() const;
};

/// To begin with, `assets/levels` of the checkout that this was built from.
std::filesystem::path& SourceFolder();
/// A file below it. Throws `FormatError` when there is none.
std::string ReadSource(const std::filesystem::path& file);

/// Every level, set by set and in order. A level's file wins over its row in the table.
std::vector<Entry> Catalogue();

/// Those that the words name: "12" or "1-100" of the campaign, a whole set, one level's name, a source file,
/// or "random/1-50" for those seeds of `RandomLevel`. No words name all of the game's levels. Throws
/// `FormatError` for a word that names none.
std::vector<Entry> Select(const std::vector<std::string>& words);

}  // namespace nestwell::Levels
