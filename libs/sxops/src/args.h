// The readers with which the op parser takes a line's words, and their messages.
#pragma once

#include <optext/arguments.h>
#include <sxops/op.h>

#include <limits>

#include "ranges.h"

namespace sxops {

class Args : public optext::Arguments {
 public:
  using Arguments::Arguments;

  std::string_view word();
  float number();
  float clamped(Range range) { return range.clamp(number()); }
  float seconds();
  float positive();
  std::uint32_t whole(std::uint32_t most = std::numeric_limits<std::uint32_t>::max());
  std::string name();
  Pitch pitch();

  // A whole number from 1 to `most`; `if_zero` is the message for 0.
  std::uint32_t count(std::uint32_t most, std::string_view if_zero);

  // Whether the next word has the form of a number, in range or not.
  bool at_number() const;

  // The enumerator that the next word names. `listed` gives the names for the message.
  template <class Enum>
  Enum choice(optext::Words names, std::string_view listed) {
    const std::string_view text = word();
    const std::optional<Enum> found = optext::find_choice<Enum>(names, text);
    require(found.has_value(), "{}: \"{}\" is not {}", keyword(), text, listed);
    return found.value_or(Enum{});
  }

  // Reads the rest of the line as options. `read` is called at each one, takes its name with
  // `accept` and then its values, and takes nothing if it does not know the name.
  void options(const auto& read) {
    while (const auto name = peek()) {
      const std::size_t before = rest().size();
      read();
      require(rest().size() < before, "{}: \"{}\" is not one of its options", keyword(), *name);
    }
  }
};

}  // namespace sxops
