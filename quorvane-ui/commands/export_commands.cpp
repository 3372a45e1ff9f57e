// export.*: each writes the document of its format's workspace, whichever shows.
#include <optext/words.h>

#include "commands/groups.h"
#include "commands/support.h"
#include "host/clamped.h"
#include "outputs/exports.h"
#include "shell/app.h"

namespace quorvane {
namespace {

// Upper bound that export_png gives to clamped_whole. A pixel becomes scale×scale pixels, so the
// output grows with the square of the scale: at 64, one source pixel already becomes 4096, and an
// image 16 pixels wide comes out 1024 wide.
constexpr std::uint32_t max_png_scale = 64;

// Resolves where an export goes. Both write_and_reply and export_ttf call it before they encode
// anything, so a refusal from overwrite_guard ends the command with no bytes built and nothing
// written. The guard gets the whole of args as well as the path, which is how the overwrite
// parameter of each command reaches it; no handler here reads that parameter itself.
Result<std::string> destination(Host& host, const CommandArgs& args) {
  std::string path = args.string("path").value_or("");
  OPTEXT_CHECK(overwrite_guard(host, path, args));
  return path;
}

// `encode` runs only once the destination is known to be free. `note` follows the size.
CommandReply write_and_reply(Host& host, const CommandArgs& args,
                             const std::function<Result<Bytes>()>& encode,
                             std::string_view note = "") {
  OPTEXT_TRY(const std::string path, destination(host, args));
  // The Result of encode goes into write_export unopened, so an encoder that refuses the document
  // and a write that fails both end the command here, with their own error in place of the reply.
  OPTEXT_TRY(const std::string size, write_export(host, path, encode()));
  // The note sits directly behind the size inside the parentheses, so it has to bring its own
  // separator: ", with a 4-bit SDF plane" reads well, the same words without the comma would run
  // into the size.
  return done(fmt::format("Wrote {} ({}{}).", path, size, note));
}

// The lambda captures by reference, here and in the other handlers. That holds because
// write_and_reply calls encode before it returns and does not keep it.
CommandReply export_png(App& app, Host& host, const CommandArgs& args) {
  // A missing scale means 1. A number outside the range is pulled in rather than refused: 0
  // becomes 1 and 100 becomes 64.
  const std::uint32_t scale = clamped_whole(args.number("scale").value_or(1), 1, max_png_scale);
  return write_and_reply(host, args, [&] { return export_png_bytes(app.pixels.document, scale); });
}

// The parameter names are the keys the handler looks up in args, so renaming one here needs the
// same change in export_png, or for path and overwrite in what destination reads and calls. The
// same goes for the other specs below.
CommandSpec export_png_command() {
  return {.name = "export.png",
          .description =
              "Write the image as a PNG file (the smallest of indexed and RGBA). Does not "
              "overwrite an existing file without --overwrite.",
          .params = {string_param("path", "Absolute path of the .png.").as_required().as_rest(),
                     number_param("scale", "Each pixel scale×scale (default 1)."),
                     boolean_param("overwrite", "Replace an existing file.")},
          .handler = export_png};
}

// The handler makes no check for problems of its own: a refusal has to come back in the Result of
// binary_form, and write_and_reply passes it on.
CommandReply export_pxob(App& app, Host& host, const CommandArgs& args) {
  return write_and_reply(host, args, [&] { return binary_form(app.pixels.document); });
}

CommandSpec export_pxob_command() {
  return {.name = "export.pxob",
          .description =
              "Write the document as .pxob, the compact binary of its ops for a build (what the "
              "size report measures). Refused while the document has problems. Does not overwrite "
              "an existing file without --overwrite.",
          .params = {string_param("path", "Absolute path of the .pxob.").as_required().as_rest(),
                     boolean_param("overwrite", "Replace an existing file.")},
          .handler = export_pxob};
}

// Unlike the other exports that use write_and_reply, this one adds a note, taken from the
// document's result before the encoding starts.
CommandReply export_pxtx(App& app, Host& host, const CommandArgs& args) {
  const PixelsDocument& document = app.pixels.document;
  const std::optional<pxops::SdfOutput>& field = document.result().sdf;
  // With planeBits 4 the note is ", with a 4-bit SDF plane"; without an sdf output it is empty and
  // the reply shows the size alone. It is used only after a successful write, so a document that
  // has the output but is refused never reports a plane. The string is a named local because
  // write_and_reply takes it as a view and reads it after encoding.
  const std::string plane =
      field ? fmt::format(", with a {}-bit SDF plane", field->settings.planeBits) : "";
  const auto encode = [&] { return pxtx_bytes(document); };
  return write_and_reply(host, args, encode, plane);
}

CommandSpec export_pxtx_command() {
  return {.name = "export.pxtx",
          .description =
              "Write the pixel document as a PXTX texture (.pxtx): its palette indices, and when "
              "its sdf op has output plane, the PXTX SDF plane (spread ±1 texel, planeBits bits; "
              "the palette is then written opaque, the plane carrying the coverage). Refused while "
              "the document has problems, for an image that ships as a grey SDF (export.png writes "
              "that), and for a palette PXTX cannot carry. Does not overwrite an existing file "
              "without --overwrite.",
          .params = {string_param("path", "Absolute path of the .pxtx.").as_required().as_rest(),
                     boolean_param("overwrite", "Replace an existing file.")},
          .handler = export_pxtx};
}

// The encoder needs the pixel workspace and the host besides the mesh. It hands its bytes back
// like the others, and the file itself is written by write_and_reply, behind the overwrite guard.
// The split flag is read only when the encoding runs.
CommandReply export_glb(App& app, Host& host, const CommandArgs& args) {
  return write_and_reply(
      host, args, [&] { return write_mesh_glb(app.mesh, app.pixels, host, args.flag("split")); });
}

CommandSpec export_glb_command() {
  return {
      .name = "export.glb",
      .description =
          "Write the mesh as a binary glTF (.glb), for Brakkelund, Blender or an engine: one "
          "primitive, one draw call, each vertex carrying its colour (COLOR_0) and roughness and "
          "metallic (_ROUGHNESS_METALLIC); --split for a primitive per material instead. Refused "
          "while it has problems; does not overwrite without --overwrite.",
      .params = {string_param("path", "Absolute path of the .glb.").as_required().as_rest(),
                 boolean_param("overwrite", "Replace an existing file."),
                 boolean_param("split", "A primitive per material, the surface in its factors.")},
      .handler = export_glb};
}

// Goes through the same binary_form as the pixel, sound and font binaries; only the document
// passed in differs.
CommandReply export_mxob(App& app, Host& host, const CommandArgs& args) {
  return write_and_reply(host, args, [&] { return binary_form(app.mesh.document); });
}

CommandSpec export_mxob_command() {
  return {.name = "export.mxob",
          .description =
              "Write the mesh document as .mxob, the compact binary of its ops for a build: the "
              "same mesh, bit for bit, without comments or names. Refused while it has problems; "
              "does not overwrite without --overwrite.",
          .params = {string_param("path", "Absolute path of the .mxob.").as_required().as_rest(),
                     boolean_param("overwrite", "Replace an existing file.")},
          .handler = export_mxob};
}

CommandReply export_sxob(App& app, Host& host, const CommandArgs& args) {
  return write_and_reply(host, args, [&] { return binary_form(app.sound.document); });
}

CommandSpec export_sxob_command() {
  return {.name = "export.sxob",
          .description =
              "Write the sound document as .sxob, the compact binary of its ops for a build: the "
              "same samples, bit for bit, without comments (names are kept: a game plays sounds by "
              "name). Refused while it has problems; does not overwrite without --overwrite.",
          .params = {string_param("path", "Absolute path of the .sxob.").as_required().as_rest(),
                     boolean_param("overwrite", "Replace an existing file.")},
          .handler = export_sxob};
}

// Takes the whole sound workspace, where export.sxob passes only its document.
CommandReply export_wav(App& app, Host& host, const CommandArgs& args) {
  return write_and_reply(host, args, [&] { return wav_bytes(app.sound); });
}

CommandSpec export_wav_command() {
  return {.name = "export.wav",
          .description =
              "Write the whole sound as a 16-bit .wav at 44.1 kHz (stereo when it is), for other "
              "tools and for listening. Refused while it has problems; does not overwrite without "
              "--overwrite.",
          .params = {string_param("path", "Absolute path of the .wav.").as_required().as_rest(),
                     boolean_param("overwrite", "Replace an existing file.")},
          .handler = export_wav};
}

CommandReply export_txob(App& app, Host& host, const CommandArgs& args) {
  // A font may build on another, so its base is loaded before binary_form reads the document. This
  // happens ahead of the destination check, so the base is loaded even when the path is then
  // refused.
  load_base_font(app.text.document, host);
  return write_and_reply(host, args, [&] { return binary_form(app.text.document); });
}

CommandSpec export_txob_command() {
  return {
      .name = "export.txob",
      .description =
          "Write the font as .txob, the compact binary of its ops for a build: the same glyphs, "
          "pixel for pixel, without comments (names are kept: a font that builds on it places its "
          "parts by name). Refused while it has problems; does not overwrite without --overwrite.",
      .params = {string_param("path", "Absolute path of the .txob.").as_required().as_rest(),
                 boolean_param("overwrite", "Replace an existing file.")},
      .handler = export_txob};
}

// Follows the steps of write_and_reply by hand, in the same order, because the encoder returns
// warnings along with the bytes and the reply needs them after the file is written.
CommandReply export_ttf(App& app, Host& host, const CommandArgs& args) {
  OPTEXT_TRY(const std::string path, destination(host, args));
  std::optional<std::string> family = args.string("family");
  // A family of nothing but blanks counts as not given, so ttf_file sees an empty optional instead
  // of a blank name.
  if (family && optext::trim(*family).empty()) family.reset();
  load_base_font(app.text.document, host);
  // The pen is handed over as an optional and unclamped, unlike the PNG scale, so ttf_file can
  // tell a missing pen from a given one. The base font must be loaded by now, since the outlines
  // take in its glyphs.
  OPTEXT_TRY(txops::ttf::TtfExport font, ttf_file(app.text, args.number("pen"), family));
  // Only the bytes are moved out; font.warnings stays intact for the loop below.
  OPTEXT_TRY(const std::string size, write_export(host, path, std::move(font.bytes)));
  std::string reply = fmt::format("Wrote {} ({}).", path, size);
  // Each warning gets a line of its own under the size. A failed write has already returned, so
  // warnings are told only about a file that exists.
  for (const std::string& warning : font.warnings) reply += "\nWarning: " + warning;
  return done(std::move(reply));
}

CommandSpec export_ttf_command() {
  return {
      .name = "export.ttf",
      .description =
          "Write the font as a TrueType .ttf: every stroke as a smooth outline (round caps and "
          "joins, overlaps unioned, quadratic curves), drawn with a pen --pen cells across (the "
          "face's weight; default the text workspace's TTF pen, else the pen table's limit). A "
          "font that builds on another (use FONT) goes in whole; at blocks are left out (small "
          "sizes keep the .txop). The em is the font's line, so at line × k px a cell is k px; "
          "ascent, descent and gap are the same in hhea, OS/2 typo and win (USE_TYPO_METRICS); "
          "kerning is a legacy kern table (the table a simple font rasterizer reads); no GSUB, no "
          "hinting. Warns when the digits are not tabular. Refused while it has problems; does not "
          "overwrite without --overwrite.",
      .params = {string_param("path", "Absolute path of the .ttf.").as_required().as_rest(),
                 number_param("pen", "The pen's width in cells, 0.05 to 3 (the weight)."),
                 string_param("family", "The family name (default: the file's name, capitalised)."),
                 boolean_param("overwrite", "Replace an existing file.")},
      .handler = export_ttf};
}

}  // namespace

// The builders above are local to this file, so a new export command is reachable only once its
// builder is added to this list.
std::vector<CommandSpec> export_commands() {
  return {export_png_command(), export_pxob_command(), export_pxtx_command(),
          export_glb_command(), export_mxob_command(), export_sxob_command(),
          export_wav_command(), export_txob_command(), export_ttf_command()};
}

}  // namespace quorvane
