#include "mcp/protocol/json.h"

namespace quorvane {
namespace {

using nlohmann::json;

// Copying and writing a value recurse, so its depth is bounded before it is built.
bool nests_too_deep(std::string_view text) {
  std::int64_t depth = 0;
  bool in_string = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      in_string = !in_string;
    } else if (in_string) {
      if (c == '\\') ++at;
    } else if (c == '[' || c == '{') {
      if (++depth > max_json_depth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<json> parse_json(std::string_view text) {
  // The parser would skip a byte-order mark, and take a zero byte for the end of the text.
  if (text.starts_with("\xEF\xBB\xBF") || text.find('\0') != std::string_view::npos) return {};
  if (nests_too_deep(text)) return std::nullopt;
  json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return std::optional<json>(std::in_place, std::move(value));
}

std::string json_text(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

const json& member(const json& value, std::string_view name) {
  static const json none;
  const auto found = value.find(name);
  return found == value.end() ? none : *found;
}

}  // namespace quorvane
