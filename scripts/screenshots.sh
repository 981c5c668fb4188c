#!/usr/bin/env bash
# Pictures of the module for the README, made on the simulated switch under
# a virtual display: docs/images/main-window.png, scalar-page.png,
# table-page.png and dialog.png.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
"$here/setup.sh"
out="$root/docs/images"
mkdir -p "$out"
build="$root/build"

# One tool of the build on a virtual display, pictured after it has read the switch.
picture() {
    local name="$1"
    shift
    xvfb-run -a -s '-screen 0 1280x900x24' bash -c '
        picture="$1"; shift
        "$@" & tool=$!
        sleep 3.5
        import -window root -trim +repage "$picture"
        wait "$tool" 2>/dev/null || true' _ "$out/$name.png" "$@"
    echo "$out/$name.png"
}

# The main window saves itself once its front panel has been read.
scratch="$(mktemp -d)"
sim=""
trap '[ -n "$sim" ] && kill "$sim" 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT
port="$(shuf -i 20000-60000 -n 1)"
"$build/sim/tq2400g-sim" --port "$port" --state-dir "$scratch/switch" --data "$root/sim/data" &
sim=$!
for _ in $(seq 100); do [ -f "$scratch/switch/ready" ] && break; sleep 0.1; done
(cd "$scratch" && ORVANE_REGISTRY="$scratch/registry.ini" QT_QPA_PLATFORM=offscreen TQ2400G_STARTUP_CHECK=1 \
    TQ2400G_SCREENSHOT="$out/main-window.png" "$build/src/shell/tq2400g" /I127.0.0.1 /v3 "/t$port" /m3 /l3 \
    /nshades /Ashapassword /Pdespassword /a3 /p2 >/dev/null)
echo "$out/main-window.png"

picture scalar-page "$build/tests/pages/page_show" "Layer 2 Management/Device Control" "" 5
picture table-page "$build/tests/pages/page_show" "Layer 2 Management/QoS Management/Bandwidth Control Table" "" 5
picture dialog "$build/tests/dialogs/dialog_show" TPortTrunkForm "1" 5
