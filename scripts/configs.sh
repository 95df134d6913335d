# The build configurations of the test command, sourced by scripts/test.sh and scripts/fuzz.sh.
#   asan - clang: address and undefined-behaviour sanitizers and libFuzzer coverage, lightly
#          optimised (the game and debug layers, which no fuzz target links, at -O0), line
#          tables; the whole tree (client, tests, tools, benchmarks, fuzz targets), so the
#          project is known to build with clang as well as GCC; the developer client
#          (KESTRAVA_DEVTOOLS: the client and test_game with the developer tools), so that code
#          is built and tested too
#   opt  - GCC, optimised as the client ships, value block pool on, with the benchmarks
# Both compile each folder's modules in batches (KESTRAVA_UNITY), which halves a cold build, and
# turn every compiler warning into an error (KESTRAVA_WERROR), so none comes back unseen; the
# release build of scripts/run.sh does not, so a newer compiler's new warning cannot break it.
# shellcheck disable=SC2034
args_asan=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DKESTRAVA_SANITIZE=OFF -DKESTRAVA_FUZZ=ON
    -DKESTRAVA_TESTS=ON -DKESTRAVA_BENCH=ON -DKESTRAVA_UNITY=ON -DKESTRAVA_UNFUZZED_FLAGS=-O0
    -DKESTRAVA_DEVTOOLS=ON -DKESTRAVA_WERROR=ON)
args_opt=(-DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_SANITIZE=OFF
    -DKESTRAVA_FUZZ=OFF -DKESTRAVA_TESTS=ON -DKESTRAVA_BENCH=ON -DKESTRAVA_UNITY=ON
    -DKESTRAVA_WERROR=ON)
