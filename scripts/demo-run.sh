#!/usr/bin/env bash
# Starts the simulated TQ-2400G switch and the module on it, and stops both
# when the module ends or this script is told to stop. Run by demo.sh.
#   demo-run.sh DEMO_DIR SWITCH_PORT [module parameters...]
# The programs come from build/, or from the folder DEMO_BUILD_DIR names
# (the tests run the demo on the build they test).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${DEMO_BUILD_DIR:-$root/build}"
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
"$build/sim/tq2400g-sim" --port "$port" --state-dir "$demo/switch-state" \
    --data "$root/sim/data" --led-period-ms 1000 &
sim=$!
for _ in $(seq 100); do [ -f "$demo/switch-state/ready" ] && break; sleep 0.1; done

# The module's parameters: the demo's own, then those given to the demo,
# which win.
parameters=(/I127.0.0.1 /v3 "/t$port" /m3 /l3 /nshades /Ashapassword /Pdespassword /a3 /p2 "$@")

# The station keeps the SNMPv3 settings of a switch in a file of its own,
# "<address>.cfg" in the folder that the settings store names; the module
# hands them on to the station's MIB tools only when that file says version
# 3. The file states the settings the parameters end with (the module reads
# it again before each parameter), counting the level and the protocols from
# 0; every address the parameters name gets it, as the module reads the file
# of the address named so far.
write_station_files() {
    local addresses=() version=0 agent_port=161 model=3 level="" name="" auth="" priv=""
    local auth_phrase="" priv_phrase="" context="" engine="" p
    for p in "$@"; do
        case "$p" in
            */I*) addresses+=("${p#*/I}"); continue ;;
            */R* | */W*) continue ;;
            */v*) version="${p#*/v}"; continue ;;
        esac
        [ "$version" = 3 ] || continue
        case "$p" in
            */t*) agent_port="${p#*/t}" ;;
            */c*) context="${p#*/c}" ;;
            */d*) engine="${p#*/d}" ;;
            */m*) model="${p#*/m}" ;;
            */l*) level="${p#*/l}" ;;
            */n*) name="${p#*/n}" ;;
            */A*) auth_phrase="${p#*/A}" ;;
            */P*) priv_phrase="${p#*/P}" ;;
            */a*) auth="${p#*/a}" ;;
            */p*) priv="${p#*/p}" ;;
        esac
    done
    local folder address
    folder="$(awk -F= '/^\[/ { section = $0; next }
        section == "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]" && $1 == "Path" { print substr($0, 6) }' \
        "$ORVANE_REGISTRY")"
    mkdir -p "$folder"
    # Pass phrases: readable by their owner only.
    (
        umask 077
        for address in "${addresses[@]}"; do
            cat > "$folder$address.cfg" <<INI
[Program Information]
AgentPort=$agent_port
Version=$version
ContextName=$context
ContextEngineID=$engine
SecurityModel=$model
SecurityLevel=$((level > 0 ? level - 1 : 0))
SecurityName=$name
AuthProtocol=$((auth > 0 ? auth - 1 : 0))
PrivProtocol=$((priv > 0 ? priv - 1 : 0))
AuthPassword=$auth_phrase
PrivPassword=$priv_phrase
INI
        done
    )
}
write_station_files "${parameters[@]}"

cd "$demo"
"$build/src/shell/tq2400g" "${parameters[@]}" &
module=$!
wait "$module" || true
module=""
