/*
 * Draws the running session's score as an image fill, notches, stars and a counting label, with
 * the third star's score as the full measure. The bar polls the score and emits `onStarGet` when
 * the star count grows; the star widgets listen to that static signal from their creation. On
 * enabling, each widget takes up the present state by itself, so nothing earned earlier needs a
 * signal. Without a session the score, the stars and the thresholds all read as 0.
 */
#include "level/hud/score_bar.h"

#include "engine/animation/animator.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamecore/scene_utils.h"
#include "level/hud/score_stars.h"
#include "match3/design/level_design.h"

namespace nestwell {
namespace {

constexpr float kNotchRadiusShare = 0.95f;
/// Of the third star's score, in a second.
constexpr float kCountingSpeed = 0.3f;

int StarsEarned() { return SessionInfo::current ? SessionInfo::current->GetStarCount() : 0; }

int Score() { return SessionInfo::current ? SessionInfo::current->score : 0; }

int ScoreNeededFor(StarType star) {
  return SessionInfo::current ? StarScore(*SessionInfo::current->design, star) : 0;
}

float ShareOfThirdStar(int score) {
  const int full = ScoreNeededFor(StarType::Third);
  return full > 0 ? static_cast<float>(score) / static_cast<float>(full) : 0;
}

}  // namespace

void ScoreBar::OnEnable() {
  // Taking the present count first keeps the update below from announcing stars that were earned
  // before.
  current = StarsEarned();
  OnUpdate();
}

void ScoreBar::OnUpdate() {
  Get<Image>()->fill = Clamp01(ShareOfThirdStar(Score()));
  if (current >= StarsEarned()) return;
  current = StarsEarned();
  onStarGet.Emit(static_cast<StarType>(current));
}

void ScoreBarNotch::OnEnable() {
  const float radius = GetNode().Parent()->Size().x / 2 * kNotchRadiusShare;
  // The angle is the star's share of the third star's score: 600 of 1200 gives -180 degrees,
  // opposite the start, and the third star itself comes round to the start.
  GetNode().anchoredPosition = Rotated({0, radius}, -360 * ShareOfThirdStar(ScoreNeededFor(star)));
}

void ScoreBarNotch::Describe(Schema& schema) { schema.Field("star", star); }

void ScoreBarStar::OnCreate() { ScoreBar::onStarGet.Connect(this, &ScoreBarStar::OnStarGet); }

void ScoreBarStar::OnEnable() {
  filled = static_cast<int>(starType) <= StarsEarned();
  Get<Image>()->SetEnabled(filled);
  Utils::Reset(GetNode());
}

void ScoreBarStar::OnStarGet(StarType star) {
  if (star != starType || !IsLive()) return;
  filled = true;
  Get<Image>()->SetEnabled(true);
  Get<Animator>()->Play(state);
}

void ScoreBarStar::Describe(Schema& schema) {
  schema.Field("starType", starType);
  schema.Field("state", state);
}

void ScoreCounter::OnEnable() {
  current = static_cast<float>(Score());
  OnUpdate();
}

void ScoreCounter::OnUpdate() {
  const float step =
      static_cast<float>(ScoreNeededFor(StarType::Third)) * kCountingSpeed * Time::UnscaledDelta();
  // With the third star at 1000 the label moves by at most 300 points a second, however far the
  // score has jumped.
  current = MoveTowards(current, static_cast<float>(Score()), step);
  Get<Text>()->SetCount(static_cast<int>(std::lround(current)));
}

}  // namespace nestwell
