#!/usr/bin/env bash
# A soak: seeded random keys, clicks and drags into the real program on a real file, for 120 s in CI (CI
# set), 20 s otherwise, or PARVANE_SOAK_SECONDS. The program must keep answering all along; then a save
# must write what the grid holds, and that file must load to the same cells and save to the same bytes.
# SEED=n replays a run: a seed always sends the same sequence of input, for as long as the run lasts.
source "$(dirname "$0")/lib.sh"

SEED=${SEED:-8}
DURATION=${PARVANE_SOAK_SECONDS:-$([ -n "${CI:-}" ] && echo 120 || echo 20)}
FAIL_NOTE="soak with SEED=$SEED for $DURATION s; replay: SEED=$SEED PARVANE_SOAK_SECONDS=$DURATION"
ACTIONS="$WORK/actions.log" # what was sent, for the report of a failure
FAIL_DETAILS="$ACTIONS"
FAIL_SCREENSHOT="${PARVANE_SCREENSHOT_DIR:-$WORK}/e2e-soak-failure.png"
RANDOM=$SEED

# The grid in the main window: column headers from y 84 to 100, row headers from x 0 to 12, cells below
# and right of them down to y 744 and x 958.
GRID_TOP=84
HEADER_BOTTOM=100
ROW_HEADER_RIGHT=12
GRID_RIGHT=958
GRID_BOTTOM=744
CORNER_X=6
CORNER_Y=92

# A table wider and longer than the window, with ragged lines, an empty line and text beyond ASCII.
awk 'BEGIN {
    split("Anna Bjørn Chloé Dmitri Eun-ji Farid Greta Hiroshi Ingrid Jonas", names, " ")
    split("Bergen Zürich Kraków São_Paulo 東京 Reykjavík Oslo Łódź", cities, " ")
    for (line = 1; line <= 60; line++) {
        if (line == 17) { printf "\r\n"; continue }
        fields = line % 9 == 0 ? 4 : 14
        for (f = 1; f <= fields; f++) {
            if (f > 1) printf "\t"
            if (f % 3 == 1) printf "%s %d", names[(line + f) % 10 + 1], line * f
            else if (f % 3 == 2) printf "%s", cities[(line * f) % 8 + 1]
            else if (f != 9) printf "%d.%02d", line * 37 % 1000, f
        }
        printf "\r\n"
    }
}' >"$WORK/soak.txt"

# What a save must write for a grid copied whole to the clipboard (tabs between cells, CR LF between
# rows): every row but the last, every column but the last. The grid always has two columns or more.
expected_file_of() {
    awk 'BEGIN { RS = "\r\n"; ORS = "" }
         { rows[NR] = $0 }
         END { for (i = 1; i < NR; i++) { line = rows[i]; sub(/\t[^\t]*$/, "", line); print line "\r\n" } }' "$1"
}

# The program owns the clipboard and answers a request for its formats within 10 s.
clipboard_answers() {
    local rc=0
    timeout 10 xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1 || rc=$?
    [ "$rc" != 124 ] || fail "no answer to a clipboard request within 10 s"
    [ "$rc" = 0 ] || fail "the program does not own the clipboard"
}

# The program's clipboard text into $1. GTK offers an empty text but gives none.
clipboard_text() {
    clipboard_answers
    timeout 10 xclip -o -selection clipboard >"$1" 2>/dev/null || : >"$1"
}

# The whole table, by its corner header, copied to the clipboard and read from there into $2.
copy_table() {
    local window=$1
    xdotool windowfocus --sync "$window"
    click_in "$window" $CORNER_X $CORNER_Y
    keys_to "$window" ctrl+c
    clipboard_text "$2"
}

# Ctrl+S into the document's file $2, which holds other bytes until the save has written it.
save_to() {
    local window=$1 path=$2
    printf 'not saved yet\n' >"$path"
    keys_to "$window" ctrl+s
    for _ in $(seq 100); do
        [ "$(cat "$path")" != "not saved yet" ] && return 0
        sleep 0.1
    done
    fail "Ctrl+S wrote nothing"
}

# A random number from 0 to $1 - 1, in R. Never in a subshell: bash seeds every subshell afresh.
pick() {
    R=$((RANDOM % $1))
}

PRINTABLE=(a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q R S T U V W X
           Y Z 0 1 2 3 4 5 6 7 8 9 space period comma minus plus slash colon semicolon apostrophe quotedbl
           parenleft parenright bracketleft bracketright exclam question at numbersign percent ampersand
           asterisk underscore equal less greater eacute adiaeresis oslash EuroSign ssharp)
MOVING=(Left Right Up Down Left Right Up Down Home End Prior Next ctrl+Home ctrl+End Tab Tab shift+Tab shift+Tab
        Return Return Escape F2 BackSpace)
EDITING=(Delete Delete shift+Delete shift+Insert ctrl+z ctrl+z ctrl+r ctrl+r ctrl+BackSpace alt+BackSpace ctrl+c
         ctrl+c ctrl+x ctrl+v ctrl+v)
