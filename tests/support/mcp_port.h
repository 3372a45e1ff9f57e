// The editor's MCP port is fixed. Where the tests cannot have a network of their own they share the
// machine's, and with it any editor of the user's that has its server on: a call meant for the
// test's editor would change that one's document, and a save would overwrite the user's file. So
// there the tests send nothing until they know that the server on the port is the one they started.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"

namespace quorvane::test {

inline constexpr std::uint16_t mcp_port = 8767;

// Starts the program with its MCP server on and these arguments. Where the tests share the
// machine's network and the port is already held, the test program stops at once, saying by what
// and what to do about it.
Process start_with_server(std::vector<std::string> arguments, const Environment& environment,
                          const std::filesystem::path& folder);

// Waits until `editor` listens on the port; false when it ends first, or when, in a network of the
// tests' own, the port stays held by another of their editors. Where the tests share the machine's
// network and another process listens there, the test program stops at once.
[[nodiscard]] bool serves_mcp(Process& editor);

// Stops the test program, as above, when the tests share the machine's network and the port is
// held.
void claim_mcp_port();

}  // namespace quorvane::test
