// A ready-made line that an add menu offers: the mesh's and the sound's menus are tables of these.
#pragma once

#include <string_view>

namespace quorvane {

struct OpTemplate {
  std::string_view label;
  std::string_view text;  // One line, or a whole block; unindented, with no final line feed.
  std::string_view help;
};

}  // namespace quorvane
