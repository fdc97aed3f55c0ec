/*
 * Turns a reply into the bytes that go out on the socket, for handlers' answers and for the
 * listener's own refusals alike. Encode writes the status line, type, length and remaining
 * headers, and then the body; Refused builds a small reply and passes it through the same path.
 * Nothing is kept between calls, so the loop and the workers can encode at the same time.
 */
#include "server/listener/reply.h"

#include <algorithm>

namespace nestwell::ContentServer {
namespace {

// Also the body of a refusal, so a status that Refused is given should have its own line here, or
// the client reads just "Status".
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 417: return "Expectation Failed";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
  }
}

// A value such as "a\r\nX: b" would otherwise come out as two headers, and a colon in the name
// would move the point where the name ends.
bool IsSafeHeader(const std::string& name, const std::string& value) {
  const auto breaks = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  return !name.empty() && name.find(':') == std::string::npos && std::ranges::none_of(name, breaks) &&
         std::ranges::none_of(value, breaks);
}

}  // namespace

std::string Encode(const Reply& reply) {
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
  head +=
      "Content-Type: " + (IsSafeHeader("Content-Type", reply.contentType) ? reply.contentType : "text/plain");
  // Counts the body's bytes, not its characters.
  head += "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
  for (const auto& [name, value] : reply.headers) {
    if (IsSafeHeader(name, value)) head += name + ": " + value + "\r\n";
  }
  return head + "\r\n" + reply.body;
}

// For 413 the body is "Content Too Large", with a length of 17.
std::string Refused(int status) { return Encode({.body = Reason(status), .status = status}); }

}  // namespace nestwell::ContentServer
