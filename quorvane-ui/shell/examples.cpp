/*
 * Turns rows of the examples table into headings, titles and open documents. The texts come from
 * files built into the program, so no path on disk is involved. open_example hands its work to
 * ask_discard_changes as a callback, and that callback loads the text, names the document and logs
 * the result, using the other functions here for the workspace, the text and the title.
 */
#include "shell/examples.h"

#include <builtin/files.h>
#include <fmt/format.h>

#include "shell/app.h"

namespace quorvane {

std::string_view heading_of(ExampleCategory category) {
  switch (category) {
    case ExampleCategory::PixelArt: return "Pixel art";
    case ExampleCategory::Models: return "Models";
    case ExampleCategory::Music: return "Music";
    case ExampleCategory::SoundEffects: return "Sound effects";
    case ExampleCategory::Fonts: break;
  }
  return "Fonts";
}

WorkspaceKind workspace_of(ExampleCategory category) {
  switch (category) {
    case ExampleCategory::PixelArt: return WorkspaceKind::Pixels;
    case ExampleCategory::Models: return WorkspaceKind::Mesh;
    case ExampleCategory::Music:
    case ExampleCategory::SoundEffects: return WorkspaceKind::Sound;
    case ExampleCategory::Fonts: break;
  }
  return WorkspaceKind::Text;
}

std::string_view example_text(const Example& example) {
  return builtin::file(fmt::format("examples/{}", example.file_name));
}

std::string example_title(const Example& example) {
  std::string_view line = example_text(example);
  // Without a newline find gives npos, and substr then keeps the whole text. A first line of "#
  // Iron chest" with a carriage return behind it becomes "Iron chest".
  line = line.substr(0, line.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.size() > 1 && line.starts_with("# ")) return std::string(line.substr(2));
  return std::string(example.file_name);
}

void open_example(App& app, Host& host, std::size_t row) {
  if (row >= examples.size()) return;
  // The callback below may run after this function has returned; the reference stays good because
  // the table has static storage.
  const Example& example = examples[row];
  // The question, when there is one, is about the document of the workspace that the example
  // replaces; the start screen stays until the answer.
  ask_discard_changes(
      app, host, workspace_of(example.category), [&example](App& later, Host& its_host) {
        const WorkspaceKind kind = workspace_of(example.category);
        load_document(later, kind, example_text(example), std::nullopt);
        later.document(kind).set_name(std::string(example.file_name));
        if (kind == WorkspaceKind::Text) load_base_font(later.text.document, its_host);
        later.console_log.push(
            LogLevel::Info, fmt::format("Opened the example {} ({}). Save it to keep your changes.",
                                        example_title(example), example.file_name));
      });
}

}  // namespace quorvane
