#pragma once

#include <string_view>

/// Opens web pages, store pages and mail in the user's own programs, and records each in the journal "links".
namespace nestwell::Links {

/// False, with a warning, unless the scheme is among the settings' "links.allowed_schemes".
bool Open(std::string_view url);

}  // namespace nestwell::Links
