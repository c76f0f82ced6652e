# Sourced first by the end-to-end scripts that start the program several times under one
# X server, with the program as their first argument: sets what each of them uses, the
# `zonero` program, a `work` folder removed at exit, the test environment and `fail`.
. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/under_one_x_server.sh"

zonero=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
export E2E_MAIN_WINDOW="$(dirname "$(realpath "${BASH_SOURCE[0]}")")/main_window.sh"

fail() { echo "$(basename "$0" .sh): $*" >&2; exit 1; }
