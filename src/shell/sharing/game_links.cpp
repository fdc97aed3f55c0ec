/*
 * Turns each named page into an address and passes it to Links::Open. Most addresses come straight
 * from settings, while store pages are built from a package id.
 */
#include "shell/sharing/game_links.h"

#include "platform/links.h"
#include "platform/settings.h"
#include "platform/strings.h"

namespace nestwell::GameLinks {
namespace {

void OpenSetting(std::string_view key) { Links::Open(Settings::GetString(key)); }

}  // namespace

void OpenStorePage() { OpenStorePage(Settings::GetString("app_page.package")); }

void OpenStorePage(std::string_view package_id) {
  // Encoding keeps the id a single query value: an "&" in it becomes "%26".
  Links::Open("market://details?id=" + Strings::PercentEncode(package_id));
}

void OpenFeedbackForm() { OpenSetting("links.feedback_form"); }

void OpenPrivacyPolicy() { OpenSetting("links.privacy_policy"); }

void OpenMakerPage() { OpenSetting("links.maker_page"); }

void OpenMakerPageInApp() { OpenSetting("links.maker_page_in_app"); }

void OpenGamePage() { OpenSetting("links.game_page"); }

}  // namespace nestwell::GameLinks
