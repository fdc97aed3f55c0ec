#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "match3/rules/playing_mode.h"

namespace nestwell {

class Button;
class BuyBooster;
class DinaLabel;
class IChip;
class Text;
class UIParticleHandler;
class WordBuyParticle;

/// The controller of the level scene. It prepares the scene, pays for a win, sells lives and bombs, leaves
/// the level, and holds the flags through which the rule, the boosters and the pages keep in step. Its flags
/// only move forward: another level is another load of the scene.
class gui_script : public Component {
 public:
  using BuyBombDelegate = Signal<>;

  static inline Ref<gui_script> ins;
  /// After every attempt to buy head-start bombs, paid or not.
  static inline BuyBombDelegate BuyBomb;
  /// Goes back to the room that the level was played from, built in or downloaded; the downloads are the
  /// shell's, which sets this at start-up.
  static inline std::function<void(const std::string& room)> returnToRoom;

  // How far the level has come

  /// The map has scheduled the opening of the level.
  bool levelStart_bool = false;
  /// Play was pressed, at this game time.
  bool gameStarted = false;
  double gameStartTime = 0;
  /// A move or a booster was used, or the level ended: from here on, losing costs a life.
  bool setGameStarted = false;
  /// The goals were reached.
  bool gameOver_bool = false;
  /// The player gave up.
  bool gameLose_bool = false;
  /// The win, or the lose screen, is under way.
  bool gameWinAlready = false;
  bool askedForceWin = false;
  int currentLevel = 0;
  int currentMovesLeft_int = 0;
  /// Their dialogue, not the Play button, has the head-start bombs placed.
  std::vector<int> tutorialLevels{46, 103, 113, 174, 546, 730};

  // What the board is doing

  bool chipsMoving = false;
  bool moveFinished = true;
  bool dynamiteReset = false;
  PlayingMode curPlayingMode = PlayingMode::NA;
  PlayingMode runningPlayingMode = PlayingMode::NA;

  // Head-start bombs

  /// The cell of a head-start cake kept from an interrupted level.
  std::string headStartBoosterSlot;
  /// Bombs are being placed, which keeps the input blocker up.
  bool usedBooster = false;
  bool doingHeadstartBoostres = false;
  bool bombAnimatinDone = false;
  /// Placed bombs whose sparkle is still due, in the world.
  std::vector<Vec2> boosterPositions;
  int levelStartMovesCount = 0;
  bool headStartBooster1TimerWasON = false;
  bool headStartBooster2TimerWasON = false;
  bool headStartBooster3TimerWasON = false;
  Sprite fireballHeadstartBooster;
  Ref<Node> bombParticleEffect;
  Ref<Node> bombBoostPanel;
  Ref<Node> buyBombPanel, buyBomb1, buyBomb2, buyBomb3;

  // Play

  Ref<Node> play_match3_panel;
  /// The invisible blockers over the board and over the pause button.
  Ref<Node> touch, pauseOverlayButton;
  Ref<Node> pauseButton, pauseButtonObject;
  Ref<Node> boostersObject, gemsContainer, livesBar;
  Ref<Node> forceWinButton;
  Ref<Button> watchAdFor3MovesButton;
  Ref<Text> movesTextElement;
  Ref<DinaLabel> movesTextDinaElement;
  Ref<Node> notificationPanel;
  Ref<Text> nofiticationText;

  // Popups

  Ref<Node> pausePanel, pauseLayout;
  Ref<Node> sfxOnButton, sfxOffButton, musicOnButton, musicOffButton;
  Ref<Node> quitConfirmation, quitConfirmationHeartForever;
  Ref<Node> livesPanel, noLivesUI, notEnoughLivesPanel;
  Ref<Node> notificationPermissionPanel, noAdsAvailablePanel;
  Ref<Node> newLevelComingSoon, endMoreGames;
  Ref<BuyBooster> buyBooster;
  Ref<Node> buyBoosterGems, questionGems;

  // What flies when something is bought

  Ref<WordBuyParticle> shuffleParticle, hammerParticle, fireworkParticle;
  Ref<UIParticleHandler> particles;

  // The end screens

  Ref<Node> scoreWinPanel, keyWinPanel, scoreWinLowEndPanel, keyWinLowEndPanel;
  Ref<Node> gameWinExitButton, gameWinContinueButton, loseRestartButton, loseExitButton;
  Ref<Node> winScreenLowEnd, loseScreenLowEnd, lowEndContinueButton;
  Ref<Node> piggyUI;
  Ref<Text> currentCoins_text, lowEndCoinsText;

  // Level numbers and gem balances

