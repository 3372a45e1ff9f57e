// The real program in a real window, with an agent's connection to it:
//
//   Editor editor;
//   editor.call("doc_set", {{"text", "canvas 8 8"}});
//   editor.screen.drag({700, 400}, {760, 420});
//   EXPECT_TRUE(editor.source_becomes("canvas 8 8\nline 1 1 4 2\n"));
//
// Input is handled some time after it is sent, so wait for its effect, or call `settle`.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/screen.h"

namespace quorvane::test {

inline const std::string program = QUORVANE_PROGRAM;

// Where things lie in the window as it opens.
namespace layout {
inline constexpr Box window{0, 0, 1440, 900};
inline constexpr Box view{340, 62, 1160, 730};
inline constexpr Box inspector{1160, 62, 1440, 730};
inline constexpr Box console{0, 730, 1440, 900};
inline constexpr Point console_input{700, 883};
// The middle of a line's text in the op list, while the list is not scrolled.
constexpr Point op_line(int index) { return {200, 108 + 22 * index}; }
}  // namespace layout

class Editor {
 public:
  // Starts in `folder`, with the MCP server on and the start screen gone.
  explicit Editor(std::vector<std::string> arguments = {}, Environment environment = {});

  // The text of a tool's result, such as `op_insert`'s. Throws when the tool fails.
  std::string call(const std::string& tool,
                   const nlohmann::json& arguments = nlohmann::json::object());

  // The document showing, as it would be saved.
  std::string source();
  testing::AssertionResult source_becomes(const std::string& expected);
  // Waits until the result of a tool without arguments, such as `app_status`, holds `text`.
  testing::AssertionResult reports(const std::string& tool, std::string_view text);

  // Returns once all input so far has been handled and drawn. It moves the pointer, so it cannot be
  // used during a drag or while a menu is open.
  void settle();

  // The next file dialog picks this file of `folder`.
  void answer_file_dialog(std::string_view name);

  unsigned long window() const { return screen.windows("Quorvane").at(0); }

  TemporaryFolder folder;
  VirtualScreen screen;
  Process process;
};

}  // namespace quorvane::test
