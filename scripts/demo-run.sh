#!/usr/bin/env bash
# Starts the simulated TQ-2400G switch and the module on it, and stops both
# when the module ends or this script is told to stop. Run by demo.sh.
#   demo-run.sh DEMO_DIR SWITCH_PORT [module parameters...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
demo="$1"
port="$2"
shift 2

sim=""
module=""
stop() {
    trap - EXIT INT TERM
    [ -n "$module" ] && kill "$module" 2>/dev/null || true
    [ -n "$sim" ] && kill "$sim" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap stop EXIT
trap 'stop; exit 130' INT TERM

# A network namespace of our own starts with its loopback down.
ip link set lo up 2>/dev/null || true

rm -f "$demo/switch-state/ready"
"$root/build/sim/tq2400g-sim" --port "$port" --state-dir "$demo/switch-state" \
    --data "$root/sim/data" --led-period-ms 1000 &
sim=$!
for _ in $(seq 100); do [ -f "$demo/switch-state/ready" ] && break; sleep 0.1; done

cd "$demo"
"$root/build/src/shell/tq2400g" /I127.0.0.1 /v3 "/t$port" /m3 /l3 /nshades \
    /Ashapassword /Pdespassword /a3 /p2 "$@" &
module=$!
wait "$module" || true
module=""
