/*
 * Turns a profile into XML or JSON text and back, and keeps the XML form on the device beside a
 * checksum. XML carries the user id, the save time and full level records; JSON has none of these
 * and keeps just the best score of a level. Both readers fill a fresh CurrentUser and throw on a
 * malformed number, which the Deserialize methods turn into a null pointer, so a caller gets a
 * whole profile or none. ReadProfileFromDevice answers a null with a new profile.
 */
#include <nlohmann/json.hpp>

#include "economy/profile/current_user.h"
#include "gamecore/text_utils.h"
#include "platform/log.h"
#include "platform/saves/persisted.h"
#include "platform/text/json.h"
#include "platform/text/numbers.h"
#include "platform/text/xml.h"

namespace nestwell {
namespace {

using Json = nlohmann::ordered_json;

constexpr Persisted<std::string> kStoredProfile{"currentUser"};
constexpr Persisted<std::string> kStoredCheckSum{"currentUser@"};

/// Calls `visit` with each task of the profile and the name it is saved under.
template <class User, class Visit>
void ForEachTask(User& user, Visit visit) {
  // These names are the element names in XML and the keys in JSON, for writing and reading alike.
  // Changing one cuts off the tasks already saved under it.
  visit("life", user.lifeSystem);
  visit("dailyspin", user.dailySpin);
  visit("rewardedspin", user.rewardedSpin);
}

/// Throws `std::bad_optional_access` for what is no number.
int NumberIn(std::string_view text) { return Numbers::ParseInt(text).value(); }

void PutStock(CurrentUser& user, int item, int count) {
  // Dropping the old entry first keeps one entry per item, whether it came from the constructor or
  // from a duplicate in the text. Counts 5 and then 8 for the same item leave a single entry of 8.
  std::erase_if(user.inventory, [item](const auto& entry) { return static_cast<int>(entry.first) == item; });
  user.inventory.emplace_back(static_cast<ItemID>(item), count);
}

std::shared_ptr<CurrentUser> ReadXml(pugi::xml_node root) {
  auto user = std::make_shared<CurrentUser>();
  if (const auto ticks = root.attribute("lastSave")) {
    user->lastSave = DateTime(Numbers::ParseInt64(ticks.value()).value());
  }
  user->name = root.attribute("name").value();
  user->userID = root.attribute("id").value();
  // A missing device keeps the value that the new user already has, whereas a missing name or id
  // becomes an empty string.
  if (const auto device = root.attribute("device")) user->hardwareID = device.value();
  for (const auto item : root.child("inventory").children()) {
    PutStock(*user, NumberIn(item.attribute("item").value()), NumberIn(item.attribute("count").value()));
  }
  for (const auto session : root.child("sessions").children()) {
    const int level = NumberIn(session.attribute("level").value());
    user->sessions[level] = UserMatch3::LevelStatistic::Deserialize(session).value();
  }
  // Summed from the finished map, so a level that is listed twice counts once, with its later
  // record. The addition saturates: totals too large for an int stop at its maximum instead of
  // overflowing.
  for (const auto& [level, record] : user->sessions) {
    user->sessionCount = __builtin_elementwise_add_sat(user->sessionCount, record.totalCount);
  }
  bool sound = true;
  ForEachTask(*user,
              [&](const char* name, ScheduledTask& task) { sound &= task.Deserialize(root.child(name)); });
  return sound ? user : nullptr;
}

std::shared_ptr<CurrentUser> ReadJson(const Json& root) {
  auto user = std::make_shared<CurrentUser>();
  user->name = root.at("name");
  user->hardwareID = root.at("device");
  for (const auto& [item, count] : root.at("inventory").items()) PutStock(*user, NumberIn(item), count);
  // The other counts of the record stay 0, and sessionCount is not summed here, because this
  // format does not carry them.
  for (const auto& [level, score] : root.at("score").items())
    user->sessions[NumberIn(level)].bestScore = score;
  ForEachTask(*user, [&root](const char* name, ScheduledTask& task) {
    ScheduledTask::Values values;
    for (const auto& [key, ticks] : root.at(name).items()) {
      // A null stands for a time that is not set; its key is left out of the values.
      if (!ticks.is_null()) values[key] = ticks.get<std::int64_t>();
    }
    task.Deserialize(values);
  });
  return user;
}

}  // namespace

std::string CurrentUser::Serialize() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("user");
  if (lastSave) root.append_attribute("lastSave") = lastSave->Ticks();
  root.append_attribute("id") = userID.c_str();
  root.append_attribute("device") = hardwareID.c_str();
  root.append_attribute("name") = name.c_str();
  ForEachTask(*this, [&root](const char* element, const ScheduledTask& task) {
    task.Serialize(root.append_child(element));
  });
  pugi::xml_node items = root.append_child("inventory");
  for (const auto& [id, count] : inventory) {
    pugi::xml_node item = items.append_child("item");
    item.append_attribute("item") = static_cast<int>(id);
    item.append_attribute("count") = count;
  }
  pugi::xml_node records = root.append_child("sessions");
  for (const auto& [number, record] : sessions) {
    pugi::xml_node session = records.append_child("session");
    session.append_attribute("level") = number;
    record.Serialize(session);
  }
  return Xml::ToString(root);
}

