#!/bin/sh
# Runs the JVM test with -Xcheck:jni and fails on its status or on any JNI
# warning in its output.  Usage: run_jvm_test.sh JAVA CLASSES LIBRARY ASSETS
set -u
java=$1 classes=$2 library=$3 assets=$4
[ -f "$library" ] || { echo "no JNI library at $library"; exit 1; }
work=$(mktemp -d /tmp/bw-jvm-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
"$java" -Xcheck:jni -cp "$classes" JniLibraryTest "$library" "$assets" "$work" >"$work/output.txt" 2>&1
status=$?
cat "$work/output.txt"
if grep -E -q 'WARNING in native method|FATAL ERROR in native method|JNI WARNING|Exception in thread' "$work/output.txt"; then
  echo "JNI warnings or Java exceptions in the output"
  exit 1
fi
exit $status