  Ref<Text> quitPanelLevelnum, outOfMovesLevelNum, winLevelNum, loseLevelNum, winRoundLevelNum, inLevelNum;
  Ref<Text> gemsText, buyPanelGemsText, questionPanelGemsText;

  void Describe(Schema& schema) override;

  // During play (gui_script.cpp)

  bool IsTutorialLevel() const;
  /// The campaign's level of that number; an event's levels are numbered from 1 too, and are not it.
  bool IsCampaignLevel(int level) const;
  /// The blocker stays up while bombs are placed, and stays down for the last move.
  void EnableInput(bool shouldEnable);
  /// Blocks the board for a moment.
  void CancelBooster();
  void ShowHidePauseButton(bool show);
  void ShowHidePlayButton(bool show);
  void ShowNotification(std::string_view msg);
  void HideNotification();
  void ShowNotificationPermission();
  void AcceptNotification();
  void DeclinePermission();
  void ShowHideNoAdsAvailable(bool show);
  void ShowNoLivesUI();
  /// Copies the stored gems and booster counts into the profile. What is added to them while the level is
  /// open needs this, or the profile's older counts would be stored over it.
  void TakeOverStocks();
  /// Stores the profile's booster counts and redraws the counters.
  void RefreshBoosters();
  void UpdateSfxAndMusicButtons();
  void ToggleSFX();
  void ToggleMusic();

  // The start of play (gui_script_head_start.cpp)

  /// Chooses a bomb by its short name: "sB", "vB", "hB", "Jam" or "Cake".
  void Bomb(const std::string& type);
  /// The flag that says that bomb 1, 2 or 3 comes from an unlimited supply.
  bool& TimerWasOn(int bomb);
  /// Places the chosen bombs on the board, one after another.
  void ShowBombAnimations();
  void CreateEffectBoostersNow();
  void EnableInputInvoke();
  void BombAnimationDone() { bombAnimatinDone = true; }
  /// Counts the level as started once a move was used, or at its end, and charges the placed bombs then.
  void SetGameStarted(bool gameEnd);

  // Winning (gui_script_win.cpp)

  void CheckIfAllGoalsComplete();
  void ForceWin();
  void DisableForceWin();
  /// Advances the level and pays for it.
  void ActiveEndScreen_func();
  /// Takes the button for the next level off the win page.
  void OfferOnlyExit();
  void ShowMoreGames(float delay);
  void ShowMoreGamesDelayed();
  void OnTurnOffDuringPiggyAnimation();

  // Losing and leaving (gui_script_leave.cpp)

  void ActivateLoseScreen();
  void ShowQuitConfirmation();
  void YesOnQuit();
  void NoOnQuit();
  /// Gives the level up.
  void play_match3_panel_true();
  void ExitBeforeStarting();
  void ExitToRoom();
  void OkayOnNewLevelsComingSoon();
  void StartLevelNext();
  void RestartLevel();

  // Purchases (gui_script_purchases.cpp)

  void BuyExtraLives();
  /// Lays the store over the level, unless it is there.
  static void ShowStore();
  /// Not while the board is busy, a dialogue is on screen or the level is over.
  bool AdmitsStore() const;
  /// Only when it is admitted, and no booster is picked.
  void OpenStore();
  void OpenStoreForced();
  void UpdateGems();
  /// Flies a bought "shuffle", "hammer" or "firework" to the bar.
  void PlayBoosterParticle(std::string_view booster);
  /// Bombs are numbered 1 to 3.
  void OpenBombPurchase(int bomb);
  void BuyBombs(int bomb);
  void ShowHideBuyBooster(bool show, int boostNum);

  // Developer tools (gui_script_debug.cpp)

  void AddMoves(int value);
  void Cheat();
  /// Shows the win page without paying or advancing.
  void Skip();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnDisable() override;
  void OnDestroy() override;

  void DescribeReferences(Schema& schema);
  void DescribeActions(Schema& schema);
  void PrepareResume();
  void WriteLevelNumbers();
  void WritePlainLevelNumbers();
  void ResetPauseScale();
  static void RequestInterstitial();
  void MirrorBoosters();
  void MirrorLives();
  Task BlockInput(double seconds);

  Task PlaceBombs();
  Task PlaceChosenBombs();
  Task PlaceBomb(double delay, Ref<IChip> original);
  void NotePlacedBombs();
  int ConsumeBombs();
  Task SetGameStartedDelay(float delay);

  Task OfferForceWin();
  Task WinRoutine();
  void PayReward();

  Task FailAtNextWait();
  void BackToRoom();
  Task BackToBuiltInRoom();
  void LeaveLevel();
  Task Reload();

  void AddDebugActions();
  void ReadDebugKeys();
  Task SkipRoutine();

  bool boosters_mirrored_ = false;
};

}  // namespace nestwell
