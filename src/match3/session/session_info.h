#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "gamecore/maths/grid.h"
#include "gamecore/ordered_map.h"
#include "match3/board/item_color.h"

namespace nestwell {

class IBooster;
class IChipPhysic;
class ILevelGoal;
class IReactionProvider;
class LevelDesign;
class LevelRule;

enum class StarType { None, First, Second, Third };

/// From a design's colours to those in play.
using ColorMask = OrderedMap<ItemColor, ItemColor>;

/// The state of the one level that is being played. It works on its own copy of the design, and saves itself
/// so that a level left in the middle goes on where it stood.
class SessionInfo {
 public:
  struct Settings {
    bool mBoostersEnable = true;
    bool sBoostersEnable = true;
    /// Forced saves are written regardless.
    bool allowsToSave = true;
    bool showHints = true;
  };

  enum class Outcome { Won, Lost, Escaped };

  static constexpr std::string_view sessionSaveKey = "lastSession";
  static constexpr std::string_view sessionCheckSumKey = "lastSession@";
  static constexpr int maxBonus = 5;

  /// None before the scene's first level, and once the scene has closed.
  static inline std::shared_ptr<SessionInfo> current;

  Settings settings;
  IChipPhysic* chipPhysic = nullptr;
  /// The lowest row of a deep level that is in play.
  int deepIndex = 0;
  area activeArea;
  std::vector<Ref<ILevelGoal>> goals;
  std::vector<std::shared_ptr<IReactionProvider>> reactions;
  Ref<LevelRule> rule;
  /// Its `movesCount` is the number of moves left.
  std::shared_ptr<LevelDesign> design;
  /// The booster that the player has picked, until it has run.
  Ref<IBooster> mBooster;
  bool isPlaying = false;
  int score = 0;
  /// How many swaps succeeded.
  int swapEvent = 0;
  OrderedMap<ItemColor, int> colorTarget;
  ColorMask colorMask;
  bool boosterSelected = false;
  /// The stars announced so far.
  int starCount = 0;

  SessionInfo() = default;
  /// Bakes a copy of the design. Throws `FormatError` for one that cannot be played.
  explicit SessionInfo(const LevelDesign& source);

  /// Whether there is a current session and it is being played.
  static bool IsBeingPlayed() { return current && current->isPlaying; }

  // These three do nothing once the session is baked.
  void SetDesign(std::shared_ptr<LevelDesign> copy);
  void SetMask();
  void SetMask(ColorMask mask);

  /// Throws `FormatError`, saying why, for a design that the registry's originals cannot play.
  static void CheckPlayable(const LevelDesign& source);
  static ColorMask GetMask(const LevelDesign& source);
  bool IsBaked() const { return baked; }
  /// Makes the rule and the goals, and with `color_generation` decides every colour that the design leaves
  /// open.
  void Bake(bool color_generation);

  int level() const;
  int GetScore() const { return score; }
  const std::vector<Ref<ILevelGoal>>& GetGoals() const { return goals; }
  const std::vector<std::shared_ptr<IReactionProvider>>& GetReactions() const { return reactions; }
  void AddReaction(std::shared_ptr<IReactionProvider> provider) { reactions.push_back(std::move(provider)); }
  /// One of the colours in play.
  ItemColor RandomColor() const;

  int GetMovesCount() const;
  bool OutOfLimit() const { return GetMovesCount() < 1; }
  /// False, changing nothing, when no move is left.
  bool BurnMove();
  void SetMovesCount(int count);
  void AddMove();

  void AddScorePoint(int count = 1);
  void ReachTheThiedStar();
  int GetStarCount() const;
  StarType GetStar() const { return static_cast<StarType>(GetStarCount()); }

  bool IsFaildedTarget() const;
  /// Stays true once every goal was complete.
  bool IsCompleteTarget();

  /// The first goal of that class, or none.
  template <class Goal>
  Ref<Goal> GetGoal() const {
    for (const auto& goal : goals) {
      if (auto found = goal.template As<Goal>()) return found;
    }
    return {};
  }
  template <class Goal>
  bool IsLevelGoal() const {
    return static_cast<bool>(GetGoal<Goal>());
  }
  template <class Goal>
  bool IsCompleteTarget() const {
    const auto goal = GetGoal<Goal>();
    return goal && goal->IsComplete();
  }

  /// Moves a deep level's window to where its goal wants it. True when it moved.
  bool DeepIndexUpdate(bool force = false);

  std::vector<std::string> SessionEventKeys() const;
  /// Adds this play to the player's statistics, saves them and reports it.
  void Record(Outcome outcome) const;

  std::string ToXml() const;
  /// Throws `FormatError` for a text that does not describe a playable state of a known level.
  static std::shared_ptr<SessionInfo> FromXml(std::string_view text);
  void Save(bool force = false) const;
  /// The saved session of the level that is due, baked but not started. A save that cannot be resumed is
  /// dropped.
  static std::shared_ptr<SessionInfo> Load();
  static void RemoveSavedSession();

 private:
  void BakeGoals();
  void BakeDeepWindow();

  bool baked = false;
  bool _isCompleteTarget = false;
};

}  // namespace nestwell
