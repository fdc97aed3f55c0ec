#include "engine/ui/text.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/effect_hooks.h"
#include "engine/view/screen.h"
#include "platform/text/amounts.h"
#include "platform/text/localization.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

/// Draws the rectangle as narrow upright strips, each edge raised by the warp.
void AddWarpedQuad(DrawList& list, const Placement& placement, const Paint& paint, const Rect& rect,
                   Color color, const TextWarp& warp) {
  constexpr int kStrips = 48;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int edge = 0; edge <= kStrips; ++edge) {
    const float u = static_cast<float>(edge) / kStrips;
    const float x = Lerp(rect.min.x, rect.max.x, u);
    const float lift = warp.LiftAt(x);
    vertices.push_back({{x, rect.min.y + lift}, {u, 0}, color});
    vertices.push_back({{x, rect.max.y + lift}, {u, 1}, color});
    const int own = 2 * edge;
    if (edge > 0) indices.insert(indices.end(), {own - 2, own, own - 1, own - 1, own, own + 1});
  }
  list.AddTriangles(placement, paint, vertices, indices);
}

/// Whether the label could show within its clip. Its text may spill from its box, so the box counts as twice
/// its size. One farther off, as a row far down a long scrolled list, is not set at all: setting is what a
/// label costs.
bool MayShow(const Placement& placement, const Rect& box) {
  if (!placement.clip) return true;
  const Rect seen = placement.toScreen.Bounds(box);
  const Vec2 spill = seen.Size() * 0.5f;
  const Rect& clip = *placement.clip;
  return seen.max.x + spill.x >= clip.min.x && seen.min.x - spill.x <= clip.max.x &&
         seen.max.y + spill.y >= clip.min.y && seen.min.y - spill.y <= clip.max.y;
}

/// A time in words may shrink this far before a shorter form of it reads better.
constexpr float kDurationShrink = 0.85f;

/// Japanese, Korean and the two kinds of Chinese draw some of the same characters differently.
void FollowLanguage() { Typesetter::SetLanguage(Localization::CurrentLanguage().code); }

}  // namespace

Term Term::Parse(std::string_view key) {
  if (!key.empty() && !Localization::HasTerm(key)) RejectField(key, "a term");
  return {std::string(key)};
}

std::string Term::Translated() const { return Localization::Translate(key).value_or(key); }

std::string Term::Counted(std::int64_t n, std::vector<Messages::Argument> more) const {
  more.insert(more.begin(), {"n", n});
  return Messages::Format(Translated(), more, Localization::CurrentLanguage().code);
}

const std::string& Text::GetText() const {
  if ((!term_.key.empty() || count_) && translated_revision_ != Localization::Revision()) {
    text_ = count_ ? Amounts::Count(*count_, Localization::CurrentLanguage().code) : term_.Translated();
    translated_revision_ = Localization::Revision();
  }
  return text_;
}

void Text::SetText(std::string text) {
  term_ = {};
  count_.reset();
  text_ = std::move(text);
}

void Text::SetCount(std::int64_t count) {
  // Counters are set every frame: the same count is not written anew.
  if (count_ == count && term_.key.empty()) return;
  term_ = {};
  count_ = count;
  translated_revision_ = -1;
}

void Text::SetText(int number) { SetText(std::to_string(number)); }

void Text::SetTerm(std::string key) {
  term_ = {std::move(key)};
  count_.reset();
  text_.clear();
  translated_revision_ = -1;
}

void Text::SetDuration(std::optional<TimeSpan> span, Durations::Units units, std::string_view sentence) {
  if (!span) return SetText("");
  const std::string_view language = Localization::CurrentLanguage().code;
  const auto in_sentence = [&](const std::string& duration) {
    return Strings::Replace(sentence, "XX", duration);
  };
  TextStyle barely_shrunk = style;
  barely_shrunk.minSize = std::max(style.minSize, style.size * kDurationShrink);
  barely_shrunk.wrap &= sentence != "XX";  // a time alone keeps to one line, never "20 / hours"
  FollowLanguage();
  const auto fits = [&](Durations::Width width) {
    return std::ranges::none_of(
        Durations::Samples(*span, width, language, units), [&](const std::string& sample) {
          return Typesetter::Measure(in_sentence(sample), barely_shrunk, Box()).overflows;
        });
  };
  const std::vector<Durations::Width> widths = Durations::Widths(language, units);
  const auto width = std::ranges::find_if(widths, fits);
  SetText(
      in_sentence(Durations::Format(*span, width == widths.end() ? widths.back() : *width, language, units)));
}

Vec2 Text::Box() const {
  const Vec2 size = GetNode().Size();
  return {grow == Grow::Width ? 0 : size.x, grow == Grow::Height ? 0 : size.y};
}

TextMetrics Text::Measure() const {
  FollowLanguage();
  return Typesetter::Measure(GetText(), style, Box());
}

void Text::OnLateUpdate() {
  if (grow == Grow::None || grown_for_ == GetText()) return;
  grown_for_ = GetText();
  constexpr float kSlack = 2;  // so that rounding never makes it shrink
  const Vec2 needed = Measure().size + kSlack;
  const Vec2 size = GetNode().Size();
  GetNode().SetSize(grow == Grow::Width ? Vec2{needed.x, size.y} : Vec2{size.x, needed.y});
}

void Text::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  if (GetText().empty() || color.a <= 0) return;
  FollowLanguage();
  TextStyle painted = style;
  painted.color = color.WithAlpha(1);
  const Rect box = GetNode().LocalRect();
  if (!MayShow(placement, box)) return;
  const auto [sprite, rect] =
      Typesetter::Render(GetText(), painted, box.Size(), Screen::Scale() * Screen::zoom, visibleCharacters);
  if (!sprite) return;
  const Paint paint{sprite, Blend::Normal, state.grey};
  const Rect quad{box.min + rect.min, box.min + rect.max};
  const Color tint = kWhite.WithAlpha(color.a);
  if (const auto warp = Get<TextWarp>()) return AddWarpedQuad(list, placement, paint, quad, tint, *warp);
  list.AddQuad(placement, paint, quad, tint);
}

void Text::Describe(Schema& schema) {
  Drawable::Describe(schema);
  schema.Field("text", text_);
  schema.Field("term", term_);
  schema.Field("count", count_);
  schema.Field("grow", grow);
  schema.Field("fontSize", style.size);
  schema.Field("minSize", style.minSize);
  schema.Field("weight", style.weight);
  schema.Field("align", style.align);
  schema.Field("valign", style.valign);
  schema.Field("wrap", style.wrap);
  schema.Field("rich", style.rich);
  schema.Field("lineSpacing", style.lineSpacing);
  schema.Field("outline", style.outline);
  schema.Field("outlineColor", style.outlineColor);
  schema.Field("shadow", style.shadow);
  schema.Field("shadowColor", style.shadowColor);
}

}  // namespace nestwell
