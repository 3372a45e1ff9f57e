// txop_to_ttf FONT OUTPUT round|square: exports a font for the validators. A warning is a failure.
#include <txops/compile.h>
#include <txops/ttf.h>

#include <fstream>
#include <iterator>

namespace {

optext::Result<void> convert(const char* source, const char* target, bool square_pen) {
  std::ifstream in(source, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  const txops::Compiled font = txops::load_with(optext::as_bytes(text), {});
  if (!font) return optext::Failure(font.error().front().text());

  // The family mixes an accent, brackets, spaces and a character beyond 16 bits, so the validators
  // see names that need surrogate pairs and that can't serve as a PostScript name unchanged.
  OPTEXT_TRY(const auto exported, txops::ttf::export_font(*font, {.family = "Ünder (Test) 🙂",
                                                                  .notice = "Free to use",
                                                                  .version = "v2.5",
                                                                  .square_pen = square_pen}));
  if (!exported.warnings.empty()) return optext::Failure(exported.warnings.front());

  std::ofstream out(target, std::ios::binary);
  // Output is buffered, so the stream is flushed before it is tested. Otherwise a write that fails
  // late, as on a full disk, would still be reported as a success.
  if (!(out << optext::as_text(exported.bytes)).flush()) {
    return optext::fail("cannot write {}", target);
  }
  return {};
}

}  // namespace

// Any third argument other than square selects the round pen. The message goes to stderr, and the
// exit code of 1 tells the calling script.
int main(int argc, char** argv) {
  const optext::Result<void> result =
      argc == 4 ? convert(argv[1], argv[2], std::string_view(argv[3]) == "square")
                : optext::fail("usage: txop_to_ttf FONT OUTPUT round|square");
  if (!result) fmt::print(stderr, "{}\n", result.error());
  return result ? 0 : 1;
}
