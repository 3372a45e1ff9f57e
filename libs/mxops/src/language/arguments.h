// The mesh language's readers of a line's words, with its wording of what can go wrong.
#pragma once

#include <mxops/op.h>
#include <optext/arguments.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace mxops {

class Arguments : public optext::Arguments {
 public:
  using optext::Arguments::Arguments;

  // Fails with the keyword and a colon before the message.
  template <class... Args>
  void refuse(fmt::format_string<Args...> format, Args&&... args) {
    fail("{}: {}", keyword(), optext::format(format, std::forward<Args>(args)...));
  }

  std::string_view word();
  std::string name();
  Colour colour();
  Axis axis() { return choice<Axis>(axis_words, "axis is x, y or z"); }

  // One of `words`. `rule` says so in the message.
  template <class Enum>
  Enum choice(optext::Words words, std::string_view rule) {
    const std::string_view given = word();
    const auto chosen = optext::find_choice<Enum>(words, given);
    if (!chosen) refuse("{}, not \"{}\"", rule, given);
    return chosen.value_or(Enum{});
  }

  bool number_follows() const;
  float number();
  Float2 two_numbers() { return {number(), number()}; }
  Float3 three_numbers() { return {number(), number(), number()}; }

  std::uint32_t whole_number();
  // At most `max_count`. A value below `least` reads as that.
  std::uint32_t count(std::uint32_t least = 0);

  // Hands each remaining word to `read_option`, which reads that option's values, or gives false
  // when the word is no option.
  template <class ReadOption>
  void options(ReadOption read_option) {
    while (const auto option = next()) {
      if (!read_option(*option)) refuse("\"{}\" is not one of its options", *option);
    }
  }

  // As `options`, for an op that has only the one.
  template <class ReadValues>
  void only_option(std::string_view option, ReadValues read_values) {
    options([&](std::string_view given) {
      if (given == option) read_values();
      return given == option;
    });
  }
};

}  // namespace mxops
