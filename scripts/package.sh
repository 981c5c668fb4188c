#!/usr/bin/env bash
# Builds the Debian package from the build in ./build, unpacks it into a
# scratch root and starts the installed module there, offscreen, against the
# installed simulated switch: the package passes when the main window is
# shown and the front panel's first LED poll is answered.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
"$here/setup.sh"

cd "$root/build"
rm -f tq2400g_*.deb
cpack -G DEB >/dev/null
deb="$(ls tq2400g_*.deb)"
echo "Built $deb"
dpkg-deb -I "$deb" | grep -E '^ (Depends|Recommends):'

scratch="$(mktemp -d)"
sim=""
cleanup() {
    [ -n "$sim" ] && kill "$sim" 2>/dev/null && wait "$sim" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
dpkg -x "$deb" "$scratch/root"
installed="$scratch/root/usr"

port="$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
"$installed/bin/tq2400g-sim" --port "$port" --state-dir "$scratch/switch" &
sim=$!
for _ in $(seq 100); do [ -f "$scratch/switch/ready" ] && break; sleep 0.1; done
[ -f "$scratch/switch/ready" ] || { echo "The installed simulated switch did not start" >&2; exit 1; }

# The packaged settings file names /usr/share; here it is the unpacked copy.
sed "s|=/usr/share/tq2400g/|=$installed/share/tq2400g/|" "$scratch/root/etc/orvane/registry.ini" > "$scratch/registry.ini"
mkdir -p "$scratch/work"
cd "$scratch/work"
ORVANE_REGISTRY="$scratch/registry.ini" QT_QPA_PLATFORM=offscreen TQ2400G_STARTUP_CHECK=1 \
    timeout 60 "$installed/bin/tq2400g" /I127.0.0.1 /v3 "/t$port" /m3 /l3 /nshades /Ashapassword /Pdespassword /a3 /p2
echo "The installed module started and its front panel was answered"

# The station's MIB tool, as the module starts it from "IF Table".
ORVANE_REGISTRY="$scratch/registry.ini" QT_QPA_PLATFORM=offscreen TQ2400G_MIBTOOL_REPORT="$scratch/mib.txt" \
    timeout 60 "$installed/libexec/tq2400g/MIB" /I127.0.0.1 /v3 "/t$port" /m3 /l3 /nshades /Ashapassword \
    /Pdespassword /a3 /p2 /TMIB_IFTable
head -3 "$scratch/mib.txt"
grep -q "IF Table" "$scratch/mib.txt"
echo "The installed MIB tool read the switch's interfaces"
