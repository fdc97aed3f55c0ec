/*
 * Leads the player from the rating question to a store visit, or to the feedback question and its
 * form. Going out to a page hides both questions and sets a thank-you note on a timer, and OnFocus
 * shows a note again on return. Declining feedback or confirming a note ends in Close, which
 * unloads the scene and hands control back to the room.
 */
#include "shell/promotion/rate_your_app.h"

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "base/sharing/game_links.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "liveops/quests/quest_manager.h"
#include "platform/product.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr double kNoteDelay = 1;

}  // namespace

void RateYourApp::OnCreate() {
  instance = this;
  rateusNote->SetActive(false);
  feedbackNote->SetActive(false);
}

void RateYourApp::OnBack() {
  // The return matters: rateUrAppClose shows the feedback question, which the next line would then
  // decline in the same press.
  if (rateObject->IsActive()) return rateUrAppClose();
  if (feedbackObject->IsActive()) FeedbackNo();
}

void RateYourApp::ThankWith(Ref<Node> note) {
  rateObject->SetActive(false);
  feedbackObject->SetActive(false);
  Invoke("ShowNote", kNoteDelay, [note] { note->SetActive(true); });
}

void RateYourApp::rateUrAppClick() {
  rateActive = true;
  ThankWith(rateusNote);
  GameConstants::GameRated = true;
  Prefs::SetInt("rated" + std::string(Product::Version()), 1);
  GameLinks::OpenStorePage();
}

void RateYourApp::rateUrAppClose() {
  rateObject->SetActive(false);
  feedbackObject->SetActive(true);
}

void RateYourApp::feedback() {
  feedbackActive = true;
  ThankWith(feedbackNote);
  QuestManager::AddProgressForTask(QuestManager::AllQuests::FEEDBACK, 1);
  AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON);
  GameLinks::OpenFeedbackForm();
}

void RateYourApp::FeedbackNo() {
  // Launches are counted afresh after a refusal.
  GameConstants::GameLaunchCounterForRate = 0;
  Close();
}

void RateYourApp::OnClickOkayButton() { Close(); }

void RateYourApp::Close() {
  Scenes::Unload(GetNode().SceneName());
  const auto room = UIManager::instance;
  // A room that did not ask on the way out is left as it is, and so is the case of no room at all.
  if (room && room->AskedRatingOnLeaving()) room->GoToLevelSelectAfterCompletion();
}

void RateYourApp::OnFocus(bool focused) {
  // Stores the new state and yields the old one, so only a change from back to front goes further.
  // A repeated focus event does nothing.
  const bool was_in_front = std::exchange(deviceActive, focused);
  if (!focused || was_in_front || !(feedbackActive || GameConstants::GameRated)) return;
  (rateActive && !feedbackActive ? rateusNote : feedbackNote)->SetActive(true);
}

void RateYourApp::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("rateObject", rateObject);
  schema.Field("feedbackObject", feedbackObject);
  schema.Field("rateusNote", rateusNote);
  schema.Field("feedbackNote", feedbackNote);
  schema.Action("rateUrAppClick", this, &RateYourApp::rateUrAppClick);
  schema.Action("rateUrAppClose", this, &RateYourApp::rateUrAppClose);
  schema.Action("feedback", this, &RateYourApp::feedback);
  schema.Action("FeedbackNo", this, &RateYourApp::FeedbackNo);
  schema.Action("OnClickOkayButton", this, &RateYourApp::OnClickOkayButton);
}

}  // namespace nestwell
