// Reading and writing the JSON of a peer that is not trusted.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr int max_json_depth = 127;

// Exactly one JSON text, nested at most max_json_depth deep. Safe on any bytes.
std::optional<nlohmann::json> parse_json(std::string_view text);

// Compact, with U+FFFD in place of bytes that are not UTF-8.
std::string json_text(const nlohmann::json& value);

// The member of that name; null when there is none or `value` is not an object.
const nlohmann::json& member(const nlohmann::json& value, std::string_view name);

}  // namespace quorvane
