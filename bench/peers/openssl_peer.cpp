/*
 * Wraps OpenSSL 3 objects for the bench. The constructor loads both providers and fetches DES-ECB,
 * RIPEMD-160 and SHA-256, along with one cipher context and one digest context. Every call
 * reinitialises those contexts, so an OpenSsl object serves one caller at a time.
 * MaskShaExtensions stands apart: it runs the process again with OPENSSL_ia32cap set.
 */
#include "peers/openssl_peer.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "support/inputs.h"

namespace quintrelo::bench {
namespace {

template <typename T>
T* Loaded(T* object, const char* what) {
  Require(object != nullptr, std::string("OpenSSL provides ") + what);
  return object;
}

}  // namespace

// Members initialise in declaration order, which this list follows. A null from any load ends the
// process through Require, so a half-built object is never destroyed.
OpenSsl::OpenSsl()
    : defaultProvider_(Loaded(OSSL_PROVIDER_load(nullptr, "default"), "its default provider")),
      legacyProvider_(Loaded(OSSL_PROVIDER_load(nullptr, "legacy"), "its legacy provider")),
      desEcb_(Loaded(EVP_CIPHER_fetch(nullptr, "DES-ECB", nullptr), "DES-ECB")),
      cipherContext_(Loaded(EVP_CIPHER_CTX_new(), "a cipher context")),
      ripemd160_(Loaded(EVP_MD_fetch(nullptr, "RIPEMD160", nullptr), "RIPEMD-160")),
      sha256_(Loaded(EVP_MD_fetch(nullptr, "SHA256", nullptr), "SHA-256")),
      digestContext_(Loaded(EVP_MD_CTX_new(), "a digest context")) {}

// Frees in the reverse of construction order, with the providers last.
OpenSsl::~OpenSsl() {
  EVP_MD_CTX_free(digestContext_);
  EVP_MD_free(sha256_);
  EVP_MD_free(ripemd160_);
  EVP_CIPHER_CTX_free(cipherContext_);
  EVP_CIPHER_free(desEcb_);
  OSSL_PROVIDER_unload(legacyProvider_);
  OSSL_PROVIDER_unload(defaultProvider_);
}

void OpenSsl::DesEcbDecrypt(const std::uint8_t* key, std::uint8_t* buf, std::size_t len) {
  DesEcb(key, buf, len, 0);
}

void OpenSsl::DesEcbEncrypt(const std::uint8_t* key, std::uint8_t* buf, std::size_t len) {
  DesEcb(key, buf, len, 1);
}

// The key is set up again on every call. With padding off, a LEN that is not a multiple of 8
// leaves its partial block unwritten: 12 bytes give written 8, and the check ends the process.
void OpenSsl::DesEcb(const std::uint8_t* key, std::uint8_t* buf, std::size_t len, int encipher) {
  int written = 0;
  const bool ok =
      EVP_CipherInit_ex2(cipherContext_, desEcb_, key, nullptr, encipher, nullptr) == 1 &&
      EVP_CIPHER_CTX_set_padding(cipherContext_, 0) == 1 &&
      EVP_CipherUpdate(cipherContext_, buf, &written, buf, static_cast<int>(len)) == 1;
  Require(ok && static_cast<std::size_t>(written) == len, "OpenSSL's DES-ECB runs");
}

std::string OpenSsl::Ripemd160(const void* data, std::size_t len) {
  return Digest(ripemd160_, data, len);
}

std::string OpenSsl::Sha256(const void* data, std::size_t len) {
  return Digest(sha256_, data, len);
}

std::string OpenSsl::Digest(EVP_MD* md, const void* data, std::size_t len) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  const bool ok = EVP_DigestInit_ex2(digestContext_, md, nullptr) == 1 &&
                  EVP_DigestUpdate(digestContext_, data, len) == 1 &&
                  EVP_DigestFinal_ex(digestContext_, digest, &size) == 1;
  Require(ok, "OpenSSL's digest runs");
  // Gives the raw digest bytes, not hex: 20 of them for RIPEMD-160 and 32 for SHA-256.
  return {reinterpret_cast<const char*>(digest), size};
}

void MaskShaExtensions(char** argv) {
  // Bit 29 of the second capability word is the SHA extensions' CPUID bit.
  constexpr const char* kShaMasked = ":~0x20000000";
  const char* capabilities = std::getenv("OPENSSL_ia32cap");
  if (capabilities != nullptr && std::string_view(capabilities) == kShaMasked) {
    return;
  }
  // The check above keeps the re-run process from doing this again. execv returns only on failure.
  setenv("OPENSSL_ia32cap", kShaMasked, 1);
  execv("/proc/self/exe", argv);
  Require(false, "the bench can run itself again");
}

}  // namespace quintrelo::bench
