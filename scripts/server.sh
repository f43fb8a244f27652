#!/usr/bin/env bash
# A Firebird server for several workstations, from the build's private Firebird root: the
# office route for a trial (README, "Several workstations").
#
#   scripts/server.sh [start] [--port N] [--data DIR]   start it (port 3050 unless taken)
#   scripts/server.sh stop                              stop the server this script started
#   scripts/server.sh status                            say whether it runs, and where
#
# The server serves the data folder's companies database and company databases (DIR,
# default the program folder's db/). It has its own security database; its SYSDBA password
# is generated at the first start, kept in the installation settings (owner-only) and
# printed that once. It shares the lock folder of the embedded engine, so programs on this
# machine may keep opening the same files by path while workstations come over TCP/IP.
set -euo pipefail
source "$(dirname "$0")/env.sh"

bin=$TALVO_BUILD/bin
state=${TALVO_SERVER_DIR:-$TALVO_BUILD/server}
root=$state/root
pidfile=$state/server.pid
settings=${TALVO_SETTINGS:-$bin/Kurulum.ini}
program=/usr/sbin/firebird

cmd=start
port=
data=$bin/db
while [ $# -gt 0 ]; do
  case "$1" in
    start|stop|status) cmd=$1 ;;
    --port) port=${2:?--port needs a number}; shift ;;
    --data) data=${2:?--data needs a folder}; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) echo "Bilinmeyen seçenek: $1" >&2; exit 2 ;;
  esac
  shift
done

running_pid() {
  [ -f "$pidfile" ] || return 1
  local pid; pid=$(cat "$pidfile")
  [[ "$pid" =~ ^[0-9]+$ ]] && kill -0 "$pid" 2>/dev/null || return 1
  # the pid is ours only while it is still the Firebird server we started
  [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$program")" ] || return 1
  echo "$pid"
}

port_in_use() {
  local hex; hex=$(printf ':%04X' "$1")
  awk -v h="$hex" 'NR > 1 && $4 == "0A" && substr($2, length($2) - 4) == h { found = 1 } END { exit !found }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

# The settings file's [Veritabani] keys, other lines kept; the file stays owner-only.
write_account() {
  local password=$1 tmp
  mkdir -p "$(dirname "$settings")"
  tmp=$(mktemp "$settings.XXXXXX")
  chmod 600 "$tmp"
  if [ -f "$settings" ]; then
    awk -v pw="$password" '
      function put() { print "Kullanici=SYSDBA"; print "Parola=" pw; done = 1 }
      /^\[/ { if (insec && !done) put(); insec = ($0 == "[Veritabani]") ; print; next }
      insec && /^(Kullanici|Parola)=/ { next }
      { print }
      END { if (!done) { if (!insec) print "[Veritabani]"; put() } }' "$settings" > "$tmp"
  else
    printf '[Veritabani]\nKullanici=SYSDBA\nParola=%s\n' "$password" > "$tmp"
  fi
  mv "$tmp" "$settings"
}

case "$cmd" in
  status)
    if pid=$(running_pid); then
      echo "Firebird sunucusu çalışıyor (pid $pid, port $(cat "$state/port"), veriler $(cat "$state/data"))"
    else
      echo "Firebird sunucusu çalışmıyor"
      exit 1
    fi
    exit 0 ;;
  stop)
    if ! pid=$(running_pid); then
      rm -f "$pidfile"
      echo "Firebird sunucusu zaten çalışmıyor"
      exit 0
    fi
    kill -TERM "$pid"
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    # Firebird 3 at times loses its SIGTERM handling while starting; such a server goes with SIGKILL
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$pidfile"
    echo "Firebird sunucusu durduruldu"
    exit 0 ;;
esac

# ---- start ----------------------------------------------------------------------------
if pid=$(running_pid); then
  echo "Firebird sunucusu zaten çalışıyor (pid $pid, port $(cat "$state/port"))"
  exit 0
