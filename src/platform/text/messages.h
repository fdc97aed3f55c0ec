#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/failure.h"

/// Texts that carry a number, as whole sentences by the language's plural rules. A counted text is a message
/// in ICU's form: `{n, plural, one {# life left} other {# lives left}}`, where `n` is the count, `#` is the
/// count as the language writes it, and the categories (zero, one, two, few, many, other) are those of the
/// language's CLDR rules. Other values are named in braces: `{price}`. Nothing depends on the process locale.
namespace nestwell::Messages {

/// A value for a message: a number, formatted and chosen by, or a text, put in as it is.
struct Argument {
  std::string_view name;
  std::variant<std::int64_t, std::string> value;
};

/// The message with its arguments, in the language whose code is given. A malformed message is logged
/// and shown as it is written, so that a bad download never blanks a label.
std::string Format(std::string_view message, std::span<const Argument> arguments,
                   std::string_view language_code);

/// Whether the text chooses by a count at all.
bool IsCounted(std::string_view message);

/// The category that the count falls into in the language: "few" for 22 in Polish.
std::string Category(std::int64_t n, std::string_view language_code);

/// The plural categories of the language's CLDR rules, in CLDR's order: "one", "other" for English.
std::vector<std::string> Categories(std::string_view language_code);

/// What is wrong with a message in that language: a fault in its form, or a plural that lacks one of the
/// language's categories.
Failure Check(std::string_view message, std::string_view language_code);

}  // namespace nestwell::Messages
