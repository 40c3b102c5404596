#!/usr/bin/env bash
# Sets up a Debian 12 machine for Surgery Ward, builds it, and then plays or tests.
#   tools/setup.sh play [game flags...]   build the release preset and start the game
#   tools/setup.sh test                   build the release preset (the one play uses) and run every
#                                         test under ctest
#   tools/setup.sh build PRESET           only build (debug, release, asan, ubsan, fuzz)
#   tools/setup.sh fuzz [SECONDS]         build the libFuzzer targets (clang) and run each one
# Packages are installed only when missing, with sudo when not root.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libnotify-dev nlohmann-json3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core clang-format imagemagick)

# Fuzzing and the clang sanitizer pass need clang and its runtime, only when asked for.
{ [ "${1:-}" = "fuzz" ] || [ "${2:-}" = "ubsan" ] || [ "${2:-}" = "fuzz" ]; } && packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >&2
fi

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)"
}

what="${1:-play}"
shift || true
case "$what" in
  play)
    build release
    # With no arguments the game starts at its splash.
    exec build/release/surgery-ward "$@"
    ;;
  test)
    build release
    ctest --preset release
    ;;
  build)
    build "${1:-debug}"
    ;;
  fuzz)
    build fuzz
    exec bash tools/fuzz.sh "${1:-60}"
    ;;
  *)
    echo "usage: tools/setup.sh play|test|build [preset]|fuzz [seconds]" >&2
    exit 2
    ;;
esac
