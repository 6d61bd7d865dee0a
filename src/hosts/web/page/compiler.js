// A worker that fetches and compiles the program named by its own name, away from the page's
// thread, and answers with the compiled module, or with what went wrong.

import { compileProgram } from './files.js';

compileProgram(self.name).then(
  (program) => postMessage(program),
  (error) => postMessage(String(error)),
);
