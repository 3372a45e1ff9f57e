// A short session with the running editor through the official client. Fails on any surprise.
import assert from "node:assert/strict";
import Ajv from "ajv";
import { Client } from "@modelcontextprotocol/sdk/client/index.js";
import { StreamableHTTPClientTransport } from "@modelcontextprotocol/sdk/client/streamableHttp.js";

const client = new Client({ name: "quorvane-tests", version: "1" });
client.onerror = (error) => assert.fail(error);
await client.connect(new StreamableHTTPClientTransport(new URL("http://127.0.0.1:8767/mcp")));
assert.equal(client.getServerVersion().name, "quorvane");
await client.ping();

const call = (name, args) => client.callTool({ name, arguments: args });
const text = "canvas 4 2\nfillrect 0 0 2 2 # é\n";
assert.equal((await call("doc_set", { text })).isError, false);
assert.deepEqual((await call("doc_source")).content, [{ type: "text", text }]);
assert.equal((await call("op_delete", { line: 99 })).isError, true);
assert.equal((await call("op_delete", { line: "1" })).isError, true);

const [image] = (await call("capture_canvas", { zoom: 3 })).content;
const png = Buffer.from(image.data, "base64");
assert.deepEqual([image.mimeType, png.readUInt32BE(16), png.readUInt32BE(20)], ["image/png", 12, 6]);

const { tools } = await client.listTools();
assert.equal(tools.length, 60);
// Compiling checks a schema against the draft-07 meta-schema, and refuses unknown keywords.
for (const tool of tools) new Ajv().compile(tool.inputSchema);

client.onerror = undefined;
await client.close();
