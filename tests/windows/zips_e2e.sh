#!/usr/bin/env bash
# Both zips under Wine, as a Windows user runs them: unpacked into the prefix's drive C beside a
# sample simulator, set up (`--setup`), given the first selection, generating (`--generate`).
# Checks: the set-up and the generation succeed; the installed traffic file, read with the Linux
# zandor, holds flights at the main airport; the airport list that Quarnel.exe wrote equals, byte
# for byte, the one the Linux programs write over the same scenery.
# Usage: zips_e2e.sh <zips folder> <Linux build folder> <Wine prefix>
set -euo pipefail
zips=$1 host=$2 prefix=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
work_name=runvale-e2e
work="$prefix/drive_c/$work_name"
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
wine_run() { timeout -k 10 600 wine "$@" </dev/null; }

for edition in fs2004 fsx; do
  if [ $edition = fsx ]; then
    zip=Runvale-FSX.zip folder=runvale_x program=runvale_x sim_name=FSX list=airports_FSX.txt
  else
    zip=Runvale-FS2004.zip folder=Runvale program=Runvale sim_name=FS2004 list=airports_FS2004.txt
  fi
  echo "== $zip"
  (cd "$work" && cmake -E tar xf "$zips/$zip")
  [ -f "$work/$folder/$program.exe" ] || fail "$zip holds no $folder/$program.exe"
  "$host/tools/make_sample_sim" "--$edition" "$work/sim-$edition" >/dev/null

  windows_sim="C:\\$work_name\\sim-$edition"
  setup=(--setup "$windows_sim")
  [ $edition = fsx ] && setup+=("$windows_sim\\SimObjects\\Airplanes")
  exe="C:\\$work_name\\$folder\\$program.exe"
  wine_run "$exe" "${setup[@]}" || fail "$program.exe --setup ended with $?"
  bash "$source_dir/tools/first_selection.sh" "$work/$folder" $edition
  report=$(wine_run "$exe" --generate) || fail "$program.exe --generate ended with $?: $report"
  echo "$report"
  grep -q '^Installed ' <<<"$report" || fail "$program.exe --generate said no Installed line"
  bgl="$work/sim-$edition/Scenery/World/scenery/Traffic_EDDF.bgl"
  [ -f "$bgl" ] || bgl=$(find "$work/sim-$edition" -iname Traffic_EDDF.bgl -print -quit)
  [ -n "$bgl" ] && [ -f "$bgl" ] || fail "no Traffic_EDDF.bgl in the simulator"
  dump=$("$host/compiler/zandor" --dump "$bgl") || fail "zandor --dump failed on $bgl"
  grep -q EDDF <<<"$dump" || fail "the traffic file names no EDDF flight"
  echo "$(grep -c EDDF <<<"$dump") lines naming EDDF in the installed traffic file"

  # The same scenery through the Linux programs.
  linux="$work/linux-$edition"
  cmake --install "$host" --component $edition --prefix "$linux" >/dev/null
  linux_setup=(--setup "$work/sim-$edition")
  [ $edition = fsx ] && linux_setup+=("$work/sim-$edition/SimObjects/Airplanes")
  "$linux/$program" "${linux_setup[@]}" >/dev/null || fail "the Linux $program --setup failed"
  windows_list=$(find "$work/$folder" -maxdepth 1 -iname "$list" -print -quit)
  linux_list=$(find "$linux" -maxdepth 1 -iname "$list" -print -quit)
  cmp "$windows_list" "$linux_list" || fail "$list differs between Windows and Linux"
  echo "$list equal: $(wc -l <"$linux_list") airports"
done
echo "PASS"
