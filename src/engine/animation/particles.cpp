/*
 * Emits particles over time and draws each from its seed and age alone. An update ages the
 * particles, drops the expired ones and runs the emission cycle; no position is stored or stepped.
 * Drawing restarts a random sequence from the particle's seed and works out its flight and looks
 * afresh, so the order of the random draws must be the same each time. Settings are read at
 * drawing too, so changing one also alters particles in flight.
 */
#include "engine/animation/particles.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"

namespace nestwell {
namespace {

// For one emitter. Particles beyond it are dropped, not postponed.
constexpr int kMaxParticles = 2000;

float Within(Vec2 range, Random& random) { return random.Range(range.x, range.y); }

template <class T>
T OneOf(const std::vector<T>& choices, Random& random) {
  // An empty list takes nothing from `random`, so filling it shifts the draws that follow.
  return choices.empty() ? T{} : choices[random.Range(0, static_cast<int>(choices.size()))];
}

template <class T>
T Along(const std::vector<T>& stops, float share, T fallback) {
  if (stops.empty()) return fallback;
  // Stops 1, 2, 0 at a share of 0.75 give place 1.5, halfway from 2 to 0, which is 1. At a share
  // of 1 the next index is held to the last stop.
  const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - std::floor(place));
}

Rect FrameOf(Vec2 tiles, float share) {
  const float count = tiles.x * tiles.y;
  // Held to the last frame, as a share of 1 would give one too many. With 4 by 2 tiles a share of
  // 0.5 is frame 4, the first of the second row; rows are counted from the top while the
  // rectangle's y grows upwards, so its corner is 0, 0.
  const float frame = std::min(std::floor(share * count), count - 1);
  const Vec2 corner{std::fmod(frame, tiles.x), tiles.y - 1 - std::floor(frame / tiles.x)};
  return {corner / tiles, (corner + 1.0f) / tiles};
}

}  // namespace

void Particles::Play() {
  // A seed other than 0 makes every playing draw the same sequence.
  random_ = Random(seed != 0 ? seed : Random::Cosmetic().Next());
  cycle_time_ = -delay;
  owed_ = 0;
  burst_due_ = true;
  emitting_ = true;
}

// Works without `Play` and leaves the cycle untouched.
void Particles::Emit(int count) { Spawn(count, 0); }

void Particles::OnEnable() {
  if (playOnEnable) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
}

// Emission waits for the update, so that whoever made the emitter can place and tune it first.
void Particles::OnUpdate() {
  // An emitter that has not started is left alone here, so `destroyWhenDone` does not destroy it
  // before it has emitted.
  if (!IsAlive()) return;
  const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
  const bool shown = Time::IsShown(pace);
  for (Particle& particle : particles_) particle.age += delta;
  // Those of a slower emitter leave the screen, as they move on it, only on its steps.
  if (shown)
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // Runs after the ageing, because new particles already come with their right age.
  if (emitting_) RunEmission(delta);
  if (shown) {
    for (Particle& particle : particles_) particle.shown_age = particle.age;
  }
  if (destroyWhenDone && !IsAlive()) GetNode().Destroy();
}

void Particles::RunEmission(float delta) {
  cycle_time_ += delta;
  if (cycle_time_ < 0) return;
  // Once per cycle, at the first update after the delay.
  if (std::exchange(burst_due_, false)) Spawn(burst, 0);
  // Each is as old as the time since it fell due, so a stream is even at any frame rate.
  for (owed_ += rate * std::min(delta, cycle_time_); owed_ >= 1; --owed_) Spawn(1, (owed_ - 1) / rate);
  // A single burst without a rate ends at once instead of waiting out the duration.
  if (cycle_time_ < duration && (loop || rate > 0)) return;
  // The excess carries over, so loops keep time: 1.05 with a duration of 1 leaves 0.05. The delay
  // is not repeated.
  cycle_time_ -= duration;
  burst_due_ = emitting_ = loop;
}

void Particles::Spawn(int count, float age) {
  const Transform birthplace = worldSpace ? GetNode().ToWorld() : Transform{};
  for (int i = 0; i < count && Count() < kMaxParticles; ++i) {
    // Each takes its own slice of the spread; left to chance, a small burst comes out lopsided.
    const float fan = (static_cast<float>(i) + random_.Value()) / static_cast<float>(count);
    particles_.push_back(
        {random_.Next(), fan, Within(life, random_), age, pace == Pace::EveryFrame ? age : -1, birthplace});
  }
}

