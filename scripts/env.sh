# Shared settings of the build scripts (sourced).
TALVO_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TALVO_BUILD=${TALVO_BUILD:-$TALVO_SRC/build}
# HOME may be unset in a bare CI container (and these scripts run with set -u)
export CCACHE_DIR=${CCACHE_DIR:-${HOME:-/root}/.cache/talvo-ccache}
# a fresh clone in another folder still hits the cache
export CCACHE_BASEDIR=$TALVO_SRC
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}

# Memory this build may use, in MB: the machine's, or less when a control group limits it
# (cgroup v2 memory.max or v1 memory.limit_in_bytes, up the group's path).
talvo_memory_mb() {
  local mb line path f v
  mb=$(awk '/^MemTotal:/ {print int($2 / 1024)}' /proc/meminfo)
  while IFS= read -r line; do
    case "$line" in
      0::*) path=${line#0::}; f=/sys/fs/cgroup; [ -d /sys/fs/cgroup/unified ] && f=/sys/fs/cgroup/unified; v=memory.max ;;
      *:memory:*) path=${line#*:memory:}; f=/sys/fs/cgroup/memory; v=memory.limit_in_bytes ;;
      *) continue ;;
    esac
    while :; do
      if [ -r "$f$path/$v" ]; then
        local lim; lim=$(cat "$f$path/$v" 2>/dev/null || echo max)
        if [[ "$lim" =~ ^[0-9]+$ ]] && [ $((lim / 1048576)) -lt "$mb" ]; then mb=$((lim / 1048576)); fi
      fi
      [ -z "$path" ] || [ "$path" = / ] && break
      path=${path%/*}
    done
  done < /proc/self/cgroup
  echo "$mb"
}

# Compiles at once: one per core, but no more than the memory holds (the heaviest translation
# units peak near 500 MB; 768 MB each leaves room for the rest); links take about 1.5 GB each with the shared folder libraries.
TALVO_MEMORY_MB=${TALVO_MEMORY_MB:-$(talvo_memory_mb)}
TALVO_JOBS=${TALVO_JOBS:-$(( $(nproc) < TALVO_MEMORY_MB / 768 ? $(nproc) : TALVO_MEMORY_MB / 768 ))}
[ "$TALVO_JOBS" -ge 1 ] || TALVO_JOBS=1
TALVO_LINK_JOBS=$(( TALVO_MEMORY_MB / 1536 ))
[ "$TALVO_LINK_JOBS" -ge 1 ] || TALVO_LINK_JOBS=1
[ "$TALVO_LINK_JOBS" -le "$TALVO_JOBS" ] || TALVO_LINK_JOBS=$TALVO_JOBS
# Tests at once: each holds an embedded engine and a widget stack (about 250 MB at most)
TALVO_TEST_JOBS=${TALVO_TEST_JOBS:-$(( $(nproc) < TALVO_MEMORY_MB / 256 ? $(nproc) : TALVO_MEMORY_MB / 256 ))}
[ "$TALVO_TEST_JOBS" -ge 1 ] || TALVO_TEST_JOBS=1

talvo_configure() {
  # configured again when the link pool the memory allows has changed
  if [ ! -f "$TALVO_BUILD/build.ninja" ] ||
     ! grep -qx "TALVO_LINK_JOBS:STRING=$TALVO_LINK_JOBS" "$TALVO_BUILD/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$TALVO_SRC" -B "$TALVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTALVO_LINK_JOBS="$TALVO_LINK_JOBS" >/dev/null
  fi
}

talvo_build() {
  cmake --build "$TALVO_BUILD" -j "$TALVO_JOBS" "$@"
}
