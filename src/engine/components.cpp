/*
 * Enters the engine's component classes in the table that ComponentTypes::Find searches, which has
 * to happen before a name is looked up there. A class left out still compiles, but its name then
 * finds null. The order of the calls is free as long as class names differ: names are kept without
 * namespaces, so of two classes with the same one the later would replace the earlier.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/shine.h"
#include "engine/animation/trail.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_types.h"
#include "engine/engine.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/view/camera.h"
#include "engine/view/canvas.h"
#include "engine/view/group.h"
#include "engine/view/sprite_renderer.h"

namespace nestwell {

void Engine::RegisterComponents() {
  using ComponentTypes::Register;
  Register<Animator>();
  Register<AudioSource>();
  Register<BackButtonHelper>();
  Register<BackKeyCloses>();
  Register<BackKeyPresses>();
  Register<Button>();
  Register<Camera>();
  Register<Canvas>();
  Register<Group>();
  Register<Image>();
  Register<Layout>();
  Register<Mask>();
  Register<MeshRenderer>();
  Register<Particles>();
  Register<ScrollView>();
  Register<Shine>();
  Register<Slider>();
  Register<SortingGroup>();
  Register<SpriteRenderer>();
  Register<Text>();
  Register<TextInput>();
  Register<Toggle>();
  Register<Trail>();
}

}  // namespace nestwell
