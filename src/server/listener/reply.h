#pragma once

#include <string>

#include "server/content_server.h"

// An answer as it goes out, for the listener. It uses nothing but the standard library.
namespace nestwell::ContentServer {

/// The whole answer, head and body, with a length and "Connection: close". A header that could break the
/// head (a line break or a NUL in it) is left out.
std::string Encode(const Reply& reply);

/// A refusal of that status, whose body names it.
std::string Refused(int status);

}  // namespace nestwell::ContentServer
