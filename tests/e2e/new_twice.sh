#!/usr/bin/env bash
# File > New twice: the documents are titled Parvane1 and Parvane2, and the main window's title follows the
# active one.
source "$(dirname "$0")/lib.sh"

start_parvane
main=$(wait_window "Parvane")
keys_to "$main" ctrl+n
wait_window "Parvane - Parvane1" >/dev/null
keys_to "$main" alt+f n
wait_window "Parvane - Parvane2" >/dev/null

keys_to "$main" alt+f x
wait_exit
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
