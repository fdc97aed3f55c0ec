/*
 * Decides which tables of room rewards and furniture gifts are in force. The built-in document is
 * applied first; after it comes the cached one if it was stored today, or else a download, with
 * the cache as the fallback. The documents pass through ProcessJsonData, which builds new tables
 * aside and swaps them in at the end, so a rejected document leaves the old ones alone. Rooms are
 * kept here, while gifts are handed to FurnitureRewardHandler.
 */
#include "rooms/rewards/room_rewards_manager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/schema.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/resources.h"
#include "platform/text/json.h"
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
  // Fractions, text and numbers too large for an int throw, which rejects the whole document: 2.5
  // and 3000000000 both do.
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
    // With no index repeated or out of range, the entries fill the rows exactly and none is left
    // at its default. Three entries may come as 0, 2, 1, but not as 0, 1, 1 or 0, 1, 3.
    if (index < 0 || index >= std::ssize(rooms) || filled[index]) {
      throw std::invalid_argument(fmt::format("the index {} is out of range or repeated", index));
    }
    filled[index] = true;
    rooms[index] = {NumberIn(entry, "rewardAmount"), ERewardType{NumberIn(entry, "rewardType")},
                    NumberIn(entry, "rewardAmount2"), ERewardType{NumberIn(entry, "rewardType2")}};
  }
  return rooms;
}

bool IsSound(const RewardInfo& gift) {
  // A number that names no kind comes back from AsReward as None, so the test below catches it
  // together with counts under 1.
  const Reward reward = FurnitureRewardHandler::AsReward(gift.reward, gift.rewardCount);
  return reward.type != ERewardType::None && reward.amount >= 1;
}

/// A gift that could not be paid gives way to the one in force for the same piece, if there is one.
std::vector<RewardInfo> ReadGifts(const json& document, const std::vector<RewardInfo>& before) {
  std::vector<RewardInfo> gifts;
  // The list may be absent. The result is then empty and replaces the list in force, so no piece
  // carries a gift any more.
  for (const json& entry : document.value("furniturerewards", json::array())) {
    RewardInfo gift{entry.value("name", ""),
                    FurnitureRewardHandler::AllFurnitureRewards{NumberIn(entry, "rewardType")},
                    NumberIn(entry, "rewardAmount")};
    if (IsSound(gift)) {
      gifts.push_back(std::move(gift));
      continue;
    }
    Log::Warning("Keeping the gift of \"{}\": a piece cannot give {} of kind {}", gift.furnitureName,
                 gift.rewardCount, static_cast<int>(gift.reward));
    const auto kept = std::ranges::find(before, gift.furnitureName, &RewardInfo::furnitureName);
    if (kept != before.end()) gifts.push_back(*kept);
  }
  return gifts;
}

/// Keeps the row in force in place of one that could not be paid.
void KeepSoundRows(std::vector<RewardInfoFurniture>& rooms, const std::vector<RewardInfoFurniture>& before) {
  for (std::size_t index = 0; index < rooms.size(); ++index) {
    if (rooms[index].IsSound()) continue;
    Log::Warning("Keeping the reward of room {}: a room cannot pay {} of kind {} and {} of kind {}",
                 index + 1, rooms[index].rewardAmount, static_cast<int>(rooms[index].rewardType),
                 rooms[index].rewardAmount2, static_cast<int>(rooms[index].rewardType2));
    // A row past the end of the old table has nothing to fall back on and becomes a pair of None
    // slots, which pays nothing and counts as sound.
    rooms[index] = index < before.size() ? before[index] : RewardInfoFurniture{};
  }
}

bool WasUpdatedToday() {
  // A date that is empty or cannot be parsed counts as not today. Days are compared in UTC, so a
  // download made at 23:50 is out of date ten minutes later.
  const auto last = DateTime::Parse(RoomRewardsManager::LastDataUpdatedDate.Get());
  return last && last->Date() == Clock::UtcNow().Date();
}

}  // namespace

void RoomRewardsManager::OnStart() {
  // Comes first even if other data follows, because the table in force sets the least number of
  // rooms a later document may have and supplies the rows that replace its unsound ones.
  ProcessJsonData(Resources::Read(localData).value_or(""));
  if (loadLocal) return;
  // The cache is tried only when a download is neither forced nor due. If it cannot be applied,
  // control still reaches the download below.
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
  // The lambda may refer to the request because the coroutine's frame keeps it alive during the
  // wait.
  co_await Until([&request] { return request.IsDone(); });
  if (!request.Succeeded()) {
    Log::Info(": Error: {}", request.Error().value_or(""));
    // Data from an earlier day is still preferred to the built-in table. The stored date is not
    // touched, so a later start can try the download again.
    ApplyCache();
    co_return;
  }
  Log::Info("Received: {}", request.Body());
  if (ProcessJsonData(request.Body())) {
    // Only a document that was applied is cached and dated. Dating a rejected one would make later
    // starts that day settle for the old cache. The body is saved as received, so its unsound rows
    // are replaced anew at each load.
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
    json document;
    if (const Failure failure = JsonText::Parse(text, document)) throw std::invalid_argument(*failure);
    auto rooms = ReadRooms(document);
    // A document may add rooms but not drop any: with 12 rows in force, one with 11 is rejected
    // whole.
    if (rooms.size() < roomRewards.size()) throw std::invalid_argument("it has too few rooms");
    const auto handler = FurnitureRewardHandler::instance;
    auto gifts = ReadGifts(document, handler ? handler->allRewardsList : std::vector<RewardInfo>{});
    // Needs the old rows, so it must run before they are replaced. The checks that can reject the
    // document are all behind it.
    KeepSoundRows(rooms, roomRewards);
    roomRewards = std::move(rooms);
    if (handler) handler->allRewardsList = std::move(gifts);
    return true;
  } catch (const std::exception& problem) {
    Log::Warning("Ignoring a table of room rewards: {}", problem.what());
    return false;
  }
}

bool RewardInfoFurniture::IsPaid(ERewardType type) {
  return Rewards::IsItem(type) || type == ERewardType::InfiniteHeart;
}

bool RewardInfoFurniture::IsSound(Reward slot) {
  // An empty slot must be None with an amount of 0 or more, so the default amount of 1 passes. A
  // paid kind with an amount of 0 does not, nor does a kind that rooms never pay.
  return IsPaid(slot.type) ? slot.amount >= 1 : slot.type == ERewardType::None && slot.amount >= 0;
}

bool RewardInfoFurniture::IsSound() const {
  return IsSound({rewardType, rewardAmount}) && IsSound({rewardType2, rewardAmount2});
}

RewardInfoFurniture RoomRewardsManager::RewardsOfRoom(int story_number) const {
  // Story 1 is row 0. Story 0 and numbers past the last row get the default pair.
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
