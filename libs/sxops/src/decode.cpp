// Reads .sxob. Tokens turn back into words, which go through the same parser as any text, so every
// number gets exactly the bits that it had.
#include <optext/bytes.h>
#include <optext/utf8.h>
#include <sxops/binary.h>

#include "tokens.h"

namespace sxops::binary {
namespace {

using optext::fail;

// A short file can name one long string any number of times.
constexpr std::uint64_t max_text_bytes = std::uint64_t{1} << 28;

// Applied in both passes over the tokens: first to the words as they are read, then to the lines
// made from them.
Result<void> check_text_size(std::uint64_t bytes) {
  if (bytes <= max_text_bytes) return {};
  return fail("the file expands to more than {} bytes of text", max_text_bytes);
}

// Writes mantissa times ten to the exponent without going through a float, so no digit is lost. 5
// with exponent 2 gives "500", and -25 with exponent -3 gives "-0.025".
std::string decimal_text(std::int64_t mantissa, int exponent) {
  if (exponent >= 0) {
    return std::to_string(mantissa).append(static_cast<std::size_t>(exponent), '0');
  }
  const auto decimals = static_cast<std::size_t>(-exponent);
  // Padding to one digit more than the decimals leaves a digit before the point: 25 with 3
  // decimals becomes "0025", then "0.025". The sign is put on last, so that it does not count
  // towards the width. Negating cannot overflow, since the mantissa comes from a token that has
  // already lost its kind and exponent bits.
  std::string digits = optext::format("{:0{}}", mantissa < 0 ? -mantissa : mantissa, decimals + 1);
  digits.insert(digits.size() - decimals, 1, '.');
  return mantissa < 0 ? "-" + digits : digits;
}

// True if the first word spans the whole text, so it is neither empty nor holds a space. An empty
// string would read as the end of a line, and a space would turn one token into two words when the
// line is split again.
bool is_one_word(std::string_view text) {
  const std::vector<std::string_view> words = optext::split_words(text);
  return !words.empty() && words.front().size() == text.size();
}

// The dictionary followed by the file's strings.
Result<std::vector<std::string_view>> read_vocabulary(optext::ByteReader& reader,
                                                      std::size_t file_size) {
  // The words are views into the dictionary and the file's bytes, so the bytes must outlive the
  // vocabulary.
  std::vector<std::string_view> words(DICTIONARY.begin(), DICTIONARY.end());
  const std::uint64_t count = reader.varint64();
  // Each string takes at least the byte of its length, so a count above the file's size cannot be
  // true.
  reader.require(count <= file_size, "{} strings in {} bytes", count, file_size);
  for (std::uint64_t i = 0; i < count && !reader.failed(); ++i) {
    const std::uint64_t length = reader.varint64();
    const std::size_t start = reader.position();
    const std::string_view word = optext::as_text(reader.bytes(length));
    reader.require(optext::is_utf8(word), "a string at byte {} is not UTF-8", start);
    reader.require(is_one_word(word), "a bad word at byte {}", start);
    words.push_back(word);
  }
  return reader.result(std::move(words));
}

// Walks the tokens of a file as words.
class WordReader {
 public:
  WordReader(optext::ByteReader reader, optext::Words vocabulary)
      : reader_(std::move(reader)), vocabulary_(vocabulary) {}

  bool done() const { return reader_.done(); }

