// The fonts that a font builds on with `use FONT`: files beside it, or else the built-in ones.
#pragma once

#include <txops/compile.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/basics.h"

namespace quorvane {

class Host;

// The font named by the first `use FONT` line in effect.
std::optional<std::string> base_font_name(const txops::Document& document);

// A new one knows only the built-in fonts.
class BaseFonts {
 public:
  // Forgets what was read before and reads the chain of fonts that starts at `name` from `folder`,
  // .txop before .txob. False, with nothing read, when both are those of the last call.
  bool load(Host& host, const std::string& name, const std::optional<std::string>& folder);

  std::optional<Bytes> resolve_font(std::string_view name) const;

  // Refers to this object.
  txops::Resolver resolver() const;

 private:
  struct Key {
    std::string name;
    std::optional<std::string> folder;

    bool operator==(const Key&) const = default;
  };

  std::optional<Key> key_;
  std::map<std::string, Bytes, std::less<>> loaded_fonts_;
};

}  // namespace quorvane
