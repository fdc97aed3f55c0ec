#pragma once

#include <map>
#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace nestwell {

/// A player's match-3 record: the statistics of every level played.
class UserMatch3 {
 public:
  struct LevelStatistic {
    int bestScore = 0;
    int totalCount = 0;
    int successedCount = 0;
    int failedCount = 0;
    int escapedCount = 0;

    bool complete() const { return bestScore > 0; }
    void Serialize(pugi::xml_node session) const;
    /// None when a count is missing or is no number.
    static std::optional<LevelStatistic> Deserialize(pugi::xml_node session);
  };

  /// By level number.
  std::map<int, LevelStatistic> sessions;
  std::string facebookID;
  std::string name;

  /// The one after the highest level that is complete.
  int level() const;
  /// The best score; 0 for a level without a record.
  int GetScore(int level_number) const;
};

}  // namespace nestwell