  // The next word, valid until the next call; empty at the end of a line.
  Result<std::string_view> next() {
    const std::size_t start = reader_.position();
    const std::uint64_t token = reader_.varint64();
    OPTEXT_CHECK(reader_.status());
    // The low bits of a token give its kind, and the rest is the value that the kind explains.
    const std::uint64_t value = token >> kind_bits;
    switch (static_cast<TokenKind>(token % (1u << kind_bits))) {
      case TokenKind::Word:
        if (value >= vocabulary_.size()) {
          return fail("word {} is not defined (byte {})", value, start);
        }
        return vocabulary_[static_cast<std::size_t>(value)];
      case TokenKind::Number: {
        // The low bits of the value hold the exponent, counted up from the lowest one, so only the
        // upper end needs a check. The bits above hold the mantissa in zigzag form, in which 1
        // stands for -1, 2 for 1 and 3 for -2.
        const int exponent = static_cast<int>(value % (1u << exponent_bits)) + lowest_exponent;
        if (exponent > highest_exponent) return fail("a bad number at byte {}", start);
        return spelled_ = decimal_text(optext::unzigzag(value >> exponent_bits), exponent);
      }
      case TokenKind::Note:
        if (value < lowest_note || value > highest_note) {
          return fail("note {} at byte {} is out of range", value, start);
        }
        return spelled_ = note_name(static_cast<std::uint8_t>(value));
      case TokenKind::Control: break;
    }
    // Control 0 ends a line, and the empty word below tells the caller so.
    if (value != 0) return fail("unknown control {} at byte {}", value, start);
    return std::string_view();
  }

 private:
  optext::ByteReader reader_;
  optext::Words vocabulary_;
  std::string spelled_;
};

// Finds every fault of the bytes, and a text too large to make, before any line is made.
Result<void> check_tokens(WordReader words) {
  std::uint64_t text_bytes = 0;
  bool inside_line = false;
  while (!words.done()) {
    OPTEXT_TRY(const std::string_view word, words.next());
    // An empty word closes the line, so this is still true after the loop if the last line was
    // never ended.
    inside_line = !word.empty();
    // The extra 1 stands for the space or line end after the word.
    if (inside_line) OPTEXT_CHECK(check_text_size(text_bytes += word.size() + 1));
  }
  if (inside_line) return fail("the file ends inside a line");
  return {};
}

Result<Op> read_op(WordReader& words) {
  std::string text;
  while (true) {
    OPTEXT_TRY(const std::string_view word, words.next());
    if (word.empty()) break;
    // Copied at once, because the view may point to the reader's own string, which the next call
    // overwrites.
    text.append(text.empty() ? "" : " ").append(word);
  }
  Result<Op> op = parse_op(optext::split_words(text));
  if (!op) return fail("a line does not read: {} ({})", text, op.error());
  return op;
}

Result<Document> read_lines(WordReader words) {
  Document document;
  optext::Depth depth;
  std::uint64_t text_bytes = 0;
  while (!words.done()) {
    OPTEXT_TRY(Op op, read_op(words));
    // The level depends on the lines before, so the ops must be stepped through in file order.
    const std::size_t level = depth.step(Language::nesting(op));
    document.lines.push_back(DocLine::from_op(std::move(op), false, std::nullopt, level));
    // Counted anew, because the line's text is made from the op and need not match the words in
    // length.
    OPTEXT_CHECK(check_text_size(text_bytes += document.lines.back().text.size() + 1));
  }
  return document;
}

}  // namespace

Result<Document> decode(std::span<const std::uint8_t> bytes) {
  optext::ByteReader reader(bytes);
  if (!reader.accept(magic)) return fail("not a .sxob (no SXO header)");
  OPTEXT_TRY(const auto vocabulary, read_vocabulary(reader, bytes.size()));
  // The reader now stands at the first token. Both passes below take their walker by value, so the
  // check does not use up the tokens that `read_lines` needs.
  const WordReader words(reader, vocabulary);
  OPTEXT_CHECK(check_tokens(words));
  return read_lines(words);
}

Result<Bank> load(std::span<const std::uint8_t> bytes) {
  const std::string_view text = optext::as_text(bytes);
  // The header alone decides: bytes without it are taken as SXOP text, so a damaged header is
  // reported as a fault of the text.
  return text.starts_with(magic) ? decode(bytes).and_then(compile_checked) : compile_str(text);
}

}  // namespace sxops::binary
