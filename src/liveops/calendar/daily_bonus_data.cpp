/*
 * Lists the fields under which calendar gifts and milestones are described, a milestone holding a
 * list of gifts.
 */
#include "liveops/calendar/daily_bonus_data.h"

#include "engine/core/schema.h"

namespace nestwell {

void DailyBonusData::Describe(Schema& schema) {
  schema.Field("rewardType", rewardType);
  schema.Field("elementImage", elementImage);
  schema.Field("amount", amount);
}

void SpecialRewards::Describe(Schema& schema) {
  schema.Field("atDay", atDay);
  schema.Field("dayRewards", dayRewards);
}

}  // namespace nestwell
