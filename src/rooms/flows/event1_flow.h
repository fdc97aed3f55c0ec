#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "platform/saves/persisted.h"
#include "rooms/flows/room_flow.h"

namespace nestwell {

class SceneObject;

/// The seasonal room's script: its music, its opening story, and its own buttons, which sell furniture for
/// the track's currency because price tags take only coins.
class Event1Flow : public RoomFlow {
 public:
  /// A button that stands in for a slot's price tag.
  struct Offer {
    Ref<SceneObject> slot;
    Ref<Node> button;

    void Describe(Schema& schema);
  };

  static constexpr Persisted<bool> bedPurchased{"bedPurchased_event01"};
  static constexpr Persisted<bool> storySeen{"hideStory1event01"};

  Ref<Node> story1;
  Ref<SceneObject> bed;
  std::vector<Offer> offers;
  Sound bgMusicEvent;
  Ref<Node> eventStats;

  void BedPurchased();
  /// Takes the slot's `displayName`.
  void Purchase(const std::string& slot_name);
  void HideStory();
  void ShowEventStats() const;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool ShowHideButtonPop(const std::string& pop) override;

  void PlayMusic() const;
};

}  // namespace nestwell
