/*
 * Takes one use of a booster from the stock check to the charge. Run works on a copy held in
 * `currentLogic`, where Cancel can reach it while the logic waits for a pick. The charge follows
 * the logic, once it is known whether the use was cancelled. There is a single `currentLogic`, so
 * one Run has to end before the next begins.
 */
#include "match3/content/boosters/booster_assistant.h"

#include "base/analytics/events_helper.h"
#include "base/analytics/glint_analytics.h"
#include "economy/profile/current_user.h"
#include "gamecore/content.h"
#include "level/boosters/booster_ui.h"
#include "level/gui_script.h"
#include "match3/board/field_assistant.h"
#include "match3/content/boosters/booster.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/ui_assistant.h"
#include "match3/session/level_hooks.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// Empty for the boosters that report none.
std::string_view SinkName(ItemID item) {
  switch (item) {
    case ItemID::firework: return "fireball";
    case ItemID::glove: return "hammer";
    case ItemID::tornado: return "shuffle";
    default: return {};
  }
}

}  // namespace

Task BoosterAssistant::Run(Ref<IBooster> original) {
  // Checked before anything is copied or reported, so an empty stock costs nothing and leaves no
  // state behind.
  if (CurrentUser::main->Item(original->itemID) <= 0) {
    UIAssistant::main->ShowPage("Store");
    co_return;
  }
  GlintAnalytics::Event("Booster Started", GlintAnalytics::Keys{original->AnalyticsKey()});
  // The copy takes the taps and the cancel of this use. The original stays as it was and is what
  // Charge reads.
  currentLogic = Content::Emit(original, FieldAssistant::main->sceneFolder);

  co_await BoosterUI::main->Show();
  co_await currentLogic->Logic();
  gui_script::ins->EnableInput(true);
  // Cleared on a cancel too, or the next booster would start in the mode of this one.
  boosterMode.reset();

  // A booster that cannot be cancelled fails the cast and is charged.
  const auto cancellable = currentLogic.As<IMultipleUseBooster>();
  if (!cancellable || !cancellable->IsCanceled()) Charge(*original);
  co_await BoosterUI::main->Hide();
  currentLogic = nullptr;
}

void BoosterAssistant::Charge(const IBooster& booster) {
  GlintAnalytics::Event("Booster Used", GlintAnalytics::Keys{booster.AnalyticsKey()});
  Log::Info("Booster Used {}", booster.AnalyticsKey());
  LevelHooks::Tell(LevelHooks::boosterUsed);
  if (booster.itemID == ItemID::tornado) gui_script::ins->CancelBooster();
  if (const auto sink = SinkName(booster.itemID); !sink.empty()) EventsHelper::LogResourcesEventSink(sink, 1);

  // The count is lowered before the profile is written, so that the file holds the new stock.
  CurrentUser::main->AddItem(booster.itemID, -1);
  UserUtils::WriteProfileOnDevice(*CurrentUser::main);
  gui_script::ins->RefreshBoosters();  // the stored counts too, or a restart would bring the booster back
}

void BoosterAssistant::Cancel() {
  // Only sets a flag in the running copy, which ends its own wait. A single-use booster, or none,
  // is left alone.
  if (const auto cancellable = currentLogic.As<IMultipleUseBooster>()) cancellable->Cancel();
}

std::vector<std::string> BoosterAssistant::RequriedLocalizationKeys() const {
  std::vector<std::string> keys;
  for (const auto& booster : Content::GetPrefabList<IBooster>()) {
    if (!booster->Is<ILocalized>()) continue;
    const auto own = booster->RequriedLocalizationKeys();
    keys.insert(keys.end(), own.begin(), own.end());
  }
  return keys;
}

}  // namespace nestwell
