#!/bin/sh
# The window-test program starts the toolkit and ends without a word on standard error, so that a
# warning a test provokes stands out.
#   quiet_start_test.sh <gui_tests>   (under an X display)
err=$(mktemp) || exit 1
"$1" --gtest_filter=-* >/dev/null 2>"$err"
rc=$?
if [ -s "$err" ]; then
    echo "the window tests' start and end wrote to standard error:"
    cat "$err"
    rc=1
fi
rm -f "$err"
exit $rc
