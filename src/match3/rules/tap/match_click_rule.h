#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "match3/rules/bomb_mix.h"
#include "match3/rules/group_rule.h"

namespace nestwell {

class ISlotContent;

/// The tap game: a tap collects a group of two or more, a large group leaves a bomb, and a tapped bomb goes
/// off, or mixes with a neighbour. While it waits, the groups that would leave a bomb show which.
class MatchClickRule final : public GroupRule {
 public:
  /// Cells in the order that the search reached them.
  using Group = std::vector<Ref<Slot>>;
  using Contents = std::vector<Ref<ISlotContent>>;

  /// One row of the table of bombs.
  struct Combination {
    Ref<IChip> bomb;
    int minCount = 4;
    /// The least distance between the group's outermost rows, and between its outermost columns.
    int minVCount = 1;
    int minHCount = 1;
    /// Shown on the pieces of a group that fits.
    Sprite helper;
    /// Where the two distances differ: whether the group must be at least as tall as wide, or wider.
    bool vert = false;

    bool IsSuitable(const Contents& contents) const;
    void Describe(Schema& schema);
  };

  /// In both tables, the first row that fits wins.
  std::vector<Combination> combinations;
  std::vector<BombMix> bombMixes;

  void Control(bool is_began, bool is_press, bool is_over_ui, Vec2 point) override;
  /// The tap on one cell. Ends at once, at no cost, when there is nothing to collect.
  Task Match(Ref<Slot> slot);

  /// Adds the group that `first` belongs to. Each cell is compared with the one it was reached from.
  static Group Matcher(Group all, Ref<Slot> first);
  /// Every group of two or more.
  static std::vector<Group> FindMoves();
  bool IsThereAnyMoves() const override;
  bool IsAwaitingMove() const override { return !matching && GroupRule::IsAwaitingMove(); }
  /// The row that the group's pieces fit, or null.
  const Combination* CombinationFor(const Group& group) const;

  void ShowHelpers() const;
  static void HideHelpers();
  static void ShowHelper(ISlotContent& content, const Sprite& texture);

  void Describe(Schema& schema) override;

 private:
  Task SessionModes(PlayingMode mode) override;
  Task Collect(Group group);
  Task Detonate(Ref<Slot> slot);

  bool mixTrick = false;
  /// A tap is still taking effect.
  bool matching = false;
};

}  // namespace nestwell
