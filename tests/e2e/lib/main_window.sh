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