Particles::Flight Particles::FlightOf(const Particle& particle, Random& random) const {
  const float age = particle.age;
  const Vec2 heading = Direction(direction + spread * (particle.fan - 0.5f));
  const Vec2 launch = heading * Within(speed, random);
  // Drawn for every shape, even if unused, so the shape does not change the later draws.
  const Vec2 chance{random.Value(), random.Value()};
  const Rect box = GetNode().LocalRect();
  // The root spreads a disc's particles evenly over its area; without it they would crowd at the
  // centre.
  const Vec2 start = shape == Shape::Box    ? box.min + box.Size() * chance
                     : shape == Shape::Ring ? heading * radius
                                            : heading * radius * std::sqrt(chance.x);
  // Without drag: a launch of 100 upwards under a gravity of -50 has risen 100 after 2 seconds and
  // stands still. The formula below divides by the drag and cannot serve here.
  if (drag <= 0) return {start + (launch + gravity * (age / 2)) * age, launch + gravity * age};

  const Vec2 terminal = gravity / drag;
  // The share of the launch speed still left. Velocity nears `terminal`, and the position is the
  // exact integral of it, so it does not depend on the frame rate.
  const float kept = std::exp(-drag * age);
  return {start + terminal * age + (launch - terminal) * ((1 - kept) / drag),
          terminal + (launch - terminal) * kept};
}

void Particles::Draw(DrawList& list, const Placement& placement, const ViewState& state) const {
  Placement from_birthplace = placement;
  // Birthplaces lead to the world while the placement starts from the node, so the node's present
  // transform is undone first.
  if (worldSpace) from_birthplace.toScreen = placement.toScreen * GetNode().ToWorld().Inverse();
  for (const Particle& particle : particles_) DrawParticle(particle, list, from_birthplace, state.grey);
}

void Particles::DrawParticle(Particle particle, DrawList& list, Placement placement, bool grey) const {
  // A particle of a slower pace stays hidden until that pace's next step.
  if (particle.shown_age < 0) return;
  particle.age = particle.shown_age;
  Random random(particle.seed);
  const float share = InverseLerp(0, particle.life, particle.age);
  const Flight flight = FlightOf(particle, random);
  const Sprite sprite = OneOf(sprites, random);
  const Color tint = color * OneOf(colors, random) * Along(colorOverLife, share, kWhite);
  const float width = Within(size, random) * Along(sizeOverLife, share, 1.0f);
  const Vec2 frame = sprite.Size() / tiles;
  // One frame of the sheet gives the proportions: 256 by 128 in 4 by 1 tiles is 64 by 128, so a
  // width of 20 makes a height of 40.
  const float height = sprite ? width * frame.y / frame.x : width;
  const float first_angle = Within(angle, random) + (align ? AngleOf(flight.velocity) : 0);
  const Vec2 right = Direction(first_angle + Within(spin, random) * particle.age);
  // The cosine of the tumbling angle narrows the width, and below 0 it mirrors the picture.
  const float facing = Direction(Within(tumble, random) * particle.age).x;

  const Transform own{right * width * facing, Vec2(-right.y, right.x) * height, flight.position};
  placement.toScreen = placement.toScreen * particle.birthplace * own;
  list.AddQuad(placement, {sprite, additive ? Blend::Add : Blend::Normal, grey}, {Vec2(-0.5f), Vec2(0.5f)},
               tint, FrameOf(tiles, share));
}

// Clips find fields and actions by these names, so renaming one breaks the tracks and cues that
// use it.
void Particles::Describe(Schema& schema) {
  Drawable::Describe(schema);
  schema.Field("burst", burst);
  schema.Field("rate", rate);
  schema.Field("duration", duration);
  schema.Field("loop", loop);
  schema.Field("delay", delay);
  schema.Field("playOnEnable", playOnEnable);
  schema.Field("destroyWhenDone", destroyWhenDone);
  schema.Field("unscaled", unscaled);
  schema.Field("worldSpace", worldSpace);
  schema.Field("seed", seed);
  schema.Field("shape", shape);
  schema.Field("radius", radius);
  schema.Field("direction", direction);
  schema.Field("spread", spread);
  schema.Field("life", life);
  schema.Field("speed", speed);
  schema.Field("gravity", gravity);
  schema.Field("drag", drag);
  schema.Field("sprites", sprites);
  schema.Field("colors", colors);
  schema.Field("tiles", tiles);
  schema.Field("size", size);
  schema.Field("angle", angle);
  schema.Field("spin", spin);
  schema.Field("tumble", tumble);
  schema.Field("align", align);
  schema.Field("sizeOverLife", sizeOverLife);
  schema.Field("colorOverLife", colorOverLife);
  schema.Field("additive", additive);
  schema.Field("pace", pace);
  schema.Action("Play", this, &Particles::Play);
  schema.Action("Stop", this, &Particles::Stop);
  schema.Action("Clear", this, &Particles::Clear);
  schema.Action("Emit", this, &Particles::Emit);
}

}  // namespace nestwell
