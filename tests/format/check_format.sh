#!/usr/bin/env bash
# Fails when a tracked C or C++ source differs from the repository's .clang-format; prints the
# first differences. Usage: check_format.sh [repository folder] [clang-format program]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
clang_format=${2:-clang-format}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.h' '*.cpp' '*.c')
else
  mapfile -t files < <(find . -path ./build -prune -o -type f \
                         \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print | sort)
fi
# Files listed by git but deleted in the work tree are not checked.
present=()
for f in "${files[@]}"; do [ -f "$f" ] && present+=("$f"); done
"$clang_format" --dry-run --Werror "${present[@]}"
