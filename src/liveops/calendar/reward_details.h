#pragma once

#include <span>

#include "engine/core/component.h"
#include "liveops/calendar/daily_bonus_data.h"

namespace nestwell {

class Text;

/// The bubble that lists a milestone's rewards. It fills itself from the first list that it is given.
class RewardDetails : public Component {
 public:
  Ref<Node> giftTemplate;
  Ref<Node> giftRow;
  Ref<Text> claimInDaysText;
  bool isShowing = false;

  void ShowRewardDetails(std::span<const DailyBonusData> data, bool show);

  void Describe(Schema& schema) override;

 private:
  void CreateRewards(std::span<const DailyBonusData> data);

  bool createdRewards = false;
};

}  // namespace nestwell
