#pragma once

#include <openssl/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace quintrelo::bench {

// OpenSSL 3 with its default and legacy providers; DES and, in some
// builds, RIPEMD-160 live in the legacy one.
class OpenSsl {
 public:
  OpenSsl();
  ~OpenSsl();
  OpenSsl(const OpenSsl&) = delete;
  OpenSsl& operator=(const OpenSsl&) = delete;

  // Deciphers BUF in place with DES-ECB, no fill, setting the key up first
  // as our cipher does on every buffer.
  void DesEcbDecrypt(const std::uint8_t* key, std::uint8_t* buf, std::size_t len);
  // Enciphers with DES-ECB, no fill.
  void DesEcbEncrypt(const std::uint8_t* key, std::uint8_t* buf, std::size_t len);

  std::string Ripemd160(const void* data, std::size_t len);
  std::string Sha256(const void* data, std::size_t len);

 private:
  void DesEcb(const std::uint8_t* key, std::uint8_t* buf, std::size_t len, int encipher);
  std::string Digest(EVP_MD* md, const void* data, std::size_t len);

  OSSL_PROVIDER* defaultProvider_;
  OSSL_PROVIDER* legacyProvider_;
  EVP_CIPHER* desEcb_;
  EVP_CIPHER_CTX* cipherContext_;
  EVP_MD* ripemd160_;
  EVP_MD* sha256_;
  EVP_MD_CTX* digestContext_;
};

// Makes OpenSSL leave the SHA CPU instructions alone, as the SHA-256 row
// needs: OpenSSL reads OPENSSL_ia32cap once, when it loads, so unless the
// environment already masks them, the process runs itself again with the
// variable set. Call first thing in main.
void MaskShaExtensions(char** argv);

}  // namespace quintrelo::bench
