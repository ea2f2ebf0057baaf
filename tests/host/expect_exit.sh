#!/bin/sh
# expect_exit.sh STATUS TEXT COMMAND...: passes when COMMAND exits with STATUS,
# prints TEXT on stderr and nothing on stdout.
want=$1 text=$2
shift 2
out=$("$@" 2>/tmp/expect_exit.$$)
got=$?
err=$(cat /tmp/expect_exit.$$)
rm -f /tmp/expect_exit.$$
echo "exit status $got; stderr: $err"
[ "$got" -eq "$want" ] || { echo "wanted exit status $want"; exit 1; }
case "$err" in *"$text"*) ;; *) echo "wanted on stderr: $text"; exit 1 ;; esac
[ -z "$out" ] || { echo "wanted no output, got: $out"; exit 1; }
