#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "platform/saves/persisted.h"

namespace nestwell {

enum class EScreenType { None, Menu, Settings, Language, Story, StoryHUD, Store };

/// The game's saved values, each with its key and default, and the values that screens share within one run.
/// The keys are the save format: changing one loses what players have stored under it.
class GameConstants : public Component {
 public:
  enum class BombBoosts { NONE, JAM, SIMPLEBOMB, HORIZONTALBOMB, VERTICALBOMB, CAKE, SPARCKLE };

  static inline Ref<GameConstants> instance;

  // Progress and currencies.
  static constexpr Persisted<int> Coins{"Coins", 525};
  static constexpr Persisted<int> Gems{"Gems", 200};
  static constexpr Persisted<int> Level{"Level", 1};  ///< the next level to play
  /// `Level`, kept aside while an event level takes its place.
  static constexpr Persisted<int> OriginalLevel{"OriginalLevel", 1};
  /// 1 while a level is in progress, which a launch resumes.
  static constexpr Persisted<int> MiddleOfGame{"MiddleOfGame", 0};
  /// The scene of the room picked on the stage select.
  static constexpr Persisted<std::string> levelToStart{"levelToStart", ""};
  static constexpr Persisted<int> TotalFurnitureUnlocked{"TotalFurnitureUnlocked", 0};
  static constexpr Persisted<int> TotalRoomsCompleted{"TotalRoomsCompleted", 0};
  static constexpr Persisted<int> EventLevel{"EventLevel", 1};

  // Boosters and head-start bombs.
  static constexpr Persisted<int> tornado{"tornado", 3};
  static constexpr Persisted<int> glove{"glove", 3};
  static constexpr Persisted<int> fireworks{"fireworks", 3};
  static constexpr Persisted<int> BombBoost1Count{"BombBoost1Count", 3};
  static constexpr Persisted<int> BombBoost2Count{"BombBoost2Count", 3};
  static constexpr Persisted<int> BombBoost3Count{"BombBoost3Count", 3};
  static constexpr Persisted<bool> bombBoost1Used{"bombBoost1Used", false};  ///< armed for the next level
  static constexpr Persisted<bool> bombBoost2Used{"bombBoost2Used", false};
  static constexpr Persisted<bool> bombBoost3Used{"bombBoost3Used", false};
  /// Until quests count it.
  static constexpr Persisted<bool> buy3HeadstartBoostersAtOnce{"buy3HeadstartBoostersAtOnce", false};
  /// Until quests count them.
  static constexpr Persisted<int> purchaseMagicalBoosters{"purchaseMagicalBoosters", 0};

  // Rooms and stories.
  /// A level returns to it.
  static constexpr Persisted<std::string> currentStorySceneName{"currentStoryRoom", "Story1"};
  /// Last entered from a card.
  static constexpr Persisted<std::string> ActiveStorySceneName{"ActiveStorySceneName", "Story1"};
  static constexpr Persisted<std::string> LastStorySceneName{"LastStorySceneName", "Story1"};
  /// 1 once a room was entered from a card.
  static constexpr Persisted<int> ActiveSceneValue{"ActiveSceneValue", 0};
  /// The highest story entered; its download never expires.
  static constexpr Persisted<int> LastWorkingRoom{"LastWorkingRoom", 0};
  static constexpr Persisted<int> InsideRoom{"InsideRoom", 0};
  /// Its reward was just claimed.
  static constexpr Persisted<bool> NormalRoomCompleted{"NormalRoomCompleted", false};
  static constexpr Persisted<std::string> CurrentStory{"CurrentStory", "Vezore"};  ///< the room's host
  static constexpr Persisted<int> ZirUnlocked{"ZirUnlocked", 0};                   ///< story 2
  static constexpr Persisted<int> ThreeUnlocked{"ThreeUnlocked", 0};
  static constexpr Persisted<int> FourUnlocked{"FourUnlocked", 0};
  static constexpr Persisted<int> FiveUnlocked{"FiveUnlocked", 0};
  static constexpr Persisted<int> RachelUnlocked{"RachelUnlocked", 0};  ///< story 6
  static constexpr Persisted<int> SevenUnlocked{"SevenUnlocked", 0};
  static constexpr Persisted<int> EightUnlocked{"EightUnlocked", 0};
  static constexpr Persisted<int> NineUnlocked{"NineUnlocked", 0};
  static constexpr Persisted<int> ShowedZirStoryUnlockAnimation{"zirAnimation", 0};
  static constexpr Persisted<int> ShowedThreeStoryUnlockAnimation{"threeAnimation", 0};
  static constexpr Persisted<int> ShowedFourStoryUnlockAnimation{"fourAnimation", 0};
  static constexpr Persisted<int> ShowedFiveStoryUnlockAnimation{"fiveAnimation", 0};
  static constexpr Persisted<int> ShowedRachelStoryUnlockAnimation{"RachelAnimation", 0};
  static constexpr Persisted<int> ShowedSevenStoryUnlockAnimation{"sevenAnimation", 0};
  static constexpr Persisted<int> ShowedEightStoryUnlockAnimation{"eightAnimation", 0};
  static constexpr Persisted<int> ShowedNineStoryUnlockAnimation{"nineAnimation", 0};
  static constexpr Persisted<int> ChristmasCompleted{"ChristmasCompleted", 0};
  static constexpr Persisted<int> ShowedChristmasStoryUnlockAnimation{"christmasAnimation", 0};
  static constexpr Persisted<int> ShowedChristmasStoryUnlockAnimationBefore{"christmasAnimationBefore", 0};

