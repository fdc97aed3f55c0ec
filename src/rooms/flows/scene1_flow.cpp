/*
 * Leads the first room through the dirt, the letter and the wall, then puts the couch on offer.
 * Each task's action pays through CompleteTask, which sets a persisted flag at once, and then
 * plays effects and reveals what follows. OnStart rebuilds the scene from those flags, so a visit
 * cut short resumes at the first unfinished task. Until the wall's closing message is dismissed,
 * scriptedTaskOnOffer keeps GameManager's stall check from opening other slots.
 */
#include "rooms/flows/scene1_flow.h"

#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/saves/game_constants.h"
#include "economy/coin_wallet.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/view/group.h"
#include "rooms/game_manager.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/slots/scene_object.h"

namespace nestwell {
namespace {

using enum AudioManager::AllSounds;

constexpr double kSweepSeconds = 4;
constexpr double kSparkleGap = 1;
constexpr double kStampDelay = 2;
constexpr double kLetterSeconds = 7;
constexpr float kEffectSeconds = 3;
/// Long enough to read the client's apology.
constexpr double kReadingSeconds = 3;

// CreateEffect gives the copy its parent, and only then is it moved to the point. It is destroyed
// after kEffectSeconds, so callers need not keep it.
Ref<Node> CreateParticlesAt(const Ref<Node>& original, const Node& point) {
  const auto effect = GameManager::instance->CreateEffect(original);
  effect->SetPosition(point.Position());
  Tween::After(effect, kEffectSeconds, [effect] { effect->Destroy(); });
  return effect;
}

/// The reveal's sparkles, held in one place.
void CreateParticles(const Node& point) {
  CreateParticlesAt(DontDestroy::instance->beforeAfterParticles, point)->Get<Animator>()->SetEnabled(false);
}

void CreateParticlesNormal(const Node& point) { CreateParticlesAt(DontDestroy::instance->particle1, point); }

void CleanDirtParticles() { GameManager::instance->CreateEffect(DontDestroy::instance->cleanDirtParticles); }

void PlayLetterSound() { AudioManager::PlayOneShot(STARS); }

void PlayPopOutAudio() { AudioManager::PlayOneShot(BUYFURNITURE); }

void HideBottomPanel() { UIManager::instance->mainPanel->SetActive(false); }

/// Leaves a player who cannot pay for the wall only its tag, which leads to the advice to play.
void HideBottomPanel2() {
  if (GameConstants::Coins < Scene1Flow::kWallPrice) HideBottomPanel();
}

}  // namespace

void Scene1Flow::OnStart() {
  RoomFlow::OnStart();
  const auto room = GameManager::instance;
  // The tasks count towards the room's total like slots, and that total starts from 0 on each
  // visit, so finished ones are added back from their flags.
  for (const auto& task : {dirtCleaned, letterPurchased, wallDemolished})
    room->totalUnlockedObjects += task ? 1 : 0;
  room->scriptedTaskOnOffer = !wallDemolished;

  msg->SetActive(!dirtCleaned);
  dirtRemark->SetActive(!dirtRemarkSeen);
  dirt->SetActive(!dirtCleaned);
  couchButton->SetEnabled(dirtCleaned);
  // At most one of these two offers is up: with the dirt cleaned and the letter bought, the letter
  // stays hidden and the wall's offer shows.
  permissionLetter->SetActive(dirtCleaned && !letterPurchased);
  demolishedWall->SetActive(letterPurchased && !wallDemolished);
  cleanRoomBG->SetActive(!wallDemolished);
  // The game may have been closed on the message that offers the couch.
  if (wallDemolished) ShowCouchPrice();
  // With the dirt gone and the wall still standing, 349 coins bring no HUD here and 350 do.
  if (dirtCleaned && (wallDemolished || GameConstants::Coins >= kWallPrice)) ShowUISoon();
}

// Only once the tutorial has given the room to the player: before, it may stand behind curtains or a guide.
void Scene1Flow::OnUpdate() {
  RoomFlow::OnUpdate();
  // Stepping aside drops the opacity to 0, which pauses the count without resetting it.
  if (!GameConstants::TutorialComplete || !dirtRemark->IsActiveInScene() || prompts->opacity < 1) return;
  remark_seconds_ += Time::UnscaledDelta();
  // Only the flag changes; the remark stays up for this visit, and OnStart hides it on the next.
  if (remark_seconds_ >= kReadingSeconds) dirtRemarkSeen = true;
}

// The flag is not checked here, so callers must do it first, or a second tap would pay and count
// again.
bool Scene1Flow::CompleteTask(const Persisted<bool>& task, int price) {
  if (!CoinWallet::Spend(GameConstants::Coins, price)) return false;
  task = true;
  const auto ui = UIManager::instance;
  ui->UpdateObjectsLeftToUnlock(++GameManager::instance->totalUnlockedObjects);
  ui->UpdateCoinsBalance();
  return true;
}

// With 300 coins the price is 300; with 299 it is 0, and the task still counts as done.
void Scene1Flow::CleanDirt() {
  // With too few coins, the dirt goes for nothing.
  if (dirtCleaned || !CompleteTask(dirtCleaned, GameConstants::Coins >= kDirtPrice ? kDirtPrice : 0)) return;
  PlayPopOutAudio();
  couchButton->SetEnabled(true);
  msg->SetActive(false);
  // An open pop-out stops all three pulses, so the next task's pulse is switched on again here.
  unlockButton2->SetEnabled(true);
  StartTask(RemoveDirt());
}

// This is presentation only: the flag is already set, so leaving midway does not undo the task.
// The message appears and the dirt goes after 4 + 1 + 1 = 6 seconds.
Task Scene1Flow::RemoveDirt() {
  dirt->Get<Animator>()->SetEnabled(true);
  CleanDirtParticles();
  co_await Seconds(kSweepSeconds);
  CreateParticles(*cleanDirtParticleSpawn);
  co_await Seconds(kSparkleGap);
  CreateParticles(*cleanDirtParticleSpawn1);
  co_await Seconds(kSparkleGap);
  msg1->SetActive(true);
  dirt->SetActive(false);
}

void Scene1Flow::PurchaseLetter2() {
  if (letterPurchased) return;
  // Unlike the dirt, the letter is never free; a refusal leaves the flag unset and the offer in
  // place.
  if (!CompleteTask(letterPurchased, kLetterPrice)) return UIManager::instance->ShowNotEnoughCoins(true);
  permissionLetter->SetActive(false);
  permissionLetterAnimated->SetActive(true);
  unlockButton3->SetEnabled(true);
  Invoke("PlayLetterSound", kStampDelay, &PlayLetterSound);
  Invoke("ShowMsg2", kLetterSeconds, [this] { msg2->SetActive(true); });
}

// The wall's offer waits for this tap only on the visit that bought the letter; after a restart
// OnStart shows it directly.
void Scene1Flow::OkayOnLetter() {
  permissionLetterAnimated->SetActive(false);
  demolishedWall->SetActive(true);
}

void Scene1Flow::PopDemolitionWallButton() {
  // The toggle must stand first, as it does the work; it yields false on a close, which then
  // brings no advice.
  if (ShowHideButtonPop(demolishWallPop->name) && GameConstants::Coins < kWallPrice) ShowTutorialPanel();
}

void Scene1Flow::UnlockDemolishedWall() {
  if (wallDemolished) return;
  if (!CompleteTask(wallDemolished, kWallPrice)) return ShowTutorialPanel();
  PlayPopOutAudio();
  // demolishedWall is not among these, since NextOnMsg3 puts it away.
  for (const auto& gone :
       {permissionLetterAnimated, cleanRoomBG, demolishedWallPurchaseButton, demolishWallPop}) {
    gone->SetActive(false);
  }
  msg3->SetActive(true);
  HideBottomPanel();
  CreateParticlesNormal(*demolishWallParticleSpawn);
}

void Scene1Flow::NextOnMsg3() {
  demolishedWall->SetActive(false);
  // Cleared here and not at the purchase, so the stall check cannot put up other tags while the
  // message still shows.
  GameManager::instance->scriptedTaskOnOffer = false;
  ShowCouchPrice();
}

void Scene1Flow::ShowCouchPrice() {
  // OnStart calls this too, on visits when the couch may already be bought.
  if (couch->isUnlocked()) return;
  couch->dummy->SetActive(true);
  couch->MakeEligible();
}

void Scene1Flow::ShowTutorialPanel() {
  HideBottomPanel();
  ShowPlayTutorial();
}

void Scene1Flow::ShowPlayTutorial() {
  coinsTutorialText1->SetCount(GameConstants::Coins);
  playTutorial->SetActive(true);
  UIManager::instance->ShowHidePlayButton(true);
}

void Scene1Flow::ShowAnimatedTutorial() {
  demolitionWallCoins->SetActive(false);
  ShowUI();
  UIManager::instance->PlayTutorialAnimation();
}

bool Scene1Flow::ShowHideButtonPop(const std::string& pop) {
  const bool out = RoomFlow::ShowHideButtonPop(pop);
  // CloseOpenPop reaches this override as well, so closing that way restarts the pulses too.
  for (const auto& pulse : {unlockButton1, unlockButton2, unlockButton3}) pulse->SetEnabled(!out);
  return out;
}

void Scene1Flow::Describe(Schema& schema) {
  RoomFlow::Describe(schema);
  schema.Field("msg", msg);
  schema.Field("msg1", msg1);
  schema.Field("msg2", msg2);
  schema.Field("msg3", msg3);
  schema.Field("dirt", dirt);
  schema.Field("dirtRemark", dirtRemark);
  schema.Field("cleanDirtParticleSpawn", cleanDirtParticleSpawn);
  schema.Field("cleanDirtParticleSpawn1", cleanDirtParticleSpawn1);
  schema.Field("permissionLetter", permissionLetter);
  schema.Field("permissionLetterAnimated", permissionLetterAnimated);
  schema.Field("cleanRoomBG", cleanRoomBG);
  schema.Field("demolishedWall", demolishedWall);
  schema.Field("demolishedWallPurchaseButton", demolishedWallPurchaseButton);
  schema.Field("demolishWallPop", demolishWallPop);
  schema.Field("demolitionWallCoins", demolitionWallCoins);
  schema.Field("demolishWallParticleSpawn", demolishWallParticleSpawn);
  schema.Field("playTutorial", playTutorial);
  schema.Field("coinsTutorialText1", coinsTutorialText1);
  schema.Field("unlockButton1", unlockButton1);
  schema.Field("unlockButton2", unlockButton2);
  schema.Field("unlockButton3", unlockButton3);
  schema.Field("couch", couch);
  schema.Field("couchButton", couchButton);
  schema.Action("CleanDirt", this, &Scene1Flow::CleanDirt);
  schema.Action("PurchaseLetter2", this, &Scene1Flow::PurchaseLetter2);
  schema.Action("OkayOnLetter", this, &Scene1Flow::OkayOnLetter);
  schema.Action("PopDemolitionWallButton", this, &Scene1Flow::PopDemolitionWallButton);
  schema.Action("UnlockDemolishedWall", this, &Scene1Flow::UnlockDemolishedWall);
  schema.Action("PlayPopOutAudio", &PlayPopOutAudio);
  schema.Action("HideBottomPanel2", &HideBottomPanel2);
  schema.Action("NextOnMsg3", this, &Scene1Flow::NextOnMsg3);
  schema.Action("ShowAnimatedTutorial", this, &Scene1Flow::ShowAnimatedTutorial);
  schema.Action("ShowPlayTutorial", this, &Scene1Flow::ShowPlayTutorial);
  schema.Action("ShowBottomPanel", &ShowUI);
  // Steps that the room's story no longer has.
  for (const char* retired : {"PermissionLetter", "PurchaseLetter", "NextOnMsg2", "ShowHidePlayButton"}) {
    // The names stay registered with empty functions, so anything still bound to them finds an
    // action that does nothing.
    schema.Action(retired, [] {});
  }
}

}  // namespace nestwell
