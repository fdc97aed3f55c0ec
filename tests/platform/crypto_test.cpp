/*
 * Holds the checksum, hash, key derivation and block cipher to known answers, and checks that
 * decryption turns away input of the wrong length.
 */
#include "platform/net/crypto.h"

#include <gmock/gmock.h>

#include "platform/text/strings.h"

namespace nestwell {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(Crypto::Crc32("123456789"), 0xCBF43926);
  EXPECT_THAT(Strings::ToHex(Crypto::Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea"));
  EXPECT_EQ(Strings::ToHex(Crypto::DeriveKey("password", "salt", 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");

  const std::string key(Crypto::kAesKeyBytes, '\0');
  const std::string iv(Crypto::kAesBlockBytes, '\0');
  const std::string plain(2 * Crypto::kAesBlockBytes, '\0');
  const std::string secret = Crypto::EncryptBlocks(plain, key, iv).value();
  EXPECT_EQ(Strings::ToHex(secret), "dc9b75f75e5cab641ce1f518e6be4332935364a17a7df379c7546b89978424ca");
  EXPECT_EQ(Crypto::DecryptBlocks(secret, key, iv), plain);
  // 31 bytes are not a whole number of 16-byte blocks, and no AES key has five bytes; both yield
  // no value instead of garbled text.
  EXPECT_FALSE(Crypto::DecryptBlocks(secret.substr(1), key, iv));
  EXPECT_FALSE(Crypto::DecryptBlocks(secret, "short", iv));
}

}  // namespace
}  // namespace nestwell
