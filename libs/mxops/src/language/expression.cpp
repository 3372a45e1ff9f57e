/*
 * Replaces each word that has a `$` by the text of the number it comes to. Evaluator computes
 * while it parses: sum calls product, product calls factor, and factor calls sum again for
 * brackets, all eating rest_ from the front. A failure is recorded, not thrown, and from then on
 * accept matches nothing, so the loops end and the recursion unwinds. substitute_params stops at
 * the first word that fails.
 */
#include "language/expression.h"

#include <optext/first_error.h>
#include <optext/numbers.h>
#include <optext/words.h>

#include <algorithm>

#include "language/limits.h"

namespace mxops {
namespace {

// Each `(` and each leading `-` is a level. This bounds the evaluator's recursion.
constexpr int max_nesting = 256;

bool is_name_character(char c) {
  return optext::is_ascii_letter(c) || optext::is_ascii_digit(c) || c == '_';
}

bool is_number_character(char c) { return optext::is_ascii_digit(c) || c == '.'; }

std::string_view take_while(std::string_view& text, bool (*belongs)(char)) {
  const std::string_view run(text.begin(), std::ranges::find_if_not(text, belongs));
  text.remove_prefix(run.size());
  return run;
}

class Evaluator : optext::FirstError {
 public:
  Evaluator(std::string_view word, const ParamValues& values)
      : word_(word), rest_(word), values_(values) {}

  optext::Result<float> evaluate() {
    const float value = sum(0);
    if (!rest_.empty()) malformed();
    // Only the final value is checked: "$a/0" with a at 1 comes to infinity and is refused here.
    if (!within_limits(value)) {
      fail("{} comes to {}, out of range", word_, optext::number_text(value));
    }
    return result(value);
  }

 private:
  // Adds up whole products, which gives * and / their precedence: with a at 1, "$a+2*3" is 1 + 6 =
  // 7.
  float sum(int level) {
    float value = product(level);
    for (;;) {
      if (accept('+')) {
        value += product(level);
      } else if (accept('-')) {
        value -= product(level);
      } else {
        return value;
      }
    }
  }

  // Works from the left: with a at 8, "$a/4/2" is 2 / 2 = 1.
  float product(int level) {
    float value = factor(level);
    for (;;) {
      if (accept('*')) {
        value *= factor(level);
      } else if (accept('/')) {
        value /= factor(level);
      } else {
        return value;
      }
    }
  }

  float factor(int level) {
    if (level > max_nesting) return malformed();
    if (accept('$')) return parameter();
    if (accept('-')) return -factor(level + 1);
    if (accept('(')) {
      const float value = sum(level + 1);
      return accept(')') ? value : malformed();
    }
    // Takes only digits and points, so in "$a+1e5" the "e5" is left over and makes the word
    // malformed.
    const auto number = optext::parse_float(take_while(rest_, is_number_character));
    return number ? *number : malformed();
  }

  float parameter() {
    const std::string_view name = take_while(rest_, is_name_character);
    if (name.empty()) return malformed();
    if (const auto found = values_.find(name); found != values_.end()) return found->second;
    fail("no param named \"{}\"", name);
    return 0.0f;
  }

  bool accept(char c) {
    if (failed() || !rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  float malformed() {
    fail("\"{}\" is not an expression: numbers, $names, + - * / and ( ), no spaces", word_);
    return 0.0f;
  }

  std::string_view word_;
  std::string_view rest_;
  const ParamValues& values_;
};

}  // namespace

// Gives one entry per `$`, in order and with repeats: "$a*$b+$a" gives a, b, a. The entry is empty
// where no name character follows.
std::vector<std::string_view> referenced_names(std::string_view text) {
  std::vector<std::string_view> names;
  for (auto at = text.find('$'); at != text.npos; at = text.find('$')) {
    text.remove_prefix(at + 1);
    names.push_back(take_while(text, is_name_character));
  }
  return names;
}

optext::Result<std::vector<std::string>> substitute_params(std::span<const std::string_view> words,
                                                           const ParamValues& values) {
  std::vector<std::string> substituted(words.begin(), words.end());
  for (std::string& word : substituted) {
    if (!has_expression(word)) continue;
    OPTEXT_TRY(const float value, Evaluator(word, values).evaluate());
    word = optext::number_text(value + 0.0f);  // "-0" would not do as a count
  }
  return substituted;
}

}  // namespace mxops
