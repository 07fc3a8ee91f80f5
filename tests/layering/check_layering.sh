#!/usr/bin/env bash
# Keeps the tree's layers: every source file of a product folder may include only headers of its
# own folder, of lower layers of its own part (generator, builder, compiler, tools) and of the
# platform; Qt (its headers and the folders that use it) only where the table allows it. A new
# product folder must be added to the table. Usage: check_layering.sh [repository folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

# folder                       layer  Qt
table='
platform                       0      no
platform/qt                    1      yes
generator/editions             2      no
generator/traffic              3      no
generator/catalogue            3      no
generator/startup              4      no
generator/windows              5      yes
generator/batch                5      no
generator/programs             6      yes
builder                        2      no
builder/ui                     3      yes
compiler                       2      no
tools                          2      no
'

files=$(find platform generator builder compiler tools -type f \
          \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) | sort)

# One line per include: file, line number, the text between the quotes or angle brackets.
# shellcheck disable=SC2086
grep -nH -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' $files |
awk -v table="$table" '
  BEGIN {
    n = split(table, rows, "\n")
    for (i = 1; i <= n; i++) {
      if (split(rows[i], f, " ") < 3) continue
      layer[f[1]] = f[2]; qt[f[1]] = f[3]
    }
    failed = 0
  }
  # The table folder a path lies in: its deepest folder named in the table.
  function folder_of(path,    d) {
    d = path
    while (d != "") {
      if (d in layer) return d
      if (index(d, "/") == 0) return ""
      sub(/\/[^\/]*$/, "", d)
    }
    return ""
  }
  function part(folder) { sub(/\/.*/, "", folder); return folder }
  function fail(msg) { print msg; failed = 1 }
  {
    split($0, a, ":"); file = a[1]; line = a[2]
    text = $0; sub(/^[^:]*:[^:]*:/, "", text)
    match(text, /[<"][^>"]*[>"]/); inc = substr(text, RSTART + 1, RLENGTH - 2)
    dir = file; sub(/\/[^\/]*$/, "", dir)
    from = folder_of(dir)
    if (from == "") { fail(file ": folder " dir " is not in the layer table"); next }
    if (substr(text, RSTART, 1) == "<") {
      if (inc ~ /^Q/ && qt[from] != "yes") fail(file ":" line ": Qt header <" inc "> in a core folder (" from ")")
      next
    }
    idir = inc; if (index(idir, "/") == 0) next
    sub(/\/[^\/]*$/, "", idir)
    to = folder_of(idir)
    if (to == "") next
    if (to == from) next
    if (part(to) != "platform" && part(to) != part(from))
      fail(file ":" line ": " from " includes " inc " of another part (" to ")")
    else if (layer[to] + 0 >= layer[from] + 0)
      fail(file ":" line ": " from " (layer " layer[from] ") includes " inc " of a folder at or above it (" to ", layer " layer[to] ")")
    else if (qt[to] == "yes" && qt[from] != "yes")
      fail(file ":" line ": core folder " from " includes " inc " of a Qt folder (" to ")")
  }
  END { exit failed }
'
