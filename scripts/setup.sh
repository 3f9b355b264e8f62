#!/usr/bin/env bash
# Installs what the build needs on Debian 12, only where it is missing.
# setup.sh fuzz: also clang and its runtime (libFuzzer) for scripts/fuzz.sh.
# setup.sh bench: also valgrind (instruction counts) for scripts/bench.sh.
set -euo pipefail
packages=(cmake make g++ g++-multilib googletest nlohmann-json3-dev python3 util-linux sg3-utils)
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-14-dev)
[ "${1:-}" = bench ] && packages+=(valgrind)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages (run as root): ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
