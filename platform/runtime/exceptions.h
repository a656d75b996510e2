#pragma once
// The runtime's exception classes. Every failure that is not answered by a
// Boolean result travels as one of these (or a class derived from them).
#include <exception>
#include <string>

// Address of the code that called the function evaluating this; used as a
// default argument so that an exception records where it was raised.
[[gnu::noinline]] const void* CallerCodeAddress();

class Exception : public std::exception {
 public:
  explicit Exception(std::string message, const void* raised_at = CallerCodeAddress())
      : message_(std::move(message)), raised_at_(raised_at) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  virtual const char* ClassName() const { return "Exception"; }
  const void* RaisedAt() const { return raised_at_; }

 private:
  std::string message_;
  const void* raised_at_;
};

#define VORPA_EXCEPTION_CLASS(Name, Base)                                            \
  class Name : public Base {                                                         \
   public:                                                                           \
    explicit Name(std::string message, const void* raised_at = CallerCodeAddress()) \
        : Base(std::move(message), raised_at) {}                                     \
    const char* ClassName() const override { return #Name; }                         \
  };

VORPA_EXCEPTION_CLASS(EConvertError, Exception)
VORPA_EXCEPTION_CLASS(EInOutError, Exception)
VORPA_EXCEPTION_CLASS(ECompress, Exception)

class EOutOfMemory : public Exception {
 public:
  explicit EOutOfMemory(const void* raised_at = CallerCodeAddress())
      : Exception("Out of memory", raised_at) {}
  const char* ClassName() const override { return "EOutOfMemory"; }
};
