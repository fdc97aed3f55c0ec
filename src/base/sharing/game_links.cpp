#include "base/sharing/game_links.h"

#include "platform/device/links.h"
#include "platform/settings.h"
#include "platform/text/strings.h"

namespace nestwell::GameLinks {
namespace {

void OpenSetting(std::string_view key) { Links::Open(Settings::GetString(key)); }

void OpenPackage(std::string_view id) { Links::Open("market://details?id=" + Strings::PercentEncode(id)); }

}  // namespace

void OpenStorePage() { OpenPackage(Settings::GetString("app_page.package")); }

void OpenOtherGame(int position) {
  const auto packages = Settings::GetStrings("links.other_games");
  // A position outside the list opens nothing: with two packages, 0 and 1 work, while -1 and 2 are
  // ignored.
  if (position >= 0 && position < std::ssize(packages)) OpenPackage(packages[position]);
}

void OpenFeedbackForm() { OpenSetting("links.feedback_form"); }

void OpenPrivacyPolicy() { OpenSetting("links.privacy_policy"); }

void OpenMakerPage() { OpenSetting("links.maker_page"); }

void OpenMakerPageInApp() { OpenSetting("links.maker_page_in_app"); }

void OpenGamePage() { OpenSetting("links.game_page"); }

}  // namespace nestwell::GameLinks
