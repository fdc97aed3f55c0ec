/*
 * Registers named debug actions for the level screen and polls keys that change coins, moves and
 * chips. Both routes act on the shared CurrentUser, SessionInfo::current and GameConstants, then
 * refresh the item counters after changing coins or moves. Skipping a level runs as a task: it
 * saves, reports and announces the end, drops the listeners and the saved session, and shows the
 * win page one frame later.
 */
#include "base/analytics/glint_analytics.h"
#include "base/debug/debug_panel.h"
#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "economy/profile/profile_assistant.h"
#include "engine/input/input.h"
#include "gamecore/utils.h"
#include "level/gui_script.h"
#include "level/start_level_button.h"
#include "match3/board/chip.h"
#include "match3/board/field_assistant.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/item_counter.h"
#include "match3/session/level_assistant.h"
#include "match3/session/project.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

constexpr int kGemsPerMove = 100;
constexpr int kCheatCoins = 10;
constexpr std::pair<ItemID, int> kCheatItems[] = {
    {ItemID::coin, kCheatCoins}, {ItemID::pearl, 10}, {ItemID::life, 10}, {ItemID::tornado, 5}};

/// Drops one of the chips that pass the test onto the board.
void AddRandomChip(bool (*test)(const Ref<IChip>&)) {
  const Ref<IChip> original = Utils::GetRandom(Utils::Where(SessionAssistant::main->chipPrefabs, test));
  // Nothing is added when the draw yields no prefab.
  if (original) FieldAssistant::main->Add(original);
}

}  // namespace

void gui_script::AddDebugActions() {
  DebugPanel::AddDelegate("Add a move", [this] { AddMoves(1); }, this);
  DebugPanel::AddDelegate("Take a move", [this] { AddMoves(-1); }, this);
  DebugPanel::AddDelegate("Start with a rocket", [this] { Bomb("Jam"); }, this);
  DebugPanel::AddDelegate("Cheat", [this] { Cheat(); }, this);
  DebugPanel::AddDelegate("Skip the level", [this] { Skip(); }, this);
  DebugPanel::AddDelegate("Ask about reminders", [this] { ShowNotificationPermission(); }, this);
}

void gui_script::ReadDebugKeys() {
  if (Input::WasKeyPressed("1")) {
    CurrentUser::main->AddItem(ItemID::coin, kCheatCoins);
    ItemCounter::RefreshAll();
  }
  // Ignored once the level has started, so a running game is not replaced by another.
  if (Input::WasKeyPressed("2") && !gameStarted) {
    LevelAssistant::main->SelectDesign(GameConstants::Level);
    StartLevelButton::ins->OnClick();
  }
  // The keys below act on a running session; the two above also work without one.
  if (!SessionInfo::IsBeingPlayed()) return;
  if (Input::WasKeyPressed("3")) {
    SessionInfo::current->BurnMove();
    ItemCounter::RefreshAll();
  }
  if (Input::WasKeyPressed("B")) {
    AddRandomChip([](const Ref<IChip>& chip) { return chip->Is<IBomb>(); });
    AddRandomChip([](const Ref<IChip>& chip) { return Strings::Contains(chip->shortName, "CK"); });
  }
}

void gui_script::AddMoves(int value) {
  if (!SessionInfo::IsBeingPlayed()) return;
  if (value == 1) {
    SessionInfo::current->AddMove();
  } else {
    SessionInfo::current->BurnMove();
  }
  // The gem total changes along with the moves and stops at zero: taking a move with 40 gems gives
  // 40 - 100 = -60, which is stored as 0.
  GameConstants::Gems = std::max(GameConstants::Gems + value * kGemsPerMove, 0);
  UpdateGems();
}

void gui_script::Cheat() {
  for (const auto& [item, count] : kCheatItems) CurrentUser::main->AddItem(item, count);
  ProfileAssistant::UnlockAllLevels();
  ItemCounter::RefreshAll();
}

void gui_script::Skip() {
  // SkipRoutine() reads SessionInfo::current without testing it, so the test is made here.
  if (SessionInfo::current) StartTask(SkipRoutine());
}

Task gui_script::SkipRoutine() {
  CurrentUser::main->Save();
  GlintAnalytics::Event("Level Session Complete", SessionInfo::current->SessionEventKeys());
  Project::onLevelComplete.Emit();
  Project::onLevelEnd.Emit();
  // Both signals go out before this, since listeners removed here would no longer hear them.
  Project::ClearDelegates();
  SessionInfo::RemoveSavedSession();
  AudioAssistant::Shot("YouWin");
  Prefs::SetInt("FirstPass", 1);
  co_await NextFrame();
  UIAssistant::main->HideAll(true);
  UIAssistant::main->ShowPage("YouWin");
  GameConstants::MiddleOfGame = 0;
}

}  // namespace nestwell
