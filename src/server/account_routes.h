#pragma once

namespace nestwell::ContentServer {

/// Lets the embedded server play the social network and the record backend, for `Accounts`. This machine has
/// one account, the game's own: the social user of the setting "accounts.social_user", whose backend player
/// is "player-" and that name, under the title of "accounts.title_id". A request names whom it is about, and
/// is answered only when that is this account. Its records are one JSON file in the folder of the setting
/// "accounts.records_folder", or else in "backend" in the data folder that the game started on.
void AddAccountRoutes();

}  // namespace nestwell::ContentServer
