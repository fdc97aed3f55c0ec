/*
 * Checks music and sound effects through a recorder of what the mixer was asked to play. The tests
 * drive the static calls of AudioManager, while a scene with an audio manager node supplies the
 * instance behind them. The saved volumes and the event flag in GameConstants are inputs, so a
 * test sets them before the call that has to notice them.
 */
#include "base/audio/audio_manager.h"

#include <set>

#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "engine/audio/mixer.h"
#include "engine/core/names.h"
#include "engine/ui/slider.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using enum AudioManager::AllMusics;
using Sounds = AudioManager::AllSounds;

class AudioManagerTest : public GameTest {
 protected:
  Mixer::Recorder recorder;
};

TEST_F(AudioManagerTest, MusicRestartsOnlyForAnotherTrackAndOutlastsScenes) {
  LoadScene("<audio-manager/>");
  const auto first = AudioManager::instance;
  AudioManager::PlayMusic(ROOM);
  // This scene brings a manager node of its own, but the one from the first load has to stay the
  // sole instance and keep its track.
  LoadScene("<audio-manager/>");
  EXPECT_EQ(World::FindAll<AudioManager>(), std::vector{first});
  EXPECT_EQ(Mixer::Music().Name(), "music/room");

  AudioManager::PlayMusic(ROOM);
  AudioManager::PlayMusic(MATCHTHREE);
  // With the flag set the same music id leads to another clip, so the next call counts as a change
  // of track although the id repeats.
  GameConstants::isPlayingEventLevel = 1;
  AudioManager::PlayMusic(MATCHTHREE);
  EXPECT_THAT(recorder.Names(),
              ElementsAre("music/room", "music/match_three", "music/christmas_match_three"));

  AudioManager::StartStopMusic(false);
  EXPECT_FALSE(Mixer::Music());
  AudioManager::StartStopMusic(true);
  EXPECT_TRUE(Mixer::Music());
}

TEST_F(AudioManagerTest, EverySoundButTwoHasAClipOfItsOwn) {
  // Played before the scene with the manager is loaded; nothing may reach the recorder.
  AudioManager::PlayOneShot(Sounds::BUTTON);
  LoadScene("<audio-manager/>");
  for (const Sounds silent : {Sounds::SELECT, Sounds::OTHER, Sounds{99}}) AudioManager::PlayOneShot(silent);
  EXPECT_TRUE(recorder.played.empty());

  for (const Sounds sound : EnumValues<Sounds>()) AudioManager::PlayOneShot(sound);
  const auto names = recorder.Names();
  // The set drops repeats, so two sounds that shared a clip would bring the count below 24.
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 24u);
}

TEST_F(AudioManagerTest, StoredVolumesReachTheMusicTheButtonsAndTheSliders) {
  GameConstants::SFXVolume = 0.5f;
  LoadScene(R"(<audio-manager/>
    <canvas>
      <node name="Ok" size="200"><Button/><ButtonSound/></node>
      <node name="Stored" at="0 300"><Slider/><SliderValueFromMemory key="SFX Volume"/></node>
      <node name="Unknown" at="0 400"><Slider value="1"/><SliderValueFromMemory key="never"/></node>
    </canvas>)");
  Player::Tap("Ok");
  ASSERT_THAT(recorder.Names(), ElementsAre("effects/button_sound"));
  EXPECT_EQ(recorder.played[0].volume, 0.5f);
  EXPECT_EQ(Named("Stored")->Get<Slider>()->Value(), 0.5f);
  // An unknown key overrides the value of 1 written in the scene and leaves the slider at 0.
  EXPECT_EQ(Named("Unknown")->Get<Slider>()->Value(), 0);

  AudioManager::PlayMusic(ROOM);
  EXPECT_EQ(Mixer::MusicVolume(), 1);
  GameConstants::MusicVolume = 0;
  AudioManager::UpdateMusicVolume();
  EXPECT_EQ(Mixer::MusicVolume(), 0);
}

}  // namespace
}  // namespace nestwell
