#pragma once

#include <exception>
#include <string>

namespace quintrelo {

// The base of every error the system raises: it carries the message that the
// error dialogs show and that the loaders hand out as their error text.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A number or date text that does not convert.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A markup text the parser cannot take apart.
class EXML : public Exception {
 public:
  using Exception::Exception;
};

// An element that holds a value where child elements are required.
class EInvalidCast : public Exception {
 public:
  EInvalidCast();
};

// A file that cannot be opened, read or written.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

// A file larger than its reader takes; refused before any of it is read.
class EFileTooLarge : public EInOutError {
 public:
  using EInOutError::EInOutError;
};

}  // namespace quintrelo
