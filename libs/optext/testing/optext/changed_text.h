// For the libraries' tests: a text changed at random as a fuzzer would change it, with words that
// matter to the language at hand. The same generator gives the same changes on every platform.
#pragma once

#include <optext/format.h>

#include <random>
#include <span>
#include <string>
#include <string_view>

namespace optext::testing {

inline std::string changed_text(std::string text, std::span<const std::string_view> words,
                                std::mt19937& random) {
  const auto below = [&](std::size_t n) { return n == 0 ? 0 : random() % n; };
  for (std::size_t changes = 1 + below(6); changes > 0; --changes) {
    const std::size_t at = below(text.size());
    switch (below(6)) {
      case 0: text.erase(at, 1 + below(12)); break;
      case 1: text.insert(at, optext::format(" {} ", words[below(words.size())])); break;
      case 2: text.insert(at, words[below(words.size())]); break;
      case 3: text.insert(at, text.substr(below(text.size()), below(200))); break;
      case 4: text.insert(at, "\n"); break;
      case 5: text.resize(at); break;
    }
  }
  return text;
}

}  // namespace optext::testing
