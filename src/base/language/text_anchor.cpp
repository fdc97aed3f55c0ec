/*
 * Converts between a label's two alignment settings and a single anchor as seen on screen,
 * swapping left and right while Arabic is chosen.
 */
#include "base/language/text_anchor.h"

#include "base/saves/game_constants.h"
#include "engine/ui/text.h"

namespace nestwell {
namespace {

constexpr int kColumns = 3;

int Mirrored(int column) { return IsArabicChosen() ? kColumns - 1 - column : column; }

}  // namespace

TextAnchor AnchorOf(const Text& text) {
  // Row times three plus column: middle row 1 and right column 2 give 5, MiddleRight. This relies
  // on both alignment enums counting from 0, from the top and from the left.
  return TextAnchor{static_cast<int>(text.style.valign) * kColumns +
                    Mirrored(static_cast<int>(text.style.align))};
}

void SetAnchor(Text& text, TextAnchor anchor) {
  text.style.valign = VerticalAlign{static_cast<int>(anchor) / kColumns};
  // In Arabic, UpperRight has column 2 and is stored as column 0; the centre column stays 1.
  text.style.align = TextAlign{Mirrored(static_cast<int>(anchor) % kColumns)};
}

bool IsArabicChosen() { return GameConstants::Language == "Arabic"; }

}  // namespace nestwell
