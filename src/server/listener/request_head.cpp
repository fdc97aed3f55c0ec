/*
 * Parses a request's head and decides whether it may be answered, keeping no state between calls.
 * ReadHead splits the text into a request line and headers, Refusal holds these against the gate
 * and finds the body's length, and DecodeTarget then splits and decodes the path and query. The
 * first two return 0 to go on or the HTTP status to refuse with. Refusal relies on ReadHead having
 * lowered the headers' names, trimmed their values and turned away duplicates.
 */
#include "server/listener/request_head.h"

#include <algorithm>
#include <charconv>

namespace nestwell::ContentServer {
namespace {

bool IsTokenCharacter(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Changes ASCII letters alone, whatever the locale, so other bytes compare as they came.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
  return lower;
}

// The result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

const std::string* Find(const RequestHead& head, const std::string& name) {
  const auto found = head.headers.find(name);
  return found == head.headers.end() ? nullptr : &found->second;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Decode(std::string_view text, bool plus_is_space, std::string& decoded) {
  decoded.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      // Both digits must be there: "%41" passes with i at 0 and a size of 3, while "%4" is
      // refused.
      if (i + 2 >= text.size()) return false;
      const int high = Hex(text[i + 1]);
      const int low = Hex(text[i + 2]);
      if (high < 0 || low < 0) return false;
      c = static_cast<char>(high * 16 + low);
      i += 2;
    } else if (c == '+' && plus_is_space) {
      c = ' ';
    }
    // Tested after decoding, so "%0A" is refused just as a raw line break is. Bytes from 0x80 up
    // pass, with no check that they form valid UTF-8.
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') return false;
    decoded += c;
  }
  return true;
}

}  // namespace

// Expects the text without its closing blank line, so the last header has no line break after it.
// On a refusal the head may be partly filled.
int ReadHead(std::string_view text, RequestHead& head, std::size_t most_headers) {
  std::size_t end = text.find("\r\n");
  const std::string_view request_line = text.substr(0, end);
  const std::size_t first = request_line.find(' ');
  const std::size_t second = request_line.find(' ', first + 1);
  // Exactly two spaces are allowed: "GET /a HTTP/1.1" has them at 3 and 6, which gives "GET", "/a"
  // and "HTTP/1.1".
  if (first == std::string_view::npos || second == std::string_view::npos ||
      request_line.find(' ', second + 1) != std::string_view::npos)
    return 400;
  head.method = request_line.substr(0, first);
  head.target = request_line.substr(first + 1, second - first - 1);
  head.version = request_line.substr(second + 1);
  if (head.method.empty() || !std::ranges::all_of(head.method, IsTokenCharacter) || head.target.empty())
    return 400;
  // Something that is not HTTP at all is a 400; "HTTP/2.0" is HTTP of a version not spoken here, a
  // 505.
  if (!head.version.starts_with("HTTP/")) return 400;
  if (head.version != "HTTP/1.1" && head.version != "HTTP/1.0") return 505;

  while (end != std::string_view::npos) {
    const std::size_t start = end + 2;
    end = text.find("\r\n", start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    const std::size_t colon = line.find(':');
    // A line folded onto the one before, a name with spaces or odd characters, a bare CR or LF: requests
    // smuggled past a proxy are made of these, and the game sends none of them.
    if (colon == 0 || colon == std::string_view::npos) return 400;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (!std::ranges::all_of(name, IsTokenCharacter)) return 400;
    if (std::ranges::any_of(value, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7f; }))
      return 400;
    // Tested before the header is added, so with a limit of 64 the 65th is refused.
    if (head.headers.size() == most_headers) return 431;
    if (!head.headers.emplace(Lower(name), value).second) return 400;  // two of one header: which counts?
  }
  return 0;
}

int Refusal(const RequestHead& head, const Gate& gate, std::size_t& body_length) {
  body_length = 0;
  if (head.method != "GET" && head.method != "POST") return 405;
  // No page in a browser can reach a Unix-domain socket, but a program that forwards one there might: it
  // would pass on the page's own name as Host, or the page's origin, which a browser names on a POST or a
  // script's fetch.
  const std::string* host = Find(head, "host");
  // Only the request's side is lowered, so the gate's host has to be in lower case already.
  if (host == nullptr || Lower(*host) != gate.host || Find(head, "origin") != nullptr) return 403;
  // Compared with the target as sent, before any decoding: the path with "?x=1" after it, or with
  // a letter written as %XX, still needs the secret.
  const bool open = !gate.openPath.empty() && head.method == "GET" && head.target == gate.openPath;
  const std::string* authorization = Find(head, "authorization");
  constexpr std::string_view kScheme = "Bearer ";
  if (!open && (authorization == nullptr || !authorization->starts_with(kScheme) ||
                !SameSecret(std::string_view(*authorization).substr(kScheme.size()), gate.secret)))
    return 403;

  const std::string* length = Find(head, "content-length");
  // Bodies are measured by Content-Length alone, so a chunked one, whose end could not be found,
  // is refused.
  if (Find(head, "transfer-encoding") != nullptr) return head.method == "GET" ? 400 : 411;
  // The text has to be exactly "0"; even "00" is refused.
  if (head.method == "GET") return length == nullptr || *length == "0" ? 0 : 400;

  const std::string* type = Find(head, "content-type");
  if (type == nullptr ||
      Lower(Trimmed(std::string_view(*type).substr(0, type->find(';')))) != "application/json")
    return 415;
  if (length == nullptr) return 411;
  // from_chars stops at the first character that is no digit and would read "12x" as 12. The empty
  // text is tested apart, as all_of is true of it.
  if (length->empty() || !std::ranges::all_of(*length, [](char c) { return c >= '0' && c <= '9'; }))
    return 400;
  const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), body_length);
  // A number too big for size_t sets the error and leaves the length at 0, so it is refused here
  // as too large as well.
  return error != std::errc() || body_length > gate.maxBody ? 413 : 0;
}

// Splits before it decodes, so an encoded "&" or "=" stays part of its key or value.
// "/a+b?x=1+2&x=3&y" gives the path "/a+b", x as "1 2" and y as empty.
bool DecodeTarget(std::string_view target, std::string& path, std::map<std::string, std::string>& query) {
  if (!target.starts_with('/')) return false;
  const std::size_t mark = target.find('?');
  if (!Decode(target.substr(0, mark), false, path)) return false;
  query.clear();
  if (mark == std::string_view::npos) return true;
  std::string_view rest = target.substr(mark + 1);
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    std::string key;
    std::string value;
    if (!Decode(pair.substr(0, equals), true, key)) return false;
    if (equals != std::string_view::npos && !Decode(pair.substr(equals + 1), true, value)) return false;
    // emplace keeps what is there, so the first of two equal keys wins.
    query.emplace(std::move(key), std::move(value));
  }
  return true;
}

bool SameSecret(std::string_view given, std::string_view secret) {
  if (given.size() != secret.size()) return false;  // the length is no secret
  unsigned char difference = 0;
  for (std::size_t i = 0; i < secret.size(); ++i)
    difference |= static_cast<unsigned char>(given[i] ^ secret[i]);
  return difference == 0;
}

}  // namespace nestwell::ContentServer
