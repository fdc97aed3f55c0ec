/*
 * Checks a link, records it in the journal, acts out a visit to another app and only then hands it
 * to SDL. A refused link leaves no record, while one that SDL fails to open does.
 */
#include "platform/device/links.h"

#include <algorithm>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/device/other_apps.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/journal.h"
#include "platform/settings.h"
#include "platform/text/strings.h"

namespace nestwell::Links {
namespace {

bool IsAllowed(std::string_view url) {
  const std::string lower = Strings::ToLower(url);
  const auto begins = [&](const std::string& scheme) { return lower.starts_with(scheme + ':'); };
  return std::ranges::any_of(Settings::GetStrings("links.allowed_schemes"), begins) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warning("a link was not opened: it is malformed, or its scheme is not allowed");
    return false;
  }
  Journal::Append("links", {{"url", url}});
  OtherApps::Visit();
  // With openLinks off, nothing is launched and the call still reports success.
  if (!Platform::StartOptions().openLinks || SDL_OpenURL(std::string(url).c_str()) == 0) return true;
  Log::Warning("a link was not opened: {}", SDL_GetError());
  return false;
}

}  // namespace nestwell::Links
