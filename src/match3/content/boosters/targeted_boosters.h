#pragma once

#include "match3/board/item_color.h"
#include "match3/content/boosters/booster.h"
#include "match3/kit/localized.h"

namespace nestwell {

class RocketEffect;
class StrikeEffect;

/// Hits the one cell that is picked.
class GloveBooster final : public IMultipleUseBooster {
 public:
  Task Logic() override;
  void OnClick(Ref<Slot> tapped) override;
};

/// Sends up a rocket that bursts and strikes every cell of the picked colour.
class FireworkBooster final : public IMultipleUseBooster {
 public:
  Ref<RocketEffect> rocketEffect;
  Ref<StrikeEffect> strikeEffect;

  Task Logic() override;
  void Describe(Schema& schema) override;

 private:
  void Strike(Vec2 from, const std::vector<Ref<Slot>>& cells, ItemColor color) const;

  bool burst_ = false;
};

/// Shuffles the board. Which cell is picked makes no difference.
class TornadoBooster final : public IMultipleUseBooster, public ILocalized {
 public:
  std::string MixingLocalizedKey() const { return PhraseKey("booster/item/{0}/mixing"); }

  Task Logic() override;
  std::vector<std::string> RequriedLocalizationKeys() const override;

 private:
  Task Whirl();
};

}  // namespace nestwell
