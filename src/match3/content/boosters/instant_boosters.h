#pragma once

#include "match3/board/capabilities.h"
#include "match3/board/item_color.h"
#include "match3/content/boosters/booster.h"

namespace nestwell {

class NodeEffect;
class RocketEffect;

/// Flies moves to the counter, one by one.
class ExtraMovesBooster final : public ISingleUseBooster {
 public:
  int movesCount = 5;
  Ref<NodeEffect> effect;

  Task Logic() override;
  void Describe(Schema& schema) override;

 private:
  void SendMove();
  void AddMove();

  int pending_ = 0;
};

/// A booster for the tap and chain rules only.
class GatheringBooster : public ISingleUseBooster, public ILevelRuleExclusive {
 public:
  bool IsCompatibleWith(const LevelRule& rule) const override;
};

/// Gives a winding patch of chips one colour.
class PaintBooster final : public GatheringBooster {
 public:
  int chipsCount = 12;
  Ref<RocketEffect> rocektEffect;

  Task Logic() override;
  void Describe(Schema& schema) override;

 private:
  std::vector<Ref<Slot>> ChoosePatch() const;
  void SendPaint(const Ref<Slot>& cell, ItemColor color);
  void Paint(Slot& cell, ItemColor color);

  int pending_ = 0;
};

/// Scatters pearls, and has more come every few moves for the rest of the level.
class PearlBooster final : public GatheringBooster {
 public:
  Task Logic() override;
};

/// Turns into one of its boosters that suits the level, drawn at random.
class SurpriseBooster final : public ISingleUseBooster {
 public:
  std::vector<Ref<ISingleUseBooster>> boostersInside;
  /// None when none of them suits.
  Ref<IBooster> logic;

  Task Logic() override { return logic ? logic->Logic() : Task(); }
  std::string FirstMessage() const override {
    return logic ? logic->FirstMessage() : IBooster::FirstMessage();
  }
  void Initialize() override;
  void OnKill() override;
  void Describe(Schema& schema) override;
};

}  // namespace nestwell
