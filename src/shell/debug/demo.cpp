/*
 * Hides the deals button at the start, then copies the status of `SpecialDeals` into a label on
 * each update.
 */
#include "shell/debug/demo.h"

#include "economy/deals/special_deals.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace nestwell {

void Demo::OnStart() { dealsButton->SetActive(false); }

void Demo::OnUpdate() { timerText->SetText(SpecialDeals::instance->status); }

// Additive loading keeps the current scene open underneath the deals.
void Demo::ShowDeals() { Scenes::Load("SpecialDeal", LoadMode::Additive); }

void Demo::Describe(Schema& schema) {
  schema.Field("dealsButton", dealsButton);
  schema.Field("timerText", timerText);
  schema.Action("ShowDeals", this, &Demo::ShowDeals);
}

}  // namespace nestwell
