// The base of a language's op: its variant of kinds, with short ways to ask which kind it is.
#pragma once

#include <variant>

namespace optext {

// An op is its variant, so std::visit and std::get_if take it, and a copy is deep.
template <class... Kinds>
struct OpVariant : std::variant<Kinds...> {
  using std::variant<Kinds...>::variant;

  template <class Kind>
  bool is() const {
    return std::holds_alternative<Kind>(*this);
  }

  // Null when the op is of another kind.
  template <class Kind>
  const Kind* as() const {
    return std::get_if<Kind>(this);
  }
  template <class Kind>
  Kind* as() {
    return std::get_if<Kind>(this);
  }
};

}  // namespace optext
