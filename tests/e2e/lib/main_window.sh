# Sourced by the end-to-end scripts that drive the program's main window.

# Waits for the program's main window and sets `window` to it. Needs `pid` (the
# program) and a `fail` function. Up to 30 s: a first start in a fresh home under a
# sanitizer on a busy machine can take a while; a program that ends fails at once.
wait_for_main_window() {
    window=""
    for _ in $(seq 1 300); do
        window=$(xdotool search --onlyvisible --name '^Zonero$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
        sleep 0.1
    done
    fail "no window called Zonero appeared"
}

# Ends the program as a user or a session would: "exit" through Game > Exit, "TERM" or
# "HUP" by that signal. Needs `pid`, `window` and `fail`; fails unless the program ends
# within 10 s with status 0.
end_program() {
    case $1 in
      exit)
        xdotool windowfocus --sync "$window"
        xdotool key --window "$window" alt+g
        sleep 0.5
        xdotool key x ;;
      *) kill -"$1" "$pid" ;;
    esac
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        fail "the program did not end"
    fi
    local status=0
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "the program exited with status $status"
}
