/*
 * Turns a content key into a sound effect and, if the node has a `ContentVibration`, a vibration
 * request under the same key. The sound side decides first: outside a session, or without a sound
 * entry for the key, the vibration is not asked for either. Both tables are read from "key=value"
 * texts.
 */
#include "match3/presentation/content_sound.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/schema.h"
#include "gamecore/utils.h"
#include "match3/board/field_assistant.h"
#include "match3/kit/audio_assistant.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

/// Each round of a cascade is a step up the major scale, as far as the octave.
float CascadePitch() {
  constexpr std::array kSemitones{0.0f, 2.0f, 4.0f, 5.0f, 7.0f, 9.0f, 11.0f, 12.0f};
  const int depth = FieldAssistant::main ? FieldAssistant::main->CascadeDepth() : 0;
  // The last entry doubles as the number of semitones in an octave, so it must stay 12. Depth 0
  // gives pitch 1, depth 4 gives 2^(7/12), about 1.5, and depth 7 or more gives 2.
  return std::exp2(kSemitones[std::min<std::size_t>(depth, kSemitones.size() - 1)] / kSemitones.back());
}

}  // namespace

ContentSound::Sound ContentSound::Sound::Parse(std::string_view text) {
  const auto [key, effect] = Cues::SplitEntry(text);
  return {key, std::string(effect)};
}

void ContentSound::Describe(Schema& schema) {
  schema.Field("clips", clips);
  schema.Field("rising", rising);
  schema.Field("onlyDuringSession", onlyDuringSession);
}

void ContentSound::Play(std::string_view key) const {
  if (onlyDuringSession && !SessionInfo::IsBeingPlayed()) return;
  const auto entry = std::ranges::find(clips, key, &Sound::name);
  if (entry == clips.end()) return;
  // Keys not listed in `rising` keep their normal pitch at any depth.
  AudioAssistant::Shot(entry->clip, Utils::Contains(rising, entry->name) ? CascadePitch() : 1);
  if (const auto vibration = Get<ContentVibration>()) vibration->Shot(key);
}

std::vector<std::string> ContentSound::GetClipNames() const { return Cues::SoundNamesOn(GetNode()); }

ContentVibration::VibroClip ContentVibration::VibroClip::Parse(std::string_view text) {
  const auto [key, milliseconds] = Cues::SplitEntry(text);
  return {key, ParseField<std::int64_t>(milliseconds)};
}

void ContentVibration::Describe(Schema& schema) { schema.Field("clips", clips); }

void ContentVibration::Shot(std::string_view key) const {
  const auto entry = std::ranges::find(clips, key, &VibroClip::name);
  if (entry != clips.end() && Vibration::main) Vibration::main->Vibrate(entry->duration);
}

std::vector<std::string> ContentVibration::GetClipNames() const { return Cues::SoundNamesOn(GetNode()); }

void Vibration::OnLateUpdate() {
  // The value is taken and cleared before it is sent, so it goes out once, and one set by a
  // listener meanwhile waits for the next frame. A later value in the same frame replaces an
  // earlier one.
  if (const auto pending = std::exchange(vibrationTime, std::nullopt)) vibrator.Emit(*pending);
}

}  // namespace nestwell