  // Tutorials.
  static constexpr Persisted<int> TutorialStep{"TutorialStep", 0};
  static constexpr Persisted<bool> TutorialComplete{"TutorialComplete", false};
  static constexpr Persisted<bool> TutorialPlayMatch3Complete{"TutorialPlayMatch3Complete", false};
  static constexpr Persisted<bool> TutorialBluePrintComplete{"TutorialBluePrintComplete", false};
  static constexpr Persisted<int> EditDesignTutorialStep{"EditDesignTutorialStep", 0};
  static constexpr Persisted<bool> EditDesignTutorialComplete{"EditDesignTutorialComplete", false};

  // Login calendar and daily bonus.
  static constexpr Persisted<bool> UseNewDailyLoginSystem{"UseNewDailyLoginSystem", false};
  static constexpr Persisted<int> DailyBonusCount{"DailyBonusCount", 0};
  static constexpr Persisted<bool> DailyBonusCollected1{"DailyBonusCollected1", true};
  static constexpr Persisted<bool> DailyBonusCollected2{"DailyBonusCollected2", true};
  static constexpr Persisted<int> DailyBonusRandom1{"DailyBonusRandom1", 0};
  static constexpr Persisted<int> DailyBonusRandom2{"DailyBonusRandom2", 0};

  // Piggy bank.
  static constexpr Persisted<int> GemsPiggyBank{"GemsPiggyBank", 0};
  static constexpr Persisted<int> LastGemsPiggyBank{"LastGemsPiggyBank", 0};  ///< as last shown in a level
  /// As last shown in a room.
  static constexpr Persisted<int> LastButtonGemsPiggyBank{"LastButtonGemsPiggyBank", 0};
  static constexpr Persisted<int> NextPiggyBankStartLevel{"NextPiggyBankStartLevel", 26};
  /// Makes it a timed offer.
  static constexpr Persisted<bool> PiggyBankOffFromServer{"PiggyBankOffFromServer", false};
  static constexpr Persisted<bool> PiggyReviewModeOn{"PiggyReviewModeOn", false};
  static constexpr Persisted<bool> PiggyPurchased{"PiggyPurchased", false};
  static constexpr Persisted<bool> gameWinOnceForPiggy{"gameWinOnceForPiggy", false};
  static constexpr Persisted<std::string> PiggyEndDateTime{"PiggyEndDateTime", ""};

  // Purchases, deals and ads.
  static constexpr Persisted<int> NoAdsPurchased{"NoAdsPurchased", 0};
  static constexpr Persisted<int> HeartForeverPurchased{"HeartForeverPurchased", 0};
  /// Unlimited lives from an event.
  static constexpr Persisted<int> HeartForeverTemporary{"HeartForeverTemporary", 0};
  static constexpr Persisted<int> HeartForeverTemporaryTime{"HeartForeverTemporaryTime", 0};
  static constexpr Persisted<int> SpecialDealsRepeatCounter{"SpecialDealsRepeatCounter", 0};
  static constexpr Persisted<int> SpecialDealsCompleted{"SpecialDealsCompleted", 0};
  static constexpr Persisted<int> SpecialDealsReset{"SpecialDealsReset", 0};
  static constexpr Persisted<int> ShouldStartDeal{"ShouldStartDeal", 0};
  static constexpr Persisted<int> CurrentDealNumber{"CurrentDealNumber", 0};
  static constexpr Persisted<bool> inappDoneForQuest{"inappDoneForQuest", false};  ///< until quests count it
  static constexpr Persisted<bool> WatchedAdForQuest{"WatchedAdForQuest", false};  ///< until quests count it
  /// In the current level.
  static constexpr Persisted<bool> AdWatchedOnceInMatchThree{"AdWatchedOnce", false};
  /// Doubles the room's reward.
  static constexpr Persisted<int> WatchedAdOnLevelEnd{"WatchedAdOnLevelEnd", 0};

  // Gifts.
  static constexpr Persisted<int> FurnitureRewardAvailable{"FurnitureRewardAvailable", 0};
  /// An AllFurnitureRewards.
  static constexpr Persisted<int> FurnitureRewardAvailableType{"FurnitureRewardAvailableType", 0};
  static constexpr Persisted<int> FurnitureRewardAvailableCount{"FurnitureRewardAvailableCount", 0};
  /// An AllFurnitureRewards, or -1.
  static constexpr Persisted<int> FurnitureRewardUnclaimed{"FurnitureRewardUnclaimed", -1};
  static constexpr Persisted<int> FurnitureRewardUnclaimedValue{"FurnitureRewardUnclaimedValue", 0};

