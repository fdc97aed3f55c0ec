/*
 * Adjusts labels and layouts to the chosen language, Arabic above all. The components act when
 * they are created, started or enabled, and the ones that work on enabling catch up with a
 * language change when their node is next enabled. They ask IsArabicChosen() and set label anchors
 * through SetAnchor, which allows for the typesetter's own mirroring.
 */
#include "base/language/localized_text.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "platform/text/localization.h"

namespace nestwell {

void DynamicText::OnCreate() {
  if (!Localization::FindLanguage("Arabic")) name->SetText(Translate(keyId));
}

std::string DynamicText::Translate(const std::string& key) {
  // A term without a translation gives an empty text, which blanks the label.
  std::string text = Localization::Translate(key).value_or("");
  Log::Info("{} {}", key, text);
  return text;
}

void DynamicText::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("name", name);
  schema.Field("keyId", keyId);
}

void LanguageAlignment::OnEnable() {
  const TextAnchor in_arabic =
      originalAnchor == TextAnchor::UpperLeft ? TextAnchor::UpperRight : TextAnchor::MiddleRight;
  SetAnchor(*Get<Text>(), IsArabicChosen() ? in_arabic : originalAnchor);
}

void LanguageAlignment::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("originalAnchor", originalAnchor);
}

void ArabicTextAlignment::OnStart() {
  if (IsArabicChosen()) SetAnchor(*Get<Text>(), TextAnchor::UpperRight);
}

void MirrorInArabic::OnEnable() {
  // Mirroring twice restores the layout, so it must run only when the language and the flag
  // disagree. One flag covers all the children: a child added while mirrored has to be placed in
  // mirrored form already.
  if (IsArabicChosen() == mirrored_) return;
  mirrored_ = !mirrored_;
  for (const auto& child : GetNode().Children()) {
    // Kept because anchorMin.x is overwritten before anchorMax.x needs it. Anchors 0 to 0.3, pivot
    // 0 and x 20 become 0.7 to 1, pivot 1 and x -20.
    const float left = child->anchorMin.x;
    child->anchorMin.x = 1 - child->anchorMax.x;
    child->anchorMax.x = 1 - left;
    child->pivot.x = 1 - child->pivot.x;
    child->anchoredPosition.x = -child->anchoredPosition.x;
    // A row of rewards or the like then gathers at the side where its neighbour now stands.
    if (const auto row = child->Get<Layout>(); row && row->flow == Layout::Flow::Row) {
      row->align.x = 1 - row->align.x;
    }
    // And a bar fills from the side where its text would begin.
    if (const auto image = child->Get<Image>(); image && image->fillMode == Image::FillMode::Horizontal) {
      image->fillReversed = !image->fillReversed;
    }
  }
}

void FlipInArabic::OnEnable() {
  Node& node = GetNode();
  // Taking the absolute value first makes this repeatable without a flag.
  node.scale.x = IsArabicChosen() ? -std::abs(node.scale.x) : std::abs(node.scale.x);
}

}  // namespace nestwell
