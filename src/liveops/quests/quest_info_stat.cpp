/*
 * Fills a quest's row and carries out its button. `Show` stores the quest's kind, and `Go` later
 * acts on that alone. For sharing and feedback `Go` counts the progress at once, before the player
 * leaves the game, and sets a flag that `OnFocus` uses up to say thanks on the return.
 */
#include "liveops/quests/quest_info_stat.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/sharing/game_links.h"
#include "base/sharing/game_share.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/quests/quest_ui.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {

using enum QuestManager::AllQuests;

void QuestInfoStat::Show(const DailyQuest& quest) {
  // Progress can run past the target, so it is capped for the bar: 7 of 5 fills it to 1, not 1.4.
  // The target must be at least 1, as the bar's value is divided by it.
  const int progress = std::clamp(quest.Progress(), 0, quest.target);
  curQuest = quest.info.quest;
  iconImage->sprite = quest.info.questIcon;
  questDescriptionText->SetText(quest.Description());
  progressText->SetText(fmt::format("{}/{}", quest.ShownProgress(), quest.Goal()));
  progressBar->SetValue(static_cast<float>(progress) / static_cast<float>(quest.target));
  rewardStarText->SetCount(QuestManager::kStarsPerQuest);
  goButton->SetActive(!quest.IsReached());
  correctSign->SetActive(quest.IsReached());
}

void QuestInfoStat::Go() {
  QuestUI::PlayButtonSound();
  if (const auto hud = UIManager::instance) {
    // An earlier walk to a task is stopped before `PointTheWay` may begin a new one.
    hud->StopGoToTask();
    hud->mainHUD->SetActive(true);
    PointTheWay();
  }
  shareOn = curQuest == SHARE_GAME;
  feedbackOn = curQuest == FEEDBACK;
  if (!shareOn && !feedbackOn) return QuestUI::instance->Close();
  // Counting comes before leaving, so the quest advances whether or not the player really shares
  // or sends anything.
  CountOuting();
  shareOn ? GameShare::ShareText() : GameLinks::OpenFeedbackForm();
}

// It counts even while the clock has no time.
void QuestInfoStat::CountOuting() {
  // Reports are dropped while this is false, so it has to be set before the progress is added.
  QuestManager::instance->receivedTimeFromInternet = true;
  QuestManager::AddProgressForTask(curQuest, 1);
  QuestUI::instance->showLoadingForQuest = true;
}

// Relies on `Go` having found a `UIManager`. Kinds that are not listed lead nowhere in particular.
void QuestInfoStat::PointTheWay() const {
  switch (curQuest) {
    case USE_HEADSTART_BOOSTER:
    case CREATE_BOOSTERS_IN_LEVEL:
    case CLEAR_LEVELS_IN_ROW:
    case CLEAR_LEVELS_WITH_QUIT:
    case EARN_MONEY:
    case USE_BOOSTER_IN_MATCH_THREE:
    case USE_HEADSTART_BOOSTER_IN_COMBINATION: return UIManager::instance->GoToTask();
    case MAKE_IN_APP_PURCHASE: return UIManager::instance->LoadStore();
    default: return;
  }
}

void QuestInfoStat::OnFocus(bool focused) {
  if (!focused) return;
  const auto screen = QuestUI::instance;
  // Losing the focus leaves the flags alone; regaining it reads and clears them together, so one
  // outing brings one thank-you.
  if (std::exchange(feedbackOn, false)) screen->Thank(screen->feedbackThankYou);
  if (std::exchange(shareOn, false)) screen->Thank(screen->shareThankYou);
}

void QuestInfoStat::Describe(Schema& schema) {
  schema.Field("iconImage", iconImage);
  schema.Field("questDescriptionText", questDescriptionText);
  schema.Field("progressText", progressText);
  schema.Field("progressBar", progressBar);
  schema.Field("rewardStarText", rewardStarText);
  schema.Field("goButton", goButton);
  schema.Field("correctSign", correctSign);
  schema.Action("Go", this, &QuestInfoStat::Go);
}

}  // namespace nestwell
