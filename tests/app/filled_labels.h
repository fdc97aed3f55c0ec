#pragma once

#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/messages.h"

/// The labels that code fills, for the checks that lay out every screen in every language.
namespace nestwell {

/// A label that code fills: the component's field that names it, and a pattern for the terms it is given.
struct Filled {
  std::string_view component;
  std::string_view field;
  const char* terms;
  std::string_view then = "";    ///< what the code puts after the term
  std::string_view before = "";  ///< and before it
};

/// What code makes of a row's term once translated: each number, "XX" or a unit such as "{mm}", has two
/// digits.
inline std::string FilledText(const Filled& row, const std::string& translated) {
  static const std::regex kNumbers("XX|\\{[a-z_]+\\}");
  return std::string(row.before) + std::regex_replace(translated, kNumbers, "88") + std::string(row.then);
}

/// A count of each plural category that a count in the game reaches in the language, the widest of each:
/// Polish 1, 94, 99; Arabic 0, 1, 2, 10, 99, 100. French's "many" is a million, which no count reaches.
inline std::vector<std::int64_t> CountsOfEachForm(std::string_view language_code) {
  constexpr std::int64_t kTwoDigits = 99;
  constexpr std::int64_t kMostCounted = 999;
  std::map<std::string, std::int64_t> widest;
  // Two digits first, the widest first, as a count is measured elsewhere; then the forms that need three.
  for (std::int64_t n = kTwoDigits; n >= 0; --n) widest.try_emplace(Messages::Category(n, language_code), n);
  for (std::int64_t n = kTwoDigits + 1; n <= kMostCounted; ++n) {
    widest.try_emplace(Messages::Category(n, language_code), n);
  }
  std::vector<std::int64_t> counts;
  for (const auto& [category, n] : widest) counts.push_back(n);
  return counts;
}

/// Every text that code makes of a row's term: a counted text once in each of the language's forms, with
/// every other value it names as two digits.
inline std::vector<std::string> FilledTexts(const Filled& row, const std::string& translated,
                                            std::string_view language_code) {
  if (!Messages::IsCounted(translated)) return {FilledText(row, translated)};
  static const std::regex kValue("\\{([a-z_]+)\\}");
  std::vector<std::string> values;
  for (std::sregex_iterator it(translated.begin(), translated.end(), kValue), end; it != end; ++it) {
    values.push_back((*it)[1]);
  }
  std::vector<std::string> texts;
  for (const std::int64_t n : CountsOfEachForm(language_code)) {
    std::vector<Messages::Argument> arguments{{"n", n}};
    for (const std::string& value : values) arguments.push_back({value, std::string("88")});
    texts.push_back(FilledText(row, Messages::Format(translated, arguments, language_code)));
  }
  return texts;
}

inline constexpr Filled kFilled[] = {
    {"AssetBundleGUI", "downloadProgressText", "downloadinPleaseWait|cannotDownload"},
    {"AssetBundleGUI", "mainDownloadProgressText", "downloading", "100%"},
    {"BoosterButton", "header", "magic(Hammer|Shuffle|Ball)"},
    {"BoosterButton", "descriptionText", "magic.*Des"},
    {"BoosterUI", "message", "XML/booster/item/.*/(1message|mixing)"},
    {"DailyRewardHandler", "giftContaienrGift1NameElement",
     "magic(Hammer|Shuffle|Ball)|HeadStart/(simple|cross|cake)|"
     "XML/id/coin|Rewards/unlimitedLives|Rewards/counted/.*"},
    {"DailyRewardHandler", "giftContaienrGift2NameElement",
     "magic(Hammer|Shuffle|Ball)|HeadStart/(simple|cross|cake)|Rewards/counted/.*"},
    {"EditButton", "myNameText", "Furnitures/.*|Story100/[A-Z].*"},
    {"EventsDialog", "eventNameText", "Events/(.*Name|stayTuned)"},
    {"EventsDialog", "statusText", "Events/starsIn", "88:88:88"},
    {"EventsDialog", "statusText", "noInternet"},
    {"DailyRewardHandler", "giftContaienrGift1TextElement", "Rewards/itemCount"},
    {"DailyRewardHandler", "giftContaienrGift2TextElement", "Rewards/itemCount"},
    {"Feedback", "text", "XML/feedback/.*"},
    {"FurnitureRewardUI", "rewardCount", "Rewards/itemCount"},
    {"GiftDetails", "amountText", "Rewards/itemCount"},
    {"GlintStoreGroup", "description", "XML/item/(free|boosters|bundles)/description"},
    {"GlintStoreItem", "title", "XML/item/.*/name"},
    {"gui_script", "inLevelNum", "level", " 888"},
    {"gui_script", "winLevelNum", "level", " 888"},
    {"gui_script", "inLevelNum", "XML/event-level-title"},
    {"gui_script", "nofiticationText", "LevelScreen/fewMovesLeft"},
    {"gui_script", "winLevelNum", "XML/event-level-title"},
    {"PiggyBankUI", "atLeastGemsText", "Piggybank/(piggyBankDesc|canBuy.*|yourPiggy.*)"},
    {"QuestInfoStat", "questDescriptionText",
     "Quests/(spend|share|buy|use|make|create|win|earn|double|give|"
     "collect|complete|purchase|find)(?!Thanks).*"},
    {"QuestManager", "completedTaskText", "Quests/youHaveCompleted.*"},
    {"QuestManager", "completedTaskDesc", "Quests/(tapToOpen|spend|buy|use|earn|double|find).*"},
    {"QuestUI", "remainingTimeDailyQuest", "Quests/dailyQuestResetDesc"},
    {"Question", "title", "XML/(conflict|offline|rateit)/title"},
    {"Question", "descritpion", "XML/(offline|rateit)/description"},
    {"RewardDetails", "claimInDaysText", "claimInDays?"},
    {"SavesNotice", "message", "Saves/.*"},
    {"SpecialDealsUI", "confirmationText", "[a-z]+Deal|starterPack|fubqOrta|boosterSampling|gemsAnd.*"},
    {"SpeechBubble", "label", "XML/dialogue/.*"},
    {"TestStoreSheet", "title",
     "Piggybank/title|Store/(noAds|[a-z]+Pack)|[a-z]+Deal|starterPack|fubqOrta|TestStore/gems|"
     "TestStore/halfPrice"},
    {"UIEditDesign", "keepUnlockingText", "keepDecorating", " Changing table"},
    {"UIEditDesignTutorial", "dialogueTextElement", "Tutorial/hostDialogue[5-9]"},
    {"UIManager", "levelEndStoryText", "StoryPanel/story[0-9]+(LevelEnd|Gift)"},
    {"UIManager", "levelEndRewardStoryText", "StoryPanel/story[0-9]+(LevelEndReward|Gift)"},
    {"UIManager", "someCharacterNameText", "StoryPanel/story[0-9]+CharacterName"},
    {"UIManager", "roomCompleteHeaderText", "roomComplete|Room/seasonalComplete"},
    {"UIManager", "livesTimer", "full"},
    {"UIManager", "notEnoughMemoryPoints", "notEnough(Points|Snow)"},
    {"UIManager", "playMoreForMemoryPoints", "playMore.*"},
    {"UIManager", "memoryPointsTip", ".*PointsTip"},
    {"UITutorialHandler", "dialogueTextElement", "Tutorial/hostDialogue[1-4].*"},
    {"UnlockButton", "displayName", "Furnitures/.*|Story100/[A-Z].*|Clean up"},
    {"UpdateManager", "updateDesc", "updateMsg"},
};

}  // namespace nestwell
