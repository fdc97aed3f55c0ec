#pragma once

#include <cstdint>
#include <string>

/// Facts about the device. Each can be overridden under "device" in the settings.
namespace nestwell::Device {

/// 32 random hexadecimal digits that last as long as the data folder.
std::string Id();

/// The name of one of `Localization::Languages`, or "Unknown". English on the virtual clock, so that a
/// scripted run is the same on every machine.
std::string SystemLanguage();

int MemoryMegabytes();

/// Room left where the data folder is.
std::int64_t FreeMegabytes();

/// While it is false every HTTP request fails, the embedded server's too.
bool IsOnline();
void SetOnline(bool online);

}  // namespace nestwell::Device
