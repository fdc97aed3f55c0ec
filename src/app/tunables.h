#pragma once

#include <vector>

#include "platform/tunable.h"

namespace nestwell::App {

/// Every tunable of the program, gathered from where each is declared, folder by folder.
std::vector<TunableEntry> Tunables();

/// Writes them on standard output, one a line: "name = value — help". For `--dev`.
void PrintTunables();

}  // namespace nestwell::App
