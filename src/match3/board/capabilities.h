#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "gamecore/maths/grid.h"
#include "match3/board/item_color.h"

// What a piece of board content can be besides a chip, a block or a modifier. The rules ask for these with
// `ILiveContent::As` and `Is`; nothing is ever owned through one.
namespace nestwell {

class IChip;
class ILevelGoal;
class LevelDesign;
class LevelRule;
class Slot;
class SlotContent;
class SlotSettings;

class Capability {
 protected:
  virtual ~Capability() = default;
};

class IColored : public Capability {
 public:
  /// The colour that it matches as.
  virtual ItemColor color() const { return painted_; }
  /// The colour that it was last given, which is what it shows and saves.
  ItemColor PaintedColor() const { return painted_; }
  /// Leaves the pictures alone; `ISlotContent::Repaint` does both.
  void SetColor(ItemColor color) { painted_ = color; }

 private:
  ItemColor painted_ = ItemColor::Unknown;
};

/// Loses one layer to each hit, and is destroyed with the last.
class ILayered : public Capability {
 public:
  int layer = 1;

  /// The most that it can have.
  virtual int GetLayerCount() const = 0;
  virtual void OnChangeLayer(int new_layer) = 0;
  virtual int destroyLayerReward() const = 0;
};

class IDestroyable : public Capability {
 public:
  /// What it does as it goes. Nothing falls until this ends.
  virtual Task Destroying() = 0;
  virtual int destroyReward() const = 0;
};

class INeedToBeSetup : public Capability {
 public:
  /// When it is built from a level or a save.
  virtual void OnSetupByContentInfo(Slot& slot, const SlotContent& info) = 0;
  /// When it is spawned during play.
  virtual void OnSetup(Slot& /*slot*/) {}
};

/// Plain content, which spawning may replace.
class IDefaultSlotContent : public Capability {
 public:
  virtual bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& slot) const = 0;
};

/// Covers several cells.
class IBigObject : public Capability {
 public:
  virtual const std::vector<Ref<Slot>>& GetSlots() const = 0;
  /// Throws when the shape leaves the board or misses its anchor.
  virtual void BigSetup(Slot& anchor) = 0;
  /// Offsets from the anchor.
  virtual std::vector<int2> Shape() const = 0;
  virtual Color GetEditorColor() const = 0;
};

class IBomb : public Capability {
 public:
  /// Sets it off by hitting its cell.
  virtual void Explode() = 0;
};

/// Moved by a shuffle.
class IShuffled : public Capability {};

/// Decides what happens when it is swapped with the partner of a mix.
class IMixable : public Capability {
 public:
  virtual int GetMixingLogicPriority() const = 0;
  virtual Task Mixing(Ref<IChip> secondChip) = 0;
};

/// A chip that generators may drop: by a chance that each generator sets, or under a condition of its own.
class IGenerated : public Capability {};
class IGeneratedWithProbability : public IGenerated {};
class IGeneratedWithCondition : public IGenerated {
 public:
  /// Asked of the original.
  virtual bool GenerationCondition() const = 0;
};

/// Makes sense only in levels with a certain goal, or a certain rule.
class IGoalExclusive : public Capability {
 public:
  virtual bool IsCompatibleWithGoal(const ILevelGoal& goal) const = 0;
};
class ILevelRuleExclusive : public Capability {
 public:
  virtual bool IsCompatibleWith(const LevelRule& rule) const = 0;
};

/// Marks the one to take, among its kind, when none is named.
class IDefault : public Capability {};

}  // namespace nestwell
