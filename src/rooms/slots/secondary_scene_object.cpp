/*
 * Keeps a second image in step with its main slot: visibility is checked at each update, while
 * UpdateObj replays the animation and picks the design's sprite and position.
 */
#include "rooms/slots/secondary_scene_object.h"

#include "engine/animation/animator.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "rooms/slots/images_library.h"
#include "rooms/slots/scene_object.h"

namespace nestwell {

void SecondarySceneObject::OnUpdate() { Get<Image>()->SetEnabled(IsMainShown()); }

void SecondarySceneObject::UpdateObj() {
  if (const auto animator = Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(animator->defaultClip);
  }
  const auto image = Get<Image>();
  image->SetEnabled(IsMainShown());
  // The design indexes both lists, so 2 takes objName[2] with objPos[2]. A negative value keeps
  // the present picture.
  const int design = mainSceneObject->tempSelectedOption;
  if (const auto library = ImagesLibrary::instance; library && design >= 0) {
    PlaceFurniture(*image, library->GetSpriteByName(objName[design]), objPos[design]);
  }
}

bool SecondarySceneObject::IsMainShown() const {
  // Eligibility is tested, not purchase.
  return mainSceneObject->isEligibleToUnlock() && mainSceneObject->myImage->IsLive();
}

void SecondarySceneObject::Describe(Schema& schema) {
  schema.Field("mainSceneObject", mainSceneObject);
  schema.Field("objName", objName);
  schema.Field("objPos", objPos);
}

}  // namespace nestwell
