/*
 * Keeps the player list and the pictures that the leaderboard, the map and the avatars read. At
 * creation it stores the pictures it already has, then starts two tasks: Connect fills the list
 * once the level designs are loaded, and FetchAvatars works through the queue of ordered pictures
 * for as long as it runs. OrderAvatar feeds that queue, and onAvatarDownloaded reports each
 * arrival.
 */
#include "level/online/online.h"

#include <nlohmann/json.hpp>

#include "base/debug/debug_panel.h"
#include "base/time/true_time.h"
#include "economy/profile/current_user.h"
#include "engine/core/schema.h"
#include "gamecore/utils.h"
#include "match3/design/level_design.h"
#include "match3/kit/item_counter.h"
#include "match3/session/level_assistant.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/resources.h"
#include "platform/text/json.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

constexpr int kFirstFakeSeed = 2703;
constexpr int kLowestFakeLevel = 4;
constexpr double kAvatarRetrySeconds = 5;
constexpr Http::Limits kAvatarLimits{.bytes = std::size_t{1} << 20};

/// The embedded server stands in for the picture service, with one picture for everybody.
void ServePictures() {
  ContentServer::AddRoute("/people/*/picture",
                          [png = Resources::Read("art/icons/avatar.png").value()](const auto&) {
                            return ContentServer::Reply{png, "image/png"};
                          });
}

std::string PictureUrl(std::string_view user_id) {
  return fmt::format("{}/{}/picture?type=large", ContentServer::UrlFromSetting("picture_service", "/people"),
                     Strings::PercentEncode(user_id));
}

}  // namespace

std::shared_ptr<FriendUser> FriendUser::DeserializeJSON(std::string_view text) {
  nlohmann::json record;
  if (const Failure failure = JsonText::Parse(text, record)) {
    Log::Warning("A friend's record cannot be read: {}", *failure);
    return nullptr;
  }
  // A record is taken whole or not at all: a missing field, a wrong type or a level key that is no
  // number throws, and the half-filled user is dropped.
  try {
    auto user = std::make_shared<FriendUser>();
    user->userID = record.at("userID");
    user->facebookID = record.at("fbID");
    user->name = record.at("name");
    // Scores are keyed by the level number as text, so {"3": 1500} becomes a best score of 1500 on
    // level 3.
    for (const auto& [level, score] : record.at("score").items()) {
      user->sessions[Numbers::ParseInt(level).value()].bestScore = score;
    }
    return user;
  } catch (const std::exception& failure) {
    Log::Warning("A friend's record cannot be read: {}", failure.what());
    return nullptr;
  }
}

void Online::FakeUser::Describe(Schema& schema) {
  schema.Field("name", name);
  schema.Field("avatar", avatar);
}

void Online::OnCreate() {
  avatars[kMe] = me.avatar;
  // The index must match the facebookID that GetFakeUsers gives the same entry. Being known from
  // the start, these pictures are never ordered.
  for (int index = 0; const FakeUser& user : fakeUsers) avatars[std::to_string(index++)] = user.avatar;
  ServePictures();
  StartTask(Connect());
  StartTask(FetchAvatars());
}

void Online::OnUpdate() { DebugPanel::Log("FB Mode", "Online", EnumName(mode)); }

Task Online::Connect() {
  mode = FacebookMode::Processing;
  ItemCounter::RefreshAll();
  // GetFakeUsers draws its scores from the designs, so the list cannot be built before they are
  // loaded.
  co_await While([] { return LevelAssistant::main->designs.empty(); });
  players = {CurrentUser::main};
  std::ranges::copy(GetFakeUsers(), std::back_inserter(players));
  mode = FacebookMode::Offline;
  // The second refresh lets the counters see the final mode and the filled list; the first showed
  // them the processing state.
  ItemCounter::RefreshAll();
}

std::vector<std::shared_ptr<FriendUser>> Online::GetFakeUsers() const {
  const auto& designs = LevelAssistant::main->designs;
  const int past_last = static_cast<int>(designs.size()) + 1;
  std::vector<std::shared_ptr<FriendUser>> users;
  for (int index = 0; index < std::ssize(fakeUsers); ++index) {
    FriendUser& user = *users.emplace_back(std::make_shared<FriendUser>());
    user.fake = true;
    user.facebookID = std::to_string(index);
    user.name = fakeUsers[index].name;
    // A seed for each user keeps them independent: the first gets 2703, the second 2704, and
    // adding one at the end leaves the others as they were.
    URandom random(kFirstFakeSeed + index);
    // `reached` is the level the user has yet to beat, so scores stop one short of it. With 10
    // designs it is at most 11, which keeps the index below within the designs. The minimum gives
    // way when there are fewer than three designs.
    const int reached = random.Range(std::min(kLowestFakeLevel, past_last), past_last, "Level");
    for (int level = 1; level < reached; ++level) {
      const int low = designs[level - 1]->firstStarScore;
      const int high = designs[level - 1]->thirdStarScore;
      // The upper bound lies half the star span above the third star: for 1000 and 3000 it is
      // 4000.
      user.sessions[level].bestScore = random.Range(low, high + (high - low) / 2, std::to_string(level));
    }
  }
  return users;
}

Sprite Online::GetOrOrderAvatar(const std::string& user_id) {
  OrderAvatar(user_id);
  return avatars.contains(user_id) ? avatars[user_id] : Sprite();
}

void Online::OrderAvatar(const std::string& user_id) {
  // Known and queued ids are skipped, so avatars may call this on every refresh without causing
  // repeated downloads.
  if (user_id.empty() || avatars.contains(user_id) || Utils::Contains(avatarOrders, user_id)) return;
  avatarOrders.push_back(user_id);
}

Task Online::FetchAvatars() {
  while (true) {
    co_await While([this] { return avatarOrders.empty(); });
    // A copy, because the queue's front is removed before the id is last used.
    const std::string user_id = avatarOrders.front();
    const Http::Request request = Http::Get(PictureUrl(user_id), kAvatarLimits);
    co_await Until([&request] { return request.IsDone(); });
    // The order stays queued during the download so that OrderAvatar still finds it and adds no
    // duplicate.
    avatarOrders.pop_front();
    if (auto picture = request.Succeeded() ? Bitmap::FromPng(request.Body()) : std::nullopt) {
      avatars[user_id] = Sprite::FromBitmap(std::move(*picture));
      // The picture is stored before the signal, since listeners fetch it again through
      // GetOrOrderAvatar.
      onAvatarDownloaded.Emit(user_id, avatars[user_id]);
    } else {
      Log::Warning("A player's picture did not arrive: {}", request.Error().value_or("it is no picture"));
      // A failed order goes to the back, so the others get their turn before it is tried again.
      avatarOrders.push_back(user_id);
      co_await RealSeconds(kAvatarRetrySeconds);
    }
  }
}

void Online::Save() {
  CurrentUser::main->lastSave = TrueTime::Now();
  CurrentUser::main->Save();
}

DateTime Online::ServerTimeParse(std::int64_t milliseconds) {
  // Dividing as a double keeps the fraction: 1500 milliseconds are 1.5 seconds.
  return kUnixEpoch.AddSeconds(static_cast<double>(milliseconds) / 1000);
}

void Online::Describe(Schema& schema) {
  schema.Field("me", me);
  schema.Field("fakeUsers", fakeUsers);
}

}  // namespace nestwell
