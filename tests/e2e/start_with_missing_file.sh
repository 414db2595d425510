#!/usr/bin/env bash
# Started with a file that does not exist: the file error shows in a message box (caption "Parvane") while
# the main window stays hidden; once it is answered the program ends, and keeps its settings all the same.
source "$(dirname "$0")/lib.sh"

start_parvane "$WORK/missing.txt"
box=$(wait_window "Parvane")
sleep 0.5
[ "$(count_windows 'Parvane.*')" = 1 ] || fail "the main window shows as well"
keys_to "$box" Return
wait_exit
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
grep -q '^\[Recent.*File.*List\]' "$XDG_CONFIG_HOME/Brackenhale/Parvane.ini" || fail "no settings were kept"
echo "ok"
