/*
 * Reads level files into numbered lists and opens the level that a player picks. ReadFolder does
 * the reading for both classes, in slices that leave time for frames, and each class replaces its
 * list only once the reading is complete. LevelAssistant merely preloads its levels, and
 * LoadDesign completes one when it is selected; LevelDataManager reads its levels in full.
 * Throughout, level N sits at index N - 1, and the lookups depend on that.
 */
#include "match3/session/level_assistant.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include <fmt/core.h>

#include "base/debug/debug_panel.h"
#include "base/loading.h"
#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "engine/core/schema.h"
#include "gamecore/format_error.h"
#include "gamecore/timing.h"
#include "level/panel.h"
#include "match3/design/level_design.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/ai_player.h"
#include "match3/rules/level_rule.h"
#include "match3/session/level_hooks.h"
#include "match3/session/project.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/saves/prefs.h"
#include "platform/text/numbers.h"

namespace nestwell {
namespace {

using Designs = std::vector<std::shared_ptr<LevelDesign>>;

/// Seconds of work between two frames.
constexpr float kPreloadBudget = 0.2f;
// A quarter of the preload budget, so a full read gives way to the next frame after less work.
constexpr float kFullReadBudget = 0.05f;

/// A broken file keeps the place that its name gives it, so that the levels after it keep their numbers.
/// Selecting it then says what is wrong.
LevelDesign ReadFile(const std::string& name, bool in_full) {
  // A file that cannot be read becomes empty text and goes through the same parsing as the rest.
  const std::string text = Resources::Read(name).value_or("");
  try {
    return in_full ? LevelDesign::FromXml(text) : LevelDesign::Preload(text);
  } catch (const FormatError& fault) {
    Log::Warning("{} is broken: {}", name, fault.what());
    LevelDesign broken;
    // A name such as "37.xml" gives 37. A name that is not a number gets the largest int, which
    // sorts it behind the numbered levels.
    const auto number = Numbers::ParseInt(std::filesystem::path(name).stem().string());
    broken.number = number.value_or(std::numeric_limits<int>::max());
    broken.raw = text;
    return broken;
  }
}

/// Appends the folder's levels to the list, which must outlive the task, and sorts it.
Task ReadFolder(std::string folder, bool in_full, Designs* list) {
  DelayedAccess budget(in_full ? kFullReadBudget : kPreloadBudget);
  // An index and not an iterator, since adding to the vector may move its elements and leave an
  // iterator dangling.
  const auto first = std::ssize(*list);
  for (const std::string& name : Resources::List(folder)) {
    list->push_back(std::make_shared<LevelDesign>(ReadFile(name, in_full)));
    if (budget.GetAccess()) co_await NextFrame();
  }
  // Sorts only what this call added, so entries placed in the list beforehand stay in front. Files
  // with equal numbers keep their listed order.
  std::ranges::stable_sort(list->begin() + first, list->end(), {}, &LevelDesign::number);
}

// Overwrites the numbers from the files, which have served only for sorting. Files numbered 1, 2
// and 4 become levels 1, 2 and 3.
void NumberByPosition(const Designs& designs) {
  int number = 0;
  for (const auto& design : designs) design->number = ++number;
}

bool IsPlayingGiftBoxLevel() {
  // The hook may be unset, so it is tested before it is called.
  return LevelHooks::giftBoxRunning && LevelHooks::giftBoxRunning() &&
         !GameConstants::eventFolderName.empty();
}

void StartAutomaticPlayer() {
  const auto session = SessionInfo::current;
  if (const auto player = AIPlayer::Create(*session)) {
    session->rule->StartTask(AIPlayer::Run(player, session));
  } else {
    Log::Warning("AI player is not implemented for this kind of levels");
  }
}

}  // namespace

void LevelAssistant::Describe(Schema& schema) {
  schema.Action("SelectDesign", this, &LevelAssistant::SelectDesign);
  schema.Action("TestLevel", this, &LevelAssistant::TestLevel);
  schema.Action("RunAI", this, &LevelAssistant::RunAI);
}

void LevelAssistant::OnCreate() { StartTask(LoadLevels()); }

void LevelAssistant::OnStart() {
  DebugPanel::AddDelegate("Start at once", [this] { TestLevel(GameConstants::Level); }, this);
  DebugPanel::AddDelegate("Automatic player", [this] { RunAI(); }, this);
}

Task LevelAssistant::LoadLevels() {
  co_await NextFrame();
  // Filled apart from `designs`, so a lookup during the load never meets a half-read list. It
  // lives in this task, which awaits ReadFolder and so outlasts the pointer given to it.
  Designs list;
  if (IsPlayingGiftBoxLevel()) {
    co_await ReadFolder("GiftBoxEvent", false, &list);
  } else {
    const auto [first, last] = GameConstants::GetFolderFromLevel(GameConstants::Level);
    // Empty designs stand in for the levels before the folder. If it starts at 101, 100 of them
    // put level 101 at index 100. The `max` keeps the count from going below zero.
    list.assign(std::max(first - 1, 0), std::make_shared<LevelDesign>());
    co_await ReadFolder(fmt::format("Levels/{}-{}", first, last), false, &list);
    Log::Info("loading time end levels 100");
  }
  designs = std::move(list);
  UpdateNumbers();
  loaded_ = true;

  // Comes after the list is in place. A saved session is resumed directly, and only without one
  // does the level list appear.
  if (auto saved = SessionInfo::Load()) {
    SessionAssistant::main->StartSession(std::move(saved));
  } else {
    co_await UIAssistant::main->ShowPageWhenIdle("LevelList");
  }
}

void LevelAssistant::UpdateNumbers() { NumberByPosition(designs); }

std::shared_ptr<LevelDesign> LevelAssistant::GetDesign(int number) const {
  Log::Info("selecing design here {} of {}", number, designs.size());
  // Numbers start at 1, and one outside the list gives null, which callers must expect.
  return number >= 1 && number <= std::ssize(designs) ? designs[number - 1] : nullptr;
}

std::shared_ptr<LevelDesign> LevelAssistant::LoadDesign(int number) {
  auto design = GetDesign(number);
  if (!design) return design;
  if (!design->IsLoaded()) {
    // The completed design replaces the preloaded one, so choosing the level again finds it
    // loaded. If Load throws, the old entry stays. The number is set again because the new object
    // has not been through UpdateNumbers.
    design = designs[number - 1] = std::make_shared<LevelDesign>(design->Load());
    design->number = number;
  }
  // Checked on each selection, even when the design was already loaded.
  SessionInfo::CheckPlayable(*design);
  return design;
}

void LevelAssistant::SelectDesign(int number) {
  // A tap that arrives while a panel is still moving is ignored.
  if (CPanel::uiAnimation > 0) return;
  Project::DrawRandomSeed();
  Loading::Dismiss();
  try {
    LevelDesign::selected = LoadDesign(number);
  } catch (const FormatError& fault) {
    // Clears the choice, so the level selected before does not remain in place after a failure.
    LevelDesign::selected = nullptr;
    return SessionAssistant::main->Abandon(fault.what());
  }
  // A number outside the list is not an error: it leads to its own page, while a broken file
  // abandons the session above.
  if (!LevelDesign::selected) return UIAssistant::main->ShowPage("MoreLevels");

  for (const LevelGoalInfo& goal : LevelDesign::selected->goals) Log::Info("{}", goal.prefab);
  UIAssistant::main->ShowPage(CurrentUser::main->lifeSystem.HasLife() ? "LevelSelectedPopup"
                                                                      : "NotEnoughLifes");
}

// Goes straight to the session, without the popup and the check for lives that SelectDesign goes
// through.
void LevelAssistant::TestLevel(int number) {
  LevelDesign::selected = GetDesign(number);
  SessionAssistant::main->StartSession();
  Prefs::DeleteKey("TestLevel");
}

void LevelAssistant::RunAI() {
  // Disconnecting first keeps a repeated call from connecting twice, which would start two players
  // on one level. The player begins at the next level start, not at once.
  Project::onLevelStart.Disconnect(this);
  Project::onLevelStart.Connect(this, StartAutomaticPlayer);
  Prefs::DeleteKey("TestLevelAI");
}

void LevelDataManager::OnCreate() { StartTask(LoadLevels()); }

Task LevelDataManager::LoadLevels() {
  co_await NextFrame();
  Designs list;
  co_await ReadFolder("Levels", true, &list);
  for (const auto& design : list) {
    // A design may have no goals, so the list is tested before its first entry is read.
    if (!design->goals.empty()) Log::Info("item 1 color {}", design->goals.front().prefab);
  }
  designs = std::move(list);
  UpdateNumbers();
}

void LevelDataManager::UpdateNumbers() { NumberByPosition(designs); }

}  // namespace nestwell
