/*
 * Turns a script's text into steps, and runs a step by finding its command in the joined tables.
 * Step's accessors check arguments only when a command asks for them, so a bad one surfaces as
 * Stuck while the step runs, not while the script is parsed.
 */
#include "play/script.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "play/player.h"

namespace nestwell::Play {
namespace {

std::vector<Step::Word> WordsOf(const std::string& line) {
  std::vector<Step::Word> words;
  std::istringstream stream(line);
  // A `#` starts a comment only where a word would begin, so `a#b` stays one word.
  while (!(stream >> std::ws).eof() && stream.peek() != '#') {
    Step::Word& word = words.emplace_back();
    // Has to be noted before the read, because std::quoted strips the quotes. `set KEY "two
    // words"` gives three words, the last one quoted.
    word.quoted = stream.peek() == '"';
    stream >> std::quoted(word.text);
  }
  return words;
}

}  // namespace

const std::string& Step::Text(std::size_t index) const {
  if (index >= arguments.size()) throw Player::Stuck(fmt::format("{} needs more arguments", command));
  return arguments[index].text;
}

int Step::Int(std::size_t index) const {
  if (const auto number = Numbers::ParseInt(Text(index))) return *number;
  throw Player::Stuck(fmt::format("{} is not a whole number", Text(index)));
}

float Step::Number(std::size_t index) const {
  if (const auto number = Numbers::ParseFloat(Text(index))) return *number;
  throw Player::Stuck(fmt::format("{} is not a number", Text(index)));
}

std::vector<Step> ParseScript(std::string_view text) {
  std::vector<Step> steps;
  int number = 0;
  for (const std::string& line : Strings::Split(text, '\n')) {
    // Blank and comment lines count too, which keeps the numbers in messages true to the file.
    ++number;
    const auto words = WordsOf(line);
    if (!words.empty()) steps.push_back({number, words.front().text, {words.begin() + 1, words.end()}});
  }
  return steps;
}

std::vector<Command> AllCommands() {
  const std::span<const Command> tables[] = {
      SaveCommands(), SettingCommands(), InputCommands(),  WatchCommands(),
      RoomCommands(), LevelCommands(),   MonkeyCommands(),
  };
  std::vector<Command> all;
  for (const auto table : tables) all.insert(all.end(), table.begin(), table.end());
  return all;
}

// An unknown command gives false here; only Run throws for it.
bool Lasts(const Step& step) {
  return std::ranges::any_of(
      AllCommands(), [&](const Command& command) { return command.lasts && command.name == step.command; });
}

void Run(const Step& step) {
  // The first match wins, so of two commands with one name, the one in the earlier table runs.
  for (const Command& command : AllCommands()) {
    if (command.name == step.command) return command.run(step);
  }
  throw Player::Stuck(fmt::format("there is no command {}", step.command));
}

}  // namespace nestwell::Play
