#!/usr/bin/env bash
# build.sh FLAVOUR [TARGET...]: configures and builds one flavour into
# build/FLAVOUR, every target or only those named (kq_cli kq_sim).
#   i686  the 32-bit x86 product
#   asan  native, with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:?usage: build.sh i686|asan [TARGET...]}
shift
case "$flavour" in
  i686) options=(-DKQ_I686=ON) ;;
  asan) options=(-DKQ_SANITIZE=ON) ;;
  *) echo "build.sh: unknown flavour $flavour" >&2; exit 2 ;;
esac
jobs=${KQ_JOBS:-$(nproc)}
cmake -S "$top" -B "$top/build/$flavour" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build "$top/build/$flavour" -j "$jobs" "${targets[@]}"
