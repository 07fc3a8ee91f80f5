#!/bin/sh
# Runs one program of the Windows build under Wine for ctest: in the given prefix (made by
# tests/wine/wine_prefix.sh before the tests), without Wine's debug output, within a time limit.
# Usage: wine_run.sh <prefix> <program.exe> [arguments...]
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec timeout -k 10 600 wine "$@"
