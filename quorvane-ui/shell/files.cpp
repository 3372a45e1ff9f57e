/*
 * Moves documents between the disk and the workspaces. Opening leads to open_path, which picks the
 * workspace by extension, and on to open_file, which reads the bytes and picks the text or binary
 * reader. Saving leads to save_document_as_path, which writes the document showing, so
 * app.workspace must be right beforehand. Questions and dialogs answer through callbacks that may
 * run later; these hold copies of what they need and are given the App and Host anew.
 */
#include "shell/files.h"

#include <mxops/binary.h>
#include <optext/utf8.h>
#include <optext/words.h>
#include <pxops/binary.h>
#include <sxops/binary.h>
#include <txops/binary.h>

#include <array>

#include "host/host.h"
#include "host/out_of_memory.h"
#include "host/paths.h"
#include "shell/app.h"

namespace quorvane {
namespace {

// The decoders return different document types; wrapping each one this way gives them the single
// function type that FileForms::decode can hold.
template <auto decode>
Result<std::string> decoded_text(ByteSpan bytes) {
  OPTEXT_TRY(const auto document, decode(bytes));
  return document.text();
}

struct FileForms {
  std::string_view filter;
  std::string_view save_advice;
  // The binary form, for the kinds that have one.
  std::string_view binary_filter{};
  std::string_view magic{};
  // Null for a kind without a binary form. Callers test this before they use the magic or the
  // binary filter, which are then left unset.
  Result<std::string> (*decode)(ByteSpan) = nullptr;
  std::string_view opened_as{};
};

const FileForms& forms_of(WorkspaceKind kind) {
  // Rows follow the values of WorkspaceKind. The creature row stops after two fields, which leaves
  // its decode null.
  static constexpr std::array<FileForms, workspace_kinds.size()> forms = {{
      {"PXOP pixel-op image",
       "an image is saved as .pxop (a .pxob is an export: Export .pxob for the build)",
       "PXOP binary (opens untitled)", "PXO\x01", decoded_text<pxops::read_pxob>,
       "document (a .pxob keeps no colour or group names; the .pxop it came from does)"},
      {"MXOP mesh",
       "a mesh is saved as .mxop (a .mxob is an export: Export .mxob for the build, .glb for "
       "other tools)",
       "MXOP binary (opens untitled)", "MXO\x01", decoded_text<mxops::read_mxob>,
       "mesh (a .mxob keeps no comments or lines turned off; the .mxop it came from does)"},
      {"SXOP sound",
       "a sound is saved as .sxop (a .sxob is an export: Export .sxob for the build, .wav for "
       "other tools)",
       "SXOP binary (opens untitled)", "SXO\x01", decoded_text<sxops::binary::decode>,
       "sound (a .sxob keeps its names but no comments; the .sxop it came from has them)"},
      {"TXOP font", "a font is saved as .txop (a .txob is an export: Export .txob for the build)",
       "TXOP binary (opens untitled)", "TXO\x01", decoded_text<txops::binary::decode>,
       "font (a .txob keeps its names but no comments; the .txop it came from has them)"},
      {"CXOP creature", "a creature is saved as .cxop (Export .glb for the skinned mesh)"},
  }};
  return forms[static_cast<std::size_t>(kind)];
}

std::vector<std::string> known_extensions() {
  std::vector<std::string> extensions;
  for (const WorkspaceKind kind : workspace_kinds) {
    extensions.emplace_back(names_of(kind).text_extension);
    if (forms_of(kind).decode) extensions.emplace_back(names_of(kind).binary_extension);
  }
  return extensions;
}

FileFilter filter(std::string_view name, std::string_view ending) {
  return {std::string(name), {std::string(ending)}};
}

FileFilter text_filter(WorkspaceKind kind) {
  return filter(forms_of(kind).filter, names_of(kind).text_extension);
}

std::vector<FileFilter> open_filters() {
  std::vector<FileFilter> filters = {{"Everything Quorvane opens", known_extensions()}};
  for (const WorkspaceKind kind : workspace_kinds) filters.push_back(text_filter(kind));
  for (const WorkspaceKind kind : workspace_kinds) {
    if (!forms_of(kind).decode) continue;
    filters.push_back(filter(forms_of(kind).binary_filter, names_of(kind).binary_extension));
  }
  return filters;
}

// What the document showing makes, in a few words.
std::string content_summary(const App& app) {
  switch (app.workspace) {
    case WorkspaceKind::Pixels: {
      const pxops::Image& image = app.pixels.document.result().image;
      return fmt::format("{}×{}", image.width, image.height);
    }
    case WorkspaceKind::Mesh:
      return fmt::format("{} faces", app.mesh.document.result().mesh.faces.size());
    case WorkspaceKind::Sound: {
      const sxops::Bank& bank = app.sound.document.result();
      return fmt::format("{} sounds, {} patterns", bank.groups.size(), bank.patterns.size());
    }
    case WorkspaceKind::Text: {
      const auto& font = app.text.document.result().font;
      return fmt::format("{} glyphs", font ? font->glyphs.size() : 0);
    }
    case WorkspaceKind::Creature: break;
  }
  const cxops::Creature& creature = app.creature.document.result();
  return fmt::format("{} bones, {} faces", creature.bones.size(), creature.mesh.faces.size());
}

Result<void> open_binary(App& app, WorkspaceKind kind, const std::string& path, ByteSpan bytes) {
  const Result<std::string> text = forms_of(kind).decode(bytes);
  if (!text) return fail("{}: {}", path, text.error());
  // Loaded without a path, so that Save leads to Save As and doesn't write text over the binary
  // file. A decoding error has returned by now, with the old document still in place.
  load_document(app, kind, *text, std::nullopt);
  app.console_log.push(LogLevel::Info,
                       fmt::format("Opened {} as an untitled {}.", path, forms_of(kind).opened_as));
  return {};
}

Result<void> open_text(App& app, Host& host, WorkspaceKind kind, const std::string& path,
                       std::string_view text) {
  if (!optext::is_utf8(text)) return fail("{} is not UTF-8 text", path);
  load_document(app, kind, text, path);
  if (kind == WorkspaceKind::Text) load_base_font(app.text.document, host);
  // app.document() is the document just loaded only because open_file has set app.workspace to
  // this kind.
  const std::size_t problems = app.document().problems().size();
  app.console_log.push(
      LogLevel::Info,
      fmt::format("Opened {} — {} lines, {}{}.", path, app.document().line_count(),
                  content_summary(app), problems ? fmt::format(", {} problem(s)", problems) : ""));
  return {};
}

Result<void> open_file(App& app, Host& host, WorkspaceKind kind, const std::string& path) {
  const Result<Bytes> bytes = host.read_file(path);
  if (!bytes) return fail("could not read {}: {}", path, bytes.error());
  // Set after the read has succeeded, so an unreadable file changes nothing on screen. A file
  // refused later, by the decoder or as bad UTF-8, still leaves its workspace showing.
  app.workspace = kind;
  app.examples_open = false;
  const FileForms& forms = forms_of(kind);
  // The content decides here and not the extension: a .pxob that lacks the magic is opened as
  // text, and a .pxop that begins with "PXO\x01" is decoded.
  if (forms.decode && as_text(*bytes).starts_with(forms.magic)) {
    return open_binary(app, kind, path, *bytes);
  }
  return open_text(app, host, kind, path, as_text(*bytes));
}

// The changes that the user has agreed to lose: those of one document up to one version.
struct Discardable {
  WorkspaceKind workspace;
  std::uint64_t version;
};

void open_chosen_path(App& app, Host& host, const std::string& path, Discardable agreed) {
  const auto open = [path](App& later, Host& its_host) {
    later.console_log.report(open_path(later, its_host, path));
  };
  const auto kind = workspace_kind_of_path(path);
  // Say the user gave up an image at version 7. Picking another .pxop opens it at once if the
  // version is still 7, and asks again if it is 8 with unsaved changes; picking a .mxop asks if
  // the mesh has unsaved changes. An unknown extension skips the question and lets open_path
  // report the error.
  const bool must_ask =
      kind && app.document(*kind).dirty() &&
      (*kind != agreed.workspace || app.document(*kind).version() != agreed.version);
  if (!must_ask) return open(app, host);
  ask_discard_changes(app, host, *kind, open);
}

void choose_file_to_open(App& app, Host& host) {
  // Runs once the question about the document showing is settled, so this records which document
  // may be lost, and at which version.
  const Discardable agreed{app.workspace, app.document().version()};
  request_open_dialog(app, host, {"Open", open_filters()},
                      [agreed](App& later, Host& its_host, const std::string& path) {
                        open_chosen_path(later, its_host, path, agreed);
                      });
}

void save_to_chosen_path(App& app, Host& host, WorkspaceKind kind, const std::string& chosen) {
  // With no extension typed, "castle" becomes castle.pxop for an image. A wrong extension is kept,
  // and save_document_as_path then refuses it with advice.
  const std::string path =
      extension(chosen) ? chosen : with_extension(chosen, names_of(kind).text_extension);
  const auto save = [kind, path](App& later, Host& its_host) {
    // Another workspace may have come to show while the dialog was open; without this line its
    // document would be written instead.
    later.workspace = kind;
    later.console_log.report(save_document_as_path(later, its_host, path));
  };
  // The dialog has asked only about the name as it was typed.
  if (path != chosen && host.file_exists(path)) return ask_replace_file(app, host, path, save);
  save(app, host);
}

}  // namespace

std::string start_document(App& app, WorkspaceKind kind, int width, int height) {
  if (kind == WorkspaceKind::Pixels) {
    load_document(app, kind, starter_pixels_text(width, height), std::nullopt);
    return fmt::format("New {}×{} image.", width, height);
  }
  load_document(app, kind, starter_text(kind), std::nullopt);
  return fmt::format("New {}.", names_of(kind).noun);
}

void new_document(App& app, Host& host) {
  // The kind is captured now, so the answer acts on the workspace that was asked about, even if
  // another shows by then.
  ask_discard_changes(app, host, app.workspace, [kind = app.workspace](App& later, Host&) {
    later.console_log.push(LogLevel::Info, start_document(later, kind));
  });
}

void open_dialog(App& app, Host& host) {
  ask_discard_changes(app, host, app.workspace, choose_file_to_open);
}

void save_document(App& app, Host& host) {
  const std::optional<std::string> path = app.document().path();
  // New documents, opened examples and decoded binaries have no path, so their first Save asks for
  // one.
  if (!path) return save_as_dialog(app, host);
  app.console_log.report(save_document_as_path(app, host, *path));
}

void save_as_dialog(App& app, Host& host) {
  const WorkspaceKind kind = app.workspace;
  request_save_dialog(app, host, {"Save As", app.document().display_name(), {text_filter(kind)}},
                      [kind](App& later, Host& its_host, const std::string& path) {
                        save_to_chosen_path(later, its_host, kind, path);
                      });
}

void open_paths(App& app, Host& host, std::span<const std::string> paths) {
  // One file is opened at most. Given readme.md, a.pxop and b.mxop, the first is skipped, a.pxop
  // is opened and b.mxop is ignored; if the image has unsaved changes, a hint is logged and b.mxop
  // is still not tried. The error at the end comes when no path has a known extension, an empty
  // list included.
  for (const std::string& path : paths) {
    const auto kind = workspace_kind_of_path(path);
    if (!kind) continue;
    if (!app.document(*kind).dirty()) return app.console_log.report(open_path(app, host, path));
    app.workspace = *kind;
    app.console_log.push(LogLevel::Hint,
                         fmt::format("{} has unsaved changes: save it first, or use File → Open.",
                                     app.document().display_name()));
    return;
  }
  app.console_log.push(LogLevel::Error,
                       fmt::format("Quorvane opens {} files.", known_extensions_text("and")));
}

Result<void> open_path(App& app, Host& host, const std::string& path) {
  const auto kind = workspace_kind_of_path(path);
  if (!kind) return fail("{} is not a file Quorvane opens: {}", path, known_extensions_text("or"));
  const auto opened = catch_out_of_memory([&] { return open_file(app, host, *kind, path); });
  if (!opened) return fail("{}", opened.error());
  return *opened;
}

Result<void> save_document_as_path(App& app, Host& host, const std::string& path) {
  // What is written is the source text, so the extension must be the kind's text one, in any
  // letter case. Binary and foreign extensions get the advice from the table.
  if (lowercase_extension(path) != names_of(app.workspace).text_extension) {
    return fail("{}", forms_of(app.workspace).save_advice);
  }
  OPTEXT_CHECK(write_file(host, path, as_bytes(app.document().source())));
  // Reached only if the write succeeded; after a failed one the document keeps its old path and
  // its unsaved state.
  app.document().mark_saved(path);
  app.console_log.push(LogLevel::Info, fmt::format("Saved {}.", path));
  return {};
}

std::string known_extensions_text(std::string_view conjunction) {
  std::vector<std::string> extensions = known_extensions();
  // Taken out before pop_back destroys it, which needs a list that isn't empty. For pxop, pxob and
  // cxop with "or" the result is ".pxop, .pxob or .cxop": join supplies the dots between, the
  // format string the first and last.
  const std::string last = std::move(extensions.back());
  extensions.pop_back();
  return fmt::format(".{} {} .{}", optext::join(extensions, ", ."), conjunction, last);
}

std::string window_title(const App& app) {
  const WorkspaceDocument& document = app.document();
  return fmt::format("{}{} — Quorvane {}", document.dirty() ? "● " : "", document.display_name(),
                     program_version);
}

}  // namespace quorvane
