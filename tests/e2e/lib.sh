# Shared steps of the end-to-end tests: the real program on the test's own X display (xvfb-run -a gives
# each test one), driven with xdotool. There is no window manager: windows are found by name and given the
# keyboard with `xdotool windowfocus`. Each test has its own folder and settings.
set -euo pipefail

PARVANE=${1:?usage: $0 path/to/parvane [path/to/other_parvane]}
OTHER_PARVANE=${2:-} # a second Parvane as far as one file goes (tests/support/other/)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/parvane-e2e-XXXXXX")
export XDG_CONFIG_HOME="$WORK/config"
export NO_AT_BRIDGE=1 # no accessibility bus on the test display
PID=

cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then
        kill "$PID" 2>/dev/null || true
        wait "$PID" 2>/dev/null || true
    fi
    if [ -n "${PARVANE_E2E_KEEP:-}" ]; then
        echo "kept: $WORK" >&2
    else
        rm -rf "$WORK"
    fi
}
trap cleanup EXIT

# A test may set FAIL_NOTE (a line to add), FAIL_DETAILS (a file whose last lines to show) and
# FAIL_SCREENSHOT (where to keep a screenshot of the display).
FAIL_NOTE=
FAIL_DETAILS=
FAIL_SCREENSHOT=
fail() {
    echo "FAIL: $*" >&2
    [ -n "$FAIL_SCREENSHOT" ] && { import -window root "$FAIL_SCREENSHOT" 2>/dev/null || true; }
    [ -n "$FAIL_NOTE" ] && echo "  $FAIL_NOTE" >&2
    [ -n "$FAIL_DETAILS" ] && [ -f "$FAIL_DETAILS" ] && tail -n 30 "$FAIL_DETAILS" | sed 's/^/  sent: /' >&2
    [ -f "$WORK/parvane.log" ] && sed 's/^/  parvane: /' "$WORK/parvane.log" >&2
    exit 1
}

# Starts the program with the arguments given; its output goes to a log shown on failure.
start_parvane() {
    "$PARVANE" "$@" >"$WORK/parvane.log" 2>&1 &
    PID=$!
}

# The id of the first visible window whose whole name is $1 (a regular expression), waiting up to 10 s.
wait_window() {
    local name=$1 id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$PID" 2>/dev/null || fail "the program ended while waiting for the window \"$name\""
        sleep 0.1
    done
    fail "no window \"$name\""
}

# Waits up to 10 s until the window with the id $1 is no longer shown.
wait_gone() {
    local id=$1
    for _ in $(seq 100); do
        xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    fail "the window $id is still shown"
}

# The name of the window with the id $1.
name_of() {
    xdotool getwindowname "$1"
}

# The visible windows whose whole name is $1.
count_windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# Gives the window the keyboard, then types the keys (xdotool key names).
keys_to() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    sleep 0.2
    xdotool key --delay 80 "$@"
    sleep 0.3
}

# A click at x, y inside the window.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

# The first cell of a document window's grid, in the main window: under the menu bar, the toolbar, the
# document tabs and the column headers, right of the row headers.
FIRST_CELL_X=32
FIRST_CELL_Y=108

# Waits up to 10 s for the program to end; its exit code in EXIT_CODE.
wait_exit() {
    local pid=$PID
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            set +e
            wait "$pid"
            EXIT_CODE=$?
            set -e
            PID=
            return 0
        fi
        sleep 0.1
    done
    fail "the program is still running"
}

# The file's bytes, with C-style escapes, to compare with an expected text.
bytes_of() {
    od -An -c "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}

# A screenshot of the whole display, kept under the build folder.
screenshot() {
    import -window root "$1"
}
