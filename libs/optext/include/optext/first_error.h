// The failure state of a cursor that is read many times and checked once.
#pragma once

#include <optext/result.h>

#include <optional>
#include <string>

namespace optext {

// Keeps the first message and ignores the later ones. A cursor that has failed is at its end and
// reads zeros, so a parser is a plain run of reads and checks, with no test after each.
class FirstError {
 public:
  template <class... Args>
  void fail(fmt::format_string<Args...> format, Args&&... args) {
    if (!error_) error_ = optext::format(format, std::forward<Args>(args)...);
  }

  template <class... Args>
  void require(bool condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) fail(format, std::forward<Args>(args)...);
  }

  // The value of `result`; or its message is recorded and the value is a zero.
  template <class T>
  T unwrap(Result<T> result) {
    if (result) return std::move(*result);
    fail("{}", result.error());
    return T{};
  }

  bool failed() const { return error_.has_value(); }

  Result<void> status() const {
    if (error_) return Failure(*error_);
    return {};
  }

  // `value`, unless something failed on the way to it.
  template <class T>
  Result<T> result(T value) const {
    if (error_) return Failure(*error_);
    return value;
  }

 private:
  std::optional<std::string> error_;
};

}  // namespace optext
