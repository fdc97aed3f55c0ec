#include "rooms/rewards/room_rewards_manager.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/schema.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/resources.h"
#include "platform/time/clock.h"
#include "rooms/rewards/furniture_reward_handler.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

using nlohmann::json;

constexpr Http::Limits kDownloadLimits{.seconds = 20, .bytes = std::size_t{1} << 20};

/// A missing one reads as 0.
int NumberIn(const json& entry, const char* name) {
  const json value = entry.value(name, json(0));
  if (!value.is_number_integer() || !std::in_range<int>(value.get<std::int64_t>())) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", name));
  }
  return value.get<int>();
}

std::vector<RewardInfoFurniture> ReadRooms(const json& document) {
  const auto& entries = document.at("rewards").get_ref<const json::array_t&>();
  std::vector<RewardInfoFurniture> rooms(entries.size());
  std::vector<bool> filled(entries.size());
  for (const json& entry : entries) {
    const int index = NumberIn(entry, "index");
    if (index < 0 || index >= std::ssize(rooms) || filled[index]) {
      throw std::invalid_argument(fmt::format("the index {} is out of range or repeated", index));
    }
    filled[index] = true;
    rooms[index] = {NumberIn(entry, "rewardAmount"), ERewardType{NumberIn(entry, "rewardType")},
                    NumberIn(entry, "rewardAmount2"), ERewardType{NumberIn(entry, "rewardType2")}};
  }
  return rooms;
}

std::vector<RewardInfo> ReadGifts(const json& document) {
  std::vector<RewardInfo> gifts;
  for (const json& entry : document.value("furniturerewards", json::array())) {
    gifts.push_back({entry.value("name", ""),
                     FurnitureRewardHandler::AllFurnitureRewards{NumberIn(entry, "rewardType")},
                     NumberIn(entry, "rewardAmount")});
  }
  return gifts;
}

bool WasUpdatedToday() {
  const auto last = DateTime::Parse(RoomRewardsManager::LastDataUpdatedDate.Get());
  return last && last->Date() == Clock::UtcNow().Date();
}

}  // namespace

void RoomRewardsManager::OnStart() {
  ProcessJsonData(Resources::Read(localData).value_or(""));
  if (loadLocal) return;
  if (refreshEveryLaunch || !WasUpdatedToday()) {
    Log::Info("Loading game dataLoading game data : server");
  } else if (ApplyCache()) {
    return;
  }
  StartTask(Download());
}

Task RoomRewardsManager::Download() {
  const auto request =
      Http::Get(ContentServer::UrlFromSetting("room_rewards.address", dataUrl), kDownloadLimits);
  co_await Until([&request] { return request.IsDone(); });
  if (!request.Succeeded()) {
    Log::Info(": Error: {}", request.Error().value_or(""));
    ApplyCache();
    co_return;
  }
  Log::Info("Received: {}", request.Body());
  if (ProcessJsonData(request.Body())) {
    Save(request.Body());
    LastDataUpdatedDate = Clock::UtcNow().Date().ToString();
  } else {
    ApplyCache();
  }
}

bool RoomRewardsManager::ApplyCache() {
  const std::string cached = Load();
  return !cached.empty() && ProcessJsonData(cached);
}

bool RoomRewardsManager::ProcessJsonData(std::string_view text) {
  try {
    const json document = json::parse(text);
    auto rooms = ReadRooms(document);
    auto gifts = ReadGifts(document);
    if (rooms.size() < roomRewards.size()) throw std::invalid_argument("it has too few rooms");
    roomRewards = std::move(rooms);
    if (const auto handler = FurnitureRewardHandler::instance) handler->allRewardsList = std::move(gifts);
    return true;
  } catch (const std::exception& problem) {
    Log::Warning("Ignoring a table of room rewards: {}", problem.what());
    return false;
  }
}

RewardInfoFurniture RoomRewardsManager::RewardsOfRoom(int story_number) const {
  const bool listed = story_number >= 1 && story_number <= std::ssize(roomRewards);
  return listed ? roomRewards[story_number - 1] : RewardInfoFurniture{};
}

void RoomRewardsManager::Describe(Schema& schema) {
  schema.Field("refreshEveryLaunch", refreshEveryLaunch);
  schema.Field("loadLocal", loadLocal);
  schema.Field("localData", localData);
  schema.Field("dataUrl", dataUrl);
}

}  // namespace nestwell
