/*
 * Builds a plain text report on the workspace showing. app_status_text picks one function by
 * workspace; each returns a list of lines, to which the document's problems are added before all
 * are joined. Lines that every kind of document shares, such as path, selection and program
 * pointer, come from helpers that take a WorkspaceDocument, while the rest is read from the
 * document's result. The app is taken as const throughout, so a report describes the state it
 * finds.
 */
#include "commands/status.h"

#include <optext/numbers.h>
#include <optext/utf8.h>
#include <optext/words.h>

#include <algorithm>

#include "commands/support.h"
#include "shell/app.h"
#include "workspaces/pixels/palette.h"
#include "workspaces/sound/target.h"
#include "workspaces/text/checked_chars.h"

namespace quorvane {
namespace {

using Lines = std::vector<std::string>;

// The items are described through std::invoke, so callers can pass a lambda or a pointer to a
// member, such as a group's name.
template <class Items, class Describe>
std::string list(const Items& items, Describe describe, std::string_view separator = ", ") {
  Lines texts;
  for (const auto& item : items) texts.push_back(std::invoke(describe, item));
  return optext::join(texts, separator);
}

template <class Items, class Describe>
std::string list_or_none(const Items& items, Describe describe) {
  // For lists that stand alone after a label. Materials and bones go through list directly, since
  // a count stands beside them, and come out as empty brackets when there are none.
  return items.empty() ? "none" : list(items, describe);
}

std::string name_and_state(const WorkspaceDocument& document) {
  return document.display_name() + (document.dirty() ? ", unsaved" : "");
}

std::string document_line(const WorkspaceDocument& document) {
  return fmt::format("Document: {}{}", document.path().value_or("untitled (not saved yet)"),
                     document.dirty() ? " — unsaved changes" : "");
}

// The number of ops is passed in because text documents count them in another way than the other
// kinds do.
std::string lines_line(const WorkspaceDocument& document, std::ptrdiff_t ops) {
  return fmt::format("Lines: {} ({} ops)", document.line_count(), ops);
}

template <class Kind>
std::string lines_line(const DocumentHistory<Kind>& document) {
  // A line counts only if it holds an op and is not switched off: of 10 lines, two without an op
  // and one off, the report says "10 (7 ops)".
  const auto is_on = [](const auto& line) { return line.op() && !line.off; };
  return lines_line(document, std::ranges::count_if(document.lines().lines, is_on));
}

std::string selected_line(const WorkspaceDocument& document) {
  const auto selection = document.selection();
  // Nothing may be selected, so the index is used only after this test. It counts from 0, and
  // line_description adds the one.
  return "Selected: " + (selection ? line_description(document, *selection) : "nothing");
}

std::string pointer_line(const WorkspaceDocument& document, std::string_view what_shows) {
  const auto pointer = document.program_pointer();
  if (!pointer) return "Program pointer: Final (every line runs)";
  return fmt::format(
      "Program pointer: after line {} — {} as it stands there, lines after it do not run", *pointer,
      what_shows);
}

std::string problems_lines(const WorkspaceDocument& document) {
  // Caps the lines listed but not the count: with 25 problems the report says 25 and shows the
  // first 20.
  constexpr std::size_t listed = 20;
  if (document.problems().empty()) return "Problems: none";
  return fmt::format("Problems: {}{}", document.problems().size(), problem_lines(document, listed));
}

Lines pixels_status(const App& app) {
  const PixelsDocument& document = app.pixels.document;
  const pxops::Render& render = document.result();
  // Counts the palette entries with a use above zero, so the line can show how many of the entries
  // are in use.
  const auto used =
      std::ranges::count_if(palette_use(render.image), [](std::size_t n) { return n > 0; });
  const auto group_text = [](const auto& group) {
    return fmt::format("{} {}×{}", group.name, group.width, group.height);
  };
  // The first line also names the mesh document and whether it is unsaved, so pending work in the
  // workspace that is not showing can be seen.
  return {fmt::format("Workspace: Pixels (the mesh workspace has {})",
                      name_and_state(app.mesh.document)),
          document_line(document),
          fmt::format("Image: {}×{}, {} palette entries ({} used)", render.image.width,
                      render.image.height, render.image.palette.size(), used),
          lines_line(document),
          "Groups: " + list_or_none(render.groups, group_text),
          "Regions: " + list_or_none(render.regions, &pxops::Region::name),
          selected_line(document),
          fmt::format("Tool: {} · colour {}", tool_word(app.pixels.tools.tool),
                      app.pixels.tools.colour.text()),
          pointer_line(document, "the canvas shows the image")};
}

Lines mesh_status(const App& app) {
  const MeshDocument& document = app.mesh.document;
  const mxops::Build& build = document.result();
  const auto group_text = [](const auto& group) {
    return fmt::format("{} ({} faces)", group.name, group.mesh.faces.size());
  };
  // Mirrors the pixel report: the first line carries the state of the pixel document. The camera
  // is the mesh workspace's own view, in the wording view.camera replies with.
  return {fmt::format("Workspace: Mesh (the pixel workspace has {})",
                      name_and_state(app.pixels.document)),
          document_line(document),
          fmt::format("Mesh: {} corners, {} faces; {} materials ({})", build.mesh.positions.size(),
                      build.mesh.faces.size(), build.materials.size(),
                      list(build.materials, &mxops::Material::name)),
          lines_line(document),
          "Groups: " + list_or_none(build.groups, group_text),
          selected_line(document),
          camera_line(app.mesh.view),
          pointer_line(document, "the view shows the mesh")};
}

Lines sound_status(const App& app) {
  const SoundDocument& document = app.sound.document;
  const sxops::Bank& bank = document.result();
  const auto pattern_text = [](const sxops::Pattern& pattern) {
    return fmt::format("{} ({} rows, {} channels)", pattern.name, pattern.row_count,
                       pattern.channels);
  };
  // The line on what plays names the target the selection picks and the loop setting; it does not
  // say whether playback is running.
  return {fmt::format("Workspace: Sound (pixels: {}, mesh: {})", app.pixels.document.display_name(),
                      app.mesh.document.display_name()),
          document_line(document),
          "Sounds: " + list_or_none(bank.groups, &sxops::Group::name),
          "Patterns: " + list_or_none(bank.patterns, pattern_text),
          lines_line(document),
          selected_line(document),
          fmt::format("Plays: {}{}", target_description(selected_block(document)),
                      app.sound.view.loop ? ", looping" : ""),
          pointer_line(document, "what plays is the sound")};
}

std::string font_line(const TextDocument& document) {
  const std::optional<txops::Font>& font = document.result().font;
  // Without metrics there is no font to describe. Returning here lets the code below dereference
  // it freely.
  if (!font) return "Font: nothing to draw with yet (no metrics)";
  const auto metric_text = [&](const txops::MetricField& field) {
    // Each metric field carries a pointer to a member, so one lambda can print them all and a
    // field added to the table shows up by itself.
    return fmt::format("{} {}", field.name, font->metrics.*field.value);
  };
  // The base font's name is read from the document's lines, not from the finished font.
  const auto base = base_font_name(document.lines());
  return fmt::format("Font: {} glyphs, {} parts, {} kerning pairs; metrics {}; pen {} {} {} {}{}",
                     font->glyphs.size(), font->parts.size(), font->kerning.size(),
                     list(txops::metric_fields, metric_text, " "), font->pen_width(1),
                     font->pen_width(2), font->pen_width(3), font->pen_width(4),
                     base ? "; builds on " + *base : "");
}

std::string missing_line(const TextDocument& document) {
  // Limits the characters shown, while the count stays the full one: with 80 missing it says 80
  // and lists 60. substr stops at the end, so a shorter list needs no check.
  constexpr std::size_t listed = 60;
  const std::u32string missing = missing_chars(document.result().font);
  if (missing.empty()) return "Missing: none of ASCII and Latin-1";
  const auto character_text = [](char32_t c) { return optext::encode_utf8(c); };
  return fmt::format("Missing: {} of ASCII and Latin-1: {}", missing.size(),
                     list(missing.substr(0, listed), character_text, " "));
}

Lines text_status(const App& app) {
  const TextDocument& document = app.text.document;
  // Asks active_lines for the lines and tests only for an op, where the other documents test each
  // line's off mark.
  const auto holds_op = [](const txops::ActiveLine& active) { return active.line.op() != nullptr; };
  return {fmt::format("Workspace: Text (pixels: {}, mesh: {}, sound: {})",
                      app.pixels.document.display_name(), app.mesh.document.display_name(),
                      app.sound.document.display_name()),
          document_line(document),
          font_line(document),
          missing_line(document),
          lines_line(document, std::ranges::count_if(document.lines().active_lines(), holds_op)),
          selected_line(document),
          fmt::format("View: glyph at size {}, specimen \"{}\"", app.text.view.size,
                      app.text.view.specimen),
          pointer_line(document, "the view shows the font")};
}

std::string texture_text(const cxops::Creature& creature, const AtlasCache& cache) {
  if (!creature.texture) return "none";
  // The error is tested before the missing atlas, so that a failed load shows its reason and not
  // just "not loaded". Past both tests the atlas can be dereferenced.
  if (cache.error()) return fmt::format("{} — {}", *creature.texture, *cache.error());
  if (!cache.atlas()) return fmt::format("{} (not loaded)", *creature.texture);
  return fmt::format("{} ({}×{}, {} regions used)", *creature.texture, cache.atlas()->width,
                     cache.atlas()->height, creature.region_names.size());
}

Lines creature_status(const App& app) {
  const CreatureDocument& document = app.creature.document;
  const cxops::Creature& creature = document.result();
  // Gives only the line count, with no number of ops. The count of corners on two bones comes from
  // testing each skin entry.
  return {"Workspace: Creature",
          document_line(document),
          fmt::format("Skeleton: {} bones ({})", creature.bones.size(),
                      list(creature.bones, &cxops::Bone::name)),
          fmt::format("Mesh: {} corners ({} on two bones), {} faces; {} materials",
                      creature.mesh.positions.size(),
                      std::ranges::count_if(creature.skin, &cxops::SkinWeights::on_two_bones),
                      creature.mesh.faces.size(), creature.materials.size()),
          "Texture: " + texture_text(creature, app.creature.atlas),
          fmt::format("Lines: {}", document.line_count()),
          selected_line(document),
          fmt::format("{} bones {}", camera_line(app.creature.view),
                      on_or_off(app.creature.skeleton_overlay)),
          pointer_line(document, "the view shows the creature")};
}

}  // namespace

std::string app_status_text(const App& app) {
  // The workspace's number is the index, so the order must be that of WorkspaceKind, with one
  // entry for each kind. A kind added there without a report here would read past the end.
  constexpr std::array reports = {pixels_status, mesh_status, sound_status, text_status,
                                  creature_status};
  Lines lines = reports[static_cast<std::size_t>(app.workspace)](app);
  // Problems are added here, not in each report, so they close the text for every workspace.
  lines.push_back(problems_lines(app.document()));
  return optext::join(lines, "\n");
}

}  // namespace quorvane
