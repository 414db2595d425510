#!/usr/bin/env bash
# Closing a changed document asks "Save changes to ...?": Cancel keeps the window and its change, No
# closes it and leaves the file as it was.
source "$(dirname "$0")/lib.sh"

printf 'a\tb\r\n' >"$WORK/table.txt"
start_parvane "$WORK/table.txt"
main=$(wait_window "Parvane - table.txt")
sleep 1
xdotool windowfocus --sync "$main"
click_in "$main" $FIRST_CELL_X $FIRST_CELL_Y
keys_to "$main" z Return # a change

# Ctrl+F4 closes the active document window, as its close box does.
keys_to "$main" ctrl+F4
question=$(wait_window "Parvane")
[ "$question" != "$main" ] || fail "the document closed without a question"
keys_to "$question" Escape # Cancel
wait_gone "$question"
[ "$(name_of "$main")" = "Parvane - table.txt" ] || fail "Cancel closed the document"

keys_to "$main" ctrl+F4
question=$(wait_window "Parvane")
[ "$question" != "$main" ] || fail "the document closed without a question"
keys_to "$question" alt+n # No
wait_gone "$question"
for _ in $(seq 50); do
    [ "$(name_of "$main")" = "Parvane" ] && break
    sleep 0.1
done
[ "$(name_of "$main")" = "Parvane" ] || fail "No left the document open"
printf 'a\tb\r\n' >"$WORK/expected.txt"
cmp -s "$WORK/table.txt" "$WORK/expected.txt" || fail "the file changed: $(bytes_of "$WORK/table.txt")"

keys_to "$main" alt+f x
wait_exit
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
