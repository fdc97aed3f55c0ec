#include "level/dialogue/tip_layout.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/graphics/typesetter.h"

namespace nestwell::TipLayout {
namespace {

/// In canvas units.
constexpr float kGap = 16;
constexpr Vec2 kMinBubble{420, 160};
constexpr Vec2 kMaxBubble{900, 440};
/// A tip shrunk below this to fit is hard to read, even in a small window.
constexpr float kReadableSize = 34;
/// Below this the speaker is too small to be worth the room, and stays away.
constexpr float kMinSpeakerScale = 0.4f;

Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2(by, by), rect.max + Vec2(by, by)}; }

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

/// The empty rectangles of the screen between the obstacles, for every pair of their side edges: enough to
/// hold each largest one.
std::vector<Rect> FreeRects(const Rect& screen, const std::vector<Rect>& obstacles) {
  std::vector<float> xs{screen.min.x, screen.max.x};
  for (const Rect& each : obstacles) {
    xs.push_back(std::clamp(each.min.x, screen.min.x, screen.max.x));
    xs.push_back(std::clamp(each.max.x, screen.min.x, screen.max.x));
  }
  std::ranges::sort(xs);
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

  std::vector<Rect> free;
  for (size_t left = 0; left < xs.size(); ++left) {
    for (size_t right = left + 1; right < xs.size(); ++right) {
      std::vector<Rect> across;
      for (const Rect& each : obstacles) {
        if (each.max.x > xs[left] && each.min.x < xs[right]) across.push_back(each);
      }
      std::ranges::sort(across, {}, [](const Rect& each) { return each.min.y; });
      float bottom = screen.min.y;
      for (const Rect& each : across) {
        if (each.min.y > bottom) free.push_back({{xs[left], bottom}, {xs[right], each.min.y}});
        bottom = std::max(bottom, each.max.y);
      }
      if (screen.max.y > bottom) free.push_back({{xs[left], bottom}, {xs[right], screen.max.y}});
    }
  }
  return free;
}

std::optional<Vec2> FitRoom(Vec2 room) {
  const Vec2 size = glm::min(room, kMaxBubble);
  if (size.x < kMinBubble.x || size.y < kMinBubble.y) return std::nullopt;
  return size;
}

/// A bubble of the fitted size at the top of a room, against its `left` side or its right.
std::optional<Rect> BubbleIn(const Scene& scene, const Rect& room, bool left, float gap) {
  if (room.IsEmpty()) return std::nullopt;
  const Fit& fit = scene.fit ? scene.fit : Fit(FitRoom);
  const auto fitted = fit((room.Size() - Vec2(2 * gap)) / scene.unit);
  if (!fitted) return std::nullopt;
  const Vec2 size = *fitted * scene.unit;
  const float x = left ? room.min.x + gap : room.max.x - gap - size.x;
  return Rect{{x, room.max.y - gap - size.y}, {x + size.x, room.max.y - gap}};
}

/// A room, and the speaker who stands at its outer side, on its floor, at the largest scale it allows.
struct Candidate {
  Rect room;
  std::optional<Rect> speaker;
  float scale = 1;
  bool on_left = true;
};

Candidate WithSpeaker(const Rect& room, const Scene& scene, float gap) {
  Candidate candidate{room};
  candidate.on_left = room.Centre().x < scene.screen.Centre().x;
  candidate.scale = std::min(1.0f, (room.Size().y - gap) / (kSpeakerSize.y * scene.unit));
  if (candidate.scale < kMinSpeakerScale) return candidate;
  const Vec2 size = kSpeakerSize * scene.unit * candidate.scale;
  const float x = candidate.on_left ? room.min.x + gap : room.max.x - gap - size.x;
  candidate.speaker = Rect{{x, room.min.y}, {x + size.x, room.min.y + size.y}};
  // The bubble takes the rest, beside the speaker, so that the arrow between them stays short.
  candidate.room =
      candidate.on_left ? Rect{{x + size.x, room.min.y}, room.max} : Rect{room.min, {x, room.max.y}};
  return candidate;
}

/// The best placement among one set of obstacles: with the speaker before without, the larger room first.
std::optional<Placement> Best(const Scene& scene, const std::vector<Rect>& obstacles) {
  const float gap = kGap * scene.unit;
  std::vector<Rect> grown;
  for (const Rect& each : obstacles) grown.push_back(Grown(each, gap / 2));
  const std::vector<Rect> free = FreeRects(scene.screen, grown);

  std::vector<Candidate> candidates;
  for (const Rect& room : free) {
    if (Candidate paired = WithSpeaker(room, scene, gap / 2); paired.speaker) candidates.push_back(paired);
  }
  const auto paired_end = static_cast<std::ptrdiff_t>(candidates.size());
  for (const Rect& room : free)
    candidates.push_back({room, std::nullopt, 1, room.Centre().x < scene.screen.Centre().x});
  const auto larger = [](const Candidate& a, const Candidate& b) { return Area(a.room) > Area(b.room); };
  std::ranges::stable_sort(candidates.begin(), candidates.begin() + paired_end, larger);
  std::ranges::stable_sort(candidates.begin() + paired_end, candidates.end(), larger);

  for (const Candidate& each : candidates) {
    // Without a speaker the bubble keeps to the middle of its room.
    const bool left = each.speaker ? each.on_left : false;
    auto bubble = BubbleIn(scene, each.room, left, gap / 2);
    if (!bubble) continue;
    if (!each.speaker) {
      const float shift = each.room.Centre().x - bubble->Centre().x;
      bubble->min.x += shift;
      bubble->max.x += shift;
    } else {
      // Level with the speaker's head, so that the arrow from her mouth stays short.
      const float height = bubble->Size().y;
      const float top =
          std::clamp(each.speaker->max.y + height / 2, each.room.min.y + gap / 2 + height, bubble->max.y);
      bubble->min.y = top - height;
      bubble->max.y = top;
    }
    return Placement{*bubble, each.speaker, each.scale, each.on_left};
  }
  return std::nullopt;
}

}  // namespace

Placement Place(const Scene& scene) {
  std::vector<Rect> off_board = scene.keep;
  off_board.push_back(scene.board);
  if (auto placed = Best(scene, off_board)) return *placed;

  std::vector<Rect> over_board = scene.keep;
  over_board.insert(over_board.end(), scene.subject.begin(), scene.subject.end());
  if (auto placed = Best(scene, over_board)) return *placed;

  // Nowhere is free: the bubble's smallest size at the top of the screen.
  const Vec2 size = kMinBubble * scene.unit;
  const Vec2 top{scene.screen.Centre().x, scene.screen.max.y};
  return {Rect{{top.x - size.x / 2, top.y - size.y}, {top.x + size.x / 2, top.y}}};
}

Fit FitText(std::string text, const TextStyle& style, Vec2 padding) {
  return [text = std::move(text), style, padding](Vec2 room) -> std::optional<Vec2> {
    auto size = FitRoom(room);
    if (!size) return std::nullopt;
    const Vec2 box = *size - padding;
    const float needed = Typesetter::Measure(text, style, {box.x, 0}).size.y + padding.y;
    size->y = std::clamp(needed, kMinBubble.y, size->y);
    TextStyle readable = style;
    readable.minSize = std::min(style.size, kReadableSize);
    if (Typesetter::Measure(text, readable, *size - padding).overflows) return std::nullopt;
    return size;
  };
}

}  // namespace nestwell::TipLayout
