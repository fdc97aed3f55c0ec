#pragma once

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "platform/saves/prefs.h"

namespace nestwell {

/// A small banner over every screen while the saves cannot be written, saying why in the player's words.
/// The game plays on meanwhile, and the banner goes once a save succeeds.
class SavesNotice : public Component {
 public:
  Ref<Node> banner;
  Ref<Text> message;

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;

  Prefs::Refusal shown_ = Prefs::Refusal::None;
};

}  // namespace nestwell
