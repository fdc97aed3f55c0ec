#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Image;
class Shine;
class Text;
struct EventData;

/// The room's badge of the timed events: the picture and countdown of the one that runs or is near, which
/// opens its screen. Its countdown is also what ends and starts events while the player is in a room.
class EventsDialog : public Component {
 public:
  /// The mark of an event that has not been looked at.
  Ref<Node> notification;
  /// Its parent is the status area.
  Ref<Text> statusText;
  Ref<Text> eventNameText;
  Ref<Image> eventImage;
  /// On the play button, while ordinary levels count for an accepted event.
  Ref<Image> startButtonImage;
  Ref<Shine> eventShine;
  /// Stands in for the picture while the list of events cannot be had.
  Ref<Node> offlinePicture;

  void ShowEventDetails();
  void Refresh();
  /// Lets the picture on the play button draw the eye.
  void AnimateStartButton();

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Refresh(); }
  void OnUpdate() override;

  void OnSuccess();
  void OnSuccessNearby();
  void OnEnd();
  void OnEndNearby();

  void Present(const EventData& event, bool is_new);
  /// An empty one hides the status area.
};

}  // namespace nestwell
