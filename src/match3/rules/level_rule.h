#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/live_content.h"
#include "gamecore/maths/grid.h"
#include "gamecore/ordered_map.h"
#include "match3/board/item_color.h"
#include "match3/kit/localized.h"
#include "match3/rules/playing_mode.h"
#include "match3/rules/reaction.h"

namespace nestwell {

class CollectionGoal;
class ContentSound;
class SlotRenderer;

/// Points and praise for a feat, played by name.
struct ScoreBonus {
  std::string name;
  int score = 1;
  std::string clip;
  /// A phrase key.
  std::string text;
  int id = 0;

  void Describe(Schema& schema);
};

/// Runs one level as a pipeline of playing modes. Each mode is a common step, the rule's own `SessionModes`
/// and another common step; any of them moves on with `co_yield` of the next mode, which takes one frame and
/// abandons the rest. A mode that names no successor ends the level.
class LevelRule : public ILiveContent, public ILocalized {
 public:
  /// The passes in which a new board gets its colours.
  enum class GenerationType { AllUnkonwn, EvenSlots, OddSlots, EvenFinal };
  using Colors = std::vector<ItemColor>;
  using NearColors = OrderedMap<Side, ItemColor>;

  /// One pending run of a reaction or a provider.
  struct Reactor {
    std::function<Task()> provider;

    static std::deque<Reactor> GenerateRectionList(const LevelRule& rule, ReactionType type);
  };

  /// The price that the offer of extra moves shows.
  int movesOfferPrice = 10;
  /// 0 switches the offer off.
  int movesOfferCount = 5;
  /// Goes up whenever the board changes; a change while waiting makes the board settle again.
  int matchDate = 0;
  bool targetIsReached = false;
  std::vector<ScoreBonus> scoreBonus;
  Ref<ContentSound> sound;
  Ref<SlotRenderer> slotRenderer;
  std::string soundTrack = "None";

  void Initialize() override;
  void Describe(Schema& schema) override;

  /// Builds the board of the current session and plays it to the end.
  void Run();

  /// While a booster runs, the mode that it reports, if any.
  PlayingMode GetMode() const;
  /// Only from `Wait`.
  void SetMode(PlayingMode mode);
  /// Whether the board has settled and a move would be taken now.
  virtual bool IsAwaitingMove() const;
  /// Wins or loses the level, if it is waiting for a move.
  void Complete();
  void Fail();
  /// Skips what is left of the cascade.
  void ForceWin() { forceWin = true; }

  /// After a dynamite ran out: takes the moves away and offers more.
  void FailMild();
  void ShowDynamiteOut() { Offer(); }
  /// The rewarded ad has answered.
  void waitForResult() { resultOut = true; }

  /// Rearranges the chips so that there is a move but no match. False when it found no such arrangement.
  bool Shuffle(bool immediate);

  std::vector<std::string> RequriedLocalizationKeys() const override;
  /// One frame of the pointer; `point` is in the world.
  virtual void Control(bool is_began, bool is_press, bool is_over_ui, Vec2 point) = 0;
  virtual bool IsThereAnyMoves() const = 0;
  virtual bool IsThereAnySolutions() const = 0;
  /// Narrows the candidates for a cell, given its neighbours' colours. None leaves the cell as it is.
  virtual std::optional<Colors> ColorGeneration(const Colors& colors, const NearColors& nears,
                                                GenerationType type) const = 0;
  virtual void Serialize(pugi::xml_node element) const;
  virtual void Deserialize(pugi::xml_node element);

 protected:
  virtual Task SessionModes(PlayingMode mode);

  static Wait PanelsAtRest();
  /// The candidates that match no straight neighbour.
  static Colors UnlikeNeighbours(const Colors& colors, const NearColors& nears);

 private:
  void OnUpdate() override;
  void OnFocus(bool focused) override;

  Task SessionRoutine();
  Task Introduce();
  Task ChooseBoosters();
  Task RunModes();
  Task Pipeline(PlayingMode mode);
  Task StepBefore(PlayingMode mode);
  Task StepAfter(PlayingMode mode);

  Task PrepareToWait();
  Task AwaitMove();
  Task AwaitDestruction();
  Task AwaitRest();
  Task React();
  Task EnsureMove();
  Task CheckTargets();
  void BeginTurn();
  Task AnnounceTargets();
  Task CheckResources();
  Task RunBooster();

  Task Win();
  Task Lose();

  /// Starts the offer of extra moves, unless it is open.
  TaskHandle Offer();
  Task NoMoreMoves();
  Task GrantMoves(int count);

  PlayingMode mode_ = PlayingMode::NA;
  bool awaiting_move_ = false;
  /// `matchDate` when this Matching mode began, and when gravity last finished.
  int startMatchingDate = 0;
  int matchDateMemory = -1;
  bool forceWin = false;

  std::vector<std::unique_ptr<Reaction>> reactions;
  std::deque<Reactor> reactors;
  /// Move reactions have been scheduled down to this count of moves left.
  int eachMoveReaction = -1;

  Ref<CollectionGoal> iceGoal;
  /// It has been looked for.
  bool foundIceGoal = false;
  int prevMovesCount = 100;
  /// The moves that a mild fail took away.
  int originalMovesCount = 0;
  TaskHandle offer_;
  bool resultOut = false;
};

}  // namespace nestwell
