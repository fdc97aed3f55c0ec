#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/profile/user_match3.h"
#include "engine/graphics/sprite.h"
#include "gamecore/mono_behaviour_assistant.h"
#include "platform/time/date_time.h"

namespace nestwell {

class CurrentUser;

/// Another player's best scores.
class FriendUser : public UserMatch3 {
 public:
  std::string userID;
  /// Made up by the game.
  bool fake = false;

  /// Null, with a warning, for a text that is no such record.
  static std::shared_ptr<FriendUser> DeserializeJSON(std::string_view text);
};

enum class FacebookMode { NA, Online, Offline, Disabled, Processing };

/// The kit's list of players and their pictures. It never signs in: the others are made up from the level
/// designs, the same on every run.
class Online : public MonoBehaviourAssistant<Online> {
 public:
  struct FakeUser {
    std::string name;
    Sprite avatar;

    void Describe(Schema& schema);
  };

  using Profile = std::shared_ptr<CurrentUser>;

  /// The profile to go on with, or why there is none.
  struct Result {
    std::string error;
    Profile result;

    bool IsSuccess() const { return error.empty(); }
  };
  using ResultCallback = std::function<void(const Result&)>;

  /// The id of the current player's picture.
  static constexpr const char* kMe = "ME";

  FacebookMode mode = FacebookMode::NA;
  /// The current profile first. Empty until the levels are loaded.
  std::vector<std::shared_ptr<UserMatch3>> players;
  FakeUser me;
  std::vector<FakeUser> fakeUsers;
  Signal<const std::string&, const Sprite&> onAvatarDownloaded;

  bool IsOnline() const { return mode == FacebookMode::Online; }
  std::vector<std::shared_ptr<FriendUser>> GetFakeUsers() const;

  /// None for a picture that is not known yet; `onAvatarDownloaded` then tells when it is.
  Sprite GetOrOrderAvatar(const std::string& user_id);
  void OrderAvatar(const std::string& user_id);

  /// Dates the current profile by the kit clock, which must be known, and saves it.
  static void Save();
  static DateTime ServerTimeParse(std::int64_t milliseconds);

  // Choosing between the device's profile and an account's (online_conflicts.cpp)

  /// Asks the player only when both have progress of their own. `online` may be null.
  static Task GetActualUser(Profile offline, Profile online, ResultCallback done);
  static Task Conflict(Profile cloud, Profile local, ResultCallback done);
  /// Offers to connect again.
  Task OfflineQuestion();
  static std::vector<std::string> RequriedLocalizationKeys();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Task Connect();
  Task FetchAvatars();

  std::map<std::string, Sprite> avatars;
  std::deque<std::string> avatarOrders;
};

}  // namespace nestwell
