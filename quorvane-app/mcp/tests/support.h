// A small command table and the JSON that calls it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "console/command.h"

namespace quorvane {

inline std::vector<CommandSpec> test_commands() {
  return {
      {.name = "help", .console_only = true},
      {.name = "op.set",
       .params = {number_param("line", "").as_required(), string_param("text", "").as_required(),
                  boolean_param("on", ""), enum_param("kind", {"a", "b"}, "")}}};
}

inline std::string request_text(std::string_view method, const nlohmann::json& params) {
  return nlohmann::json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}}
      .dump();
}

inline std::string call_text(std::string_view text) {
  return request_text("tools/call",
                      {{"name", "op_set"}, {"arguments", {{"line", 1}, {"text", text}}}});
}

// The text of the tool result in a response.
inline std::string result_text(const std::string& response) {
  return nlohmann::json::parse(response).at("result").at("content").at(0).at("text");
}

}  // namespace quorvane
