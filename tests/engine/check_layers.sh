#!/bin/sh
# The engine's layers point down only: services, then core, then media, then
# render, then host. Lists every include of a higher layer and fails on any.
# usage: check_layers.sh ENGINE_DIR
set -eu
cd "$1"
rank() {
  case "$1" in
    services) echo 0 ;; core) echo 1 ;; media) echo 2 ;; render) echo 3 ;; host) echo 4 ;; *) echo -1 ;;
  esac
}
bad=0
for file in $(find services core media render host -name '*.h' -o -name '*.cpp' | sort); do
  own=$(rank "${file%%/*}")
  for layer in $(sed -n 's/^#include "\([a-z]*\)\/.*/\1/p' "$file" | sort -u); do
    if [ "$(rank "$layer")" -gt "$own" ]; then
      echo "$file includes the higher layer $layer/"
      bad=1
    fi
  done
done
exit $bad
