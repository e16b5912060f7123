#pragma once

#include <string>

namespace quintrelo {

// A cipher that enciphers or deciphers a whole text in place.
class TBaseSecure {
 public:
  virtual ~TBaseSecure() = default;

  virtual bool Encrypt(std::string& s) = 0;
  virtual bool Decrypt(std::string& s) = 0;
};

}  // namespace quintrelo
