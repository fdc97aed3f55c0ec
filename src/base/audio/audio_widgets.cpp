/*
 * Ties a button's click to the shared sound player and fills a slider from the number stored under
 * its `key`.
 */
#include "base/audio/audio_widgets.h"

#include "base/audio/audio_manager.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "platform/saves/prefs.h"

namespace nestwell {

void ButtonSound::OnStart() {
  Get<Button>()->onClick.Connect(this, [] { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); });
}

// Has to be set before `OnEnable` uses it.
void SliderValueFromMemory::OnCreate() { slider = Get<Slider>(); }

void SliderValueFromMemory::OnEnable() { slider->SetValue(Prefs::GetFloat(key)); }

void SliderValueFromMemory::Describe(Schema& schema) { schema.Field("key", key); }

}  // namespace nestwell
