#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Animator;

/// A marker on a piece of furniture, which pops out a second button when it is tapped.
class PopOutButton : public Component {
 public:
  Ref<Animator> buyButtonAnim;
  /// Set a moment after it pops out, so that the tap that opened it does not also close it.
  bool isButtonOut = false;

  /// Closes it at once, with no animation.
  void HideSubButton();
  /// Its second button is out, or on its way.
  bool IsSubButtonShown() const;

  void Describe(Schema& schema) override;

 protected:
  /// On top of its siblings, and towards the middle of the screen.
  void PopOut();
  void PopIn();
};

/// Opens the pop-out of a scripted task's button if it is closed, and closes it otherwise; true for the
/// first.
bool TogglePop(Node& pop);
/// Whether such a pop-out is open, or opening.
bool IsPopOpen(const Node& pop);

}  // namespace nestwell
