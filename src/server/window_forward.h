#pragma once

#include <filesystem>
#include <functional>

/// A second start on the data folder of a game that runs brings that game's window forward, rather than
/// showing nothing. The request needs no secret, which the second start does not know: it reaches only the
/// player's own socket, from the player's own processes, carries no input, and can do nothing but this.
namespace nestwell::ContentServer {

/// Answers a second start's request by calling `bring_forward` on the main thread, at the next frame.
void AddForwardRoute(std::function<void()> bring_forward);

/// Asks the game that runs on `data_folder` to bring its window forward. False where no game answers that it
/// will, as when none runs there or it has no window.
bool AskToComeForward(const std::filesystem::path& data_folder);

}  // namespace nestwell::ContentServer
