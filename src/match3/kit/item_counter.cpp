/*
 * Shows the current profile's stock of `itemID`, or 0 without a profile, redrawing when enabled
 * and whenever the shared `refresh` signal is emitted.
 */
#include "match3/kit/item_counter.h"

#include "economy/profile/current_user.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"

namespace nestwell {

void ItemCounter::OnCreate() { refresh.Connect(this, &ItemCounter::Refresh); }

void ItemCounter::OnEnable() { Refresh(); }

void ItemCounter::Refresh() {
  const Ref<Text> label = Get<Text>();
  if (label) label->SetCount(CurrentUser::main ? CurrentUser::main->Item(itemID) : 0);
}

void ItemCounter::Describe(Schema& schema) { schema.Field("itemID", itemID); }

}  // namespace nestwell
