#pragma once

#include <cstdint>
#include <string>

/// Stands between the game and its embedded server, and spoils the answers.
namespace nestwell::FaultyServer {

enum class Fault {
  None,
  Down,        ///< hangs up, or answers 503
  Truncating,  ///< hangs up at any byte, with or without having promised more
  Lying,       ///< answers 200 with a stranger's page or with bytes changed, under any date
};

/// The address to use in place of the embedded server's. It serves until the process ends.
std::string Serve(Fault fault, std::uint64_t seed);

}  // namespace nestwell::FaultyServer
