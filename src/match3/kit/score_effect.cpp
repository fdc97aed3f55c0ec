#include "match3/kit/score_effect.h"

#include "engine/core/schema.h"
#include "engine/ui/label.h"
#include "gamecore/content.h"
#include "match3/board/field_assistant.h"

namespace nestwell {

void ScoreEffect::ShowScore(Vec2 position, int score, ItemColor color, float scale, Ref<ScoreEffect> reference) {
  if (score > 0) Emit(position, std::to_string(score), color, scale, reference);
}

void ScoreEffect::Emit(Vec2 position, std::string_view score, ItemColor color, float scale,
                       Ref<ScoreEffect> reference) {
  if (!reference && !mainReference) mainReference = Content::GetPrefab<ScoreEffect>();
  const Ref<ScoreEffect> effect = Content::Emit(reference ? reference : mainReference, FieldAssistant::main->sceneFolder);
  if (!effect) return;
  effect->GetNode().SetPosition(position);
  effect->GetNode().scale = Vec2(scale);
  if (ItemColorUtils::IsPhysicalColor(color)) effect->Repaint(color);
  effect->SetScore(score);
  effect->Play();
}

void ScoreEffect::SetScore(std::string_view score) { label->SetText(std::string(score)); }

void ScoreEffect::Describe(Schema& schema) {
  AnimationEffect::Describe(schema);
  schema.Field("label", label);
}

}  // namespace nestwell
