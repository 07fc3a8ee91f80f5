#!/bin/sh
# Runs one Qt Test program of the Windows build under Wine and shows its log. QTest's log to
# standard output comes out empty through a pipe under Wine, so the program writes it to a file
# in the current folder (a relative name: a Windows program reads the same folder), shown here.
# The exit code is the program's (the number of failed cases).
# Usage: qt_test.sh <prefix> <program.exe> [arguments...]
prefix=$1
program=$2
shift 2
log=$(basename "$program" .exe).log.txt
rm -f "$log"
sh "$(dirname "$0")/../../tools/windows/wine_run.sh" "$prefix" "$program" "$@" -o "$log,txt"
status=$?
[ -f "$log" ] && cat "$log"
exit $status
