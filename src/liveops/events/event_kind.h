#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nestwell {

class Sprite;
struct EventData;

/// What the game itself knows of an event. The server's name for it only ever picks a row of this table.
struct EventKind {
  std::string_view name;
  std::string_view picture = "icons/calendar";
  std::string_view term;
  /// The wins at which its three gifts open; the last completes it. All 0 for a kind without gifts.
  std::array<int, 3> gifts{};

  /// A plain kind for a name that is not known.
  static const EventKind& Of(const EventData& event);
  /// In the player's language, or else as the server calls it.
  static std::string TitleOf(const EventData& event);

  Sprite Picture() const;
  bool HasGifts() const { return gifts.back() > 0; }
};

}  // namespace nestwell
