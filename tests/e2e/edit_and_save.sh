#!/usr/bin/env bash
# Started with a file: the table shows in its document window; a cell typed over and Ctrl+S write the
# file back, byte for byte, with CR LF line ends; quitting then asks nothing. A screenshot of the main
# window with the file open goes to $PARVANE_SCREENSHOT_DIR.
source "$(dirname "$0")/lib.sh"

printf 'Name\tCity\r\nAnna\tBergen\r\nBo\tOslo\r\n' >"$WORK/table.txt"
start_parvane "$WORK/table.txt"
main=$(wait_window "Parvane - table.txt")
sleep 1
[ -n "${PARVANE_SCREENSHOT_DIR:-}" ] && screenshot "$PARVANE_SCREENSHOT_DIR/e2e-main-window.png"

# A click makes the first cell the current one; typing replaces its text, Enter keeps it.
xdotool windowfocus --sync "$main"
click_in "$main" $FIRST_CELL_X $FIRST_CELL_Y
keys_to "$main" E v a Return
keys_to "$main" ctrl+s
printf 'Eva\tCity\r\nAnna\tBergen\r\nBo\tOslo\r\n' >"$WORK/expected.txt"
cmp -s "$WORK/table.txt" "$WORK/expected.txt" || fail "saved bytes: $(bytes_of "$WORK/table.txt")"

keys_to "$main" alt+f x
wait_exit
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
grep -q "File1=$WORK/table.txt" "$XDG_CONFIG_HOME/Brackenhale/Parvane.ini" || fail "the file is not among the recent files"
echo "ok"
