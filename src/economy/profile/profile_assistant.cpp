/*
 * Connects the player's profile to the level scene and offers shortcuts for changing it by hand.
 * OnCreate publishes the starting inventory, loads the stored profile as CurrentUser::main and
 * subscribes to page changes, each of which then saves locally and sometimes online. The debug
 * actions are static and work on whatever profile is main at that moment, so they need one to be
 * set.
 */
#include "economy/profile/profile_assistant.h"

#include <algorithm>

#include "base/debug/debug_panel.h"
#include "base/time/true_time.h"
#include "economy/profile/current_user.h"
#include "engine/core/schema.h"
#include "gamecore/timing.h"
#include "level/map/level_map_displayer.h"
#include "level/online/online.h"
#include "match3/kit/item_counter.h"
#include "match3/session/level_assistant.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr float kOnlineSaveGapSeconds = 3;
constexpr int kSomeCoins = 100;
constexpr int kSomeStuff = 10;
constexpr int kHoursInDay = 24;

bool MaySaveOnline() {
  // Being static, the gate is shared by all scenes, and reopening the level scene does not restart
  // the gap.
  static DelayedAccess saveAccess(kOnlineSaveGapSeconds, false);
  return saveAccess.GetAccess();
}

}  // namespace

void InitialItem::Describe(Schema& schema) {
  schema.Field("type", type);
  schema.Field("initialCount", initialCount);
}

int ProfileAssistant::InitialCount(ItemID id) {
  // If an item is listed twice, the first entry counts.
  const auto found = std::ranges::find(initial_items_, id, &InitialItem::type);
  return found == initial_items_.end() ? 0 : found->initialCount;
}

void ProfileAssistant::OnCreate() {
  // Copied before the profile is read, so that InitialCount already answers with this scene's list
  // while a profile is being created.
  initial_items_ = firstStartInventory;
  CurrentUser::SetMain(UserUtils::ReadProfileFromDevice());
  UIAssistant::onShowPage.Connect(this, &ProfileAssistant::TryToSaveProfile);
  DebugPanel::AddDelegate("Clear Data", ClearData, this);
  DebugPanel::AddDelegate("Unlock all levels", UnlockAllLevels, this);
  DebugPanel::AddDelegate("Add Lifes", RefuelLives, this);
  DebugPanel::AddDelegate("Add Coins", [] { CurrentUser::main->AddItem(ItemID::coin, kSomeCoins); }, this);
  DebugPanel::AddDelegate("Add Some Stuff", AddSomeStuff, this);
  DebugPanel::AddDelegate("Kit lives for an hour", SetUnlimitedLivesHour, this);
  DebugPanel::AddDelegate("Kit lives for a day", SetUnlimitedLivesDay, this);
}

void ProfileAssistant::TryToSaveProfile(const UIAssistant::Page& page) {
  if (isConnecting) return;
  CurrentUser::main->Save();
  // The gate is asked last, so a page without the tag, or one shown before the time is known, does
  // not reach it.
  if (page.HasTag("SAVE") && TrueTime::IsKnown() && MaySaveOnline()) Online::Save();
}

std::vector<std::string> ProfileAssistant::RequriedLocalizationKeys() {
  return {"notifications/lives-title",         "notifications/lives-message",
          "notifications/i-miss-you-title",    "notifications/i-miss-you-message1",
          "notifications/i-miss-you-message2", "notifications/i-miss-you-message3"};
}

void ProfileAssistant::ClearData() {
  SessionInfo::RemoveSavedSession();
  UserUtils::RemoveProfileFromDevice();
  // Storage is emptied first and the main profile replaced after it; the displays are refreshed
  // last, when the new profile is in place. The life task of the old profile notices the change in
  // its next Refill and unschedules itself.
  CurrentUser::SetMain(std::make_shared<CurrentUser>());
  LevelMapDisplayer::RefreshAll();
  ItemCounter::RefreshAll();
}

void ProfileAssistant::UnlockAllLevels() {
  for (int level = 1; level <= std::ssize(LevelAssistant::main->designs); ++level) {
    CurrentUser::main->UpdateLevelStatistic(level, [](auto& record) {
      // A best score of 1 is the least that makes complete() true. Levels already complete keep
      // their real score.
      if (!record.complete()) record.bestScore = 1;
    });
  }
  CurrentUser::main->Save();
  LevelMapDisplayer::RefreshAll();
}

void ProfileAssistant::AddSomeStuff() {
  // This covers every ItemID, so the life slots grow along with the lives.
  for (const ItemID id : EnumValues<ItemID>()) CurrentUser::main->AddItem(id, kSomeStuff);
  ItemCounter::RefreshAll();
}

// Has no effect while the true time is unknown, as SetUnlimitedLives then returns early.
void ProfileAssistant::SetUnlimitedLivesHour() { CurrentUser::main->lifeSystem.SetUnlimitedLives(1); }

void ProfileAssistant::SetUnlimitedLivesDay() {
  CurrentUser::main->lifeSystem.SetUnlimitedLives(kHoursInDay);
}

void ProfileAssistant::RefuelLives() { CurrentUser::main->lifeSystem.Refuel(); }

void ProfileAssistant::Describe(Schema& schema) {
  schema.Field("firstStartInventory", firstStartInventory);
  schema.Action("AddSomeStuff", &AddSomeStuff);
  schema.Action("ClearData", &ClearData);
  schema.Action("UnlockAllLevels", &UnlockAllLevels);
}

}  // namespace nestwell
