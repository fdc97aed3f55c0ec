/*
 * Tints a background image as a chain grows. `SetTargetColor` replaces the running fade of the
 * current instance with a new one.
 */
#include "match3/rules/chain/colored_background.h"

#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace nestwell {

void ColoredBackground::Describe(Schema& schema) {
  schema.Field("emptyColor", emptyColor);
  schema.Field("delay", delay);
}

void ColoredBackground::OnCreate() {
  main = this;
  Get<Image>()->color = emptyColor;
}

void ColoredBackground::SetTargetColor(Color color, float power) {
  if (!main) return;
  // Two fades at once would both write the image's colour.
  main->fade_.Stop();
  main->fade_ = main->StartTask(main->Fade(Lerp(main->emptyColor, color, power)));
}

Task ColoredBackground::Fade(Color target) {
  const Ref<Image> image = Get<Image>();
  // Starting from the colour on show lets an interrupted fade turn without a jump.
  const Color from = image->color;
  for (float passed = 0; passed < delay; passed += Time::UnscaledDelta()) {
    image->color = Lerp(from, target, passed / delay);
    co_await NextFrame();
  }
  // The loop stops short of the full share, and a `delay` of zero skips it, so the target is set
  // here.
  image->color = target;
}

}  // namespace nestwell
