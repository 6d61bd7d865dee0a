// Serves a packed site until interrupted: node tools/web/serve.js FOLDER [PORT]

import { serve } from './server.js';

// The browser keeps a save for each address, so the port stays the same from run to run.
const [folder, port = '8080'] = process.argv.slice(2);
try {
  const { url } = await serve(folder, Number(port));
  console.log(
    `Drovik is at ${url} until you press Ctrl+C. docs/web.md says how to reach it from a phone.`,
  );
} catch (error) {
  console.error(`Cannot serve on port ${port} (${error.code}). Name another: ./play --web PORT`);
  process.exitCode = 1;
}
