/*
 * Holds one JSON tree of values behind a mutex and answers typed look-ups by dotted key. Getters
 * pass a type test through Get to Find, which loads the defaults when the tree is still null. Load
 * puts the defaults back and then hands the file's text to Override. Override merges into a copy
 * and replaces the tree only when the whole merge succeeds.
 */
#include "platform/settings.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/text/json.h"
#include "platform/text/strings.h"

namespace nestwell::Settings {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kDefaults = "data/settings.json";

// Load also holds it while calling Override, which locks it again; a plain mutex would deadlock
// there.
std::recursive_mutex mutex;  // a log hook may read a setting

/// Null until the defaults are loaded.
Json& Values() {
  static auto& values = *new Json;  // outlives the server's threads
  return values;
}

// Compares as a double, which holds both limits of int exactly, because converting a wide value to
// int first could wrap it into range. 3000000000 is refused here and counts only as a number.
bool IsInt(const Json& value) {
  return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
         value.get<double>() <= std::numeric_limits<int>::max();
}

// An empty list passes, so a default of [] accepts only texts in its overrides.
bool IsTextList(const Json& value) {
  return value.is_array() && std::ranges::all_of(value, &Json::is_string);
}

struct Type {
  std::string_view name;
  bool (*holds)(const Json&);
};

constexpr Type kBool = {"true or false", [](const Json& value) { return value.is_boolean(); }};
constexpr Type kInt = {"a whole number", IsInt};
constexpr Type kNumber = {"a number", [](const Json& value) { return value.is_number(); }};
constexpr Type kText = {"a text", [](const Json& value) { return value.is_string(); }};
constexpr Type kTextList = {"a list of texts", IsTextList};
constexpr Type kList = {"a list", [](const Json& value) { return value.is_array(); }};
constexpr Type kGroup = {"a group of settings", [](const Json& value) { return value.is_object(); }};
constexpr Type kAnything = {"anything", [](const Json&) { return true; }};

/// The narrowest type that holds a default, which its overrides must have too.
Type TypeOf(const Json& value) {
  // The order matters: whole numbers also pass as numbers, and text lists as lists. A default of 5
  // thus refuses 5.5, while 5.0 accepts both 5 and 5.5.
  for (const Type& type : {kBool, kInt, kNumber, kText, kTextList, kList, kGroup}) {
    if (type.holds(value)) return type;
  }
  // A null default ends here and can be overridden by any value.
  return kAnything;
}

Failure Parse(std::string_view text, Json& object) {
  if (Failure failure = JsonText::Parse(text, object)) return failure;
  return object.is_object() ? Failure() : "the settings must be a JSON object";
}

// Walks the groups recursively; `prefix` serves only to spell the full key in messages. Changes
// made before a failure stay in `values`, so the caller must pass a copy.
Failure Merge(const Json& changes, const Json& defaults, Json& values, const std::string& prefix) {
  for (const auto& [name, value] : changes.items()) {
    const std::string key = prefix + name;
    // Must precede the look-ups below: operator[] on a const object is undefined for a missing
    // name.
    if (!defaults.contains(name)) return fmt::format("there is no setting \"{}\"", key);
    const Type type = TypeOf(defaults[name]);
    if (!type.holds(value)) return fmt::format("\"{}\" must be {}", key, type.name);
    if (!defaults[name].is_object()) {
      // A list is replaced whole, whereas a group keeps the members that the changes do not name.
      values[name] = value;
    } else if (Failure failure = Merge(value, defaults[name], values[name], key + '.')) {
      return failure;
    }
  }
  return std::nullopt;
}

Failure ReadDefaults(Json& defaults) {
  const auto text = Resources::Read(kDefaults);
  const Failure failure = text ? Parse(*text, defaults) : "the file is missing";
  if (failure) return fmt::format("{}: {}", (Resources::Root() / kDefaults).string(), *failure);
  return std::nullopt;
}

std::optional<Json> Find(std::string_view key, const Type& type) {
  const std::scoped_lock lock(mutex);
  if (Values().is_null()) {
    if (const Failure failure = ReadDefaults(Values())) Log::Error("{}", *failure);
  }
  // "device.memory_mb" becomes the pointer "/device/memory_mb".
  const Json::json_pointer path('/' + Strings::Replace(key, ".", "/"));
  // Testing first matters, as at() throws on a missing path. The value is copied out under the
  // lock, so Get can convert it afterwards.
  if (Values().contains(path) && type.holds(Values().at(path))) return Values().at(path);
  Log::Error("there is no setting \"{}\" that is {}", key, type.name);
  return std::nullopt;
}

template <class T>
T Get(std::string_view key, const Type& type) {
  const auto value = Find(key, type);
  return value ? value->get<T>() : T();
}

}  // namespace

bool GetBool(std::string_view key) { return Get<bool>(key, kBool); }

int GetInt(std::string_view key) { return Get<int>(key, kInt); }

float GetFloat(std::string_view key) { return Get<float>(key, kNumber); }

std::string GetString(std::string_view key) { return Get<std::string>(key, kText); }

std::vector<std::string> GetStrings(std::string_view key) {
  return Get<std::vector<std::string>>(key, kTextList);
}

// A missing key yields the text "null", the dump of an empty Json.
std::string GetJson(std::string_view key) { return Get<Json>(key, kAnything).dump(); }

Failure Override(std::string_view json) {
  Json changes;
  Json defaults;
  if (Failure failure = Parse(json, changes)) return failure;
  // Types come from the defaults, not the present values: once 2 had overridden a default of 1.5,
  // the setting would otherwise count as whole and refuse 2.5.
  if (Failure failure = ReadDefaults(defaults)) return failure;

  const std::scoped_lock lock(mutex);
  Json merged = Values().is_null() ? defaults : Values();
  if (Failure failure = Merge(changes, defaults, merged, "")) return failure;
  Values() = std::move(merged);
  return std::nullopt;
}

Failure Load(const std::string& path) {
  const std::scoped_lock lock(mutex);
  if (Failure failure = ReadDefaults(Values())) return failure;
  if (path.empty()) return std::nullopt;

  const auto text = Files::Read(path);
  // When the file fails, the defaults loaded above remain in force.
  const Failure failure = text ? Override(*text) : "the file cannot be read";
  if (failure) return fmt::format("{}: {}", path, *failure);
  return std::nullopt;
}

}  // namespace nestwell::Settings
