// The line syntax of the pixel, mesh, sound and font languages: comments, `~` and indentation.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace optext {

std::string_view without_byte_order_mark(std::string_view text);

// Cuts at every line feed. A final line feed starts no further line.
std::vector<std::string_view> split_lines(std::string_view text);

// One line taken apart, as slices of it.
struct LineSyntax {
  enum class Kind { Blank, Comment, Op };

  Kind kind = Kind::Blank;
  std::string_view text;                    // The line without the carriage returns at its end.
  std::string_view op;                      // Without the `~` and the trailing comment; trimmed.
  std::optional<std::string_view> comment;  // Trimmed. A lone `#` is a comment, though empty.
  bool off = false;
};

LineSyntax read_line(std::string_view line);

// Deeper blocks are counted but not indented further, so that text stays linear in its ops.
inline constexpr std::size_t max_indent_levels = 64;

// Two spaces a level.
std::string_view indentation(std::size_t depth);

// Trims the line and indents it to `depth`.
void reindent_line(std::string& line, std::size_t depth);

// The indentation, "~ " when off, the op, and " # " before a comment that is not empty.
std::string write_line(std::string_view op, bool off, std::string_view comment, std::size_t depth);

// What an op does to the blocks around it.
enum class Nesting { None, Opens, Closes };

// Follows the depth down a document. A `}` with nothing open leaves it at 0.
class Depth {
 public:
  // Steps over a line and gives the depth at which it stands: a `}` is level with its opener.
  std::size_t step(Nesting nesting) {
    if (nesting == Nesting::Closes && open_ > 0) --open_;
    return nesting == Nesting::Opens ? open_++ : open_;
  }

  std::size_t open() const { return open_; }

 private:
  std::size_t open_ = 0;
};

}  // namespace optext
