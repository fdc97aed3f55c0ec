#pragma once

#include <string_view>

/// The pages outside the game that its buttons lead to. Their addresses are the settings under "links".
namespace nestwell::GameLinks {

/// The store app's page of this game, or of another by its package id.
void OpenStorePage();
void OpenStorePage(std::string_view package_id);

void OpenFeedbackForm();
void OpenPrivacyPolicy();

// On the social network: the maker's page on the web and in the network's app, and the game's own.
void OpenMakerPage();
void OpenMakerPageInApp();
void OpenGamePage();

}  // namespace nestwell::GameLinks
