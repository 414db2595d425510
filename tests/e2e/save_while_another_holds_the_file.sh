#!/usr/bin/env bash
# Ctrl+S while a second Parvane process holds the file (as it does while it reads or writes it): a message
# box (caption "Parvane") reports the failure, the file keeps its bytes and the document its change; once
# the other has let go, Ctrl+S writes the change.
source "$(dirname "$0")/lib.sh"
[ -n "$OTHER_PARVANE" ] || fail "usage: $0 path/to/parvane path/to/other_parvane"

printf 'Name\tCity\r\n' >"$WORK/table.txt"
start_parvane "$WORK/table.txt"
main=$(wait_window "Parvane - table.txt")
sleep 1
xdotool windowfocus --sync "$main"
click_in "$main" $FIRST_CELL_X $FIRST_CELL_Y
keys_to "$main" z Return

coproc OTHER { exec "$OTHER_PARVANE" read "$WORK/table.txt"; }
read -r -t 20 said <&"${OTHER[0]}" || true
[ "${said:-}" = holding ] || fail "the other Parvane does not hold the file: ${said:-no answer}"

keys_to "$main" ctrl+s
box=$(wait_window "Parvane")
[ "$box" != "$main" ] || fail "no message about the refused save"
keys_to "$box" Return
wait_gone "$box"
printf 'Name\tCity\r\n' >"$WORK/expected.txt"
cmp -s "$WORK/table.txt" "$WORK/expected.txt" || fail "the refused save changed the file: $(bytes_of "$WORK/table.txt")"

exec {OTHER[1]}>&- # lets the file go
read -r -t 20 said <&"${OTHER[0]}" || true
[ "${said:-}" = done ] || fail "the other Parvane did not let go: ${said:-no answer}"

keys_to "$main" ctrl+s
printf 'z\tCity\r\n' >"$WORK/expected.txt"
cmp -s "$WORK/table.txt" "$WORK/expected.txt" || fail "saved bytes: $(bytes_of "$WORK/table.txt")"

keys_to "$main" alt+f x
wait_exit
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE (the change was saved, so no question may come)"
echo "ok"
