#!/usr/bin/env bash
# The grid view's commands by their keys in the real program: Ctrl+K opens Set Frozen Cells, typed counts
# and Enter apply them; Ctrl+Insert inserts a row above the current cell's row; a row picked by its header
# and Ctrl+Delete removes it; Ctrl+S writes what the grid then holds.
source "$(dirname "$0")/lib.sh"

printf 'a\tb\r\nc\td\r\ne\tf\r\n' >"$WORK/table.txt"
start_parvane "$WORK/table.txt"
main=$(wait_window "Parvane - table.txt")
sleep 1

xdotool windowfocus --sync "$main"
click_in "$main" $FIRST_CELL_X $FIRST_CELL_Y

# The dialog opens with the focus in Frozen Rows; Tab goes on to Frozen Columns; Enter is OK.
keys_to "$main" ctrl+k
dialog=$(wait_window "Set Frozen Cells")
keys_to "$dialog" ctrl+a 2 Tab ctrl+a 1 Return
wait_gone "$dialog"

# A new empty row above row 1, where the current cell is.
keys_to "$main" ctrl+Insert
# Rows are now: empty, a b, c d, e f, the spare row. Row 3 (c d) picked by its header, then deleted.
ROW_HEIGHT=18
click_in "$main" 6 $((FIRST_CELL_Y + 2 * ROW_HEIGHT))
keys_to "$main" ctrl+Delete
keys_to "$main" ctrl+s

printf '\t\r\na\tb\r\ne\tf\r\n' >"$WORK/expected.txt"
cmp -s "$WORK/table.txt" "$WORK/expected.txt" || fail "saved bytes: $(bytes_of "$WORK/table.txt")"

keys_to "$main" alt+f x
wait_exit
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
