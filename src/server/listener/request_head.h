#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// Reading a request's head, for the listener. It uses nothing but the standard library.
namespace nestwell::ContentServer {

/// A request before its body, as sent.
struct RequestHead {
  std::string method;
  std::string target;
  std::string version;
  std::map<std::string, std::string> headers;  ///< by lower-case name, with the spaces around values trimmed
};

/// What the game's own requests always carry.
struct Gate {
  std::string host;
  std::string secret;
  std::size_t maxBody = 0;
  /// The one target that needs no secret, and only as a GET: it asks nothing of the game's data.
  std::string openPath;
};

/// An HTTP status of 400 or above, where the head cannot be read or has more headers than `most_headers`, or
/// 0. `text` ends before the blank line.
int ReadHead(std::string_view text, RequestHead& head, std::size_t most_headers);

/// An HTTP status of 400 or above where the head is not one that the game sends, or else 0 with the length of
/// the body to come.
int Refusal(const RequestHead& head, const Gate& gate, std::size_t& body_length);

/// Splits the target into its decoded path and query; false where an escape is malformed or decodes to a
/// control character.
bool DecodeTarget(std::string_view target, std::string& path, std::map<std::string, std::string>& query);

/// Takes the same time wherever the two first differ.
bool SameSecret(std::string_view given, std::string_view secret);

}  // namespace nestwell::ContentServer
