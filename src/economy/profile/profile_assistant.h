#pragma once

#include <string>
#include <vector>

#include "base/saves/item_id.h"
#include "gamecore/mono_behaviour_assistant.h"
#include "match3/kit/ui_assistant.h"

namespace nestwell {

/// How many of an item a new player holds.
struct InitialItem {
  ItemID type = ItemID::coin;
  int initialCount = 0;

  void Describe(Schema& schema);
};

/// Loads the profile when the level scene opens, and saves it whenever a page is shown.
class ProfileAssistant : public MonoBehaviourAssistant<ProfileAssistant> {
 public:
  // What the online layer reports.
  static inline Signal<> onConnectionStarted, onConnectionFinished, onConnectionCanceled;
  static inline Signal<> onDisconnectionStarted, onDisconnectionFinished;
  static inline Signal<std::string> onConnectionFailed, onConnectionStatusChanged;

  std::vector<InitialItem> firstStartInventory;
  /// Nothing is saved meanwhile.
  bool isConnecting = false;

  /// By the latest level scene, even after it has closed; 0 for an item that it does not list.
  static int InitialCount(ItemID id);

  void TryToSaveProfile(const UIAssistant::Page& page);
  static std::vector<std::string> RequriedLocalizationKeys();

  // For developers.
  static void ClearData();
  static void UnlockAllLevels();
  static void AddSomeStuff();
  static void SetUnlimitedLivesHour();
  static void SetUnlimitedLivesDay();
  static void RefuelLives();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;

  static inline std::vector<InitialItem> initial_items_;
};

}  // namespace nestwell
