/*
 * Formats counted sentences through ICU and answers which plural categories a language needs and
 * whether a message supplies them. `Parsed` is the common entry: formatting, `IsCounted` and
 * `Check` all walk its flat list of pattern parts, in which nested messages stand in place.
 * `Format` first rewrites the pattern so that counts are read from extra text arguments, then
 * passes names and values to `MessageFormat`. Nothing is kept between calls, so each one parses
 * its message anew.
 */
#include "platform/text/messages.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <unicode/messagepattern.h>
#include <unicode/msgfmt.h>
#include <unicode/plurrule.h>

#include "platform/log.h"
#include "platform/text/amounts.h"
#include "platform/text/icu_locale.h"
#include "platform/text/strings.h"

namespace nestwell::Messages {
namespace {

/// CLDR's categories in its own order, which the checks name them in.
constexpr const char* kCategories[] = {"zero", "one", "two", "few", "many", "other"};

// A number stays numeric because the plural chooses its branch by it; a text goes in unformatted.
icu::Formattable ValueOf(const Argument& argument) {
  if (const auto* number = std::get_if<std::int64_t>(&argument.value)) return icu::Formattable(*number);
  return icu::Formattable(IcuText::Unicode(std::get<std::string>(argument.value)));
}

/// The selectors of the plural whose start is part `start`: "one", "few", "=0".
std::vector<std::string> Selectors(const icu::MessagePattern& pattern, int start) {
  std::vector<std::string> selectors;
  // The index of the part that closes this plural, so selectors of later arguments are not
  // collected.
  const int limit = pattern.getLimitPartIndex(start);
  for (int i = start + 1; i < limit; ++i) {
    const icu::MessagePattern::Part& part = pattern.getPart(i);
    if (part.getType() == UMSGPAT_PART_TYPE_ARG_SELECTOR) {
      selectors.push_back(IcuText::Utf8(pattern.getSubstring(part)));
    } else if (part.getType() == UMSGPAT_PART_TYPE_MSG_START) {
      i = pattern.getLimitPartIndex(i);  // a nested message's own plurals are looked at in their turn
    }
  }
  return selectors;
}

/// The message's parts, or what is wrong with its form.
struct Parsed {
  // `status` is declared before `pattern`, and so is already set when the pattern's constructor
  // takes it; the two must keep that order. The offset in the failure counts UTF-16 units from 0.
  explicit Parsed(std::string_view message) : pattern(status) {
    UParseError where{};
    pattern.parse(IcuText::Unicode(message), &where, status);
    if (U_FAILURE(status)) failure = fmt::format("{} at character {}", u_errorName(status), where.offset);
  }

  // `select` and `selectordinal` have argument types of their own and do not match, so `IsCounted`
  // passes over them and `Check` does not ask for their categories.
  bool IsPlural(int part) const {
    return pattern.getPart(part).getType() == UMSGPAT_PART_TYPE_ARG_START &&
           pattern.getPart(part).getArgType() == UMSGPAT_ARG_TYPE_PLURAL;
  }