fi
[ -x "$program" ] || { echo "Firebird sunucusu yok ($program): scripts/install-deps.sh kurar" >&2; exit 1; }
isql=$(command -v isql-fb || command -v isql || true)
[ -n "$isql" ] || { echo "isql-fb yok: firebird3.0-utils kurulmalı" >&2; exit 1; }
[ -d "$data" ] || { echo "Veri klasörü yok: $data (scripts/run.sh demo firmayı hazırlar)" >&2; exit 1; }
data=$(cd "$data" && pwd)
[ -d "$bin/firebird/lock" ] || "$TALVO_SRC/scripts/fbroot.sh" "$bin/firebird" >/dev/null

if [ -z "$port" ]; then
  port=3050
  while port_in_use "$port"; do
    port=$((port + 1))
    [ "$port" -le 3099 ] || { echo "3050-3099 arasında boş port yok; --port ile verin" >&2; exit 1; }
  done
  [ "$port" = 3050 ] || echo "Port 3050 kullanımda; $port kullanılıyor"
elif port_in_use "$port"; then
  echo "Port $port kullanımda; başka bir port verin" >&2
  exit 1
fi

mkdir -p "$state"
chmod 700 "$state"
"$TALVO_SRC/scripts/fbroot.sh" "$root" >/dev/null
# every workstation of the network, not only this machine
sed -i '/^RemoteBindAddress/d' "$root/firebird.conf"
# only the data folder's databases are served
cat >> "$root/firebird.conf" <<CONF
DatabaseAccess = Restrict $data
RemoteServicePort = $port
AuthServer = Srp
UserManager = Srp
WireCrypt = Enabled
# a workstation that lost its power is noticed within minutes: its attachment ends, and with it
# the user's active mark
DummyPacketInterval = 60
CONF

env_fb=(env -u ISC_USER -u ISC_PASSWORD -u FIREBIRD_TMP -u FIREBIRD_MSG
        FIREBIRD="$root" FIREBIRD_LOCK="$bin/firebird/lock" LC_ALL=C.UTF-8)
if [ ! -f "$root/security3.fdb" ]; then
  password=$(head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  # through the embedded engine of a child that sees the root; the password on standard input
  printf "CREATE DATABASE '%s';\nCREATE OR ALTER USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" \
    "$root/security3.fdb" "$password" | "${env_fb[@]}" "$isql" -q -b -user SYSDBA >/dev/null
  write_account "$password"
  echo "SYSDBA parolası üretildi ve $settings dosyasına yazıldı (yalnız sahibi okur):"
  echo "  $password"
  echo "Bu parola bir daha gösterilmez; iş istasyonlarının Kurulum.ini dosyasına [Veritabani] Parola olarak yazın."
fi

echo "$port" > "$state/port"
echo "$data" > "$state/data"
# nohup and env each run the next program in their own process: the pid is the server's
cd "$root"
nohup "${env_fb[@]}" "$program" </dev/null >>"$state/server.log" 2>&1 &
pid=$!
disown "$pid" 2>/dev/null || true
cd - >/dev/null
echo "$pid" > "$pidfile"

# ready when the port is ours and takes connections
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || { echo "Firebird sunucusu başlamadı; $state/server.log:" >&2; tail -n 20 "$state/server.log" >&2; rm -f "$pidfile"; exit 1; }
  if port_in_use "$port" && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    host=$(hostname -I 2>/dev/null | awk '{print $1}')
    host=${host:-$(hostname)}
    line=$host
    [ "$port" = 3050 ] || line="$host/$port"
    echo "Firebird sunucusu çalışıyor (pid $pid, port $port, veriler $data)"
    echo "İş istasyonunun giriş ekranındaki sunucu alanına yazılacak: $line"
    echo "İş istasyonunun db/db.ini dosyasında: [Firma] Yol=$data"
    exit 0
  fi
  sleep 0.1
done
echo "Firebird sunucusu 15 sn içinde hazır olmadı (port $port); $state/server.log:" >&2
tail -n 20 "$state/server.log" >&2
kill -KILL "$pid" 2>/dev/null || true
rm -f "$pidfile"
exit 1
