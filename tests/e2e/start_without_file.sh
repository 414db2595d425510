#!/usr/bin/env bash
# Started without a file: one main window titled "Parvane", no document; File > Exit ends the program,
# which keeps its settings under $XDG_CONFIG_HOME/Brackenhale.
source "$(dirname "$0")/lib.sh"

start_parvane
main=$(wait_window "Parvane")
sleep 0.5
[ "$(count_windows 'Parvane.*')" = 1 ] || fail "more than one window: $(count_windows 'Parvane.*')"

keys_to "$main" alt+f x
wait_exit
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
grep -q '^\[Recent.*File.*List\]' "$XDG_CONFIG_HOME/Brackenhale/Parvane.ini" || fail "no settings were kept"
echo "ok"
