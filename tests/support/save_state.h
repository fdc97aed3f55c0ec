#pragma once

#include <map>
#include <optional>
#include <string>

/// What a save holds, as the fault table compares it: in the game's memory, and on the disk, read past any
/// file system layer of a test's.
namespace nestwell::SaveState {

/// Keys and their values with their types, as "i 5", "f 0.5" or "s text".
using State = std::map<std::string, std::string>;

std::string Describe(const State& state);

/// What the game holds in memory.
State Held();

/// What the disk holds, read through the system's own layer: nothing for a missing file or one with no
/// table, and none for one that cannot be read. A journal left by a transaction that did not end is played
/// back first, as any reader of the file would.
std::optional<State> OnDisk(const std::string& path);

/// Leaves the file whole but for a count in its header, which the check on opening finds: its rows can
/// still be read, and are rescued.
void Damage(const std::string& path);

}  // namespace nestwell::SaveState
