#!/usr/bin/env bash
# Writes a first selection into a set-up program folder: main airport EDDF, the partners EGLL,
# LFPG, EHAM, LSZH, LOWW and LEMD, and a handful of the sample simulator's aircraft. Prints what
# it chose. Usage: tools/first_selection.sh <program folder> fs2004|fsx
set -euo pipefail
program=$1
if [ "$2" = fsx ]; then
  catalogue=aircrafts_FSX.txt airports=airports_FSX.txt
else
  catalogue=aircrafts_FS2004.txt airports=airports_FS2004.txt
fi

# A file of the program folder, found without regard to letter case as the programs find it
# (the airport list builder writes Airports_FS2004.txt, the generator reads airports_FS2004.txt).
in_program() {
  local found
  found=$(find "$program" -maxdepth 1 -iname "$1" -print -quit)
  echo "${found:-$program/$1}"
}

# Writes a selection file for a list file: 1 where the line's airport code (or the whole line)
# matches the pattern, else 0; CR LF line ends, as the generator writes them.
select_lines() {  # list-file selection-file code|line pattern
  awk -v what="$3" -v pattern="$4" '{
      sub(/\r$/, "")
      text = $0
      if (what == "code") { text = substr($0, 1, 4); gsub(/ /, "", text) }
      printf "%s\r\n", (text ~ pattern) ? "1" : "0"
    }' "$1" >"$2.new"
  mv "$2.new" "$2"
}

printf 'EDDF\r\n' >"$(in_program airport.ini)"
select_lines "$(in_program "$airports")" "$(in_program airports_used.ini)" code \
  '^(EDDF|EGLL|LFPG|EHAM|LSZH|LOWW|LEMD)$'
select_lines "$(in_program "$catalogue")" "$(in_program aircrafts_used.ini)" line \
  'A319|A320|737-800|CRJ200|Dash 8'
echo "First selection: main airport EDDF, partners" \
  "EGLL LFPG EHAM LSZH LOWW LEMD, $(grep -c '^1' "$(in_program aircrafts_used.ini)") aircraft"
