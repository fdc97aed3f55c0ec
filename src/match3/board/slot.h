#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gamecore/live_content.h"
#include "gamecore/maths/grid.h"
#include "gamecore/ordered_map.h"
#include "match3/board/chip.h"

namespace nestwell {

class SetSpriteColor;

/// One cell of the board, with at most one block, at most one chip and any number of modifiers on it.
class Slot final : public ILiveContent, public IAnimated {
 public:
  using Board = OrderedMap<int2, Ref<Slot>>;
  using Links = OrderedMap<Side, Ref<Slot>>;
  using ModifierTest = std::function<bool(ISlotModifier&)>;

  /// In the design's order. The active cells are those in play: all, or a deep level's window.
  static inline Board all;
  static inline Board allActive;
  /// When set, the only cells that the player may touch.
  static inline std::optional<std::vector<int2>> interactive = std::vector<int2>();

  Ref<SetSpriteColor> highlight;
  int2 position;
  Links nearSlot;
  Ref<ContentAnimator> animator;
  Ref<IBlock> block;
  std::vector<Ref<ISlotModifier>> modifiers;
  bool isPressed = false;
  /// For each direction that a chip may fall in, the cell it would reach, or none.
  Links falling{{Side::Bottom, nullptr}};
  /// Its chip may fall out.
  bool gravity = true;
  bool isActiveSlot = false;

  static Ref<Slot> HasSlot(int2 at) { return all.Get(at); }
  static Ref<Slot> HasSlot(int x, int y) { return HasSlot({x, y}); }
  /// The cell under a point of the world, or none.
  static Ref<Slot> At(Vec2 point);
  /// The active cells that pass the test, in order.
  static std::vector<Ref<Slot>> ActiveWhere(const std::function<bool(Slot&)>& test);
  static bool IsInteractive(const Slot& slot);

  /// Links the cells once they all exist.
  static void InitializeAll();
  static void CalculateActiveSlots();
  /// Links lead over holes, but not through walls.
  void CulculateFallingSlot();

  int x() const { return position.x; }
  int y() const { return position.y; }
  /// In the world.
  Vec2 Centre() const { return GetNode().Position(); }
  /// The neighbour, or none.
  Ref<Slot> operator[](Side side) const { return nearSlot.Get(side); }

  const Ref<IChip>& chip() const { return _chip; }
  /// Takes the chip from its old cell and leaves it drawn where it was. The chip that was here loses its
  /// cell.
  void SetChip(Ref<IChip> next);
  void AttachContent(ISlotContent& content);
  void DetachContent(ISlotContent& content);

  /// The block, else the chip, else none.
  Ref<ISlotContent> GetCurrentContent() const { return block ? Ref<ISlotContent>(block) : _chip; }
  /// Null for an empty cell.
  const std::type_info* GetCurrentType() const;
  /// The block, the chip, then the modifiers.
  std::vector<Ref<ISlotContent>> Content() const;
  /// That of the current content; `Unknown` when that has none.
  ItemColor color() const;

  bool CheckModifier(const ModifierTest& test) const { return static_cast<bool>(GetModifier(test)); }
  Ref<ISlotModifier> GetModifier(const ModifierTest& test) const;
  /// The first modifier of that class, or null.
  template <class T>
  T* GetModifier() const {
    for (const auto& modifier : modifiers) {
      if (T* found = modifier ? modifier->template As<T>() : nullptr) return found;
    }
    return nullptr;
  }

  /// Hits the block, or else the modifiers and the chip, and gives the score.
  int Hit(const HitContext& context = {});
  /// The same, showing the score over the cell.
  void HitAndScore(const HitContext& context = {});
  /// Passes the chip on to the next cell if it can fall now.
  bool GravityReaction();

  void Highlight();
  void Unlight();
  void Repaint(ItemColor paint);
  void OnPress();
  void OnUnpress();

  /// Writes all but big objects.
  void Serialize(pugi::xml_node element) const;

  void Initialize() override;
  std::vector<std::string> GetAnimationNames() const override { return {"Highlight", "Unlight"}; }
  void Describe(Schema& schema) override;

 private:
  Ref<IChip> _chip;
};

}  // namespace nestwell
