#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nestwell::Play {

/// One line of a play script: a command and its arguments. Asking for an argument that is missing or of the
/// wrong kind throws `Player::Stuck`.
struct Step {
  struct Word {
    std::string text;
    bool quoted = false;
  };

  int line = 0;
  std::string command;
  std::vector<Word> arguments;

  const std::string& Text(std::size_t index) const;
  int Int(std::size_t index) const;
  float Number(std::size_t index) const;
};

/// One command a line; `#` starts a comment and double quotes keep a text together.
std::vector<Step> ParseScript(std::string_view text);

struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view help;
  void (*run)(const Step& step);
  /// Whether each later launch of the script runs it again first.
  bool lasts = false;
};

/// The tables of commands, by subject.
std::span<const Command> SaveCommands();
std::span<const Command> SettingCommands();
std::span<const Command> InputCommands();
std::span<const Command> WatchCommands();
std::span<const Command> RoomCommands();
std::span<const Command> LevelCommands();
std::span<const Command> MonkeyCommands();

std::vector<Command> AllCommands();

bool Lasts(const Step& step);

/// Whether the preference that the step names has the value, or lies in the range, that follows.
bool IsStored(const Step& step);

/// Throws `Player::Stuck` when the step fails.
void Run(const Step& step);

}  // namespace nestwell::Play
