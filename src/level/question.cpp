/*
 * Puts one question at a time and keeps its answer for the asker to poll. Ask opens the panel, a
 * button calls SetResult, and Answer stores the result and closes the panel. On the offer of
 * moves, the ad answer also tells the level's rule and starts an ad, whose end comes back through
 * AdSuccess.
 */
#include "level/question.h"

#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr std::string_view kPanel = "Question";
/// Lets the ad's overlay close before the moves arrive.
constexpr double kAfterAdSeconds = 0.5;

void TellRule() {
  // Questions are also put outside a level, where there is no session or rule to tell.
  if (SessionInfo::current && SessionInfo::current->rule) SessionInfo::current->rule->waitForResult();
}

}  // namespace

void Question::OnAttach() { main = this; }

void Question::Ask(std::string_view title_text, std::string_view question,
                   const std::vector<std::string>& answers, Topic topic) {
  // The state is left untouched, so Wait and GetResult still speak of the question before.
  if (answers.empty()) {
    Log::Error("Question without answers!");
    return;
  }
  topic_ = topic;
  movesOffer->SetActive(topic == Topic::Moves);
  plainQuestion->SetActive(topic != Topic::Moves);
  if (topic != Topic::Moves) ShowWording(title_text, question, answers);
  // Result is not reset here: until Wait turns false it holds the previous answer.
  wainting = true;
  UIAssistant::main->SetPanelVisible(kPanel, true);
}

void Question::ShowWording(std::string_view title_text, std::string_view question,
                           const std::vector<std::string>& answers) const {
  title->SetText(std::string(title_text));
  descritpion->SetText(std::string(question));
  for (std::size_t i = 0; i < answerButtons.size(); ++i) {
    Node& button = answerButtons[i]->GetNode();
    // Spare buttons are hidden: two answers on three buttons leave the third out. Answers beyond
    // the last button are not shown.
    button.SetActive(i < answers.size());
    if (i < answers.size()) button.GetInChildren<Text>(Include::Inactive)->SetText(answers[i]);
  }
}

void Question::Answer(int result) {
  // Stored before the waiting ends, so an asker that sees Wait turn false finds the new answer.
  Result = result;
  wainting = false;
  UIAssistant::main->SetPanelVisible(kPanel, false);
}

void Question::SetResult(int i) {
  // The buttons can still be hit while the panel fades.
  if (!wainting) return;
  Answer(i);
  if (i != kWatchAd || topic_ != Topic::Moves) return;
  TellRule();
  if (AdsManager::instance->CheckIfRewardedAdIsLoaded()) {
    // Set before the ad starts, so that it already holds while the ad plays.
    GameConstants::watchingAdFor3Moves = true;
    AdsManager::instance->showRewardedAdVideo();
  } else {
    gui_script::ins->ShowHideNoAdsAvailable(true);
  }
}

void Question::AdSuccess() {
  Invoke("AdSuccessInvoke", kAfterAdSeconds, [this] { AdSuccessInvoke(); });
}

void Question::AdSuccessInvoke() {
  // Repeats the ad answer in case another result was stored meanwhile, and closes the panel if it
  // is open, before the rule is told.
  Answer(kWatchAd);
  TellRule();
}

void Question::Describe(Schema& schema) {
  schema.Field("movesOffer", movesOffer);
  schema.Field("plainQuestion", plainQuestion);
  schema.Field("descritpion", descritpion);
  schema.Field("title", title);
  schema.Field("answerButtons", answerButtons);
  schema.Action("SetResult", this, &Question::SetResult);
}

void QuestionBackButtonHandler::OnEnable() {
  gui_script::ins->UpdateGems();
  pauseButton->SetActive(false);
}

void QuestionBackButtonHandler::OnDisable() {
  if (pauseButton) pauseButton->SetActive(true);
}

void QuestionBackButtonHandler::Describe(Schema& schema) { schema.Field("pauseButton", pauseButton); }

}  // namespace nestwell
