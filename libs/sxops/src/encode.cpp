// Writes .sxob: each word of the minified text becomes one token.
#include <optext/bytes.h>
#include <optext/numbers.h>
#include <sxops/binary.h>

#include <algorithm>
#include <map>

#include "tokens.h"

namespace sxops::binary {
namespace {

constexpr std::size_t most_digits = 17;  // what fits a token

bool is_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, optext::is_ascii_digit);
}

// The token value of a plain decimal. What has none, such as "-0", travels as a string.
std::optional<std::uint64_t> number_value(std::string_view word) {
  const bool negative = word.starts_with('-');
  if (negative) word.remove_prefix(1);
  const std::size_t point = std::min(word.find('.'), word.size());
  const std::string_view whole = word.substr(0, point);
  const std::string_view decimals = word.substr(std::min(point + 1, word.size()));
  if (!is_digits(whole) || (point < word.size() && !is_digits(decimals))) return std::nullopt;
  if (whole.size() + decimals.size() > most_digits) return std::nullopt;

  std::int64_t mantissa = *optext::parse_integer<std::int64_t>(std::string(whole).append(decimals));
  int exponent = mantissa == 0 ? 0 : -static_cast<int>(decimals.size());
  while (mantissa != 0 && mantissa % 10 == 0 && exponent < highest_exponent) {
    mantissa /= 10;
    ++exponent;
  }
  if (exponent < lowest_exponent || (negative && mantissa == 0)) return std::nullopt;
  return optext::zigzag(negative ? -mantissa : mantissa) << exponent_bits |
         static_cast<std::uint64_t>(exponent - lowest_exponent);
}

// The words that it is given must outlive it.
class Encoder {
 public:
  Encoder() {
    for (const std::string_view word : DICTIONARY) indices_.emplace(word, indices_.size());
  }

  void add_line(std::string_view line) {
    for (const std::string_view word : optext::split_words(line)) add_word(word);
    add_token(TokenKind::Control, 0);
  }

  optext::Bytes file() const {
    optext::Bytes out;
    optext::push_text(out, magic);
    optext::push_varint(out, strings_.size());
    for (const std::string_view string : strings_) optext::push_string(out, string);
    optext::push_bytes(out, tokens_);
    return out;
  }

 private:
  void add_word(std::string_view word) {
    if (const auto number = number_value(word)) return add_token(TokenKind::Number, *number);
    // A name may look like a note; only the spelling that reads back as itself is stored as one.
    if (const auto note = parse_note(word); note && note_name(*note) == word) {
      return add_token(TokenKind::Note, *note);
    }
    const auto [entry, is_new] = indices_.emplace(word, indices_.size());
    if (is_new) strings_.push_back(word);
    add_token(TokenKind::Word, entry->second);
  }

  void add_token(TokenKind kind, std::uint64_t value) {
    optext::push_varint(tokens_, value << kind_bits | static_cast<std::uint64_t>(kind));
  }

  std::map<std::string_view, std::size_t> indices_;
  std::vector<std::string_view> strings_;
  optext::Bytes tokens_;
};

}  // namespace

Result<std::vector<std::uint8_t>> encode(const Document& document) {
  OPTEXT_CHECK(compile_checked(document));
  const std::string text = document.minified();
  Encoder encoder;
  for (const std::string_view line : optext::split_lines(text)) encoder.add_line(line);
  return encoder.file();
}

}  // namespace sxops::binary
