// Loads one asset of each kind: game IMAGE MESH CREATURE SOUND FONT
#include <cxops/creature.h>
#include <mxops/binary.h>
#include <mxops/build.h>
#include <pxops/load.h>
#include <sxops/binary.h>
#include <txops/compile.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

// The libraries read no files. The game does, in whatever way it likes.
optext::Bytes read_asset(const char* path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives empty bytes and no error here; it is left to the loader to
  // object.
  return {std::istreambuf_iterator<char>(file), {}};
}

// Being noreturn, it lets the loaders use a result straight after the check, with no else branch.
[[noreturn]] void stop(const std::string& message) {
  std::cerr << message << '\n';
  std::exit(1);
}

// The view refers to bytes that main holds only until the call returns, so no loader here keeps
// it.
void load_image(optext::ByteView bytes) {
  const auto asset = pxops::load(bytes);  // .pxop or .pxob
  if (!asset) stop(asset.error());
  // Four bytes make a pixel, hence the division by 4 below.
  const std::vector<std::uint8_t> rgba = asset->image.rgba();
  std::cout << rgba.size() / 4 << " pixels in " << asset->regions.size() << " regions\n";
}

void load_mesh(optext::ByteView bytes) {
  // The compiled form is told from the text by its first three letters, in capitals. Both branches
  // give the same type, so one error check serves both.
  const auto document = optext::as_text(bytes).starts_with("MXO")
                            ? mxops::read_mxob(bytes)
                            : mxops::Document::parse(optext::as_text(bytes));
  if (!document) stop(document.error());
  // Values for named parameters of the document, handed over at build time.
  const std::pair<std::string, float> values[] = {{"height", 1.5f}};
  const mxops::Build build = document->build_with(document->lines.size(), values);
  if (!build.errors.empty()) stop(build.errors.front().text());
  std::cout << build.triangles().triangle_count() << " triangles\n";
}

void load_creature(optext::ByteView bytes) {
  const cxops::Creature creature = cxops::build_str(optext::as_text(bytes));
  // Here failure is not an empty result: a creature always comes back, and its list of problems
  // has to be looked at.
  if (!creature.problems.empty()) stop(creature.problems.front().text());
  const auto [tris, skin] = creature.triangles();
  std::cout << tris.triangle_count() << " triangles on " << creature.bones.size() << " bones\n";
}

void load_sound(optext::ByteView bytes) {
  const auto bank = sxops::binary::load(bytes);  // .sxop or .sxob
  if (!bank) stop(bank.error());
  // Left and right samples alternate, so 96,000 floats are 48,000 frames.
  const std::vector<float> stereo = sxops::interleaved(bank->render(48000));
  std::cout << stereo.size() / 2 << " frames\n";
}

void load_font(optext::ByteView bytes) {
  const auto font = txops::load_with(bytes, {});  // .txop or .txob; {} finds no base fonts
  // The error is a list here, of which only the first entry is printed.
  if (!font) stop(font.error().front().text());
  // Taking the font at a size can fail by itself, even after the font has loaded.
  const auto small = font->at(1);
  if (!small) stop(small.error());
  std::cout << small->glyphs.size() << " glyphs\n";
}

int main(int count, char** paths) {
  // Six counts the program's own name and the five paths. The first asset that fails ends the
  // program with status 1, so status 0 means that all five loaded.
  if (count != 6) stop("usage: game IMAGE MESH CREATURE SOUND FONT");
  load_image(read_asset(paths[1]));
  load_mesh(read_asset(paths[2]));
  load_creature(read_asset(paths[3]));
  load_sound(read_asset(paths[4]));
  load_font(read_asset(paths[5]));
}
