/*
 * Gathers the keys that a node's components declare, and splits table entries into key and value.
 */
#include "match3/presentation/cues.h"

#include <set>

#include "engine/core/field.h"
#include "engine/core/node.h"

namespace nestwell::Cues {
namespace {

// The member pointer picks which list to ask for. Components that do not implement the interface
// are skipped, and the set sorts the names and drops duplicates.
template <class Declarer>
std::vector<std::string> NamesOn(const Node& node, std::vector<std::string> (Declarer::*declared)() const) {
  std::set<std::string> names;
  for (const auto& component : node.Components()) {
    const auto* declarer = dynamic_cast<const Declarer*>(component.get());
    if (declarer == nullptr) continue;
    for (std::string& name : (declarer->*declared)()) names.insert(std::move(name));
  }
  return {names.begin(), names.end()};
}

}  // namespace

std::vector<std::string> AnimationNamesOn(const Node& node) {
  return NamesOn(node, &IAnimated::GetAnimationNames);
}

std::vector<std::string> SoundNamesOn(const Node& node) { return NamesOn(node, &ISounded::GetSoundNames); }

std::pair<std::string, std::string_view> SplitEntry(std::string_view text) {
  const auto sides = Pieces(text, '=');
  if (sides.size() != 2) RejectField(text, "key=value");
  // The key is copied, but the value still points into `text` and must not outlive it.
  return {std::string(sides[0]), sides[1]};
}

}  // namespace nestwell::Cues
