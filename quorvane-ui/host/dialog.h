// The dialogs that the editor asks its host to show, and their answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorvane {

// Ties an answer to the editor's record of the dialog. The host never interprets it.
using DialogToken = std::uint64_t;

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // Without the dot.

  bool operator==(const FileFilter&) const = default;
};

struct OpenFileDialog {
  std::string title;
  std::vector<FileFilter> filters;
};

// The host adds no extension to the chosen name.
struct SaveFileDialog {
  std::string title;
  std::string default_name;
  std::vector<FileFilter> filters;
};

// A question with two buttons: `confirm_label` and "Cancel".
struct MessageDialog {
  std::string title;
  std::string text;
  std::string detail;  // May be empty.
  std::string confirm_label;
};

struct DialogRequest {
  std::variant<OpenFileDialog, SaveFileDialog, MessageDialog> dialog;
  DialogToken token = 0;
};

// In the order of DialogRequest's alternatives.
enum class DialogKind : std::uint8_t { Open, Save, Message };

inline DialogKind kind_of(const DialogRequest& request) {
  return static_cast<DialogKind>(request.dialog.index());
}

struct DialogResult {
  DialogKind kind = DialogKind::Message;
  bool confirmed = false;  // A message: the confirm button was pressed.
  DialogToken token = 0;
  std::optional<std::string> path{};  // Open and save: the chosen file, or none when cancelled.
};

}  // namespace quorvane
