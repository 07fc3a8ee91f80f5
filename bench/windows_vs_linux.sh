#!/usr/bin/env bash
# The Windows programs under Wine beside the Linux programs, in one sitting, over the same sample
# simulator: Quarnel's collection run, the generator's refresh (collection run and aircraft scan)
# and one generation, each alternated Linux/Windows for several rounds. Prints the median wall
# time of each side and the ratio Windows/Linux. Whole program runs, as a user waits for them
# (the Windows side includes Wine's start of each program).
# Usage: bench/windows_vs_linux.sh <Linux build folder> <folder with the Windows zips> [rounds]
set -euo pipefail
host=$(cd "$1" && pwd) zips=$(cd "$2" && pwd) rounds=${3:-5}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
root=$(mktemp -d /tmp/runvale-bench.XXXXXX)
trap 'WINEPREFIX=$root/prefix wineserver -k 2>/dev/null || true; rm -rf "$root"' EXIT
export WINEPREFIX="$root/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wineboot -i >/dev/null 2>&1 </dev/null
wineserver -p60 </dev/null >/dev/null 2>&1 || true
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 || true
drive_c="$WINEPREFIX/drive_c"

mkdir -p "$drive_c/bench" && cd "$drive_c/bench"
cmake -E tar xf "$zips/Runvale-FS2004.zip"
cmake --install "$host" --component fs2004 --prefix linux >/dev/null
"$host/tools/make_sample_sim" --fs2004 sim >/dev/null
wine 'C:\bench\Runvale\Runvale.exe' --setup 'C:\bench\sim' >/dev/null </dev/null
linux/Runvale --setup "$PWD/sim" >/dev/null
bash "$source_dir/tools/first_selection.sh" Runvale fs2004 >/dev/null
bash "$source_dir/tools/first_selection.sh" linux fs2004 >/dev/null

seconds() {  # runs the command quietly, prints its wall time in seconds
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 </dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A linux_times windows_times
cases=(collection refresh generation)
for ((round = 1; round <= rounds; round++)); do
  linux_times[collection]+="$(seconds linux/zandor/Quarnel /c4 "/df\"$PWD/linux/\"") "
  # Wine passes a double quote on escaped: the Windows folder goes without (it holds no blank).
  windows_times[collection]+="$(seconds wine 'C:\bench\Runvale\zandor\Quarnel.exe' /c4 '/dfC:\bench\Runvale\') "
  linux_times[refresh]+="$(seconds linux/Runvale --refresh) "
  windows_times[refresh]+="$(seconds wine 'C:\bench\Runvale\Runvale.exe' --refresh) "
  linux_times[generation]+="$(seconds linux/Runvale --generate) "
  windows_times[generation]+="$(seconds wine 'C:\bench\Runvale\Runvale.exe' --generate) "
done

printf '%-12s %12s %12s %8s   (median of %d rounds, seconds)\n' run Linux Windows ratio "$rounds"
for c in "${cases[@]}"; do
  l=$(tr ' ' '\n' <<<"${linux_times[$c]}" | grep . | median)
  w=$(tr ' ' '\n' <<<"${windows_times[$c]}" | grep . | median)
  printf '%-12s %12.3f %12.3f %8.2f\n' "$c" "$l" "$w" "$(awk -v w="$w" -v l="$l" 'BEGIN { print w / l }')"
done
