/*
 * Plays the piggy bank's short scene from its start until it hides. `OnStart` reads the stock,
 * works out the gain since the last showing, sets the look and sends off the first gem; the gem's
 * arrival calls `PlayAnimation`, which starts the clip. `ShowFor` pairs each clip with the time
 * until hiding, so the two have to be changed together. The audio handler offers its sounds as
 * named actions.
 */
#include "economy/piggy/piggy_bank_match3_ui.h"

#include <algorithm>

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

constexpr float kGemSpeed = 15000;

struct Show {
  std::string_view clip;
  double seconds = 0;
};

// Used twice in a showing, for the time in `OnStart` and for the clip in `PlayAnimation`, both
// with `totalGem`. Having no session counts as having no moves left.
Show ShowFor(int gems) {
  const bool moves_left = SessionInfo::current && SessionInfo::current->GetMovesCount() > 0;
  if (gems >= PiggyBankManager::kCapacity)
    return moves_left ? Show{"piggygemfull", 2.6} : Show{"piggygemnomovesfull", 1.9};
  return moves_left ? Show{"PiggyCollectGems", 4.0} : Show{"piggygemonly", 2.8};
}

}  // namespace

void PiggyBankMatch3UI::OnStart() {
  // Kept off so that nothing plays until the gem arrives and `PlayAnimation` switches it on.
  piggyAnimatior->SetEnabled(false);
  totalGem = PiggyBankManager::Gems();
  // The clamp keeps the gain from being negative: 120 before and 150 now gives 30, while 550
  // before and 520 now gives 0.
  changeInGem = totalGem - std::clamp(GameConstants::LastGemsPiggyBank.Get(), 0, totalGem);
  GameConstants::LastGemsPiggyBank = totalGem;
  gemsText->SetCount(totalGem);
  piggyChangInGemText->SetText("+" + std::to_string(changeInGem));

  ShowLook();
  MoveGemOne();
  // The time runs from here, so the gem's flight takes its share of it.
  Invoke("HidePiggy", ShowFor(totalGem).seconds, [this] { HidePiggy(); });
}

void PiggyBankMatch3UI::ShowLook() {
  const auto pause_button = gui_script::ins ? gui_script::ins->pauseButton : Ref<Node>();
  for (const auto& node : {fullText, gemsContainer, mainUI, boosterUI, pause_button}) {
    // Needed for the pause button, which is null when there is no `gui_script`.
    if (node) node->SetActive(false);
  }
  // `Gems` gives no more than the capacity, so equality is enough.
  const bool full = totalGem == PiggyBankManager::kCapacity;
  for (const auto& node : {fullPiggy, gemsBackObject, gemsFrontObject, fullTextObject, readyToCollect}) {
    node->SetActive(full);
  }
  for (const auto& node : {notFullPiggy, notFullPiggyMask, plusTextObject}) node->SetActive(!full);
}

void PiggyBankMatch3UI::MoveGem(const Ref<Node>& gem, const Node& start, const Node& end) {
  gem->SetParent(allObjectContainer);
  gem->SetActive(true);
  // At this speed 3000 units take 0.2 seconds. `start` serves only this sum; it does not place the
  // gem.
  const float seconds = Distance(start.anchoredPosition, end.anchoredPosition) / kGemSpeed;
  Tween::AnchoredMove(gem, end.anchoredPosition, seconds).Ease(Easing::Linear).OnComplete([this] {
    PlayAnimation();
  });
}

void PiggyBankMatch3UI::PlayAnimation() {
  piggyAnimatior->SetEnabled(true);
  gemsContainer->SetActive(true);
  // Both go, whichever has arrived; `MoveGem` shows a gem again when it sends it off.
  gem1->SetActive(false);
  gem2->SetActive(false);
  piggyAnimatior->Play(ShowFor(totalGem).clip);
}

void PiggyBankMatch3UI::Describe(Schema& schema) {
  schema.Field("gemsText", gemsText);
  schema.Field("fullText", fullText);
  schema.Field("readyToCollect", readyToCollect);
  schema.Field("piggyAnimatior", piggyAnimatior);
  schema.Field("piggyChangInGemText", piggyChangInGemText);
  schema.Field("fullPiggy", fullPiggy);
  schema.Field("notFullPiggy", notFullPiggy);
  schema.Field("notFullPiggyMask", notFullPiggyMask);
  schema.Field("gemsBackObject", gemsBackObject);
  schema.Field("gemsFrontObject", gemsFrontObject);
  schema.Field("fullTextObject", fullTextObject);
  schema.Field("gemsContainer", gemsContainer);
  schema.Field("plusTextObject", plusTextObject);
  schema.Field("mainUI", mainUI);
  schema.Field("boosterUI", boosterUI);
  schema.Field("allObjectContainer", allObjectContainer);
  schema.Field("gem1StartContainer", gem1StartContainer);
  schema.Field("gem2StartContainer", gem2StartContainer);
  schema.Field("gem1EndContainer", gem1EndContainer);
  schema.Field("gem2EndContainer", gem2EndContainer);
  schema.Field("gem1", gem1);
  schema.Field("gem2", gem2);
  schema.Action("MoveGemOne", this, &PiggyBankMatch3UI::MoveGemOne);
  schema.Action("MoveGemTwo", this, &PiggyBankMatch3UI::MoveGemTwo);
  schema.Action("PlayAnimation", this, &PiggyBankMatch3UI::PlayAnimation);
  schema.Action("HidePiggy", this, &PiggyBankMatch3UI::HidePiggy);
}

void PiggyBankMatch3AudioHandler::PlayAudioGemsWhoosh() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::GemsWhoosh);
}

void PiggyBankMatch3AudioHandler::PlayAudioGemsCollection() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::GemsCollect);
}

void PiggyBankMatch3AudioHandler::PlayAudioGemsCollision() {
  AudioManager::PlayOneShot(AudioManager::AllSounds::GemsCollision);
}

// These actions are static functions, so they are registered without an object.
void PiggyBankMatch3AudioHandler::Describe(Schema& schema) {
  schema.Action("PlayAudioGemsWhoosh", PlayAudioGemsWhoosh);
  schema.Action("PlayAudioGemsCollection", PlayAudioGemsCollection);
  schema.Action("PlayAudioGemsCollision", PlayAudioGemsCollision);
}

}  // namespace nestwell
