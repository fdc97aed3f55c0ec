/*
 * Looks up a named bonus in the running rule, adds its score to the session, and lets the live
 * `main` instance, if there is one, show the word and play the sound.
 */
#include "level/hud/feedback.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "match3/kit/audio_assistant.h"
#include "match3/rules/level_rule.h"
#include "match3/session/session_info.h"

namespace nestwell {

// A session must be running, since its rule is read without a test. A name that the rule lacks
// adds no score and shows nothing.
void Feedback::Play(std::string_view name) {
  const auto& bonuses = SessionInfo::current->rule->scoreBonus;
  const auto bonus = std::ranges::find(bonuses, name, &ScoreBonus::name);
  if (bonus == bonuses.end()) return;
  SessionInfo::current->AddScorePoint(bonus->score);
  if (main) main->Show(*bonus);
}

void Feedback::Show(const ScoreBonus& bonus) {
  const Ref<Animator> animation = Get<Animator>();
  if (animation->IsPlaying()) return;
  text->SetTerm("XML/" + bonus.text);
  AudioAssistant::Shot(bonus.clip);
  animation->Play(clip);
}

void Feedback::Describe(Schema& schema) {
  schema.Field("text", text);
  schema.Field("clip", clip);
}

}  // namespace nestwell
