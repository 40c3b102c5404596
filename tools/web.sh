#!/usr/bin/env bash
# The browser build (WebAssembly, Debian's emscripten), offline.
#   tools/web.sh build          the SDL libraries once into the cache, then the game (build/web)
#   tools/web.sh serve [PORT]   serves the page on 127.0.0.1 (8080)
#   tools/web.sh test           builds, then plays the page in Debian's headless chromium
# SDL2, SDL2_image, SDL2_ttf (with freetype) and SDL2_mixer are built for emscripten from
# Debian's own source packages into $SURGERY_WARD_WEB_CACHE (~/.cache/surgery-ward-web), which
# later builds reuse (emscripten's own system libraries come prebuilt with the package).
# Exit status 77: emscripten or chromium cannot be installed here (the caller may skip).
set -euo pipefail
cd "$(dirname "$0")/.."

cache="${SURGERY_WARD_WEB_CACHE:-$HOME/.cache/surgery-ward-web}"
prefix="$cache/prefix"
# Debian's emscripten finds its node modules only here.
export NODE_PATH=/usr/share/nodejs
jobs="${SURGERY_WARD_WEB_JOBS:-$(nproc)}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "web: installing ${missing[*]}" >&2
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >&2
}

# apt-get source needs a deb-src entry for bookworm.
add_source_entry() {
  grep -rqs "^Types:.*deb-src" /etc/apt/sources.list.d/ && return 0
  grep -qs "^deb-src .*bookworm" /etc/apt/sources.list && return 0
  echo "web: adding Debian's bookworm source packages to apt" >&2
  $sudo tee /etc/apt/sources.list.d/surgery-ward-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update -qq
}

# The source package's upstream tree in $cache/src, fetched once.
source_tree() {
  local package="$1" dir="$2"
  local tree
  tree="$(find "$cache/src" -maxdepth 1 -type d -name "$dir-*" 2>/dev/null | sort | tail -1)"
  if [ -z "$tree" ]; then
    add_source_entry
    mkdir -p "$cache/src"
    (cd "$cache/src" && apt-get source -qq --download-only "$package" >/dev/null 2>&1) ||
      { echo "web: apt-get source $package failed" >&2; return 1; }
    local archive
    archive="$(find "$cache/src" -maxdepth 1 -name "${package}_*.orig.tar.*" ! -name '*.asc' | sort | head -1)"
    tar -C "$cache/src" -xf "$archive"
    tree="$(find "$cache/src" -maxdepth 1 -type d -name "$dir-*" | sort | tail -1)"
  fi
  echo "$tree"
}

# Configures, builds and installs one library into the prefix, once.
build_library() {
  local name="$1" package="$2" dir="$3"
  shift 3
  [ -f "$prefix/.built-$name" ] && return 0
  local tree
  tree="$(source_tree "$package" "$dir")"
  echo "web: building $name for emscripten from $(basename "$tree")" >&2
  local log="$cache/build-$name.log"
  { emcmake cmake -S "$tree" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$cache/build/$name" -j "$jobs" &&
    cmake --install "$cache/build/$name"; } >"$log" 2>&1 ||
    { tail -40 "$log" >&2; echo "web: $name did not build (log: $log)" >&2; return 1; }
  touch "$prefix/.built-$name"
}

build_libraries() {
  mkdir -p "$prefix/include"
  build_library sdl2 libsdl2 SDL2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  build_library freetype freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_library sdl2-image libsdl2-image SDL2_image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  build_library sdl2-ttf libsdl2-ttf SDL2_ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
  build_library sdl2-mixer libsdl2-mixer SDL2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
  # The JSON library is headers only: Debian's copy, without the host's /usr/include.
  [ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"
}

build() {
  install_packages emscripten nlohmann-json3-dev fonts-dejavu-core cmake ninja-build python3 || return 77
  command -v emcc >/dev/null || return 77
  build_libraries
  SURGERY_WARD_WEB_PREFIX="$prefix" cmake --preset web >/dev/null
  cmake --build --preset web -j "$jobs"
}

case "${1:-}" in
  build)
    build
    ;;
  serve)
    exec python3 -m http.server --bind 127.0.0.1 --directory build/web/site "${2:-8080}"
    ;;
  test)
    build
    install_packages chromium || exit 77
    [ -x /usr/bin/chromium ] || exit 77
    command -v npm >/dev/null || install_packages npm
    npm ci --silent --no-audit --no-fund --prefix tests/web >/dev/null
    # SURGERY_WARD_WEB_SHOTS: a folder for the test's screenshots.
    exec node tests/web/play.mjs build/web/site "${SURGERY_WARD_WEB_SHOTS:-}"
    ;;
  *)
    echo "usage: tools/web.sh build|serve [port]|test" >&2
    exit 2
    ;;
esac
