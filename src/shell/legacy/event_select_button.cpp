/*
 * Drives the seasonal room's entry on the older menu from one value, the season, which it reads
 * afresh each time instead of storing. Enabling it sets the texts at once, starts a repeating
 * status check and, a second later, a one-time presentation that scrolls the menu's strip and,
 * once the season has begun, plays the unlocking. Saved flags remember which presentation was
 * shown, and the status check changes nothing until the unlocking flag is set.
 */
#include "shell/legacy/event_select_button.h"

#include <cmath>

#include "base/saves/game_constants.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "shell/legacy/main_menu.h"

namespace nestwell {
namespace {

// The order matters: CurrentSeason() casts the number from isChristmasEventOn(), so 0 is Off, 1 is
// On and 2 is Over.
enum class Season { Off, On, Over };

constexpr Persisted<bool> kShownLocked{"christmasAnimationBefore"};
constexpr Persisted<bool> kShownUnlocking{"christmasAnimation"};
constexpr Persisted<bool> kRoomCompleted{"ChristmasCompleted"};
constexpr Persisted<bool> kSecondStoryOpen{"ZirUnlocked"};

constexpr double kStatusPeriod = 5;
constexpr double kStepDelay = 1;
constexpr float kSnapSeconds = 3;
constexpr float kSnapRate = 3;
constexpr float kStripEnd = -606;

Season CurrentSeason() { return Season{GameConstants::isChristmasEventOn()}; }

}  // namespace

void EventSelectButton::OnEnable() {
  InvokeRepeating("UpdateStatus", 0, kStatusPeriod, [this] { UpdateStatus(); });
  Invoke("CheckFirst", kStepDelay, [this] { CheckFirst(); });
  lockedText->SetActive(CurrentSeason() == Season::Off);
  unlockedText->SetActive(CurrentSeason() != Season::Off);
  HideIfMissed();
}

void EventSelectButton::HideIfMissed() {
  if (CurrentSeason() == Season::Over && !kRoomCompleted) SetActive(false);
}

// Locked and unlocking have separate flags, so a player can get the scroll twice: once before the
// season and once after it has begun.
void EventSelectButton::CheckFirst() {
  const bool locked = CurrentSeason() == Season::Off;
  const Persisted<bool>& shown = locked ? kShownLocked : kShownUnlocking;
  if (shown) return;
  shown = true;
  if (!locked) Invoke("Unlock", kStepDelay, [this] { unlockAnime->SetEnabled(true); });
  StartTask(SnapToEnd());
}

Task EventSelectButton::SnapToEnd() {
  for (float elapsed = 0; elapsed < kSnapSeconds; elapsed += Time::Delta()) {
    float& x = MainMenu::instance->levelSelectSlider->anchoredPosition.x;
    // Covers a share of the remaining distance each frame, so it slows towards the end: from 0, a
    // frame of 0.02 s moves x by 6% of -606, to -36.36.
    x = std::lerp(x, kStripEnd, Time::Delta() * kSnapRate);
    co_await NextFrame();
  }
}

void EventSelectButton::UpdateStatus() {
  if (!kShownUnlocking) return;
  const Season season = CurrentSeason();
  lockIcon->SetActive(season == Season::Off);
  lockedText->SetActive(season == Season::Off);
  unlockedText->SetActive(season == Season::On);
  if (season == Season::Off) mainImage->sprite = lockedImage;
  HideIfMissed();
}

// A press does nothing while the season is Off; when it is Over, the room still loads.
void EventSelectButton::StartEvent() {
  if (!kSecondStoryOpen) {
    MainMenu::instance->completeVezoreFirstForChristmasEventPanel->SetActive(true);
  } else if (CurrentSeason() != Season::Off) {
    Scenes::Load("LevelSelectChristmas");
  }
}

void EventSelectButton::Describe(Schema& schema) {
  schema.Field("lockedImage", lockedImage);
  schema.Field("mainImage", mainImage);
  schema.Field("lockIcon", lockIcon);
  schema.Field("lockedText", lockedText);
  schema.Field("unlockedText", unlockedText);
  schema.Field("unlockAnime", unlockAnime);
  schema.Action("StartEvent", &EventSelectButton::StartEvent);
}

}  // namespace nestwell
