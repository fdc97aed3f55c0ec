/*
 * Turns marked-up text into plain characters and a sorted list of spans that say how each stretch
 * looks. The parser eats the markup from the front: a known tag changes the open sizes, the open
 * colours or the bold flag and begins a span, while anything else is copied byte by byte. Lookups
 * by byte then rely on the spans' ascending starts.
 */
#include "engine/graphics/text/rich_text.h"

#include <charconv>

namespace nestwell {
namespace {

constexpr std::string_view kObjectCharacter = "\uFFFC";
constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 10;

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // Six digits get full opacity as their lowest byte: "#ff8000" becomes 0xff8000ff, so both
  // lengths are read by the same shifts.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ParseScale(std::string_view text, float base_size) {
  int number = 0;
  const auto [rest, error] = std::from_chars(text.begin(), text.end(), number);
  const std::string_view unit(rest, text.end());
  if (error != std::errc() || (!unit.empty() && unit != "%")) return std::nullopt;
  // "150%" gives 1.5, and so does "48" against a base size of 32.
  return std::clamp(static_cast<float>(number) / (unit.empty() ? base_size : 100), kMinScale, kMaxScale);
}

class Parser {
 public:
  explicit Parser(float base_size) : base_size_(base_size) {}

  RichText Parse(std::string_view markup) && {
    while (!markup.empty()) {
      const std::size_t close = markup.starts_with('<') ? markup.find('>') : std::string_view::npos;
      const bool is_tag = close != std::string_view::npos && ApplyTag(markup.substr(1, close - 1));
      if (is_tag) {
        BeginSpan();
      } else {
        text_.plain += markup.front();
      }
      markup.remove_prefix(is_tag ? close + 1 : 1);
    }
    return std::move(text_);
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open changes nothing, but still counts as a tag and vanishes from
    // the text.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  bool ApplyTag(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("size=")) return Open(scales_, ParseScale(value, base_size_));
    if (tag.starts_with("color=")) return Open(colors_, ParseColor(value));
    if (tag.starts_with("sprite=")) return AddSprite(Sprite::Find(value));
    if (tag == "/size") return Close(scales_);
    if (tag == "/color") return Close(colors_);
    if (tag != "b" && tag != "/b") return false;
    bold_ = tag == "b";
    return true;
  }

  bool AddSprite(const Sprite& sprite) {
    if (!sprite) return false;
    BeginSpan();
    text_.spans.back().look.sprite = sprite;
    // The text has now grown, so the `BeginSpan` that `Parse` calls next opens a new span and the
    // sprite keeps this one character to itself.
    text_.plain += kObjectCharacter;
    return true;
  }

  void BeginSpan() {
    // Tags in a row share one span: in "<b><color=#ff0000>a" both apply to the span at 0.
    if (text_.spans.back().begin != text_.plain.size()) text_.spans.push_back({text_.plain.size()});
    text_.spans.back().look = {scales_.empty() ? 1 : scales_.back(), bold_,
                               colors_.empty() ? std::nullopt : std::optional(colors_.back())};
  }

  float base_size_;
  RichText text_;
  std::vector<float> scales_;
  std::vector<Color> colors_;
  bool bold_ = false;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float base_size) { return Parser(base_size).Parse(markup); }

const RichText::Look& RichText::LookAt(std::size_t byte) const {
  // With spans at 0, 3 and 6, byte 3 finds the one at 6 and steps back to 3. The first span begins
  // at 0, so there is one to step back to.
  return std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::begin))->look;
}

}  // namespace nestwell
