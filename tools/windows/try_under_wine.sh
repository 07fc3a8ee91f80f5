#!/bin/sh
# Runs the Windows programs of a cross build under Wine, as a user would on Windows: installs
# each edition's program folder into a new Wine prefix, writes the sample simulators into its
# drive C:, sets up and generates from the command line, lists each installed traffic file with
# the Linux zandor, compares Quarnel.exe's airport list with the Linux Quarnel's byte for byte and,
# with Xvfb, takes a screenshot of Runvale.exe's window.
#
# Usage: tools/windows/try_under_wine.sh LINUX_BUILD WINDOWS_BUILD WORK_FOLDER [SCREENSHOT.png]
#   LINUX_BUILD    a Linux build folder (make_sample_sim, zandor and Quarnel built)
#   WINDOWS_BUILD  a Windows build folder (the five programs built)
#   WORK_FOLDER    made anew: the Wine prefix and the Linux Quarnel's folders
# Every Wine step has a time limit; the script stops at the first step that fails.
set -eu

[ $# -ge 3 ] || { sed -n '9,13p' "$0" >&2; exit 2; }
linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
work=$3
screenshot=${4:-}

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine hands no DISPLAY on: the batch steps run without one.
unset DISPLAY
drive_c="$WINEPREFIX/drive_c"

step() { printf '\n== %s\n' "$*"; }

step "A new prefix, left to settle, and one wineserver for every step"
timeout 180 wine cmd /c exit
timeout 60 wineserver -w
wineserver -p
timeout 60 wine cmd /c exit

step "The program folders, laid out by the install rules"
cmake --install "$windows" --component fs2004 --prefix "$drive_c/Runvale" >/dev/null
cmake --install "$windows" --component fsx --prefix "$drive_c/RunvaleX" >/dev/null
ls "$drive_c/Runvale" "$drive_c/Runvale/zandor" "$drive_c/RunvaleX" "$drive_c/RunvaleX/zandor"

step "The sample simulators, written by the Linux make_sample_sim"
"$linux/tools/make_sample_sim" --fs2004 "$drive_c/FS9" --fsx "$drive_c/FSX"

# "1" for each list line whose code is one of the given ones, or among the first N lines; the
# generator reads them as the window's Exit writes them.
select_lines() {  # list codes first_n
    tr -d '\r' <"$1" | awk -F, -v codes=",$2," -v first="$3" \
        '{ print ((index(codes, "," $1 ",") > 0 || NR <= first) ? "1" : "0") "\r" }'
}

# Sets up and generates with one edition, then lists the installed traffic file.
edition() {  # folder program setup-arguments... ; airports list, aircraft list as $list $catalogue
    folder=$1 program=$2
    shift 2
    step "$program --setup $*"
    timeout 300 wine "C:\\$folder\\$program" --setup "$@"
    select_lines "$drive_c/$folder/$list" EGLL,LFPG,LEMD 0 >"$drive_c/$folder/airports_used.ini"
    select_lines "$drive_c/$folder/$catalogue" "" 3 >"$drive_c/$folder/aircrafts_used.ini"
    step "$program --generate --airport EDDF"
    timeout 300 wine "C:\\$folder\\$program" --generate --airport EDDF --between 30 --ground 90
}

list=Airports_FS2004.txt catalogue=aircrafts_FS2004.txt
edition Runvale Runvale.exe 'C:\FS9\'
step "The FS2004 traffic file, listed by the Linux zandor"
"$linux/compiler/zandor" --dump "$drive_c/FS9/Scenery/World/Scenery/Traffic_EDDF.bgl" | head -20

list=airports_FSX.txt catalogue=aircrafts_FSX.txt
edition RunvaleX runvale_x.exe 'C:\FSX\' 'C:\FSX\SimObjects\Airplanes\'
step "The FSX traffic file, listed by the Linux zandor"
fsx_traffic=$(find "$drive_c/FSX" -iname 'Traffic_EDDF.bgl' | head -1)
"$linux/compiler/zandor" --dump "$fsx_traffic" | head -20

# Runs a Windows command line as it stands, through a batch file: Wine would escape the quotes
# of a /df"C:\...\" argument handed over from here, which no Windows caller does. The batch
# file ends with the line's exit code.
run_line() {  # name line
    printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$2" >"$drive_c/$1.bat"
    timeout 300 wine cmd /c "C:\\$1.bat"
}

step "Quarnel.exe's FS2004 airport list against the Linux Quarnel's over the same scenery"
mkdir -p "$work/linux_list" "$work/linux_zandor"
printf '[General]\r\nFS2004Folder=%s/\r\n' "$drive_c/FS9" >"$work/linux_zandor/Quarnel.ini"
cp "$linux/builder/ui/Quarnel" "$work/linux_zandor/Quarnel"
"$work/linux_zandor/Quarnel" /c4 "/df\"$work/linux_list/\""
mkdir -p "$drive_c/WinList"
printf '[General]\r\nFS2004Folder=C:\\FS9\\\r\n' >"$drive_c/Runvale/zandor/Quarnel.ini"
run_line quarnel_list 'C:\Runvale\zandor\Quarnel.exe /c4 /df"C:\WinList\"'
cmp "$work/linux_list/Airports_FS2004.txt" "$drive_c/WinList/Airports_FS2004.txt"
echo "equal: $(wc -l <"$drive_c/WinList/Airports_FS2004.txt") lines"

step "Quarnel.exe finds FS2004 by the registry key alone (no Quarnel.ini)"
rm "$drive_c/Runvale/zandor/Quarnel.ini"
timeout 60 wine reg add 'HKLM\Software\Microsoft\Microsoft Games\Flight Simulator\9.0' \
    /v 'EXE Path' /d 'C:\FS9' /f
mkdir -p "$drive_c/RegList"
run_line quarnel_registry 'C:\Runvale\zandor\Quarnel.exe /c4 /df"C:\RegList\"'
cmp "$drive_c/WinList/Airports_FS2004.txt" "$drive_c/RegList/Airports_FS2004.txt"
echo "equal"

step "The running-simulator probe (windows need a display under Wine: Xvfb)"
Xvfb :93 -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 2
export DISPLAY=:93
x86_64-w64-mingw32-gcc -O2 -municode -mwindows -o "$drive_c/fsx.exe" \
    "$(dirname "$0")/titled_window.c"
cp "$drive_c/fsx.exe" "$drive_c/firefox.exe"
timeout 40 wine 'C:\firefox.exe' 'Microsoft Flight Simulator X - Wikipedia' &
sleep 4
timeout 300 wine 'C:\Runvale\Runvale.exe' --generate --airport EDDF
echo "a browser window with the words does not count"
timeout 40 wine 'C:\fsx.exe' 'Microsoft Flight Simulator X' &
sleep 4
status=0
timeout 300 wine 'C:\Runvale\Runvale.exe' --generate --airport EDDF || status=$?
[ "$status" -eq 1 ] || { echo "the simulator's window did not stop the generation" >&2; exit 1; }
echo "the simulator's window ends the program (exit code 1)"
wait

if [ -n "$screenshot" ]; then
    step "Runvale.exe's window"
    timeout 60 wine 'C:\Runvale\Runvale.exe' &
    sleep 15
    import -window root "$screenshot"
    timeout 20 wine taskkill /im Runvale.exe >/dev/null 2>&1 || true
    wait
    echo "screenshot: $screenshot"
fi
kill "$xvfb"

wineserver -k
step "All steps passed"
