#pragma once

namespace nestwell {

class Text;

/// Where a text sits in its box, as the player sees it.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The typesetter mirrors a right-to-left text's alignment by itself. While Arabic is chosen these allow for
// that, so that a text which is sent to the right is not mirrored back to the left.

TextAnchor AnchorOf(const Text& text);
void SetAnchor(Text& text, TextAnchor anchor);

bool IsArabicChosen();

}  // namespace nestwell
