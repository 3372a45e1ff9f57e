// doc.*: a workspace's document as a whole.
#include <optext/words.h>

#include <algorithm>

#include "commands/groups.h"
#include "commands/reports.h"
#include "commands/support.h"
#include "host/byte_size.h"
#include "host/host.h"
#include "host/paths.h"
#include "shell/app.h"
#include "shell/files.h"

namespace quorvane {
namespace {

// Succeeds when there is nothing to lose or when --force accepts the loss. It only checks, so a
// caller must run it before replacing the document, and on the document that will be replaced,
// which need not be the one showing.
Result<void> unsaved_changes_guard(const WorkspaceDocument& document, const CommandArgs& args) {
  if (!document.dirty() || args.flag("force")) return {};
  return fail("{} has unsaved changes: doc.save first, or pass --force to discard them",
              document.display_name());
}

// What follows the first line of a reply that replaced the whole document showing.
std::string document_summary(App& app, Host& host) {
  // Settled first, so that the size and the problems both belong to the new text and not to the
  // one it replaced.
  const WorkspaceDocument& document = settled_document(app, host);
  return word_size_report(app).sentence + '\n' + problems_summary(document);
}

// Clamped while still a double, because converting a number too large for an int is undefined. 0
// becomes 1, 1e12 becomes pxops::max_side, and 12.7 is cut to 12.
int canvas_side(double wanted) {
  return static_cast<int>(std::clamp<double>(wanted, 1, pxops::max_side));
}

CommandReply doc_new(App& app, Host&, const CommandArgs& args) {
  const WorkspaceKind kind = workspace_argument(app, args, "kind");
  // Guards the document of the kind asked for: unsaved work in another workspace is not at risk
  // and does not stop this.
  OPTEXT_CHECK(unsaved_changes_guard(app.document(kind), args));
  const int width = canvas_side(args.number("width").value_or(starter_canvas_side));
  // Without a height the canvas is square, and the width it takes is the clamped one: --width 64
  // alone gives 64 by 64.
  const int height = canvas_side(args.number("height").value_or(width));
  const std::string message = start_document(app, kind, width, height);
  // start_document has made the new document the one showing, so app.document() must not be asked
  // before it has run.
  return done(fmt::format("{}\n{}", message, numbered_source(app.document())));
}

CommandSpec doc_new_command() {
  return {
      .name = "doc.new",
      .description =
          "Start a new document in a workspace (default: the one showing) and show it: an image (a "
          "canvas of the given size with a starter palette), a mesh (two materials and a chamfered "
          "box), a sound (an instrument, a pattern and a song), a font (metrics, a pen, a space, H "
          "and i) or a creature (a spine and a head, one chain round them).",
      .params = {workspace_param(
                     "kind",
                     "pixels, mesh, creature, sound or text (default: the workspace showing)."),
                 number_param("width", "Pixels: canvas width (default 32)."),
                 number_param("height", "Pixels: canvas height (default: the width)."),
                 boolean_param("force", "Discard unsaved changes.")},
      .handler = doc_new};
}

CommandReply doc_open(App& app, Host& host, const CommandArgs& args) {
  const std::string path = args.string("path").value_or("");
  // The path alone decides the workspace, so an unknown file type is refused before any document
  // is looked at.
  const auto kind = workspace_kind_of_path(path);
  if (!kind) return fail("{} is not a {}", path, known_extensions_text("or"));
  // Checked on the document that the file would replace, before open_path can touch it.
  OPTEXT_CHECK(unsaved_changes_guard(app.document(*kind), args));
  // Kept because open_path may switch workspaces before it fails. Putting it back leaves the user
  // where they were after an error.
  const WorkspaceKind showing = app.workspace;
  if (const auto opened = open_path(app, host, path); !opened) {
    app.workspace = showing;
    return fail("{}", opened.error());
  }
  return done(
      fmt::format("Opened {} in {}.\n{}", path, names_of(*kind).name, document_summary(app, host)));
}

CommandSpec doc_open_command() {
  return {.name = "doc.open",
          .description =
              "Open a file by absolute path, in the workspace it belongs to, and show that "
              "workspace: .pxop (pixels), .mxop (mesh), .sxop (sound), .txop (text), .cxop "
              "(creature). A .pxob or .mxob opens untitled, its names numbered (c0, m0, g0…); a "
              ".sxob or .txob opens untitled with its names, without comments.",
          .params = {string_param("path",
                                  "Absolute path of the .pxop, .pxob, .mxop, .mxob, .sxop, .sxob, "
                                  ".txop, .txob or .cxop.")
                         .as_required()
                         .as_rest(),
                     boolean_param("force", "Discard unsaved changes.")},
          .handler = doc_open};
}

// Decides where to save and writes nothing itself. An empty path means the document's own file,
// and it is an error when there is none yet.
Result<std::string> path_to_save(const WorkspaceDocument& document, Host& host,
                                 const CommandArgs& args) {
  const std::string path = args.string("path").value_or("");
  const std::optional<std::string>& own = document.path();
  if (path.empty()) {
    if (!own) return fail("the document has never been saved: give a path");
    // No overwrite check here: replacing its own file is what saving means.
    return *own;
  }
  // Giving the document's own path counts as a plain save. Any other path goes through
  // overwrite_guard, and so does every path given for a document that was never saved, since it
  // has no own file to compare with.
  if (!own || !same_path(*own, path)) OPTEXT_CHECK(overwrite_guard(host, path, args));
  return path;
}

CommandReply doc_save(App& app, Host& host, const CommandArgs& args) {
  // A refusal returns from here, before save_document_as_path can write.
  OPTEXT_TRY(const std::string path, path_to_save(app.document(), host, args));
  OPTEXT_CHECK(save_document_as_path(app, host, path));
  // The size is that of the source text in bytes, not its number of characters.
  return done(fmt::format("Saved {} ({}).", path, byte_size_text(app.document().source().size())));
}

CommandSpec doc_save_command() {
  return {.name = "doc.save",
          .description =
              "Save the document: to its own file, or to a new path. An existing file other than "
              "the document's own is only overwritten with --overwrite.",
          .params = {string_param("path",
                                  "Absolute path to save to (default: the document's own file).")
                         .as_rest(),
                     boolean_param("overwrite", "Replace an existing file at path.")},
          .handler = doc_save};
}

CommandReply doc_source(App& app, Host& host, const CommandArgs& args) {
  // Only the numbered form marks the lines with problems, so only that one has to settle the
  // document first. The plain form returns the source as it is.
  if (args.flag("numbered")) return done(numbered_source(settled_document(app, host)));
  return done(app.document().source());
}

CommandSpec doc_source_command() {
  return {.name = "doc.source",
          .description =
              "The whole document as text. --numbered prefixes each line with its number (and ! "
              "where it has a problem), as op.* commands count them.",
          .params = {boolean_param("numbered", "Number the lines.")},
          .handler = doc_source};
}

// There is no guard for unsaved changes, since the replacement is a step that can be undone. Text
// with problems is accepted too, and the reply lists them.
CommandReply doc_set(App& app, Host& host, const CommandArgs& args) {
  app.document().set_source(text_argument(args));
  // Both parts of the reply are made after set_source, so the line count and the summary describe
  // the new text.
  return done(
      fmt::format("{} lines.\n{}", app.document().line_count(), document_summary(app, host)));
}

CommandSpec doc_set_command() {
  return {.name = "doc.set",
          .description =
              "Replace the whole document with new text (one undo step). Replies with the problems "
              "the new text has.",
          .params = {string_param("text",
                                  "The new text (.pxop, .mxop, .sxop or .txop, as the workspace). "
                                  "From the console, write line breaks as \\n.")
                         .as_required()
                         .as_rest()},
          .handler = doc_set};
}

CommandReply doc_check(App& app, Host& host, const CommandArgs&) {
  // Without settling, the list could belong to an earlier state of the source.
  return done(problems_summary(settled_document(app, host)));
}

CommandSpec doc_check_command() {
  return {.name = "doc.check",
          .description =
              "List every problem: lines that do not parse and ops that cannot run, with their "
              "line numbers.",
          .handler = doc_check};
}

// Gives the sentence that document_summary also uses, and adds the closing part, which the replies
// of doc.open and doc.set leave out.
CommandReply doc_report(App& app, Host& host, const CommandArgs&) {
  settled_document(app, host);
  const ReportWording report = word_size_report(app);
  return done(report.sentence + report.closing);
}

CommandSpec doc_report_command() {
  return {.name = "doc.report",
          .description =
              "The size report. An image: the ops as shipped — as text and as .pxob, comments and "
              "lines turned off removed — zipped, against the smallest PNG of the same image. A "
              "mesh: its vertices, faces and triangles, and the ops zipped against the mesh as "
              ".glb. A sound: its length and peak, and the ops zipped against it as a 16-bit .wav. "
              "A font: its glyphs, parts and kerning, and the ops zipped against every glyph at "
              "sizes 1 to 4 as a PNG atlas.",
          .handler = doc_report};
}

// Reads the pixel document whichever workspace is showing, and uses the result that is there
// without settling it.
CommandReply doc_regions(App& app, Host&, const CommandArgs&) {
  std::vector<std::string> lines;
  for (const pxops::Region& region : app.pixels.document.result().regions) {
    lines.push_back(fmt::format("{} {} {} {} {} (line {})", region.name, region.x, region.y,
                                region.w, region.h, region.line + 1));
  }
  return done(lines.empty() ? "No regions." : optext::join(lines, "\n"));
}

CommandSpec doc_regions_command() {
  return {.name = "doc.regions",
          .description =
              "The image's atlas regions (region lines and place … as NAME), one per line: name x "
              "y w h — what an engine reads to find each sprite.",
          .handler = doc_regions};
}

CommandReply doc_reference(App& app, Host&, const CommandArgs& args) {
  // Needs no document, only a kind, so the reference of a workspace can be read without showing
  // it.
  return done(std::string(format_reference(workspace_argument(app, args, "kind"))));
}

CommandSpec doc_reference_command() {
  return {.name = "doc.reference",
          .description =
              "The format reference of the workspace showing (or --kind): every op, its arguments "
              "and what it does. PXOP for images, MXOP for meshes, SXOP for sound, TXOP for fonts.",
          .params = {workspace_param(
              "kind", "pixels, mesh, creature, sound or text (default: the workspace showing).")},
          .handler = doc_reference};
}

}  // namespace

// A new doc.* command has to be added here as well, or build_command_table will not see it.
std::vector<CommandSpec> doc_commands() {
  return {doc_new_command(),    doc_open_command(),    doc_save_command(),
          doc_source_command(), doc_set_command(),     doc_check_command(),
          doc_report_command(), doc_regions_command(), doc_reference_command()};
}

}  // namespace quorvane