ROWS_AND_FROZEN=(ctrl+Insert ctrl+Insert ctrl+Delete ctrl+Delete ctrl+Up ctrl+Down ctrl+Down ctrl+Left ctrl+Right
                 ctrl+Right)

# One of the words given, in R.
pick_of() {
    local words=("$@")
    pick ${#words[@]}
    R=${words[$R]}
}

# A random point in X and Y: in the cells mostly, else in the row or the column headers.
pick_point() {
    pick 10
    case $R in
    0)
        pick $((ROW_HEADER_RIGHT + 1)) && X=$R
        pick $((GRID_BOTTOM - HEADER_BOTTOM)) && Y=$((HEADER_BOTTOM + 1 + R))
        ;;
    1)
        pick $((GRID_RIGHT - ROW_HEADER_RIGHT)) && X=$((ROW_HEADER_RIGHT + 1 + R))
        pick $((HEADER_BOTTOM - GRID_TOP + 1)) && Y=$((GRID_TOP + R))
        ;;
    *)
        pick $((GRID_RIGHT - ROW_HEADER_RIGHT)) && X=$((ROW_HEADER_RIGHT + 1 + R))
        pick $((GRID_BOTTOM - HEADER_BOTTOM)) && Y=$((HEADER_BOTTOM + 1 + R))
        ;;
    esac
}

# The xdotool commands of one random mouse action on the window $1, in ACTION.
mouse_action() {
    local window=$1 x y x2 y2
    pick_point && x=$X y=$Y
    pick 12
    case $R in
    0 | 1 | 2 | 3) ACTION="mousemove --window $window $x $y click 1" ;;
    4)
        pick_of shift ctrl
        ACTION="mousemove --window $window $x $y keydown $R click 1 keyup $R"
        ;;
    5) ACTION="mousemove --window $window $x $y click --repeat 2 --delay 60 1" ;;
    6) pick 2 && ACTION="mousemove --window $window $x $y click $((4 + R))" ;; # the wheel
    *)
        # A drag, ending anywhere in the grid or a little outside it, so that it scrolls.
        pick 4
        if [ $R = 0 ]; then
            pick 200 && x2=$((x + R < 100 ? 0 : x + R - 100))
            pick 200 && y2=$((y + R < 100 ? 0 : y + R - 100))
        else
            pick_point && x2=$X y2=$Y
            pick 5 && [ $R = 0 ] && y2=$((GRID_BOTTOM + 20))
            pick 8 && [ $R = 0 ] && x2=$((GRID_RIGHT + 20))
        fi
        ACTION="mousemove --window $window $x $y mousedown 1"
        ACTION+=" mousemove --window $window $(((x + x2) / 2)) $(((y + y2) / 2)) sleep 0.05"
        ACTION+=" mousemove --window $window $x2 $y2 sleep 0.05 mouseup 1"
        ;;
    esac
}

# The xdotool commands of one random action that goes to the main window $1 alone, in ACTION.
window_action() {
    local window=$1 i count keys=()
    pick 20
    case $R in
    0 | 1 | 2 | 3 | 4 | 5 | 6)
        pick 4 && count=$((1 + R))
        for ((i = 0; i < count; i++)); do pick_of "${PRINTABLE[@]}" && keys+=("$R"); done
        ACTION="key --delay 15 ${keys[*]}"
        ;;
    7 | 8 | 9 | 10) pick_of "${MOVING[@]}" && ACTION="key --delay 15 $R" ;;
    11 | 12 | 13) pick_of "${EDITING[@]}" && ACTION="key --delay 15 $R" ;;
    14 | 15) pick_of "${ROWS_AND_FROZEN[@]}" && ACTION="key --delay 15 $R" ;;
    *) mouse_action "$window" ;;
    esac
}

# The keys of a count for the Set Frozen Cells dialog, in ACTION: mostly small, sometimes out of range or
# not a number.
frozen_count_keys() {
    pick 10
    case $R in
    0) ACTION="1 5 0" ;;
    1) ACTION="minus 1" ;;
    2) ACTION="x" ;;
    3) ACTION="BackSpace" ;; # empty
    4) pick 10 && ACTION="$R" && pick 10 && ACTION+=" $R" ;;
    *) pick 6 && ACTION="$R" ;;
    esac
}

send() {
    echo "xdotool $*" >>"$ACTIONS"
    # shellcheck disable=SC2068 # the commands are split into xdotool's words on purpose
    if ! xdotool $@ 2>"$WORK/xdotool.log"; then
        check_answers "$MAIN"
        fail "xdotool: $(cat "$WORK/xdotool.log")"
    fi
}

# Answers every window but the main one: a message box with its default button, any other with Escape.
close_dialogs() {
    local main=$1 id name found
    for _ in $(seq 20); do
        found=
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
            [ "$id" = "$main" ] && continue
            name=$(xdotool getwindowname "$id" 2>/dev/null || true)
            # A window may go between the search and the keys.
            echo "xdotool windowfocus --sync $id key $([ "$name" = Parvane ] && echo Return || echo Escape) # $name" >>"$ACTIONS"
            xdotool windowfocus --sync "$id" sleep 0.1 key "$([ "$name" = Parvane ] && echo Return || echo Escape)" 2>/dev/null || true
            found=1
        done
        [ -z "$found" ] && return 0
        sleep 0.2
    done
    fail "a window stays open: $(xdotool getwindowname "$id" 2>/dev/null || true)"
}