  // Events and the seasonal track.
  static constexpr Persisted<int> isPlayingEventLevel{"isPlayingEventLevel", 0};
  static constexpr Persisted<int> CurrentChristmasLevel{"CurrentChristmasLevel", 544};
  static constexpr Persisted<int> ChristmasCoins{"ChristmasCoins", 0};
  static constexpr Persisted<int> StartedLevelWhenEventWasRunning{"StartedLevelWhenEventWasRunning", 0};
  static constexpr Persisted<int> EventLevelTest{"EventLevelTest", 1};
  static constexpr Persisted<bool> XMasEffectsOn{"XMasEffectsOn", false};

  // Quests, settings and notifications.
  static constexpr Persisted<int> CurrentQuestVersion{"CurrentQuestVersion", 1};
  static constexpr Persisted<std::string> Language{"Language", ""};  ///< empty until one is picked
  static constexpr Persisted<int> LanguageButtonNumber{"LanguageButtonNumber", 0};
  static constexpr Persisted<float> SFXVolume{"SFX Volume", 1};
  static constexpr Persisted<float> MusicVolume{"Music Volume", 1};
  static constexpr Persisted<bool> Notification{"notification", true};
  /// Of the texts that the server wants us to have.
  static constexpr Persisted<int> LocVersion{"LocVersion", 0};
  static constexpr Persisted<bool> GameRated{"GameRated1", false};
  static constexpr Persisted<int> OneDaysubtitleKeyNumber{"OneDaysubtitleKeyNumber", -1};
  static constexpr Persisted<int> ThreeDaysubtitleKeyNumber{"ThreeDaysubtitleKeyNumber", -1};
  static constexpr Persisted<int> DailyBonusSubtitleKeyNumber{"DailyBonusSubtitleKeyNumber", -1};

  // Launch counters.
  static constexpr Persisted<int> GameLaunchCounterForRate{"RateLaunchCounter", 0};
  static constexpr Persisted<int> GameLaunchCounterReal{"RealLaunchCounter", 0};    ///< grows by 2 a launch
  static constexpr Persisted<int> NewGameLaunchCounter{"NewGameLaunchCounter", 0};  ///< stops at 100

  // What follows lasts for one run and is never saved.

  static inline int maxNumberOfMatch3Levels = 3990;
  static inline int levelToStartQuests = 20;
  static inline int dynamicLivesCostPerMin = 3;  ///< gems for each started minute until the next life
  static inline int currentLivesCost = 0;

  static inline EScreenType loadScreen = EScreenType::Menu;  ///< what the menu opens when it starts
  static inline EScreenType currentScreen = EScreenType::None;
  static inline EScreenType lastScreen = EScreenType::None;

  // The level being played, and what the room hears of it.
  static inline BombBoosts bombBoost1 = BombBoosts::NONE;
  static inline BombBoosts bombBoost2 = BombBoosts::NONE;
  static inline BombBoosts bombBoost3 = BombBoosts::NONE;
  static inline std::string eventFolderName;  ///< empty for the main levels
  static inline bool playingEvent = false;
  static inline bool isPlayingEventTestLevel = false;
  static inline bool watchingAdFor3Moves = false;
  static inline bool successAdFor3Moves = false;
  static inline bool showTimerMildFail = false;  ///< a dynamite has just run out
  static inline bool gamewin = false;
  static inline int collectedCoins = 0;  ///< won since the room last counted them up
  static inline int completedMatch3LevelsWOQuitting = 0;

  // Rooms.
  static inline bool editDesignModeEnabled = true;
  static inline bool blueprintTutorial = false;
  static inline bool dontPlayUnlockSounds = false;
  static inline bool showingAdForFurnitureReward = false;
  static inline bool showedPiggyAutoOnce = false;
  static inline bool visitingAssetBundleRoom = false;
  static inline bool updatingBuggyBundles = false;

  // Menus.
  static inline bool XMasEffectsOnLocal = false;
  static inline bool tutorialRestrictionsInLevelSelect1ON = false;
  static inline bool comingBackFromStory = false;
  static inline bool adLoadingShowed = false;
  static inline bool specialDealClosedJustNow = false;
  static inline bool languageFromSettings = false;
  /// The server says that our other game is on sale there.
  static inline bool crossPromotionAndroid = false;
  static inline bool crossPromotionIOS = false;

  /// Completes the room being played, `currentStorySceneName`, whatever the argument.
  static void SetStoryToComplete(std::string_view scene_name);
  static bool IsStoryCompleted(std::string_view scene_name);
  static int GetIsLevelUnlocked(int level);
  static void SetIsLevelUnlocked(int level);

  static bool isLowEndDevice();
  static bool isUltraWideDevice();

  /// By the device's date: 1 during the built-in season, 2 for the rest of that year, otherwise 0.
  static int isChristmasEventOn();

  /// The first and last level of the hundred that holds `level`.
  static std::pair<int, int> GetFolderFromLevel(int level);

  /// The block that holds `number`, as a label such as "4-6".
  static std::string GetRangeForNumber3(int number);
  static std::string GetRangeForNumber5(int number);
  static std::string GetRangeForNumber10(int number);
  static std::string GetRangeForNumberLarge(int number);

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace nestwell
