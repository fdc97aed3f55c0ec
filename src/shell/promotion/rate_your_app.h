#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// The scene "RateApp", over a room: it asks for a rating, or failing that for feedback. Answering, declining
/// or reading its thanks is not leaving: each way out of it goes on with what the player was doing, on to the
/// chapter carousel when it was asked on the way out of a completed room, and otherwise back to the room.
class RateYourApp : public Component {
 public:
  static inline Ref<RateYourApp> instance;

  Ref<Node> rateObject;
  Ref<Node> feedbackObject;
  Ref<Node> rateusNote;
  Ref<Node> feedbackNote;
  /// The game is in front.
  bool deviceActive = true;
  // Where the player was sent.
  bool rateActive = false;
  bool feedbackActive = false;

  void rateUrAppClick();
  void rateUrAppClose();
  void feedback();
  void FeedbackNo();
  void OnClickOkayButton();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnBack() override;
  void OnFocus(bool focused) override;

  /// Hides both questions, and has the note waiting for the player's return.
  void ThankWith(Ref<Node> note);
  void Close();
};

/// Where a platform's own review dialog would be asked for. This one has none.
class NativeReviewRequest {
 public:
  static void RequestReview() {}
};

}  // namespace nestwell