std::shared_ptr<CurrentUser> CurrentUser::Deserialize(std::string_view text) {
  pugi::xml_document document;
  // Parse gives a true value on failure, so a null comes back both for broken XML and for a
  // document without a user element.
  if (Xml::Parse(text, document) || !document.child("user")) return nullptr;
  try {
    return ReadXml(document.child("user"));
  } catch (const std::bad_optional_access&) {
    return nullptr;
  }
}

std::string CurrentUser::SerializeJSON() const {
  Json root{{"name", name}, {"device", hardwareID}};
  ForEachTask(*this, [&root](const char* key, const ScheduledTask& task) {
    for (const auto& [field, ticks] : task.Serialize()) root[key][field] = ticks ? Json(*ticks) : Json();
  });
  // Created even when there is nothing to put in, because ReadJson looks the key up with at(),
  // which throws when it is absent. The same goes for the scores below.
  root["inventory"] = Json::object();
  for (const auto& [id, count] : inventory) root["inventory"][std::to_string(static_cast<int>(id))] = count;
  root["score"] = Json::object();
  for (const auto& [number, record] : sessions) root["score"][std::to_string(number)] = record.bestScore;
  // With the replace handler, invalid UTF-8, in a player's name for instance, becomes a
  // replacement character; the default handler would throw.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::shared_ptr<CurrentUser> CurrentUser::DeserializeJSON(std::string_view text) {
  Json root;
  if (JsonText::Parse(text, root)) return nullptr;
  try {
    return ReadJson(root);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void UserUtils::WriteProfileOnDevice(const CurrentUser& profile) {
  const std::string text = profile.Serialize();
  // Text and checksum change in one transaction, since a text stored beside the checksum of
  // another would be refused on the next read.
  const Prefs::Transaction together;
  kStoredProfile = text;
  kStoredCheckSum = Utils::CheckSumText(text);
}

std::shared_ptr<CurrentUser> UserUtils::ReadProfileFromDevice() {
  const std::string text = kStoredProfile;
  if (kStoredProfile.IsStored() && kStoredCheckSum == Utils::CheckSumText(text)) {
    if (auto profile = CurrentUser::Deserialize(text)) return profile;
    Log::Warning("The stored profile cannot be read; starting a new one");
  }
  return std::make_shared<CurrentUser>();
}

// The checksum may stay behind, because ReadProfileFromDevice first asks whether the text is
// stored.
void UserUtils::RemoveProfileFromDevice() { kStoredProfile.Delete(); }

}  // namespace nestwell