# File > Exit, once the menu shows (a slow program would take the x as typed into a cell), then the end.
# Without a window manager Alt+F now and then opens no menu: it is pressed again.
quit_program() {
    local before attempt
    before=$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)
    for attempt in 1 2 3; do
        keys_to "$1" alt+f
        for _ in $(seq 20); do
            [ "$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)" -gt "$before" ] && break 2
            sleep 0.1
        done
        echo "Alt+F opened no menu (attempt $attempt)" >&2
        keys_to "$1" Escape
    done
    xdotool key x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
}

# Set Frozen Cells by its key, with random counts, closed with OK or Cancel.
frozen_dialog() {
    local main=$1 dialog
    send "windowfocus --sync $main key ctrl+k"
    for _ in $(seq 50); do
        dialog=$(xdotool search --onlyvisible --name "^Set Frozen Cells\$" 2>/dev/null | head -n 1 || true)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "Ctrl+K opened no Set Frozen Cells dialog"
    local keys="ctrl+a"
    frozen_count_keys && keys+=" $ACTION Tab ctrl+a"
    frozen_count_keys && keys+=" $ACTION"
    pick_of Escape Return Return Return && keys+=" $R"
    send "windowfocus --sync $dialog sleep 0.1 key --delay 15 $keys"
    sleep 0.2
    close_dialogs "$main"
}

# The program runs, its window shows its document, it answers a request from another program, and it
# holds no grab of the pointer between actions (a grab would keep every click from its windows). import
# waits for a click when it can grab the pointer, and fails at once when another program holds it.
check_answers() {
    local main=$1 rc=0
    kill -0 "$PID" 2>/dev/null || fail "the program ended: $(wait "$PID" 2>/dev/null; echo "exit status $?")"
    xwininfo -id "$main" 2>/dev/null | grep -q IsViewable || fail "the main window is gone"
    [ "$(name_of "$main")" = "Parvane - soak.txt" ] || fail "the main window is titled \"$(name_of "$main")\""
    clipboard_answers
    timeout 0.3 import "$WORK/probe.png" 2>/dev/null || rc=$?
    [ "$rc" = 124 ] || fail "the program holds the pointer: clicks reach none of its windows"
}

start_parvane "$WORK/soak.txt"
main=$(wait_window "Parvane - soak.txt")
MAIN=$main
sleep 1
xdotool windowfocus --sync "$main"
# The program owns the clipboard from here on, so that asking for it tests whether the program answers.
click_in "$main" $FIRST_CELL_X $FIRST_CELL_Y
keys_to "$main" ctrl+c
clipboard_text "$WORK/first-cell.txt"
[ "$(cat "$WORK/first-cell.txt")" = "Chloé 1" ] || fail "the first cell copies as \"$(cat "$WORK/first-cell.txt")\""

actions=0
end=$((SECONDS + DURATION))
next_check=$((SECONDS + 3))
while [ $SECONDS -lt $end ]; do
    pick 60
    if [ $R = 0 ]; then
        frozen_dialog "$main"
        actions=$((actions + 1))
    else
        batch="windowfocus --sync $main"
        for _ in $(seq 10); do window_action "$main" && batch+=" $ACTION sleep 0.01"; done
        send "$batch"
        actions=$((actions + 10))
        close_dialogs "$main"
    fi
    if [ $SECONDS -ge $next_check ]; then
        check_answers "$main"
        next_check=$((SECONDS + 3))
    fi
done
check_answers "$main"
close_dialogs "$main"
echo "$actions random actions in $DURATION s (SEED=$SEED)"

# The save writes what the grid holds.
copy_table "$main" "$WORK/grid.txt"
save_to "$main" "$WORK/soak.txt"
cp "$WORK/soak.txt" "$WORK/saved.txt"
expected_file_of "$WORK/grid.txt" >"$WORK/expected.txt"
cmp -s "$WORK/saved.txt" "$WORK/expected.txt" ||
    fail "the save differs from the grid: $(cmp "$WORK/saved.txt" "$WORK/expected.txt" 2>&1 || true)"
quit_program "$main"

# Loaded again, the file gives the same cells, and saving it writes the same bytes.
start_parvane "$WORK/soak.txt"
main=$(wait_window "Parvane - soak.txt")
sleep 1
copy_table "$main" "$WORK/grid-again.txt"
expected_file_of "$WORK/grid-again.txt" >"$WORK/expected-again.txt"
cmp -s "$WORK/saved.txt" "$WORK/expected-again.txt" ||
    fail "the saved file loads to other cells: $(cmp "$WORK/saved.txt" "$WORK/expected-again.txt" 2>&1 || true)"
save_to "$main" "$WORK/soak.txt"
cmp -s "$WORK/soak.txt" "$WORK/saved.txt" ||
    fail "saved again, the file changed: $(cmp "$WORK/soak.txt" "$WORK/saved.txt" 2>&1 || true)"
quit_program "$main"
echo "ok"
