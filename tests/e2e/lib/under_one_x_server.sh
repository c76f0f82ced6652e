# Sourced first by the end-to-end scripts that start the program several times: runs the
# calling script again under one X server of its own, so that every start shares it.
# Servers that xvfb-run starts one after another can race for the same display number.
# Without -noreset the server resets whenever its last client leaves, and a program that
# connects during the reset fails with "Unable to initialize GTK+".
if [ -z "${ZONERO_E2E_UNDER_X:-}" ]; then
    ZONERO_E2E_UNDER_X=1 exec xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash "$0" "$@"
fi
