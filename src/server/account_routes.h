#pragma once

namespace nestwell::ContentServer {

/// Lets the embedded server play the social network and the record backend, for `Accounts`. It trusts whoever
/// asks, as only this machine can. A player's records are one JSON file in the folder of the setting
/// "accounts.records_folder", or else in "backend" in the data folder.
void AddAccountRoutes();

}  // namespace nestwell::ContentServer
