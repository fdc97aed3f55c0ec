#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "platform/persisted.h"

namespace nestwell {

class Toggle;

/// The game's door to the preference store, which lives from the first scene until the game ends.
/// Every write is saved, and all keys share one space. It also leads the start-up, from that scene to the
/// menu.
class KestPlayerPrefs : public Component {
 public:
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

  /// Forgets the social and backend accounts. This build has no way to sign in again.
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
  void OnCreate() override;
  void OnStart() override;

  Task LoadScene();
  void OnSceneLoaded(const std::string& scene_name);
};

}  // namespace nestwell
