#pragma once

#include "level/dialogue/action_info.h"

// The actions that set the scene and speak.
namespace nestwell {

class Character;

/// Switches boosters and hints, from the moment the board is built, and names the folder of the phrases.
class ActionSettings final : public ActionInfo {
 public:
  bool mBooster = true;
  bool sBooster = true;
  /// Switches all three back on when the dialogue ends.
  bool rollback = true;
  bool hints = true;
  std::string keyPath = "untitled";

  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  Task Logic() override;
  void OnDialogueCreated() override { Apply(); }
  void OnDialogueComplete() override;
  State GetState() const override { return {{"Localization Key Format", keyPath}}; }

 private:
  void Apply() const;
};

/// Brings a character to a corner in a pose, in place of whoever stood there, or clears the corner.
class ActionCharacter final : public ActionInfo {
 public:
  using Corner = nestwell::Corner;
  enum class ActionType { Show, Hide };

  Ref<Character> prefab;
  Corner corner = Corner::Left;
  ActionType type = ActionType::Show;
  std::string pose;

  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  Task Logic() override;
  void OnDialogueStart() override;
  void OnDialogueComplete() override;
  State GetState() const override;
  std::string GetDetails() const override;

 private:
  /// This corner's copy of the character.
  Ref<Character>& Actor() const;
};

/// Has the character at a corner say a phrase, and waits for a tap.
class ActionSay final : public ActionInfo {
 public:
  /// For designers only: what is shown is always the key's phrase.
  std::string text;
  bool localized = false;
  std::string key;
  Corner corner = Corner::Left;

  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  Task Logic() override;
  void OnDialogueStart() override;
  void OnDialogueComplete() override;
  State GetState() const override { return {{"Last Speach", GetDetails()}}; }
  std::string GetDetails() const override;
};

/// Waits for so many seconds of game time.
class ActionDelay final : public ActionInfo {
 public:
  float duration = 1;

  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  Task Logic() override { co_await Seconds(duration); }
  std::string GetDetails() const override;
};

}  // namespace nestwell
