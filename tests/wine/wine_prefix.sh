#!/bin/sh
# The Wine prefix that the tests of the label "wine" share: "make" makes it anew for each ctest
# run and leaves its server running for the tests (it ends 60 s after the last program);
# "end" stops the server. No display is used, and no add-on installer is asked for.
set -eu
action=$1
prefix=$2
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
case "$action" in
  make)
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
    # Wine's output goes to a file: a server holding the test's output pipe would keep ctest
    # waiting for it.
    wineboot -i >"$prefix.log" 2>&1 </dev/null
    # Ending the server writes the registry (system.reg marks a made prefix) at once; waiting
    # for it to end by itself takes seconds.
    wineserver -k
    test -f "$prefix/system.reg"
    wineserver -p60 >/dev/null 2>&1 </dev/null
    # The first program starts Wine's own background programs, which keep whatever output they
    # inherit open: started here on the null device, a test's output ends with its program.
    timeout 120 wine cmd /c exit >/dev/null 2>&1 </dev/null
    ;;
  end)
    wineserver -k >/dev/null 2>&1 </dev/null || true
    ;;
esac
