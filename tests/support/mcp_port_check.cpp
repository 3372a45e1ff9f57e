// Fails, saying why, where the tests would share the MCP port with a server that they did not
// start.
#include "support/mcp_port.h"

int main() { quorvane::test::claim_mcp_port(); }
