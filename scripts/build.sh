# shellcheck shell=bash
# Building, for the commands at the top of the tree. Source it.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# One job to a core, but no more than the memory holds at about a gigabyte each.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  ((gigabytes >= 1)) || gigabytes=1
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [TARGET...]
build() (
  preset=$1
  shift
  cd "$ROOT" &&
    cmake --preset "$preset" --log-level=WARNING >/dev/null &&
    cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}" >&2
)

# Builds the site, and installs what package-lock.json names for playing it, if that has changed.
prepare_browser() (
  build web && cd "$ROOT" || exit
  [[ node_modules/.package-lock.json -nt package-lock.json ]] ||
    npm ci --ignore-scripts --no-audit --no-fund >&2
)
