#pragma once

namespace nestwell {

/// How a change is paced. `In` starts gently, `Out` ends gently; `Step` holds still until the very end.
enum class Easing {
  // clang-format off
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// Exactly 0 up to a progress of 0 and exactly 1 from 1; in between, some curves overshoot.
float Eased(Easing easing, float progress);

/// Interpolates, going past the ends when the curve does, and arrives exactly.
template <class T>
T Eased(Easing easing, const T& from, const T& to, float progress) {
  return progress >= 1 ? to : from + (to - from) * Eased(easing, progress);
}

}  // namespace nestwell
