// A document's numbered lines, with their check boxes and the program pointer's track.
#pragma once

#include <cstddef>
#include <optional>

namespace quorvane {

class WorkspaceDocument;

class OpsList {
 public:
  // Fills the panel. Only the rows in view cost anything.
  void draw(WorkspaceDocument& document);

 private:
  // The list scrolls once to a selection that was made elsewhere.
  std::optional<std::size_t> scrolled_to_;
};

}  // namespace quorvane
