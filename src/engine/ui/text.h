#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/typesetter.h"
#include "engine/view/drawable.h"
#include "platform/text/durations.h"
#include "platform/text/messages.h"

namespace nestwell {

/// The key of a translated text. A scene file can name only terms that exist.
struct Term {
  std::string key;

  static Term Parse(std::string_view key);
  /// In the current language; the key itself when no language has it.
  std::string Translated() const;
  /// A counted text in the current language, with `n` as its count and any other values it names.
  std::string Counted(std::int64_t n, std::vector<Messages::Argument> more = {}) const;
};

/// A label in its node's rectangle, shrunk to fit. It shows a plain text, or a term that follows the
/// language. Sizes are canvas units: in the world, scale the node down.
class Text : public Drawable {
 public:
  /// Lets the text size its node, along that axis.
  enum class Grow { None, Width, Height };

  /// Its `color` is not used: the label's own is.
  TextStyle style;
  Grow grow = Grow::None;
  /// How many code points show; all when negative.
  int visibleCharacters = -1;

  const std::string& GetText() const;
  /// Replaces the term, if there was one.
  void SetText(std::string text);
  void SetText(int number);
  /// A count of things, written as the player's language writes numbers ("1 200" in Russian, "1200" in
  /// Polish), and written again when the language changes. A level's number is no count: it takes `SetText`.
  void SetCount(std::int64_t count);
  void SetTerm(std::string key);
  /// The count that the label shows, when it was given one.
  std::optional<std::int64_t> Count() const { return count_; }
  /// A span of time in the player's language, in the widest of its forms that the box holds at the label's
  /// own size as the span counts down: "4 minuty 59 sekund", "4 min 59 s" or "4:59". A `sentence` holds it
  /// where it says "XX"; none, as a time not yet known, shows nothing. Every timer and duration of the game
  /// is shown through this.
  void SetDuration(std::optional<TimeSpan> span, Durations::Units units = {},
                   std::string_view sentence = "XX");

  TextMetrics Measure() const;

  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
  void Describe(Schema& schema) override;

 private:
  void OnLateUpdate() override;

  Vec2 Box() const;

  Term term_;
  std::optional<std::int64_t> count_;
  std::string grown_for_;
  mutable std::string text_;
  mutable int translated_revision_ = -1;
};

}  // namespace nestwell
