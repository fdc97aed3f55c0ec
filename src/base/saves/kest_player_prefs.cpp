/*
 * Hands preference reads and writes on to the store, moves the text of the general save file in
 * and out whole, and clears the account ids on logout. The variants that take a file name drop it
 * and call the plain ones, so one key under two file names is one value.
 */
#include "base/saves/kest_player_prefs.h"

#include "base/saves/old_saves.h"
#include "platform/files.h"
#include "platform/log.h"

namespace nestwell {

int KestPlayerPrefs::GetInt(std::string_view key, int default_value) {
  return Prefs::GetInt(key, default_value);
}

void KestPlayerPrefs::SetInt(std::string_view key, int value) { Prefs::SetInt(key, value); }

std::string KestPlayerPrefs::GetString(std::string_view key, std::string_view default_value) {
  return Prefs::GetString(key, default_value);
}

void KestPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Prefs::SetString(key, value);
}

int KestPlayerPrefs::GetIntFromFile(std::string_view key, std::string_view /*file_name*/, int default_value) {
  return GetInt(key, default_value);
}

void KestPlayerPrefs::SetIntToFile(std::string_view key, int value, std::string_view /*file_name*/) {
  SetInt(key, value);
}

std::string KestPlayerPrefs::GetStringFromFile(std::string_view key, std::string_view /*file_name*/,
                                               std::string_view default_value) {
  return GetString(key, default_value);
}

void KestPlayerPrefs::SetStringToFile(std::string_view key, std::string_view value,
                                      std::string_view /*file_name*/) {
  SetString(key, value);
}

void KestPlayerPrefs::FacebookLogout() {
  // Upload() refuses to run without a backend id or the signed-in flag, so clearing these also
  // stops uploads.
  facebookUserID = "";
  playFabUserID = "";
  playFabSignedIn = false;
}

void KestPlayerPrefs::ToggleFacebookAccount() { facebookUserID != "" ? FacebookLogout() : FacebookLogin(); }

// A missing file and an empty one look the same to the caller.
std::string KestPlayerPrefs::GetRawData() { return Files::Read(OldSaves::GeneralFile()).value_or(""); }

void KestPlayerPrefs::SetRawData(std::string_view bytes) {
  // A failed write is logged and goes no further; the caller isn't told.
  if (const Failure failure = Files::Write(OldSaves::GeneralFile(), bytes)) Log::Warning("{}", *failure);
}

}  // namespace nestwell
