// The cursor with which a language's parser walks the words of one line.
#pragma once

#include <optext/first_error.h>
#include <optext/words.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace optext {

// The wording of the messages is each language's own: a parser derives from this class and adds
// its readers (a number, a name, an axis), which call `fail`. Read several values in a braced list
// or in separate statements, since the order of a call's arguments is the compiler's choice.
class Arguments : public FirstError {
 public:
  // `words` holds the keyword and then its arguments, and outlives the cursor.
  explicit Arguments(Words words) : keyword_(words.front()), rest_(words.subspan(1)) {}

  std::string_view keyword() const { return keyword_; }

  // The words not read yet; none after a failure.
  Words rest() const { return failed() ? Words{} : rest_; }
  bool done() const { return rest().empty(); }

  std::optional<std::string_view> peek() const {
    if (done()) return std::nullopt;
    return rest_.front();
  }

  std::optional<std::string_view> next() {
    const auto word = peek();
    if (word) rest_ = rest_.subspan(1);
    return word;
  }

  // Takes the next word if it is `word`.
  bool accept(std::string_view word) { return peek() == word && next(); }

  // Takes the last word if it is `word`.
  bool accept_last(std::string_view word) {
    if (done() || rest_.back() != word) return false;
    rest_ = rest_.first(rest_.size() - 1);
    return true;
  }

 private:
  std::string_view keyword_;
  Words rest_;
};

// The enumerator whose position `word` has in `names`.
template <class Enum>
constexpr std::optional<Enum> find_choice(Words names, std::string_view word) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == word) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace optext
