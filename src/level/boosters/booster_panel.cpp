/*
 * Fills the booster bar with one button per fitting booster and adds two debug entries. Fill does
 * the work, both when the bar is enabled and after SwitchType changes the kind.
 */
#include "level/boosters/booster_panel.h"

#include <algorithm>

#include "base/debug/debug_panel.h"
#include "engine/core/schema.h"
#include "gamecore/content.h"
#include "level/boosters/booster_button.h"
#include "match3/content/boosters/booster.h"

namespace nestwell {

bool BoosterPanel::Validate(const IBooster& booster) { return booster.SuitsLevel(); }

void BoosterPanel::OnStart() {
  DebugPanel::AddDelegate("Other boosters", [this] { SwitchType(); }, this);
  DebugPanel::AddDelegate("A booster's own offer", [this] { ShowFirstOffer(); }, this);
}

void BoosterPanel::SwitchType() {
  type = type == Type::SingleUse ? Type::MultipleUse : Type::SingleUse;
  Fill();
}

void BoosterPanel::ShowFirstOffer() {
  const Ref<BoosterButton> first = GetNode().GetInChildren<BoosterButton>();
  if (!first) return;
  // Price and texts are brought up to date before the panel appears, since no tap has done so.
  first->UpdateButtonStats();
  first->buyPanel->SetActive(true);
}

void BoosterPanel::Fill() {
  // Old buttons go first, or each refill would add a second set.
  GetNode().DestroyChildren();
  auto boosters = Content::GetPrefabList<IBooster>([this](const IBooster& booster) {
    // With MultipleUse chosen the right side is false, so exactly the boosters that are not
    // single-use pass.
    return booster.Is<ISingleUseBooster>() == (type == Type::SingleUse) && Validate(booster);
  });
  // Being stable, the sort leaves boosters of equal name in the order of the prefab list.
  std::stable_sort(boosters.begin(), boosters.end(),
                   [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
  for (const Ref<IBooster>& booster : boosters) Instantiate(button, GetNode())->SetBooster(booster);
}

void BoosterPanel::Describe(Schema& schema) {
  schema.Field("button", button);
  schema.Field("type", type);
}

}  // namespace nestwell
