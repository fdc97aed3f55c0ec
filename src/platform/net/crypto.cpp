/*
 * Wraps OpenSSL and zlib in functions that take and return raw bytes. A failure inside OpenSSL
 * becomes an exception through `Require`, while a cipher input of the wrong length gives an empty
 * optional, so a caller can tell bad data from a failing library. Encryption and decryption share
 * `Cipher` and differ in one flag.
 */
#include "platform/net/crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zlib.h>

namespace nestwell::Crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the cryptography library failed");
}

std::optional<std::string> Cipher(std::string_view blocks, std::string_view key, std::string_view iv,
                                  bool encrypt) {
  // CBC without padding works on whole blocks: 32 bytes of data pass, 33 do not.
  if (key.size() != kAesKeyBytes || iv.size() != kAesBlockBytes || blocks.size() % kAesBlockBytes != 0) {
    return std::nullopt;
  }
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(key), In(iv), encrypt));
  // Set after the init, which resets the context. With padding off, the update puts out every
  // block itself, so no final call is needed.
  EVP_CIPHER_CTX_set_padding(context.get(), 0);

  // OpenSSL may want room for one block beyond the input; `written` then gives the true length.
  std::string result(blocks.size() + kAesBlockBytes, '\0');
  int written = 0;
  Require(EVP_CipherUpdate(context.get(), Out(result), &written, In(blocks), Length(blocks)));
  result.resize(written);
  return result;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  Require(SHA256(In(bytes), bytes.size(), Out(digest)) != nullptr);
  return digest;
}

std::uint32_t Crc32(std::string_view bytes) { return crc32_z(0, In(bytes), bytes.size()); }

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  // Compared with 1, because a failure may be -1, which would convert to true.
  Require(RAND_bytes(Out(bytes), Length(bytes)) == 1);
  return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
  std::string key(length, '\0');
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations,
                                 Length(key), Out(key)));
  return key;
}

std::optional<std::string> EncryptBlocks(std::string_view blocks, std::string_view key, std::string_view iv) {
  return Cipher(blocks, key, iv, true);
}

std::optional<std::string> DecryptBlocks(std::string_view blocks, std::string_view key, std::string_view iv) {
  return Cipher(blocks, key, iv, false);
}

}  // namespace nestwell::Crypto
