#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Hashes and a cipher. Every string here is raw bytes; `Strings::ToHex` makes them readable.
namespace nestwell::Crypto {

inline constexpr std::size_t kAesBlockBytes = 16;
inline constexpr std::size_t kAesKeyBytes = 32;

std::string Sha256(std::string_view bytes);
std::uint32_t Crc32(std::string_view bytes);

/// From the operating system: unpredictable, and no part of the game's seeded streams.
std::string RandomBytes(std::size_t count);

/// A key of `length` bytes by PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// AES-256 in CBC mode, with no padding added or removed. None when the key, the vector or the data has the
/// wrong length.
std::optional<std::string> EncryptBlocks(std::string_view blocks, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptBlocks(std::string_view blocks, std::string_view key, std::string_view iv);

}  // namespace nestwell::Crypto
