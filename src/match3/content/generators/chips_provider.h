#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "gamecore/maths/ranges.h"
#include "match3/rules/reaction.h"

namespace nestwell {

class IChip;

/// Every few moves, turns two plain chips into chips from its list.
class ChipsProvider final : public IReactionProvider {
 public:
  /// Until the next delivery.
  int moves = 0;
  IntRange movesPeriod;
  IntRange chipsCount;
  std::vector<Ref<IChip>> prefabs;

  ChipsProvider() = default;
  ChipsProvider(IntRange period, IntRange count, std::vector<Ref<IChip>> originals);

  /// One after another. A count below 0 is drawn from `chipsCount`.
  Task AddChips(int count = -1);

  std::function<Task()> GetReactorLogic() override;
  void Serialize(pugi::xml_node element) const override;
  void Deserizalie(pugi::xml_node element) override;

 private:
  Task CountMove();
};

}  // namespace nestwell
