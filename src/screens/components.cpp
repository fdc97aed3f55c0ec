/*
 * Registers the component classes of the included loader and widget headers with the engine.
 */
#include "engine/core/component_types.h"
#include "screens/loaders/ui_loading_handler1.h"
#include "screens/loaders/ui_loading_handler2.h"
#include "screens/widgets/ui_gift_sprite_holder.h"
#include "screens/widgets/ui_text_type_writer.h"
#include "screens/widgets/ui_tweens.h"

namespace nestwell {

using ComponentTypes::Register;

// Nothing here finds types by itself: each class has its own line, and a new one must be added by
// hand.
void RegisterScreenComponents() {
  // In alphabetical order.
  Register<TypeWriterSkip>();
  Register<UIGiftSpriteHolder>();
  Register<UILoadingHandler1>();
  Register<UILoadingHandler2>();
  Register<UITextTypeWriter>();
  Register<UITweenAlwaysRotate>();
  Register<UITweenInOut>();
  Register<UITweenMovement>();
  Register<UITweenScaleOut>();
  Register<UITweenStoreTab>();
}

}  // namespace nestwell
