#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/view/drawable.h"

namespace nestwell {

/// Throws out small pictures that fly, spin and fade. A particle's whole flight follows from its seed and its
/// age, so one that is never drawn costs almost nothing. Lengths are in the node's units; a range is
/// "lowest highest", or one number. Disabling clears it.
class Particles : public Drawable {
 public:
  /// Where particles start: anywhere within `radius`, on that circle, or anywhere in the node's rectangle.
  enum class Shape { Disc, Ring, Box };

  // Emission
  int burst = 0;   ///< at the start of each cycle
  float rate = 0;  ///< a second, throughout the cycle
  float duration = 1;
  bool loop = false;
  float delay = 0;
  bool playOnEnable = true;
  /// Destroys the node when the last particle of a finished emission has gone.
  bool destroyWhenDone = false;
  bool unscaled = false;
  /// Particles stay behind when the node moves.
  bool worldSpace = false;
  /// 0 takes a new one for each playing.
  int seed = 0;

  // Flight
  Shape shape = Shape::Disc;
  float radius = 0;
  /// Particles leave within `spread` degrees centred on `direction`. Those of a disc or ring start on that
  /// side of it, and so fly outward.
  float direction = 90;
  float spread = 360;
  Vec2 life{1, 1};
  Vec2 speed{};
  Vec2 gravity{};
  float drag = 0;  ///< speed falls to about a third in 1 / drag seconds

  // Looks
  std::vector<Sprite> sprites;  ///< each particle takes one; without any they are squares
  std::vector<Color> colors;    ///< each particle takes one, on top of `color`
  /// The frames across and down each picture, which a particle shows in reading order over its life.
  Vec2 tiles{1, 1};
  Vec2 size{20, 20};  ///< the width
  Vec2 angle{};
  Vec2 spin{};         ///< degrees a second
  Vec2 tumble{};       ///< degrees a second about its own upright axis, like confetti
  bool align = false;  ///< turns the picture's right side to where it is heading
  /// Factors, evenly spaced from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;
  bool additive = false;
  /// Shown only on the frames of that pace, as they are on that frame, though they fly on every frame: for a
  /// slow drift across a screen that otherwise moves only on those frames.
  Pace pace = Pace::EveryFrame;

  /// Starts emitting from the beginning; particles in flight fly on.
  void Play();
  /// Emits no more; particles in flight fly on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);

  /// Still emitting.
  bool IsPlaying() const { return emitting_; }
  /// Still emitting, or some particle is in flight.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }
  std::optional<double> SecondsToChange() const override {
    if (!IsAlive()) return std::nullopt;
    return Time::SecondsToStep(pace);
  }

  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
  void Describe(Schema& schema) override;

 private:
  struct Particle {
    std::uint64_t seed;
    float fan;  ///< where in the spread it leaves, from 0 to 1
    float life;
    float age;
    /// As last shown; below 0 until then.
    float shown_age;
    Transform birthplace;  ///< to the world; only in world space
  };

  struct Flight {
    Vec2 position;
    Vec2 velocity;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void RunEmission(float delta);
  void Spawn(int count, float age);
  Flight FlightOf(const Particle& particle, Random& random) const;
  void DrawParticle(Particle particle, DrawList& list, Placement placement, bool grey) const;

  std::vector<Particle> particles_;
  Random random_;
  float cycle_time_ = 0;  // below 0 during the delay
  float owed_ = 0;        // the fraction of a particle that the rate has built up
  bool burst_due_ = false;
  bool emitting_ = false;
};

}  // namespace nestwell
