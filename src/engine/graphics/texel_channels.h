#pragma once

#include <bit>
#include <cstdint>

#include "engine/graphics/texels.h"

namespace nestwell::TexelChannels {

// The compiler's own vectors, in which a texel's four channels are worked on at once, as `glm` would one by
// one: the same operations in the same order give the same pixels.
using Channels = float __attribute__((ext_vector_type(4)));
using WholeChannels = int __attribute__((ext_vector_type(4)));
using PackedChannels = std::uint8_t __attribute__((ext_vector_type(4)));

inline Channels Unpack(Texels::Texel texel) {
  return __builtin_convertvector(__builtin_convertvector(std::bit_cast<PackedChannels>(texel), WholeChannels),
                                 Channels);
}

}  // namespace nestwell::TexelChannels
