#include "gamecore/maths/urandom.h"

#include "engine/core/random.h"
#include "gamecore/text_utils.h"

namespace nestwell::inline Quorvin::inline GameCore {
namespace {

constexpr std::int64_t kStaticSeed = 12;

/// (value * factor * a + c) mod m, wrapping at 64 bits; the remainder keeps the sign.
std::int64_t Step(std::int64_t value, std::int64_t factor = 1) {
  const std::uint64_t product = static_cast<std::uint64_t>(value) * static_cast<std::uint64_t>(factor);
  return static_cast<std::int64_t>(product * URandom::a + URandom::c) % URandom::m;
}

}  // namespace

URandom::URandom() : URandom(static_cast<std::int32_t>(genericRandom().Next())) {}

Random& URandom::genericRandom() { return Random::Game(); }

URandom& URandom::main() {
  static URandom shared;
  return shared;
}

URandom& URandom::staticMain() {
  static URandom shared(kStaticSeed);
  return shared;
}

std::int64_t URandom::GetCode(std::string_view key) {
  std::int64_t code = c;
  for (const char16_t unit : Utils::ToUtf16(key)) code = Step(code, unit == 0 ? -1 : unit);
  return code;
}

std::int64_t URandom::Evaluate(std::int64_t current, Key key) {
  return key ? Step(seed, GetCode(*key)) : last = Step(current);
}

float URandom::Value(Key key) { return std::abs(static_cast<float>(Seed(key)) * 0x1p-32f); }

float URandom::Range(float min, float max, Key key) {
  const auto [low, high] = std::minmax(min, max);
  const float share = (high - low) * Value(key);  // apart from the sum, so that the two are never fused
  return low + share;
}

int URandom::Range(int min, int max, Key key) {
  const auto [low, high] = std::minmax(min, max);
  const double drawn = std::floor(Range(static_cast<float>(low), static_cast<float>(high) + 1, key));
  return static_cast<int>(std::clamp<double>(drawn, low, high));  // a value can round up to exactly 1
}

void URandom::InvokeCase(const Case& cases, Key key) {
  if (const auto action = ValueByProbability(cases.events, key)) action();
}

}  // namespace nestwell::inline Quorvin::inline GameCore
