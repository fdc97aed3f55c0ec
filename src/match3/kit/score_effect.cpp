/*
 * Shows a number as an animated effect. `ShowScore` drops scores of zero or less and turns the
 * rest into text for `Emit`, which takes an effect from `Place`, sets its scale and text, and then
 * plays it.
 */
#include "match3/kit/score_effect.h"

#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "gamecore/content.h"

namespace nestwell {

void ScoreEffect::ShowScore(Vec2 position, int score, ItemColor color, float scale,
                            Ref<ScoreEffect> reference) {
  if (score > 0) Emit(position, std::to_string(score), color, scale, reference);
}

void ScoreEffect::Emit(Vec2 position, std::string_view score, ItemColor color, float scale,
                       Ref<ScoreEffect> reference) {
  // Looked up on first need and then shared by later calls that pass no reference.
  if (!reference && !mainReference) mainReference = Content::GetPrefab<ScoreEffect>();
  const Ref<ScoreEffect> effect = Place(reference ? reference : mainReference, position, color);
  if (!effect) return;
  effect->GetNode().scale = Vec2(scale);
  effect->SetScore(score);
  effect->Play();
}

void ScoreEffect::SetScore(std::string_view score) { label->SetText(std::string(score)); }

void ScoreEffect::Describe(Schema& schema) {
  AnimationEffect::Describe(schema);
  schema.Field("label", label);
}

}  // namespace nestwell
