#include "level/boosters/booster_panel.h"

#include <algorithm>

#include "content/boosters/booster.h"
#include "engine/core/schema.h"
#include "gamecore/content.h"
#include "level/boosters/booster_button.h"

namespace nestwell {

bool BoosterPanel::Validate(const IBooster& booster) { return booster.SuitsLevel(); }

void BoosterPanel::OnEnable() {
  GetNode().DestroyChildren();
  auto boosters = Content::GetPrefabList<IBooster>([this](const IBooster& booster) {
    return booster.Is<ISingleUseBooster>() == (type == Type::SingleUse) && Validate(booster);
  });
  std::stable_sort(boosters.begin(), boosters.end(),
                   [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
  for (const Ref<IBooster>& booster : boosters) Instantiate(button, GetNode())->SetBooster(booster);
}

void BoosterPanel::Describe(Schema& schema) {
  schema.Field("button", button);
  schema.Field("type", type);
}

}  // namespace nestwell
