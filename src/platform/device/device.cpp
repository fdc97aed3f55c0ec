/*
 * Answers most questions about the device from the settings first, and from the machine when no
 * override is given: the environment for the language, SDL for the memory, the data folder for the
 * id and the free space. The online state has no such second source, since SetOnline writes the
 * very setting that IsOnline reads.
 */
#include "platform/device/device.h"

#include <algorithm>
#include <cstdlib>

#include <SDL_cpuinfo.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/net/crypto.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/text/localization.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace nestwell::Device {
namespace {

// Written as two hexadecimal digits a byte, which is why Id expects a file of 32 characters.
constexpr std::size_t kIdBytes = 16;

/// A desktop can swap, so it never needs the economies made for small phones.
constexpr int kLeastMemoryMegabytes = 4096;

/// Such as "pt_BR.UTF-8".
std::string_view LocaleName() {
  // The usual POSIX precedence, strongest first. A variable that is set but empty counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

// Cuts "pt_BR.UTF-8" to "pt" and compares that with the first two letters of each language's code.
std::string_view LanguageOfLocale(std::string_view locale) {
  // Tested before the cut, which would leave only "zh" and lose the region.
  if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return "Chinese Traditional";
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "C" || code == "POSIX") return "English";
  for (const auto& language : Localization::Languages()) {
    if (language.code.substr(0, 2) == code) return language.name;
  }
  return "Unknown";
}

}  // namespace

std::string Id() {
  if (std::string id = Settings::GetString("device.id"); !id.empty()) return id;
  const auto path = Platform::DataFolder() / "device_id";
  // A file of any other length, such as a truncated one, is ignored and replaced.
  if (auto id = Files::Read(path); id && id->size() == 2 * kIdBytes) return *id;

  // Static, so that the id stays the same for the whole run even when it cannot be written to
  // disk.
  static const std::string fresh = Strings::ToHex(Crypto::RandomBytes(kIdBytes));
  if (const Failure failure = Files::Write(path, fresh)) Log::Warning("{}", *failure);
  return fresh;
}

std::string SystemLanguage() {
  if (std::string name = Settings::GetString("device.language"); !name.empty()) return name;
  return std::string(Clock::IsVirtual() ? "English" : LanguageOfLocale(LocaleName()));
}

int MemoryMegabytes() {
  const int given = Settings::GetInt("device.memory_mb");
  // A machine with 2048 MB is reported as having 4096; only the setting can give less.
  return given > 0 ? given : std::max(SDL_GetSystemRAM(), kLeastMemoryMegabytes);
}

std::int64_t FreeMegabytes() {
  // Zero is a valid override here, to act out a full disk; a negative value asks the system.
  if (const int given = Settings::GetInt("device.free_space_mb"); given >= 0) return given;
  std::error_code error;
  const auto space = std::filesystem::space(Platform::DataFolder(), error);
  return error ? 0 : static_cast<std::int64_t>(space.available >> 20);
}

bool IsOnline() { return Settings::GetBool("device.online"); }

void SetOnline(bool online) {
  // The doubled braces are fmt's escapes: the result is {"device": {"online": true}}.
  const std::string change = fmt::format(R"({{"device": {{"online": {}}}}})", online);
  if (const Failure failure = Settings::Override(change)) Log::Error("{}", *failure);
}

}  // namespace nestwell::Device
