/*
 * Turns the words of a creature line into numbers, vectors and indices of bones, materials and
 * regions. A reader that fails records the problem and still returns a value, such as an empty
 * word or index 0, so a caller can read on and ask for the outcome once at the end. Looking up a
 * bone or material changes nothing, but reading a region enters its name in the builder.
 */
#include "arguments.h"

#include <algorithm>

#include "text.h"

namespace cxops {
namespace {

// A word in this list ends the positional arguments: in `uv skin sides`, `sides` is not taken for
// the back region.
bool is_option_word(std::string_view word) {
  static constexpr std::string_view options[] = {
      "to",     "uv",     "at",     "from",   "caps",    "flat",    "soft",
      "tilt",   "with",   "front",  "sides",  "relax",   "twist",   "scale",
      "smooth", "offset", "rotate", "mirror", "profile", "support", "material"};
  return std::ranges::find(options, word) != std::end(options);
}

}  // namespace

Result<SubstitutedWords> SubstitutedWords::of(optext::Words words,
                                              const mxops::ParamValues& values) {
  OPTEXT_TRY(std::vector<std::string> texts, mxops::substitute_params(words, values));
  return SubstitutedWords(std::move(texts));
}

// The views point into `texts_`, so that member must stay declared, and thus initialised, before
// `views_`.
SubstitutedWords::SubstitutedWords(std::vector<std::string> texts)
    : texts_(std::move(texts)), views_(texts_.begin(), texts_.end()) {}

std::string_view Arguments::word(std::string_view what) {
  require(!done(), "{} needs {}", keyword(), what);
  return next().value_or("");
}

bool Arguments::has_positional() const { return !done() && !is_option_word(rest().front()); }

void Arguments::refuse_option(std::string_view option) {
  fail("{} does not take \"{}\"", keyword(), option);
}

float Arguments::number(std::string_view what) { return unwrap(read_number(word(what))); }

mxops::Float3 Arguments::vector(std::string_view what) {
  // Braces evaluate from left to right, so X, Y and Z are read in the order typed.
  return {number(what), number(what), number(what)};
}

std::optional<float> Arguments::optional_number() {
  const auto value = to_number(peek().value_or(""));
  if (value) next();
  return value;
}

BoneIndex Arguments::bone() {
  const std::string_view name = word("a bone");
  const auto index = builder_.skeleton.find(name);
  require(index.has_value(), "there is no bone named \"{}\" above", name);
  return index.value_or(0);
}

std::uint16_t Arguments::material(std::string_view what) {
  const std::string_view name = word(what);
  const auto index = builder_.find_material(name);
  require(index.has_value(), "there is no material named \"{}\"", name);
  return index.value_or(0);
}

std::uint16_t Arguments::region(std::string_view name) {
  const auto room = builder_.check_room({.regions = builder_.find_region(name) ? 0u : 1u});
  if (!room) fail("{}", room.error());
  // After any failure on the line so far, the name is not entered.
  return failed() ? 0 : builder_.region_index(name);
}

ChainUv Arguments::uv() {
  const std::uint16_t front = region(word("a region"));
  return {front, has_positional() ? region(word("a region")) : front};
}

}  // namespace cxops
