#!/usr/bin/env bash
# Lays out a private Firebird root: our own firebird.conf (SuperClassic, so several of
# our programs can open one database on one workstation), our own security database
# path and lock folder. The system's configuration, security database and lock folder
# are never touched.
set -euo pipefail
root=${1:?usage: fbroot.sh <folder>}
sys=/usr/lib/x86_64-linux-gnu/firebird/3.0
[ -d "$sys" ] || sys=$(dirname "$(find /usr/lib -name libEngine12.so -path '*firebird*' | head -n1)")/..
mkdir -p "$root/plugins" "$root/lock" "$root/log"
for p in "$sys"/plugins/*; do ln -sfn "$p" "$root/plugins/$(basename "$p")"; done
ln -sfn "$sys/firebird.msg" "$root/firebird.msg"
# intl must be a real copy: the engine resolves fbintl.conf relative to its real path
rm -rf "$root/intl" && cp -r "$sys/intl" "$root/intl"
[ -f "$sys/plugins.conf" ] && cp -f "$sys/plugins.conf" "$root/plugins.conf"
cat > "$root/firebird.conf.tmp" <<CONF
ServerMode = SuperClassic
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security3.fdb
UdfAccess = None
# An unreachable server fails an attachment after 5 s, not 180 s. It bounds the TCP connect
# only: a server process that hangs after accepting still blocks its clients. Firebird turns
# on the sockets' keep-alive itself; its timing is the operating system's.
ConnectTimeout = 5
CONF
mv "$root/firebird.conf.tmp" "$root/firebird.conf"
