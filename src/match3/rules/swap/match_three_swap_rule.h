#pragma once

#include <optional>
#include <vector>

#include "match3/presentation/cues.h"
#include "match3/rules/bomb_mix.h"
#include "match3/rules/level_rule.h"
#include "match3/rules/swap/match_finder.h"

namespace nestwell {

/// The swap game: neighbours trade places to make lines of three or squares, large matches leave a bomb, and
/// two special chips mix. A swap that does none of these goes back and costs nothing.
class MatchThreeSwapRule final : public LevelRule, public ISounded {
 public:
  using Solution = nestwell::Solution;

  /// A swap that would match or mix. `to` is right of `from`, or above it.
  struct Move {
    int2 from;
    int2 to;
    /// The better of its matches, or the two chips of a mix.
    Solution solution;
    int potencial = 0;
  };

  /// One row of the table of bombs.
  struct Combination {
    enum class Type { Horizontal, Vertical, Cross, Square, Lined, Any };

    Ref<IChip> bomb;
    Type type = Type::Horizontal;
    int minCount = 4;

    bool square() const { return type == Type::Square; }
    bool horizontal() const { return type == Type::Horizontal || type == Type::Cross; }
    bool vertical() const { return type == Type::Vertical || type == Type::Cross; }
    bool Fits(const Solution& solution) const;
    void Describe(Schema& schema);
  };

  static constexpr int kMixPotential = 1000;

  /// The cells of the last swap, where bombs prefer to appear.
  static inline std::vector<Ref<Slot>> lastSwaped;

  /// In both tables, the first row that fits wins.
  std::vector<Combination> combinations;
  std::vector<BombMix> bombMixes;
  /// A chip may be swapped into an empty cell.
  bool oneChipsSwaps = false;
  bool squares = true;
  bool swapOnlyInWaitMode = false;
  float swap_duration = 0.2f;
  /// 0 switches hints off.
  float hint_delay = 10;

  // Looking at the board

  std::optional<Solution> MatchAnaliz(const Slot& slot) const { return MatchFinder(squares).Around(slot); }
  std::vector<Solution> FindSolutions() const;
  /// Sideways swaps first, each kind in the board's order.
  std::vector<Move> FindMoves() const;
  bool IsThereAnySolutions() const override { return !FindSolutions().empty(); }
  bool IsThereAnyMoves() const override;
  /// The original of the bomb that the match would leave, or none.
  Ref<IChip> BombFor(const Solution& solution) const;
  /// Null unless both cells hold chips that mix.
  const BombMix* MixOf(const Slot& a, const Slot& b) const;
  std::optional<Colors> ColorGeneration(const Colors& colors, const NearColors& nears,
                                        GenerationType type) const override;

  // Changing it

  void Control(bool is_began, bool is_press, bool is_over_ui, Vec2 point) override;
  void SetPressedSlotNull() { pressedSlot = nullptr; }
  void SwapByPlayer(Ref<Slot> slot, Side side);
  /// Ends at once, changing nothing, when the swap is not allowed now.
  Task SwapByPlayerRoutine(Ref<Slot> a, Ref<Slot> b);
  /// Exchanges the chips of the two cells without moving their pictures.
  void AnalizSwap(const Move& move) const;
  /// Clears the matches that do not overlap a better one, and leaves their bombs.
  Task MatchSolutions(std::vector<Solution> solutions);
  /// Starts the wait for a hint over.
  void ShowHintCor();

  bool IsAwaitingMove() const override { return !swaping && LevelRule::IsAwaitingMove(); }
  std::vector<std::string> GetSoundNames() const override { return {"SwapBegin", "SwapFailed"}; }
  void Describe(Schema& schema) override;

 private:
  Task SessionModes(PlayingMode mode) override;

  bool HoldSwappablePieces(const Slot& a, const Slot& b) const;
  std::optional<Move> TryMove(const Slot& from, Side side) const;
  void ChooseBomb(Solution& solution) const;

  bool MaySwap(const Ref<Slot>& a, const Ref<Slot>& b) const;
  /// The swap could be made but for the cells that a tutorial lets the player touch.
  bool IsHeldBack(const Ref<Slot>& a, const Ref<Slot>& b) const;
  Task Refuse(Ref<Slot> a, Ref<Slot> b);
  Task Mix(Ref<Slot> a, Ref<Slot> b, BombMix row);
  Task Exchange(Ref<Slot> a, Ref<Slot> b, float arc_height);
  Task ChipFallen();
  Task ShowHint();

  /// Matches and mixes since the last wait, and whether a mix has yet to be praised.
  int matchTrick = 0;
  bool mixTrick = false;
  Vec2 startPoint{};
  Ref<Slot> pressedSlot;
  bool swaping = false;
  TaskHandle hint_;
};

}  // namespace nestwell
