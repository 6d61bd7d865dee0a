# shellcheck shell=bash
# The Debian packages that the commands need, and a way to install them. Source it, then name the
# lists that you need, and any other packages:
#
#   install_packages "${GAME_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

# To build and play the desktop game.
GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libfontconfig-dev
  libsqlite3-dev libcurl4-openssl-dev libcli11-dev libtomlplusplus-dev nlohmann-json3-dev libx11-dev
  libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri
  fonts-dosis fonts-noto-cjk ca-certificates xdg-utils
)

# On top of those, for ./bench.
BENCH_PACKAGES=(libbenchmark-dev xvfb)

# On top of those, for ./test. A window on a display server of its own is resized through Xlib, and
# dragged by its corner with a window manager around it.
CHECK_PACKAGES=(
  libgtest-dev libgmock-dev clang-format gettext tzdata clang-19 libclang-rt-19-dev openbox xdotool
  "${BENCH_PACKAGES[@]}"
)

# To build and serve the site for phones. Node may have come from elsewhere than Debian.
WEB_PACKAGES=(
  cmake ninja-build clang-19 lld-19 wasi-libc
  libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32 esbuild fonts-dosis
)
command -v node >/dev/null || WEB_PACKAGES+=(nodejs)

# On top of those, to play it in browsers under remote control: Chromium, Firefox, and WebKit's
# desktop port on an X server that has no screen.
BROWSER_PACKAGES=(
  chromium firefox-esr webkit2gtk-driver xvfb sqlite3 fonts-noto-cjk ca-certificates
)
command -v npm >/dev/null || BROWSER_PACKAGES+=(npm)

# Installs those that are missing, and says so. Where there is no apt it only gives the list.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. The packages needed there: $*" >&2
    return 0
  fi

  local installed package missing=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}" >&2
  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  # One unreachable source fails the update, though the others may have all that is needed.
  "${as_root[@]}" apt-get update -qq >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
