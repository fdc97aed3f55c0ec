#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "rooms/slots/pop_out_button.h"

namespace nestwell {

class Image;
class SceneObject;
class Text;

/// A slot's marker in edit-design mode: it leads to the design bar, or says that the slot is still locked.
class EditButton : public PopOutButton {
 public:
  Ref<SceneObject> myObj;
  Ref<Image> myImage;
  Sprite lockedSprite;
  Sprite unlockedSprite;
  Ref<Text> myNameText;

  void PopInOut();
  void ForcePopIN();
  void OnClickEditButton();

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;

  void UpdateStatus();
  void UpdateName();

  std::string translatedName;
};

}  // namespace nestwell
