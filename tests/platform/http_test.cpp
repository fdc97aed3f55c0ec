/*
 * Runs a TLS server on a thread, with a certificate signed by its own key, and checks that a
 * blocking request to it fails with an error that speaks of the certificate.
 */
#include "platform/net/http.h"

#include <csignal>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <openssl/ssl.h>

// The rest of the client is tested together with the embedded server.
namespace nestwell {
namespace {

template <class T>
std::shared_ptr<T> Owned(T* object, void (*release)(T*)) {
  return {object, release};
}

std::shared_ptr<SSL_CTX> SelfSignedIdentity() {
  const auto key = Owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = Owned(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago to an hour ahead, so the dates give no ground for the refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const auto identity = Owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  SSL_CTX_use_cert_and_key(identity.get(), certificate.get(), key.get(), nullptr, 1);
  return identity;
}

TEST(Http, AServerWhoseCertificateNobodyVouchesForIsRefused) {
  // The client may hang up during the handshake, and a write to the closed socket would otherwise
  // end the test program.
  std::signal(SIGPIPE, SIG_IGN);
  const auto listener = Owned(BIO_new_accept("127.0.0.1:0"), BIO_free_all);
  BIO_set_accept_bios(listener.get(), BIO_new_ssl(SelfSignedIdentity().get(), /*client=*/0));
  // This first call only binds and listens, which settles the port that 0 left open. The accept
  // and the handshake happen in the write on the thread below.
  ASSERT_EQ(BIO_do_accept(listener.get()), 1);
  const std::string url = std::string("https://127.0.0.1:") + BIO_get_accept_port(listener.get());

  const std::jthread server(
      [&] { BIO_puts(listener.get(), "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"); });
  EXPECT_THAT(Http::GetBlocking(url, {.seconds = 60}).Error(),
              testing::Optional(testing::HasSubstr("certificate")));
}

}  // namespace
}  // namespace nestwell
