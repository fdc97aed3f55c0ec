/*
 * Turns a press or drag into a value by where the pointer falls across the node's width, clamps
 * it, and moves the fill and handle to match.
 */
#include "engine/ui/slider.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"

namespace nestwell {

void Slider::SetValue(float value) {
  value = std::max(minValue, std::min(value, maxValue));
  const bool changed = std::exchange(value_, value) != value;
  Show();
  // Raised last, so a listener finds the value stored and the picture already moved.
  if (changed) onValueChanged.Emit(value);
}

void Slider::OnPress(const PointerEvent& event) {
  const Rect rect = GetNode().LocalRect();
  // With ends 0 and 10, a press a quarter of the way across gives 2.5.
  SetValue(
      Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, ScreenToLocal().Point(event.position).x)));
}

void Slider::Show() {
  const float share = InverseLerp(minValue, maxValue, value_);
  if (fill) fill->fill = share;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::Describe(Schema& schema) {
  PointerTarget::Describe(schema);
  schema.Field("value", value_);
  schema.Field("minValue", minValue);
  schema.Field("maxValue", maxValue);
  schema.Field("fill", fill);
  schema.Field("handle", handle);
  schema.Field("onValueChanged", onValueChanged);
}

}  // namespace nestwell
