/*
 * Plays one clip at launch and is complete once the animator stops, or straight away without an
 * animator.
 */
#include "match3/content/effects/animation_effect.h"

#include "match3/presentation/content_animator.h"

namespace nestwell {

void AnimationEffect::Launch() {
  if (animator) animator->Play(clipName);
}

bool AnimationEffect::IsComplete() const { return !animator || !animator->IsPlaying(); }

}  // namespace nestwell
