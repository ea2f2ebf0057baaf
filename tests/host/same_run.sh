#!/bin/sh
# same_run.sh GAME_A GAME_B: the two builds of the game (made by different
# compilers) play the same monkey runs: same seed, same summary line.
# scripts/test runs it on build/brindlewup (gcc) and build/fuzz/brindlewup
# (clang) right after building both, so neither binary is stale.
a=$1 b=$2
status=0
for seed in 1 5 11; do
  sa=$("$a" --headless --monkey 3000 --seed "$seed" 2>&1 | grep '^monkey:')
  sb=$("$b" --headless --monkey 3000 --seed "$seed" 2>&1 | grep '^monkey:')
  if [ -z "$sa" ] || [ "$sa" != "$sb" ]; then
    echo "seed $seed plays differently:"
    echo "  $a: $sa"
    echo "  $b: $sb"
    status=1
  else
    echo "seed $seed: $sa"
  fi
done
exit $status
