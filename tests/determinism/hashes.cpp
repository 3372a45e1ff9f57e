// Prints a hash of everything that the libraries make of the examples and of generated documents,
// a line for each output. scripts/determinism compares the lists of four platforms.
#include <builtin/files.h>
#include <cxops/glb.h>
#include <mxops/binary.h>
#include <mxops/glb.h>
#include <optext/output_hash.h>
#include <pxops/binary.h>
#include <pxops/render.h>
#include <pxtx/pxtx.h>
#include <sxops/binary.h>
#include <txops/atlas.h>
#include <txops/binary.h>
#include <txops/compile.h>
#include <txops/ttf.h>

#include <bit>
#include <cstdio>
#include <map>
#include <ranges>
#include <set>
#include <stdexcept>

#include "generator.h"

namespace determinism {
namespace {

// Seeds run from 0 to 79 for each of the five languages, 400 generated documents in all. Lowering
// this may leave an op without a document, which makes hash_everything throw.
constexpr std::uint32_t documents_per_language = 80;

using Hash = optext::testing::OutputHash;

struct Source {
  std::string name;
  std::string text;

  // The comma fold adds the values from left to right into one hash, so their order matters, and a
  // line given two files changes when either does. The hash is padded to 16 hex digits.
  template <class... Values>
  void print(std::string_view output, const Values&... values) const {
    Hash hash;
    (hash.add(values), ...);
    fmt::print("{} {} {:016x}\n", name, output, hash.value());
  }

  // A document with a problem would prove little, so each must be clean.
  [[noreturn]] void refuse(std::string_view problem) const {
    // The whole text goes into the message because a generated document exists only in memory. The
    // exception ends the run, through the handler in main.
    throw std::runtime_error(fmt::format("{}: {}\n{}", name, problem, text));
  }

