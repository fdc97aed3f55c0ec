#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace nestwell {

class Image;

/// One promoted game.
struct MoreGamesInfo {
  Sprite gameIcon;
  std::string gameUrlAndroid;

  void Describe(Schema& schema);
};

/// Promotes one game, and the next each time it starts. With none to promote it hides.
class EndMoreGames : public Component {
 public:
  /// Those without a link are skipped, and so are the fifth to the seventh unless the language is English.
  std::vector<MoreGamesInfo> allGamesInfo;
  Ref<Image> gameIcon;

  void OpenGame();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
};

/// Brings in four games' buttons one after another, each time it is enabled.
class LevelsCompleteMoreGames : public Component {
 public:
  static constexpr std::size_t kPairs = 3;

  Ref<Node> buttonForAll;
  std::array<Ref<Node>, kPairs> buttonsInEnglish;
  std::array<Ref<Node>, kPairs> buttonsInOtherLanguages;

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override { StartTask(Reveal()); }

  Task Reveal();
};

}  // namespace nestwell
