// The words of one creature line, read as numbers and as the names of what the lines above made.
#pragma once

#include <optext/arguments.h>

#include "builder.h"
#include "chain.h"

namespace cxops {

// A line's words with their `$` expressions worked out.
class SubstitutedWords {
 public:
  static Result<SubstitutedWords> of(optext::Words words, const mxops::ParamValues& values);

  // Moving keeps the strings where they are; a copy would not.
  SubstitutedWords(SubstitutedWords&&) = default;

  optext::Words words() const { return views_; }

 private:
  explicit SubstitutedWords(std::vector<std::string> texts);

  std::vector<std::string> texts_;
  std::vector<std::string_view> views_;
};

// `what` describes an argument for the message that says it is missing.
class Arguments : public optext::Arguments {
 public:
  Arguments(optext::Words words, CreatureBuilder& builder)
      : optext::Arguments(words), builder_(builder) {}

  std::string_view word(std::string_view what);
  // Whether a word follows that does not name an option.
  bool has_positional() const;
  void refuse_option(std::string_view option);

  float number(std::string_view what);
  mxops::Float3 vector(std::string_view what);
  std::optional<float> optional_number();

  BoneIndex bone();
  std::uint16_t material(std::string_view what);
  // FRONT [BACK]. The names are entered at once, even if the line fails later.
  ChainUv uv();

 private:
  std::uint16_t region(std::string_view name);

  CreatureBuilder& builder_;
};

}  // namespace cxops
