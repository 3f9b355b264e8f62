#!/usr/bin/env bash
# Builds kq_cli and kq_sim (not the tests) and runs kq_cli on the emulator's built-in example world.
# Extra arguments are passed to kq_cli (default: show).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" i686 kq_cli kq_sim >/dev/null
world=${KQ_SIM:-$top/build/demo/world.json}
mkdir -p "$(dirname "$world")"
[ $# -gt 0 ] || set -- show
KQ_SIM=$world "$top/build/i686/kq_cli" "$@"
