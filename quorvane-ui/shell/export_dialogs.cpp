/*
 * Carries an export from the menu to the disk. export_dialog first tries the format in
 * check_export and logs a refusal; if there is none it requests a path, and the answer arrives in
 * a callback that goes on to export_to and write_format. The document may change while the dialog
 * is open, so the callbacks hold the format and path alone, and write_format makes the bytes anew
 * from the App it is given.
 */
#include "shell/export_dialogs.h"

#include <array>

#include "host/host.h"
#include "host/out_of_memory.h"
#include "outputs/exports.h"
#include "shell/app.h"
#include "workspaces/text/sdf_atlas.h"

namespace quorvane {
namespace {

using enum ExportFormat;

struct FormatNames {
  WorkspaceKind workspace;
  std::string_view title;
  std::string_view filter;
  std::string_view extension;
  std::string_view name_suffix = "";  // Ahead of the extension in the default name.
};

// In the order of ExportFormat.
constexpr std::array<FormatNames, 11> format_names{{
    {WorkspaceKind::Pixels, "Export PNG", "PNG image", "png"},
    {WorkspaceKind::Pixels, "Export .pxob", "PXOP binary", "pxob"},
    {WorkspaceKind::Pixels, "Export .pxtx", "PXTX texture", "pxtx"},
    {WorkspaceKind::Mesh, "Export .glb", "Binary glTF", "glb"},
    {WorkspaceKind::Mesh, "Export .mxob", "MXOP binary", "mxob"},
    {WorkspaceKind::Creature, "Export .glb", "Binary glTF", "glb"},
    {WorkspaceKind::Sound, "Export .wav", "WAV audio", "wav"},
    {WorkspaceKind::Sound, "Export .sxob", "SXOP binary", "sxob"},
    {WorkspaceKind::Text, "Export .txob", "TXOP binary", "txob"},
    {WorkspaceKind::Text, "Export .ttf", "TrueType font", "ttf"},
    {WorkspaceKind::Text, "Export SDF atlas", "PNG image (and its .json)", "png", "-sdf"},
}};

// The enumerator's value is the row number, so SdfAtlas, the eleventh format, reads row 10. A
// format added to ExportFormat needs its row at the same place in the table.
const FormatNames& names_of(ExportFormat format) {
  return format_names[static_cast<std::size_t>(format)];
}

// Anything may have changed since the last frame, or while a dialog was open.
void settle(App& app, Host& host, ExportFormat format) {
  // Called before the check and again before the write, as the save dialog lies between the two.
  if (names_of(format).workspace == WorkspaceKind::Text) load_base_font(app.text.document, host);
}

// Drops the value and passes on the error, so that checks on differently typed results share one
// return type.
template <class T>
Result<void> outcome(const Result<T>& result) {
  OPTEXT_CHECK(result);
  return {};
}

// What can be told before the user is troubled for a path.
Result<void> check_export(App& app, ExportFormat format) {
  // For the binary forms, the texture and the atlas the real result is asked for and only its
  // error kept, so what would stop the export shows up now. The formats that break out of the
  // switch are checked just for problems in their workspace's document.
  switch (format) {
    case Png: return {};
    case Pxob: return outcome(binary_form(app.pixels.document));
    case Pxtx: return outcome(pxtx_bytes(app.pixels.document));
    case Mxob: return outcome(binary_form(app.mesh.document));
    case Sxob: return outcome(binary_form(app.sound.document));
    case Txob: return outcome(binary_form(app.text.document));
    case SdfAtlas:
      OPTEXT_CHECK(require_no_problems(app.text.document));
      return outcome(font_sdf_atlas(app.text));
    case MeshGlb:
    case CreatureGlb:
    case Wav:
    case Ttf: break;
  }
  return require_no_problems(app.document(names_of(format).workspace));
}

Result<void> write_and_log(App& app, Host& host, const std::string& path,
                           const Result<Bytes>& bytes) {
  // A failed `bytes` is handed to write_export as it is, so callers can pass on a result straight
  // from an encoder.
  OPTEXT_TRY(const std::string size, write_export(host, path, bytes));
  app.console_log.push(LogLevel::Info, fmt::format("Exported {} ({}).", path, size));
  return {};
}

Result<void> write_ttf(App& app, Host& host, const std::string& path) {
  // Only the bytes are moved out of the font, so its warnings can still be read after the write.
  // They are logged behind the export line, and not at all if the write fails.
  OPTEXT_TRY(txops::ttf::TtfExport font, ttf_file(app.text));
  OPTEXT_CHECK(write_and_log(app, host, path, std::move(font.bytes)));
  for (const std::string& warning : font.warnings) {
    app.console_log.push(LogLevel::Hint, "Export .ttf: " + warning);
  }
  return {};
}

Result<void> write_sdf_atlas(App& app, Host& host, const std::string& path) {
  OPTEXT_TRY(const AtlasFileSizes sizes, export_sdf_atlas(app.text, host, path));
  app.console_log.push(LogLevel::Info, fmt::format("Exported {} ({}) and its .json ({}).", path,
                                                   sizes.picture, sizes.description));
  return {};
}

Result<void> write_format(App& app, Host& host, ExportFormat format, const std::string& path) {
  settle(app, host, format);
  const auto write = [&](const Result<Bytes>& bytes) {
    return write_and_log(app, host, path, bytes);
  };
  switch (format) {
    case Png: return write(export_png_bytes(app.pixels.document, app.png_export_scale));
    case Pxob: return write(binary_form(app.pixels.document));
    case Pxtx: return write(pxtx_bytes(app.pixels.document));
    case MeshGlb: return write(write_mesh_glb(app.mesh, app.pixels, host, false));
    case Mxob: return write(binary_form(app.mesh.document));
    case CreatureGlb: return write(write_creature_glb(app.creature, app.pixels, host));
    case Wav: return write(wav_bytes(app.sound));
    case Sxob: return write(binary_form(app.sound.document));
    case Txob: return write(binary_form(app.text.document));
    case Ttf: return write_ttf(app, host, path);
    // The atlas is written as two files, a picture and its .json, so it can't go through the
    // lambda above.
    case SdfAtlas: break;
  }
  return write_sdf_atlas(app, host, path);
}

// The save dialog has asked about the chosen file only. Where the atlas's picture was there
// already, the user has agreed to replace the pair.
std::optional<std::string> unasked_description(Host& host, const std::string& path) {
  const Result<std::string> description = atlas_description_path(path);
  if (!description || host.file_exists(path) || !host.file_exists(*description)) return {};
  return *description;
}

void export_to(App& app, Host& host, ExportFormat format, const std::string& path) {
  // The format and path are captured as copies, since the question may be answered after this
  // function has returned. The document is read when the callback runs.
  const auto write = [format, path](App& later, Host& its_host) {
    later.console_log.report(write_format(later, its_host, format, path));
  };
  const auto description = format == SdfAtlas ? unasked_description(host, path) : std::nullopt;
  if (description) return ask_replace_file(app, host, *description, write);
  write(app, host);
}

}  // namespace

ExportFormat main_export_format(WorkspaceKind kind) {
  switch (kind) {
    case WorkspaceKind::Pixels: return Png;
    case WorkspaceKind::Mesh: return MeshGlb;
    case WorkspaceKind::Sound: return Wav;
    case WorkspaceKind::Text: return Txob;
    case WorkspaceKind::Creature: break;
  }
  return CreatureGlb;
}

void export_dialog(App& app, Host& host, ExportFormat format) {
  const FormatNames& names = names_of(format);
  settle(app, host, format);
  // There are two layers of failure: the outer one says that memory ran out during the check, the
  // inner one holds the check's own refusal. The outer must be tested first, as *attempt has no
  // value without it.
  const auto attempt = catch_out_of_memory([&] { return check_export(app, format); });
  if (!attempt || !*attempt) {
    const std::string& reason = attempt ? attempt->error() : attempt.error();
    return app.console_log.push(LogLevel::Error, fmt::format("{}: {}", names.title, reason));
  }
  // A font with the stem "lantern" is offered as lantern-sdf.png for the atlas and as lantern.txob
  // for the binary.
  SaveFileDialog dialog{
      .title = std::string(names.title),
      .default_name = fmt::format("{}{}.{}", app.document(names.workspace).display_stem(),
                                  names.name_suffix, names.extension),
      .filters = {{std::string(names.filter), {std::string(names.extension)}}}};
  request_save_dialog(app, host, std::move(dialog),
                      [format](App& later, Host& its_host, const std::string& path) {
                        export_to(later, its_host, format, path);
                      });
}

}  // namespace quorvane
