/*
 * Measures and paints texts through two caches, so that a repeated request need not be laid out
 * again. `Measure` and `Render` key a `RecentResults` by everything the caller passes, with a
 * callback that runs only on a miss. The language is not in the key, so changing it must empty
 * both caches. These globals have no lock: calls must not overlap across threads.
 */
#include "engine/graphics/typesetter.h"

#include <unordered_map>
#include <utility>

#include "engine/graphics/text/text_layout.h"
#include "engine/graphics/text/text_painter.h"

namespace nestwell::Typesetter {
namespace {

struct Request {
  std::string text;
  TextStyle style;
  Vec2 box;
  float pixelsPerUnit = 0;
  int visible = -1;

  bool operator==(const Request&) const = default;
};

// Requests that differ only in style, box, density or `visible` share a hash, and equality tells
// them apart.
struct RequestHash {
  std::size_t operator()(const Request& request) const { return std::hash<std::string>()(request.text); }
};

std::size_t BytesOf(const TextMetrics&) { return 0; }

std::size_t BytesOf(const TextPicture& picture) {
  return static_cast<std::size_t>(picture.sprite.Size().x * picture.sprite.Size().y) * 4;
}

/// Keeps two generations of results. When the young one is full, what only the old one holds is dropped.
template <class Result>
class RecentResults {
 public:
  template <class Make>
  Result Get(Request request, Make make) {
    if (const auto found = young_.find(request); found != young_.end()) return found->second;
    // Taking the entry out of the old generation and adding it to the young one keeps a result in
    // use alive through the next turnover.
    const auto kept = old_.extract(request);
    const Result result = kept ? kept.mapped() : make();
    if (young_bytes_ > kGenerationBytes) {
      old_ = std::exchange(young_, {});
      young_bytes_ = 0;
    }
    young_bytes_ += std::max(BytesOf(result), kMinEntryBytes);
    young_.emplace(std::move(request), result);
    return result;
  }

 private:
  static constexpr std::size_t kGenerationBytes = 12 << 20;
  // Metrics count as 0 bytes, so this floor is what bounds them: 1025 entries pass the 12 MiB
  // limit, and the next one added starts a new generation.
  static constexpr std::size_t kMinEntryBytes = 12 << 10;

  std::unordered_map<Request, Result, RequestHash> young_;
  std::unordered_map<Request, Result, RequestHash> old_;
  std::size_t young_bytes_ = 0;
};

std::string language = "en";
RecentResults<TextMetrics> measured;
RecentResults<TextPicture> rendered;

}  // namespace

TextMetrics Measure(std::string_view text, const TextStyle& style, Vec2 box) {
  if (text.empty()) return {};
  return measured.Get({std::string(text), style, box},
                      [&] { return TextLayout(text, style, box, language).Metrics(); });
}

TextPicture Render(std::string_view text, const TextStyle& style, Vec2 box, float pixels_per_unit,
                   int visible) {
  // Written as a negation so that a NaN density is turned away too.
  if (text.empty() || visible == 0 || !(pixels_per_unit > 0)) return {};
  return rendered.Get({std::string(text), style, box, pixels_per_unit, visible}, [&] {
    return PaintText(TextLayout(text, style, box, language), style, pixels_per_unit, visible);
  });
}

// Measurements stay, since they do not depend on pixel density.
void ForgetPictures() { rendered = {}; }

void SetLanguage(std::string_view code) {
  if (code == language) return;
  language = code;
  measured = {};
  rendered = {};
}

}  // namespace nestwell::Typesetter
