/*
 * Plays the game's music and sound effects through two sources, `bgMusic` for the looping track
 * and `oneShot` for effects. The static methods act on the one claimed `instance`, and without it
 * they play nothing. `kEffects` ties each sound to its clip, for playing and for the schema alike,
 * while the volumes come from `GameConstants` and reach the sources only when an update method is
 * called.
 */
#include "base/audio/audio_manager.h"

#include "base/saves/game_constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "platform/log.h"

namespace nestwell {
namespace {

using enum AudioManager::AllSounds;

// One row joins a sound's enum value, its field name in the schema and the member that holds its
// clip.
struct Effect {
  AudioManager::AllSounds sound;
  std::string_view field;
  Sound AudioManager::* clip;
};

// A new effect needs a row here and a member to point to; `PlayOneShot` and `Describe` both work
// from this table. A sound should have one row only, as the search stops at the first.
constexpr Effect kEffects[] = {
    {POPUP, "popUp", &AudioManager::popUp},
    {FURNITURE_CLICK, "furnitureClick", &AudioManager::furnitureClick},
    {CHOOSE_FURNITURE, "chooseFurniture", &AudioManager::chooseFurniture},
    {CONFIRM, "confirm", &AudioManager::confirm},
    {FIVEMOVESLEFT, "fiveMovesLeft", &AudioManager::fiveMovesLeft},
    {BUTTON, "buttonSound", &AudioManager::buttonSound},
    {BUYFURNITURE, "buyFurniture", &AudioManager::buyFurniture},
    {NOTENOUGHCOINSGEMS, "notEnoughCoinsGems", &AudioManager::notEnoughCoinsGems},
    {STARS, "starsSound", &AudioManager::starsSound},
    {MATCHTHREEWIN, "matchThreeWin", &AudioManager::matchThreeWin},
    {MATCHTHREELOSE, "matchThreeLose", &AudioManager::matchThreeLose},
    {BUYPOP, "buyButtonPop", &AudioManager::buyButtonPop},
    {COINPARTICLESFX, "coinParticleSfx", &AudioManager::coinParticleSfx},
    {GEMPARTICELSFX, "gemParticleSfx", &AudioManager::gemParticleSfx},
    {DailyBonusClickBox, "dailyBonusOnClickBox", &AudioManager::dailyBonusOnClickBox},
    {DailyBonusRewardOut, "dailyBonusOnRewardOut", &AudioManager::dailyBonusOnRewardOut},
    {DailyBonusOnEnter, "dailyBonusOnEnter", &AudioManager::dailyBonusOnEnter},
    {QuestNotification, "questNotification", &AudioManager::questNotification},
    {CAMERA, "camera", &AudioManager::camera},
    {COMPLETE_TAG, "completeTag", &AudioManager::completeTag},
    {GemsWhoosh, "gemsWhooshAudio", &AudioManager::gemsWhooshAudio},
    {GemsCollect, "gemsCollect", &AudioManager::gemsCollect},
    {GemsCollision, "gemsCollision", &AudioManager::gemsCollision},
    {Cleanup, "cleanup", &AudioManager::cleanup},
};

}  // namespace

void AudioManager::OnCreate() {
  // A manager that does not get the claim leaves the shared flags below as they are.
  if (!ClaimInstance(instance)) return;
  GameConstants::XMasEffectsOn = false;
  GameConstants::XMasEffectsOnLocal = GameConstants::XMasEffectsOn;
}

void AudioManager::OnStart() {
  // The volumes are set before any music that this method may start, so that it does not begin at
  // another level.
  UpdateMusicVolume();
  UpdateSFXVolume();
  PlayXMasMusic();
}

void AudioManager::PlayOneShot(AllSounds sound) {
  const std::string_view name = EnumName(sound);
  // A value without a name is logged as its number.
  Log::Info("playing sound {}{}", name.empty() ? std::to_string(static_cast<int>(sound)) : name,
            static_cast<float>(Time::Now()));
  const auto* effect = std::ranges::find(kEffects, sound, &Effect::sound);
  // A sound that has no row is logged and then ignored. The expression reads as
  // `(*instance).*(effect->clip)`: the row's member, taken from the live manager.
  if (instance && effect != std::end(kEffects)) instance->oneShot->PlayOneShot(*instance.*effect->clip);
}

void AudioManager::PlayMusic(AllMusics music) {
  // A request made without a manager is dropped, not kept for later.
  if (!instance) return;
  if (music == AllMusics::ROOM) {
    instance->SwitchTrack(instance->roomMusic);
  } else if (music == AllMusics::MATCHTHREE) {
    const bool seasonal = GameConstants::isPlayingEventLevel == 1;
    instance->SwitchTrack(seasonal ? instance->christmasMatchThreeMusic : instance->matchThreeMusic);
  }
}

void AudioManager::SwitchTrack(const Sound& track) {
  // Asking for the track that is already set leaves it playing where it is; only a different one
  // starts from `Play`.
  if (std::exchange(bgMusic->clip, track) != track) bgMusic->Play();
}

void AudioManager::PlayXMasMusic() {
  if (!instance || !GameConstants::XMasEffectsOnLocal) return;
  // Replaces the room track itself, so each later request for `ROOM` on this manager gets the
  // seasonal one too.
  instance->roomMusic = instance->xMasRoomMusic;
  PlayMusic(AllMusics::ROOM);
}

void AudioManager::StartStopMusic(bool on) {
  if (instance) instance->bgMusic->SetEnabled(on);
}

void AudioManager::UpdateMusicVolume() {
  if (instance) instance->bgMusic->SetVolume(GameConstants::MusicVolume);
}

void AudioManager::UpdateSFXVolume() {
  // Set even without a manager, because animators take their volume from here and not from
  // `oneShot`.
  Animator::soundVolume = GameConstants::SFXVolume;
  if (instance) instance->oneShot->SetVolume(GameConstants::SFXVolume);
}

void AudioManager::Describe(Schema& schema) {
  schema.Field("bgMusic", bgMusic);
  schema.Field("oneShot", oneShot);
  schema.Field("roomMusic", roomMusic);
  schema.Field("matchThreeMusic", matchThreeMusic);
  schema.Field("xMasRoomMusic", xMasRoomMusic);
  schema.Field("christmasMatchThreeMusic", christmasMatchThreeMusic);
  // Field names come from the table, so renaming one there also changes the name under which its
  // clip is described.
  for (const Effect& effect : kEffects) schema.Field(effect.field, this->*effect.clip);
  schema.Action<AllSounds>("PlayOneShot", PlayOneShot);
  schema.Action<AllMusics>("PlayMusic", PlayMusic);
  schema.Action<bool>("StartStopMusic", StartStopMusic);
}

}  // namespace nestwell
