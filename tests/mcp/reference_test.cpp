// The format references that an agent reads before it writes ops.
#include <gmock/gmock.h>

#include <sstream>

#include "unattended_editor.h"

namespace quorvane::test {
namespace {

// What one reference must look like: the kind passed to doc_reference, the exact first line, and
// the headings in order.
struct Reference {
  const char* kind;
  const char* first_line;
  std::vector<std::string> sections;  // Subsections are indented.
};

// The headings of a Markdown text, outside its listings.
std::vector<std::string> sections_of(const std::string& text) {
  std::vector<std::string> sections;
  std::istringstream lines(text);
  // Flips at each fence, so a line starting with "## " inside a listing is not taken for a
  // heading. A fence left open would hide all headings after it.
  bool in_listing = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("```")) in_listing = !in_listing;
    if (in_listing) continue;
    // The space is part of the test: "### Tips" has a third # where this wants a space, so it
    // falls through to the next line and becomes "  Tips".
    if (line.starts_with("## ")) sections.push_back(line.substr(3));
    if (line.starts_with("### ")) sections.push_back("  " + line.substr(4));
  }
  return sections;
}

// Adding, renaming or moving a section in a reference means changing this table too.
TEST(Reference, EachLanguageOpensWithItsVersionAndKeepsItsSections) {
  const Reference references[] = {
      {"pixels",
       "# PXOP format reference (version 1)",
       {"Lines", "Setup", "Colour", "Gradients and noise", "Drawing", "Reuse", "Atlas",
        "Signed distance field: `sdf`", "Order", "What ships: `.pxob`", "In an engine"}},
      {"mesh",
       "# MXOP format reference (version 1, draft)",
       {"Lines",
        "Setup",
        "Shapes",
        "  Tips",
        "  Arcs and axes",
        "  Lathe and loft",
        "Modifiers",
        "  Deformers",
        "Surface and paint",
        "  For a Blinn–Phong engine",
        "  In the `.glb`",
        "Culling",
        "Smoothing",
        "Texture",
        "  In the engine",
        "Reuse",
        "Parameters",
        "Determinism",
        "What ships: `.mxob`",
        "In an engine",
        "Not yet"}},
      {"sound",
       "# SXOP format reference (version 1, draft)",
       {"Lines", "How a sound is made", "Setup", "Generators", "Shapers", "Effects",
        "Groups and placing", "Patterns and songs", "  Phrases", "The mix", "Stereo", "Determinism",
        "What ships: `.sxob`", "In an engine", "Not yet"}},
      {"text",
       "# TXOP format reference (version 1)",
       {"Lines", "Coordinates", "Setup", "Glyphs", "Strokes", "Kerning", "The size rule",
        "Hinting: `at`", "Building on a font", "What ships: `.txob`", "As TrueType: `.ttf`",
        "As an SDF atlas", "In an engine"}},
      {"creature",
       "# CXOP format reference (version 1, prototype)",
       {"Lines", "Setup", "Skeleton", "Chains", "  Weights", "  Texture", "Parts", "Mirror",
        "In an engine", "Not yet", "In the editor"}},
  };
  UnattendedEditor editor;
  for (const auto& [kind, first_line, sections] : references) {
    const std::string text = editor.call("doc_reference", {{"kind", kind}});
    // Takes the text up to, but without, the first line break. A text of one line is taken whole,
    // because find then gives npos.
    EXPECT_EQ(text.substr(0, text.find('\n')), first_line);
    // Whole lists are compared, so a missing, extra, reordered or differently nested section
    // fails, and the kind tells which reference it was.
    EXPECT_EQ(sections_of(text), sections) << kind;
  }
}

}  // namespace
}  // namespace quorvane::test
