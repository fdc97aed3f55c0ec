#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "platform/saves/persisted.h"

namespace nestwell {

class Text;
class Toggle;

/// The game's door to the preference store, which lives from the first scene until the game ends.
/// Every write is saved, and all keys share one space. It also leads the start-up, from that scene to the
/// menu, and keeps the saves of earlier versions in step with the record backend.
class KestPlayerPrefs : public Component {
 public:
  /// Records by key; one with no value is deleted.
  using Changes = std::map<std::string, std::optional<std::string>>;

  /// What the conflict panel shows of a save.
  struct Progress {
    int coins = 525;
    int gems = 200;
    int level = 1;
    int room = 0;
  };

  /// The highest story that an earlier version may have left a save file for.
  static constexpr int maxNumOfRooms = 70;

  /// Loading it again leads back to the menu.
  static constexpr const char* kFirstScene = "Boot";

  static inline Ref<KestPlayerPrefs> instance;
  /// Where the start-up leads; after the first time, always to the menu.
  static inline std::string startScene = "Menu";
  static inline bool playFabSignedIn = false;
  static inline bool conflictResolved = false;  ///< uploads to the backend are allowed

  static constexpr Persisted<std::string> facebookUserID{"facebookUserID"};
  static constexpr Persisted<std::string> playFabUserID{"playFabUserID"};
  static constexpr Persisted<int> DataSynced{"DataSynced"};
  static constexpr Persisted<int> ShowinfoPopupAlways{"ShowinfoPopupAlways"};

  Ref<Node> startingLoading;
  /// Tells a player who once signed in about syncing, and holds up the start.
  Ref<Node> infoPopup;
  Ref<Toggle> showInfoPopToggle;

  Ref<Node> conflictPanel;
  Ref<Node> syncingDataPanel;
  Ref<Text> localDataText;
  Ref<Text> serverDataText;
  std::string userID;  ///< at the backend
  Progress local;
  Progress server;
  std::string localPlayerDeviceId;
  std::string lastPlayedDeviceId;
  bool checkedDataOnce = false;  ///< the sync has let the start-up go on
  int counter = 0;               ///< of grouped uploads that succeeded

  static int GetInt(std::string_view key, int default_value);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view default_value);
  static void SetString(std::string_view key, std::string_view value);

  // Earlier versions kept a file for each story. The name no longer matters, so keys must differ between
  // rooms.
  static int GetIntFromFile(std::string_view key, std::string_view file_name, int default_value);
  static void SetIntToFile(std::string_view key, int value, std::string_view file_name);
  static std::string GetStringFromFile(std::string_view key, std::string_view file_name,
                                       std::string_view default_value);
  static void SetStringToFile(std::string_view key, std::string_view value, std::string_view file_name);

  /// The whole text of an earlier version's general save file; empty when there is none.
  static std::string GetRawData();
  static void SetRawData(std::string_view bytes);

  static void LoadRawData();
  /// Copies the entries of the earlier version's files into the store, once, and leaves the files alone.
  static void EasySaveToPlayerPrefs();
  static void DeleteAllLocalData();

  // The record sync. Whatever the backend answers or fails to, the panels close and the start-up goes on.

  /// Only developers have a button for it, so in ordinary play nothing below sends a request.
  Task SignIn();
  void OnLoginSuccess(std::string player_id);
  void OnLoginFailure(const std::string& error);
  /// The two answers to a conflict. The device's files go only once the backend's records are safely stored.
  Task KeepDeviceData();
  Task KeepServerData();
  /// Sends the earlier version's files, not the store; and only when signed in with no conflict open.
  static void UploadDeviceData();
  /// Each is one request; the first also lets the start-up go on.
  Task SetUserData(Changes changes);
  Task SetUserDataGrouped(Changes changes);
  /// Logs that record.
  Task GetUserStringWithKey(std::string key);

  /// What a backend's answers are logged with.
  static void SetDataSuccess(int data_version);
  static void OnErrorLeaderboard(const std::string& error);

  // The players' sign-in buttons lead here. The game has no social sign-in, so they lead nowhere.
  static void FacebookLogin() {}
  static void FacebookLoginWithoutPlayfab() {}
  static void SignInPlayFab() {}
  static void UploadPeriodicData() {}
  static bool isFBSignedIn() { return false; }
  /// Forgets the social and backend accounts.
  static void FacebookLogout();
  /// What a button that connects or disconnects does.
  static void ToggleFacebookAccount();

  // The popup's buttons.
  void Later();
  void Play();
  void Sync() { Later(); }
  void ToggleShowInfoPopupAlways();

  void ShowInfoPopup(bool show);
  void ShowHideConflictPanel(bool show);

  void Describe(Schema& schema) override;

 private:
  struct ProgressTexts {
    Ref<Text> coins;
    Ref<Text> gems;
    Ref<Text> level;
    Ref<Text> room;

    void Show(const Progress& progress) const;
  };

  void OnCreate() override;
  void OnStart() override;

  Task LoadScene();
  static void LoadStartSceneDirectly();
  void OnSceneLoaded(const std::string& scene_name);

  Task GetUserData();
  void CompareDeviceAndServerData();
  Task ClearAllDataOnServerAndUploadDeviceData();
  Task Upload();
  /// One request for each change, until one fails.
  Task WriteEach(Changes changes, bool* all_written);
  void ContinueStartUp();
  void DescribeSync(Schema& schema);

  ProgressTexts local_texts_;
  ProgressTexts server_texts_;
};

}  // namespace nestwell
