#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class Text;
class UserAvatar;
class UserMatch3;

/// Lists, each time it is shown, the players who have a score on the selected level, the best first.
class Leaderboard : public Component {
 private:
  void OnEnable() override { StartTask(Load()); }
  Task Load();
};

/// One player's row.
class LeaderboardItem : public Component {
 public:
  /// One for each of the top places; the others get a number.
  std::vector<Ref<Node>> crowns;
  Ref<Text> placeLabel;
  Ref<UserAvatar> avatar;
  Ref<Text> nameLabel;
  Ref<Text> scoreLabel;

  /// Once only. The best player's place is 0.
  void Set(const UserMatch3& player, int place);

  void Describe(Schema& schema) override;
};

/// The button at the top of the list. With nobody signed in, its press is only reported.
class LeaderboardInvite : public Component {
 public:
  static std::vector<std::string> RequriedLocalizationKeys() { return {"invite/message", "invite/title"}; }

 private:
  void OnCreate() override;
};

}  // namespace nestwell
