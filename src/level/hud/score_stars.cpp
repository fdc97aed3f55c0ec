/*
 * Decides which stars a score has earned and shows them as nodes, as an image or as one sprite for
 * the count. The `StarWidget` classes test one star at a time, against the running session or the
 * profile's best on the selected level. `ScoreStarFromMemory` counts the stars of a level given by
 * number, so it needs neither a session nor a selection.
 */
#include "level/hud/score_stars.h"

#include "economy/profile/current_user.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/view/sprite_renderer.h"
#include "match3/design/level_design.h"
#include "match3/session/level_assistant.h"

namespace nestwell {

int StarScore(const LevelDesign& design, StarType star) {
  // The enum's value is the index, so the star types must keep the values 0 to 3 in this order.
  const int scores[] = {0, design.firstStarScore, design.secondStarScore, design.thirdStarScore};
  return scores[static_cast<int>(star)];
}

bool StarWidget::GetStar(StarType star) {
  if (fromCurrentScore) {
    const auto& session = SessionInfo::current;
    return session && StarScore(*session->design, star) <= session->score;
  }
  const auto& design = LevelDesign::selected;
  return design && StarScore(*design, star) <= CurrentUser::main->GetScore(design->number);
}

void StarWidget::Describe(Schema& schema) {
  schema.Field("starType", starType);
  schema.Field("fromCurrentScore", fromCurrentScore);
}

bool ScoreStar::GetStar(StarType star) {
  filled = StarWidget::GetStar(star);
  if (const auto anim = Get<Animator>()) anim->SetEnabled(filled);
  return filled;
}

void ScoreStar::OnEnable() {
  // Each call overwrites `filled` and the animator's state, so both end up following the third
  // star, which is tested last.
  star1->SetActive(GetStar(StarType::First));
  star2->SetActive(GetStar(StarType::Second));
  star3->SetActive(GetStar(StarType::Third));
}

void ScoreStar::Describe(Schema& schema) {
  StarWidget::Describe(schema);
  schema.Field("star1", star1);
  schema.Field("star2", star2);
  schema.Field("star3", star3);
}

void StarImageActivator::OnEnable() { Get<Image>()->SetEnabled(GetStar(starType)); }

int ScoreStarFromMemory::HowManyStars(int level_number) {
  const auto design = LevelAssistant::main->GetDesign(level_number);
  if (!design) return 0;
  const int best = CurrentUser::main->GetScore(level_number);
  // Each comparison adds 0 or 1: a best of 500 against 300, 500 and 900 gives 1.
  return (best > design->firstStarScore) + (best > design->secondStarScore) + (best > design->thirdStarScore);
}

void ScoreStarFromMemory::Resresh() {
  const Sprite sprites[] = {{}, oneStar, twoStar, threeStar};
  // A count of 0 picks the empty sprite, which also switches the image off below.
  const Sprite& sprite = sprites[HowManyStars()];
  if (image) {
    image->SetEnabled(static_cast<bool>(sprite));
    image->sprite = sprite;
  }
  if (srenderer) srenderer->sprite = sprite;
}

void ScoreStarFromMemory::Describe(Schema& schema) {
  schema.Field("image", image);
  schema.Field("srenderer", srenderer);
  schema.Field("oneStar", oneStar);
  schema.Field("twoStar", twoStar);
  schema.Field("threeStar", threeStar);
  schema.Field("level", level);
}

}  // namespace nestwell
