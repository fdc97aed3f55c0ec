/*
 * Handles the level buttons of the map and the pictures of players at a level. Whether a level is
 * won, locked or current is not stored but worked out from the profile's best scores. A button's
 * `level` must be set before `Initialize`, which passes it on to the stars and the label.
 */
#include "level/map/level_button.h"

#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"
#include "level/hud/score_stars.h"
#include "level/online/user_avatar.h"
#include "level/start_level_button.h"
#include "match3/session/level_assistant.h"
#include "platform/log.h"

namespace nestwell {
namespace {

bool IsWon(int level) { return CurrentUser::main->GetScore(level) > 0; }

void HidePlayPanel() {
  gui_script::ins->play_match3_panel->SetActive(false);
  Log::Info("level to start : {}", GameConstants::Level.Get());
}

}  // namespace

bool LevelButton::IsLocked(int level_number) { return level_number > 1 && !IsWon(level_number - 1); }

// With scores on levels 1 and 2 only, level 3 is current and level 4 is locked, since level 3 is
// not won.
bool LevelButton::IsItCurrentLevel(int level_number) {
  return !IsWon(level_number) && !IsLocked(level_number);
}

void LevelButton::Initialize() {
  if (stars) {
    stars->level = level;
    stars->Resresh();
    stars->SetActive(true);
  }
  if (levelNumber) levelNumber->SetText(level);
}

void LevelButton::OnClick() {
  HidePlayPanel();
  // The start button is given no level number, so the selection has to come before its click.
  LevelAssistant::main->SelectDesign(level);
  StartLevelButton::ins->OnClick();
}

void LevelButton::OnClick2() {
  HidePlayPanel();
  if (Prefs::HasKey(SessionInfo::sessionSaveKey)) LevelAssistant::main->SelectDesign(GameConstants::Level);
}

void LevelButton::Describe(Schema& schema) {
  schema.Field("level", level);
  schema.Field("stars", stars);
  schema.Field("levelNumber", levelNumber);
  schema.Action("OnClick2", this, &LevelButton::OnClick2);
}

void LevelMapAvatars::Set(const std::vector<std::string>& user_ids) {
  // With five avatars and two ids, two are shown and three destroyed; ids beyond the number of
  // avatars are dropped.
  for (std::size_t i = 0; i < avatars.size(); ++i) {
    if (i >= user_ids.size()) {
      avatars[i]->Destroy();
    } else if (const auto avatar = avatars[i]->GetInChildren<UserAvatar>(Include::Inactive)) {
      avatar->facebookUserID = user_ids[i];
      avatars[i]->SetActive(true);
    }
  }
}

void LevelMapAvatars::Describe(Schema& schema) { schema.Field("avatars", avatars); }

}  // namespace nestwell
