#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace nestwell {

struct TextStyle;

/// Marks a part of the level screen whose visible children a tip never covers: the goals, the moves, the
/// boosters and the pause button.
class TipKeepsClear final : public Component {};

/// Where a tip's bubble and its speaker go, so that they cover neither what stands round the board nor the
/// cells that the tip is about. The bubble takes the room beside or between them, off the board where
/// there is enough, and over the rest of the board where there is not; the speaker stands beside it,
/// shrunk to the room that is left, or stays away.
namespace TipLayout {

/// The bubble's size, in canvas units, for the room it may take; none when its text cannot be read there.
using Fit = std::function<std::optional<Vec2>(Vec2 room)>;

/// All in one plane; `unit` is the length of one canvas unit in it.
struct Scene {
  Rect screen;
  std::vector<Rect> keep;
  Rect board;
  std::vector<Rect> subject;
  float unit = 1;
  /// By default, as much of the room as a bubble may take.
  Fit fit;
};

struct Placement {
  Rect bubble;
  /// None when there is no room for the speaker beside the bubble.
  std::optional<Rect> speaker;
  /// Of the speaker, whose full height is `kSpeakerSize`.
  float speakerScale = 1;
  bool speakerOnLeft = true;
};

/// The speaker's full size, in canvas units.
inline constexpr Vec2 kSpeakerSize{440, 540};

Placement Place(const Scene& scene);

/// The bubble that holds `text` in `style` at no less than a readable size, as tall as the text needs, with
/// `padding` round the text.
Fit FitText(std::string text, const TextStyle& style, Vec2 padding);

}  // namespace TipLayout
}  // namespace nestwell
