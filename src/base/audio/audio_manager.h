#pragma once

#include "engine/audio/sound.h"
#include "engine/core/component.h"

namespace nestwell {

class AudioSource;

/// Plays the background music and the screens' sound effects for as long as the game runs. Its operations are
/// static, and silent while there is no instance.
class AudioManager : public Component {
 public:
  enum class AllMusics { ROOM, MATCHTHREE };

  enum class AllSounds {
    POPUP,
    SELECT,
    FURNITURE_CLICK,
    CHOOSE_FURNITURE,
    CONFIRM,
    FIVEMOVESLEFT,
    BUTTON,
    BUYFURNITURE,
    NOTENOUGHCOINSGEMS,
    STARS,
    MATCHTHREEWIN,
    MATCHTHREELOSE,
    BUYPOP,
    OTHER,
    COINPARTICLESFX,
    GEMPARTICELSFX,
    DailyBonusClickBox,
    DailyBonusRewardOut,
    DailyBonusOnEnter,
    QuestNotification,
    CAMERA,
    COMPLETE_TAG,
    GemsWhoosh,
    GemsCollect,
    GemsCollision,
    Cleanup,
  };

  static inline Ref<AudioManager> instance;

  Ref<AudioSource> bgMusic;
  Ref<AudioSource> oneShot;

  Sound roomMusic;
  Sound matchThreeMusic;
  Sound xMasRoomMusic;
  Sound christmasMatchThreeMusic;

  Sound popUp;
  Sound furnitureClick;
  Sound chooseFurniture;
  Sound confirm;
  Sound fiveMovesLeft;
  Sound buttonSound;
  Sound buyFurniture;
  Sound notEnoughCoinsGems;
  Sound starsSound;
  Sound matchThreeWin;
  Sound matchThreeLose;
  Sound buyButtonPop;
  Sound coinParticleSfx;
  Sound gemParticleSfx;
  Sound dailyBonusOnClickBox;
  Sound dailyBonusOnRewardOut;
  Sound dailyBonusOnEnter;
  Sound questNotification;
  Sound camera;
  Sound completeTag;
  Sound gemsWhooshAudio;
  Sound gemsCollect;
  Sound gemsCollision;
  Sound cleanup;

  /// `SELECT` and `OTHER` have no clip.
  static void PlayOneShot(AllSounds sound);

  /// A track that is already playing goes on from where it is.
  static void PlayMusic(AllMusics music);
  /// Makes the seasonal track the room music, when the season's effects are on.
  static void PlayXMasMusic();
  static void StartStopMusic(bool on);

  /// Apply the stored volumes.
  static void UpdateMusicVolume();
  static void UpdateSFXVolume();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  void SwitchTrack(const Sound& track);
};

}  // namespace nestwell
