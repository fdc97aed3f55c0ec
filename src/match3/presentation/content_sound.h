#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/mono_behaviour_assistant.h"
#include "match3/presentation/cues.h"

namespace nestwell {

/// Plays the `AudioAssistant`'s effects by key. A key without an effect is silent.
class ContentSound final : public Component {
 public:
  struct Sound {
    std::string name;
    std::string clip;

    /// "Landing=board/landing".
    static Sound Parse(std::string_view text);
    bool operator==(const Sound& other) const { return name == other.name; }
  };

  std::vector<Sound> clips;
  /// The keys whose pitch climbs with each round of a cascade.
  std::vector<std::string> rising;
  bool onlyDuringSession = true;

  void Play(std::string_view key) const;
  /// The keys that the node's components declare, sorted.
  std::vector<std::string> GetClipNames() const;

  void Describe(Schema& schema) override;
};

/// Asks for a vibration along with the sounds of its node, by the same keys.
class ContentVibration final : public Component {
 public:
  struct VibroClip {
    std::string name;
    /// In milliseconds.
    std::int64_t duration = 0;

    /// "Destroying=40".
    static VibroClip Parse(std::string_view text);
    bool operator==(const VibroClip& other) const { return name == other.name; }
  };

  std::vector<VibroClip> clips;

  void Shot(std::string_view key) const;
  std::vector<std::string> GetClipNames() const;

  void Describe(Schema& schema) override;
};

/// The way to the device's vibrator. The game keeps it still: content's requests are dropped.
class Vibration final : public MonoBehaviourAssistant<Vibration> {
 public:
  /// A device that can vibrate listens here, for milliseconds.
  Signal<std::int64_t> vibrator;
  /// Sent to the vibrator after the frame's updates.
  std::optional<std::int64_t> vibrationTime;

  void Vibrate(std::int64_t /*milliseconds*/) {}

 private:
  void OnLateUpdate() override;
};

}  // namespace nestwell
