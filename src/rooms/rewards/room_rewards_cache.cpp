/*
 * Encrypts the document of room rewards, keeps it on disk as Base64 and reads it back. Encrypt and
 * Decrypt serve both files: Save and Load add just the file access, while SaveBinary and
 * LoadBinary also escape the Base64 for UTF-7 and put its length in front. Key and vector come
 * from the settings at each call, so reading needs the same settings as writing. A failed read
 * ends as an empty text, not as an error.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/net/crypto.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/text/strings.h"
#include "rooms/rewards/room_rewards_manager.h"

namespace nestwell {
namespace {

constexpr std::string_view kCacheFile = "RoomRewards.json";
constexpr std::string_view kBinaryFile = "RoomRewards.dat";
constexpr int kKeyIterations = 1000;

// The length in the binary file has seven bits to a byte; the eighth says that more follow.
constexpr unsigned kMoreLength = 0x80;

/// The only characters of Base64 that UTF-7 does not write as themselves.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kUtf7Escapes{
    {{"+", "+-"}, {"==", "+AD0APQ-"}, {"=", "+AD0-"}}};

std::string Key() {
  return Crypto::DeriveKey(Settings::GetString("room_rewards.password"),
                           Settings::GetString("room_rewards.salt"), kKeyIterations, Crypto::kAesKeyBytes);
}

std::string Vector() { return Settings::GetString("room_rewards.vector"); }

std::string ReadFile(std::string_view name) {
  return Files::Read(Platform::DataFolder() / name).value_or("");
}

void WriteFile(std::string_view name, std::string_view bytes) {
  if (const auto failure = Files::Write(Platform::DataFolder() / name, bytes)) {
    Log::Warning("The room rewards were not cached: {}", *failure);
  }
}

}  // namespace

std::string RoomRewardsManager::Encrypt(std::string_view text) {
  std::string blocks(text);
  // Fills the last block up with zero bytes. With blocks of 16 bytes, a text of 20 gets 12 more;
  // one of 32 gets none, because the outer remainder turns 16 into 0.
  blocks.append((Crypto::kAesBlockBytes - text.size() % Crypto::kAesBlockBytes) % Crypto::kAesBlockBytes,
                '\0');
  return Strings::ToBase64(Crypto::EncryptBlocks(blocks, Key(), Vector()).value_or(""));
}

std::string RoomRewardsManager::Decrypt(std::string_view base64) {
  if (base64.empty()) return {};
  const auto blocks = Strings::FromBase64(base64);
  auto text = blocks ? Crypto::DecryptBlocks(*blocks, Key(), Vector()) : std::nullopt;
  // Decrypting with a wrong key can still yield bytes, so the result counts only when it comes
  // through code points and back unchanged, as proper UTF-8 does.
  const bool is_utf8 = text && Strings::FromCodePoints(Strings::ToCodePoints(*text)) == *text;
  if (!is_utf8) {
    Log::Info("catching error");
    return {};
  }
  // Drops the zero padding, so a text must not end in zero bytes of its own. If there is nothing
  // but zeros, npos plus 1 wraps to 0 and the result is empty.
  return text->substr(0, text->find_last_not_of('\0') + 1);
}

std::string RoomRewardsManager::Load() { return Decrypt(ReadFile(kCacheFile)); }

void RoomRewardsManager::Save(std::string_view text) { WriteFile(kCacheFile, Encrypt(text)); }

void RoomRewardsManager::SaveBinary(std::string_view text) {
  std::string body = Encrypt(text);
  // The plus sign must go first, since the other escapes contain one themselves, and the double
  // equals sign must go before the single one, which would otherwise consume it in halves.
  for (const auto& [plain, escaped] : kUtf7Escapes) body = Strings::Replace(body, plain, escaped);
  std::string prefix;
  std::size_t length = body.size();
  // Writes the lowest seven bits first: a length of 300 becomes 172, which is 44 with the eighth
  // bit set, and then 2.
  for (; length >= kMoreLength; length /= kMoreLength)
    prefix += static_cast<char>(length % kMoreLength + kMoreLength);
  WriteFile(kBinaryFile, prefix + static_cast<char>(length) + body);
}

std::string RoomRewardsManager::LoadBinary() {
  const std::string bytes = ReadFile(kBinaryFile);
  const auto end_of_length =
      std::ranges::find_if(bytes, [](unsigned char byte) { return byte < kMoreLength; });
  if (end_of_length == bytes.end()) return {};
  std::string body(end_of_length + 1, bytes.end());
  for (auto escape = kUtf7Escapes.rbegin(); escape != kUtf7Escapes.rend(); ++escape) {
    body = Strings::Replace(body, escape->second, escape->first);
  }
  std::string text = Decrypt(body);
  Log::Info("decrypt : {}", text);
  return text;
}

}  // namespace nestwell
