// The site's own files, which lie beside the page and the painter's script.

export async function fetchFile(path) {
  const response = await fetch(path);
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  return response;
}

export async function compileProgram(path) {
  const response = await fetchFile(path);
  // Compiling while it arrives needs a server that names the type.
  return response.headers.get('Content-Type') === 'application/wasm'
    ? WebAssembly.compileStreaming(response)
    : WebAssembly.compile(await response.arrayBuffer());
}

export async function fetchJson(path) {
  return (await fetchFile(path)).json();
}

export async function fetchBytes(path) {
  return (await fetchFile(path)).arrayBuffer();
}

// A bundle is a line of JSON that lists [name, length] for each file, and then their bytes. Gives
// a map from name to bytes, so that nothing is decoded before it is needed.
export async function fetchBundle(name) {
  const bytes = new Uint8Array(await fetchBytes(`${name}.bundle`));
  let at = bytes.indexOf('\n'.charCodeAt(0)) + 1;
  const index = JSON.parse(new TextDecoder().decode(bytes.subarray(0, at)));
  return new Map(index.map(([file, length]) => [file, bytes.subarray(at, (at += length))]));
}
