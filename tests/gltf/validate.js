// Validates the binary glTF file on standard input. Prints each error and exits with 1 if it has any.
'use strict';

const { buffer } = require('node:stream/consumers');
const { validateBytes } = require('gltf-validator');

const errorSeverity = 0;

async function main() {
  const bytes = new Uint8Array(await buffer(process.stdin));
  const { issues } = await validateBytes(bytes, { format: 'glb', maxIssues: 0 });
  for (const { severity, code, pointer, message } of issues.messages) {
    if (severity === errorSeverity) console.error(`${code} at ${pointer}: ${message}`);
  }
  return issues.numErrors > 0 ? 1 : 0;
}

main().then((status) => { process.exitCode = status; });
