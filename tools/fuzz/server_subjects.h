#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The game's own server as the fuzzer sees it: from outside, without the secret, and from inside, through
/// the game's own client, which carries it; and the settings file, which sets up the server among much else.
namespace nestwell::Fuzz {

std::vector<std::string> StrangersRequests();
/// Sent as they are to the game's port: every one is refused before it reaches the game.
void SendAsAStranger(std::string_view request);

std::vector<std::string> GamesRequests();
/// "GET PATH", or a path on the first line and a JSON body after it, sent by the game's client.
void SendAsTheGame(std::string_view request);

std::vector<std::string> SettingsFiles();
/// Read as `--settings` reads it, and then used by the server's route that serves the remote settings.
void ReadSettingsFile(std::string_view file);

}  // namespace nestwell::Fuzz
