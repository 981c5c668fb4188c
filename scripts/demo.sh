#!/usr/bin/env bash
# Installs what is missing, builds, starts the simulated TQ-2400G switch on
# 127.0.0.1 and opens the module on it the way the management station does:
# SNMPv3, authPriv with HMAC-SHA and DES.
#
# On a desktop the window opens there. Without one, the window is served
# through Qt's VNC platform on 127.0.0.1:${VNC_PORT:-5900}. Either way a
# picture of the main window is saved to build/demo/main-window.png once the
# front panel has been read. Ctrl+C stops the module and the switch.
# Extra arguments follow the module's own parameters and win over them, e.g.
#   /nsha256aes /Asha256password /Paespassword /a5 /p4   HMAC-SHA-256 and AES-128
#   /I::1                                               the switch over IPv6
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
"$here/setup.sh"

demo="$root/build/demo"
mkdir -p "$demo/switch-state"
port="${SIM_PORT:-16100}"

# The module finds its message files and help through the station's settings
# store: here the build's share folder stands for the installed one. The
# store also names the folder of the station's files per switch, where
# demo-run.sh writes the switch's SNMPv3 settings as the station would.
vendor="$(sed -n 's/^VENDOR_ENTERPRISE:STRING=//p' "$root/build/CMakeCache.txt")"
export ORVANE_REGISTRY="$demo/registry.ini"
printf '[SOFTWARE\\Orvane\\Modules\\HelpPath]\n1.3.6.1.4.1.%s.10.63.11=%s/build/share/TQ-2400G.hlp\n' \
    "$vendor" "$root" > "$ORVANE_REGISTRY"
printf '[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=%s/station/\n' "$demo" >> "$ORVANE_REGISTRY"
export TQ2400G_SCREENSHOT="$demo/main-window.png"
rm -f "$TQ2400G_SCREENSHOT"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$here/demo-run.sh" "$demo" "$port" "$@"
fi

# Qt's VNC server listens on every address of its host. So that nobody but
# this machine can reach the window, the switch and the module run in a
# network namespace of their own, and socat forwards 127.0.0.1:VNC_PORT into it.
vnc="${VNC_PORT:-5900}"
export QT_QPA_PLATFORM="vnc:size=1024x768:port=$vnc"
unshare --net "$here/demo-run.sh" "$demo" "$port" "$@" &
inner=$!
forward=""
stop() {
    trap - EXIT INT TERM
    [ -n "$forward" ] && kill "$forward" 2>/dev/null || true
    kill "$inner" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap stop EXIT
trap 'stop; exit 130' INT TERM
socat "TCP-LISTEN:$vnc,bind=127.0.0.1,reuseaddr,fork" \
    "SYSTEM:nsenter --target $inner --net socat STDIO TCP4\\:127.0.0.1\\:$vnc" &
forward=$!

for _ in $(seq 200); do [ -f "$TQ2400G_SCREENSHOT" ] && break; sleep 0.1; done
cat <<TEXT
The module runs without a desktop; its window is served by VNC on 127.0.0.1:$vnc.
Connect any VNC viewer to 127.0.0.1:$vnc, for example:
    vncviewer 127.0.0.1:$vnc
From another machine, through an SSH tunnel:
    ssh -L $vnc:127.0.0.1:$vnc root@this-machine    then    vncviewer 127.0.0.1:$vnc
A picture of the main window: $TQ2400G_SCREENSHOT
Ctrl+C stops the module and the simulated switch.
TEXT
wait "$inner" || true
