// The site's own files. A path is relative to the site, from the page and the painter alike.

export async function fetchFile(path) {
  const response = await fetch(new URL(path, import.meta.url));
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  return response;
}

export async function fetchJson(path) {
  return (await fetchFile(path)).json();
}

export async function fetchBytes(path) {
  return (await fetchFile(path)).arrayBuffer();
}