  UErrorCode status = U_ZERO_ERROR;
  icu::MessagePattern pattern;
  Failure failure;
};

/// What a count's `#` becomes: an argument of its own, filled with the count as the number formatter writes
/// it. MessageFormat's own number form ignores CLDR's least grouping, and would write "1 200" where Polish
/// writes "1200" everywhere else.
std::string ShownName(std::string_view count) { return fmt::format("{}_shown", count); }

// Copies the message and swaps only the places where a count is shown: `{n, plural, one {# life}
// other {# lives}}` becomes `{n, plural, one {{n_shown} life} other {{n_shown} lives}}`. The
// plural itself still reads `n`, since a formatted text could not choose a branch.
icu::UnicodeString WithShownCounts(const Parsed& parsed, const icu::UnicodeString& message,
                                   std::span<const Argument> arguments) {
  // `Format` adds a shown twin for numbers only, so a text argument such as `{price}` must keep
  // its own name.
  const auto is_number = [&](const icu::UnicodeString& name) {
    return std::ranges::any_of(arguments, [&](const Argument& argument) {
      return std::holds_alternative<std::int64_t>(argument.value) && IcuText::Unicode(argument.name) == name;
    });
  };
  icu::UnicodeString result;
  std::vector<icu::UnicodeString> counts;  // of the plurals that the part is inside, innermost last
  // The end of what has been taken from `message`. Each replacement first copies the stretch
  // before it, which keeps quoting and spacing as written.
  int copied = 0;
  for (int i = 0; i < parsed.pattern.countParts(); ++i) {
    const icu::MessagePattern::Part& part = parsed.pattern.getPart(i);
    if (parsed.IsPlural(i)) {
      // The part after an argument's start is its name.
      counts.push_back(parsed.pattern.getSubstring(parsed.pattern.getPart(i + 1)));
    } else if (part.getType() == UMSGPAT_PART_TYPE_ARG_LIMIT &&
               part.getArgType() == UMSGPAT_ARG_TYPE_PLURAL) {
      counts.pop_back();
    } else if (part.getType() == UMSGPAT_PART_TYPE_REPLACE_NUMBER && !counts.empty()) {
      result.append(message, copied, part.getIndex() - copied);
      result.append(u'{').append(IcuText::Unicode(ShownName(IcuText::Utf8(counts.back())))).append(u'}');
      copied = part.getLimit();
    } else if (part.getType() == UMSGPAT_PART_TYPE_ARG_START && part.getArgType() == UMSGPAT_ARG_TYPE_NONE) {
      // A bare "{n}" writes the number in the same form.
      const icu::UnicodeString name = parsed.pattern.getSubstring(parsed.pattern.getPart(i + 1));
      if (!is_number(name)) continue;
      result.append(message, copied, part.getIndex() - copied);
      result.append(u'{').append(IcuText::Unicode(ShownName(IcuText::Utf8(name)))).append(u'}');
      // Goes on after the closing brace, so that spaces within the braces, as in `{ n }`, go too.
      copied = parsed.pattern.getPart(parsed.pattern.getLimitPartIndex(i)).getLimit();
    }
  }
  // The tail after the last replacement, or the whole message when there was none.
  return result.append(message, copied, message.length() - copied);
}

}  // namespace

std::string Format(std::string_view message, std::span<const Argument> arguments,
                   std::string_view language_code) {
  const Parsed parsed(message);
  // A failed parse is carried on in this status. ICU calls do nothing when handed a failure, so
  // construction falls through to the one warning below.
  UErrorCode status = parsed.status;
  const icu::UnicodeString pattern =
      U_SUCCESS(status) ? WithShownCounts(parsed, IcuText::Unicode(message), arguments) : "";
  const icu::MessageFormat format(pattern, IcuText::LocaleOf(language_code), status);
  std::vector<icu::UnicodeString> names;
  std::vector<icu::Formattable> values;
  // `names` and `values` are matched by index and must grow together. The number 1200 named `n`
  // adds two pairs: `n` with the number, and `n_shown` with its text.
  for (const Argument& argument : arguments) {
    names.push_back(IcuText::Unicode(argument.name));
    values.push_back(ValueOf(argument));
    if (const auto* number = std::get_if<std::int64_t>(&argument.value)) {
      names.push_back(IcuText::Unicode(ShownName(argument.name)));
      values.push_back(icu::Formattable(IcuText::Unicode(Amounts::Count(*number, language_code))));
    }
  }
  icu::UnicodeString result;
  if (U_SUCCESS(status)) format.format(names.data(), values.data(), std::ssize(values), result, status);
  if (U_FAILURE(status)) {
    Log::Warning("The message \"{}\" cannot be formatted: {}", message, u_errorName(status));
    return std::string(message);
  }
  return IcuText::Utf8(result);
}

// A malformed message counts as not counted. Plurals nested in a `select` are found too, as their
// parts are in the same list.
bool IsCounted(std::string_view message) {
  const Parsed parsed(message);
  if (parsed.failure) return false;
  for (int i = 0; i < parsed.pattern.countParts(); ++i) {
    if (parsed.IsPlural(i)) return true;
  }
  return false;
}

std::vector<std::string> Categories(std::string_view language_code) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(IcuText::LocaleOf(language_code), status));
  std::vector<std::string> categories;
  // CLDR gives every language "other", so it is the one category that can be named without the
  // rules.
  if (U_FAILURE(status)) return {"other"};
  // Asking for each known name, rather than listing the rules' own keywords, fixes the order of
  // the result.
  for (const char* category : kCategories) {
    if (rules->isKeyword(IcuText::Unicode(category))) categories.emplace_back(category);
  }
  return categories;
}

std::string Category(std::int64_t n, std::string_view language_code) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(IcuText::LocaleOf(language_code), status));
  // `select` is overloaded for 32-bit integers and doubles; the cast picks the double, which is
  // exact up to 2^53.
  return U_SUCCESS(status) ? IcuText::Utf8(rules->select(static_cast<double>(n))) : "other";
}

// Reports the first fault only, and stops at the first incomplete plural. An exact selector such
// as "=1" does not stand in for "one", and surplus categories pass.
Failure Check(std::string_view message, std::string_view language_code) {
  const Parsed parsed(message);
  if (parsed.failure) return parsed.failure;
  const std::vector<std::string> needed = Categories(language_code);
  for (int i = 0; i < parsed.pattern.countParts(); ++i) {
    if (!parsed.IsPlural(i)) continue;
    const std::vector<std::string> given = Selectors(parsed.pattern, i);
    std::vector<std::string> missing;
    for (const std::string& category : needed) {
      if (std::ranges::find(given, category) == given.end()) missing.push_back(category);
    }
    // The separator closes one quotation and opens the next: a Polish plural with only "one" and
    // "other" gives `the plural lacks "few", "many"`.
    if (!missing.empty()) return fmt::format("the plural lacks \"{}\"", Strings::Join(missing, "\", \""));
  }
  return std::nullopt;
}

}  // namespace nestwell::Messages
