#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

/// Paints the image on its node with a player's picture, and with a stand-in until that has arrived.
class UserAvatar : public Component {
 public:
  /// Shows the current player, whatever the id.
  bool currentUser = false;
  std::string facebookUserID;
  Sprite defaultPicture;

  std::string id() const;
  void Refresh();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace nestwell
