#pragma once

/// The pages outside the game that its buttons lead to. Their addresses are the settings under "links".
namespace nestwell::GameLinks {

/// The store app's page of this game, or of the one at that position of "links.other_games".
void OpenStorePage();
void OpenOtherGame(int position);

void OpenFeedbackForm();
void OpenPrivacyPolicy();

// On the social network: the maker's page on the web and in the network's app, and the game's own.
void OpenMakerPage();
void OpenMakerPageInApp();
void OpenGamePage();

}  // namespace nestwell::GameLinks