  template <class T>
  T need(optext::Result<T> result) const {
    // Since refuse never returns, the dereference below is reached only with a value in the
    // result.
    if (!result) refuse(result.error());
    return std::move(*result);
  }
};

// For each language, the kinds of op that no document has used yet.
std::map<std::string_view, std::set<std::size_t>> unused_ops;

// The first op met in a language puts every index of its variant into the set, and each op then
// erases its own. A language from which no op is noted gets no entry, so the check at the end of
// hash_everything does not see it.
template <class... Kinds>
void note_op(std::string_view language, const std::variant<Kinds...>& op) {
  const auto [entry, is_new] = unused_ops.try_emplace(language);
  // With is_new false the loop ends before its first step. Filling the set again would bring back
  // kinds that earlier documents had already crossed off.
  for (std::size_t kind = 0; is_new && kind < sizeof...(Kinds); ++kind) entry->second.insert(kind);
  entry->second.erase(op.index());
}

template <class Document>
Document parse(std::string_view language, const Source& source) {
  Document document = Document::parse(source.text);
  for (const auto& line : document.lines) {
    if (line.op()) note_op(language, *line.op());
  }
  return document;
}

void hash_pixels(const Source& source) {
  const auto document = parse<pxops::Document>("pxop", source);
  source.print("pxob", source.need(pxops::write_pxob(document)));
  const pxops::Render render = document.render();
  const pxops::Image& image = render.image;
  source.print("pixels", image.width, image.pixels, image.palette);
  // Only a render with a distance field prints this line, so the number of lines differs between
  // documents.
  if (render.sdf) source.print("field", render.sdf->field.values, render.sdf->values().values);
  source.print("packed", pxtx::pack(image.pixels, image.palette.size(), image.width).bytes);
}

// The regions meet but do not overlap: wood spans x from 1 to 21, and rim goes on from 21 to 30,
// the full width. The texture below is built from this atlas, so the atlas must stay defined
// first.
const mxops::Atlas atlas{
    .regions = {{"wood", 1, 2, 20, 11}, {"rim", 21, 0, 9, 30}}, .width = 30, .height = 30};
const mxops::gltf::Texture texture{atlas, {}};

void hash_triangles(const Source& source, const mxops::Triangles& tris) {
  source.print("vertices", tris.positions, tris.normals, tris.colours, tris.uvs, tris.indices);
}

void hash_mesh(const Source& source) {
  const auto document = parse<mxops::Document>("mxop", source);
  source.print("mxob", source.need(mxops::write_mxob(document)));
  const mxops::Build build = document.build_with(document.lines.size());
  hash_triangles(source, build.triangles());
  source.print("glb", mxops::glb::write(build), mxops::glb::write(build, true, texture));
}

// The text goes straight to build_str and not through parse, so no creature ops are noted. A
// problem is refused before any triangles are hashed.
void hash_creature(const Source& source) {
  const cxops::Creature creature = cxops::build_str(source.text);
  if (!creature.problems.empty()) source.refuse(creature.problems.front().text());
  hash_triangles(source, creature.triangles().tris);
  source.print("glb", cxops::glb::write(creature), cxops::glb::write(creature, texture));
}

void hash_sound(const Source& source) {
  constexpr std::uint32_t rate = 44100;
  const auto document = parse<sxops::Document>("sxop", source);
  source.print("sxob", source.need(sxops::binary::encode(document)));
  const sxops::Render render = sxops::compile(document).render(rate);
  source.print("samples", render.left, render.right_or_left());
  source.print("wav", sxops::wav(render, rate));
}

// Stands in for whatever font a document names: the name is ignored and the same one-glyph font is
// returned, so no font file is needed.
std::optional<optext::Bytes> base_font(std::string_view) {
  const optext::ByteView text = optext::as_bytes(
      "metrics line 9 baseline 7 cap 5 x 4 ascender 6 descender 2\nglyph Z 5 {\nline 0 0 3 4\n}");
  return optext::Bytes(text.begin(), text.end());
}

void hash_font(const Source& source) {
  const auto document = parse<txops::Document>("txop", source);
  source.print("txob", source.need(txops::binary::encode(document)));
  const txops::Compiled font = txops::compile(document, base_font);
  if (!font) source.refuse(font.error().front().text());

  // One hash gathers the glyphs of all six sizes, and a change at any size therefore shows up in
  // the single "glyphs" line.
  Hash glyphs;
  for (const std::uint32_t size : {1, 2, 3, 4, 7, 16}) {
    for (const auto& [character, glyph] : source.need(font->at(size)).glyphs) {
      glyphs.add(glyph.bitmap);
      glyphs.add(std::array<std::int64_t, 4>{glyph.width, glyph.advance, glyph.left, glyph.top});
    }
  }
  // print hashes its arguments, so the number shown is a hash of this value and not the value
  // itself.
  source.print("glyphs", glyphs.value());
  const auto field = source.need(txops::sdf_atlas(*font, {}, {.size = 4, .shrink = 2}));
  source.print("atlas", field.texels, txops::atlas_json(field, "atlas.png"));
  source.print("truetype", source.need(txops::ttf::export_font(*font)).bytes,
               source.need(txops::ttf::export_font(*font, {.square_pen = true})).bytes);
}

struct Language {
  std::string_view extension;
  void (*hash)(const Source&);
};

// The order here is the order of the output. The extensions have no dot, as generate expects.
constexpr Language languages[] = {{"pxop", hash_pixels},
                                  {"mxop", hash_mesh},
                                  {"cxop", hash_creature},
                                  {"sxop", hash_sound},
                                  {"txop", hash_font}};

void hash_everything() {
  for (const auto& [extension, hash] : languages) {
    for (const auto& [path, content] : builtin::files()) {
      if (path.starts_with("examples/") && path.ends_with(extension))
        hash({std::string(path), std::string(content)});
    }
    for (std::uint32_t seed = 0; seed < documents_per_language; ++seed) {
      hash({fmt::format("generated/{}.{}", seed, extension), generate(extension, seed)});
    }
  }
  // This has to wait until every document has been parsed. The sets are sorted, so with kinds 3
  // and 9 left over the message names 3.
  for (const auto& [language, kinds] : unused_ops) {
    if (kinds.empty()) continue;
    throw std::runtime_error(fmt::format("no {} uses the op of kind {}", language, *kinds.begin()));
  }
}

}  // namespace
}  // namespace determinism

// A failure gives exit status 1 and a message on standard error, but the lines printed before it
// stay on standard output, so a list is complete only if the status is 0.
int main() {
  try {
    determinism::hash_everything();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
