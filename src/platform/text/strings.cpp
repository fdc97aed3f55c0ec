/*
 * Stateless helpers that cut, join, replace and encode text byte by byte, with GLib for UTF-8,
 * ASCII case and Base64. Results are new strings, except that `Trim` returns a view into its
 * argument, which must outlive it.
 */
#include "platform/text/strings.h"

#include <algorithm>

#include <fmt/core.h>
#include <glib.h>

namespace nestwell::Strings {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacementCharacter = 0xFFFD;

// GLib's ASCII functions leave bytes above 127 alone, so multi-byte characters survive.
std::string Mapped(std::string_view text, char (*change)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), change);
  return result;
}

// Whatever follows the first non-digit must be the padding: "TQ==" passes, "TQ=" fails by length
// and "T=Q=" by its "=Q=".
bool IsBase64(std::string_view text) {
  const std::string_view padding = text.substr(std::min(text.find_first_not_of(kBase64Digits), text.size()));
  return text.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "==");
}

}  // namespace

std::string_view Trim(std::string_view text) {
  // On blank text the search gives `npos`: here it is capped to the size, and below `npos + 1`
  // wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitTrimmed(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (const std::string& piece : Split(text, separator)) {
    if (const std::string_view trimmed = Trim(piece); !trimmed.empty()) pieces.emplace_back(trimmed);
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever, so the text is returned unchanged. Inserted text is
  // not searched again: "aa" to "b" turns "aaa" into "ba".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return Mapped(text, g_ascii_tolower); }

std::string ToUpper(std::string_view text) { return Mapped(text, g_ascii_toupper); }

std::u32string ToCodePoints(std::string_view text) {
  std::u32string points;
  while (!text.empty()) {
    // GLib reports a zero byte as an incomplete character, though U+0000 is valid here.
    const gunichar point =
        text.front() == '\0' ? 0 : g_utf8_get_char_validated(text.data(), std::ssize(text));
    // GLib's error values, -1 and -2, lie far outside Unicode and fail this test as well.
    const bool sound = g_unichar_validate(point);
    points += sound ? point : kReplacementCharacter;
    // After a malformed byte only that byte is skipped, so reading resumes at the next sound
    // character.
    text.remove_prefix(sound ? g_unichar_to_utf8(point, nullptr) : 1);
  }
  return points;
}

std::string FromCodePoints(std::u32string_view points) {
  std::string text;
  for (const char32_t point : points) {
    // `g_unichar_to_utf8` asks for room for six bytes.
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(g_unichar_validate(point) ? point : kReplacementCharacter, bytes));
  }
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // GLib allocates the result, which is copied and must be released with `g_free`.
  gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string text = encoded;
  g_free(encoded);
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(Trim(text));
  if (!IsBase64(bytes)) return std::nullopt;
  gsize length = 0;
  // Decoding overwrites the copy, which is long enough because the output is shorter. GLib rejects
  // an empty input, so that case skips the call and yields an empty string.
  if (!bytes.empty()) g_base64_decode_inplace(bytes.data(), &length);
  bytes.resize(length);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  // As a signed `char`, a byte above 127 would print as a negative number.
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // Works on bytes, so "é" becomes "%C3%A9" and a space "%20".
    if (g_ascii_isalnum(c) || Contains("-._~", {&c, 1})) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace nestwell::Strings
