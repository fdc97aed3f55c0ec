#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

/// What differs between installations: addresses, ids, keys. `assets/data/settings.json` names every setting
/// and gives its default; a key is the dotted path to it, such as "device.memory_mb". Asking for a key that
/// file lacks, or as the wrong type, logs an error and gives zero. Safe to read from any thread.
namespace nestwell::Settings {

bool GetBool(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);
std::vector<std::string> GetStrings(std::string_view key);

/// Any setting, or a whole group of them, as JSON text.
std::string GetJson(std::string_view key);

/// Lays a JSON object over the present values. An unknown key or a value of the wrong type changes nothing.
[[nodiscard]] Failure Override(std::string_view json);

/// Goes back to the defaults, with the file laid over them unless `path` is empty.
[[nodiscard]] Failure Load(const std::string& path = "");

}  // namespace nestwell::Settings
