# The build's pools follow the memory available, not the machine's whole memory: a machine of
# 24 GB where other builds hold half of it plans for the half that is free.
# Run as: cmake -DSOURCE_DIR=<root> -DWORK_DIR=<scratch> -P build_memory_test.cmake
include("${SOURCE_DIR}/cmake/build_memory.cmake")

function(expect_pools what memory_mb meminfo_text links compiles)
    set(meminfo "${WORK_DIR}/meminfo")
    file(WRITE "${meminfo}" "${meminfo_text}")
    kestrava_build_pools("${memory_mb}" "${meminfo}" got_links got_compiles got_mb)
    if(NOT got_links EQUAL links OR NOT got_compiles EQUAL compiles)
        message(FATAL_ERROR "${what}: ${got_links} links and ${got_compiles} compiles from "
                            "${got_mb} MB, expected ${links} and ${compiles}")
    endif()
    message(STATUS "${what}: ${got_links} links, ${got_compiles} compiles")
endfunction()

set(all_free "MemTotal:       24576000 kB\nMemFree:        24000000 kB\nMemAvailable:   24576000 kB\n")
set(half_used "MemTotal:       24576000 kB\nMemFree:         1000000 kB\nMemAvailable:   12288000 kB\n")
set(nearly_full "MemTotal:       24576000 kB\nMemFree:          100000 kB\nMemAvailable:     900000 kB\n")
expect_pools("a free machine" "" "${all_free}" 4 15)
expect_pools("half of its memory in use" "" "${half_used}" 2 7)
expect_pools("nearly all in use, still one of each" "" "${nearly_full}" 1 1)
expect_pools("a memory set by hand wins" 6144 "${all_free}" 1 4)

# Less than a link and a compile side by side: never more than one job at a time; with room for
# one link only, the compiles get what it leaves.
function(expect_shared what mb shared)
    kestrava_build_pools("${mb}" "" got_links got_compiles got_mb got_shared)
    if(NOT got_shared STREQUAL shared)
        message(FATAL_ERROR "${what}: shared pool ${got_shared}, expected ${shared}")
    endif()
    message(STATUS "${what}: ${got_links} links, ${got_compiles} compiles, shared ${got_shared}")
endfunction()
expect_pools("room for one link and one compile only" 4000 "" 1 1)
expect_pools("room for one link and four compiles" 6144 "" 1 4)
expect_shared("a link and a compile do not fit side by side" 3000 TRUE)
expect_shared("nearly all in use" 878 TRUE)
expect_shared("they fit" 3328 FALSE)

# A memory set by hand plans that configure only: the next configure measures again.
set(project "${WORK_DIR}/build_memory_project")
file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.20)
project(build_memory_probe NONE)
include(\"${SOURCE_DIR}/cmake/build_memory.cmake\")
kestrava_plan_build_memory()
")
file(REMOVE_RECURSE "${project}/build")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${project}" -B "${project}/build"
                        -DKESTRAVA_BUILD_MEMORY_MB=6144
                OUTPUT_VARIABLE first RESULT_VARIABLE first_rc)
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${project}" -B "${project}/build"
                OUTPUT_VARIABLE second RESULT_VARIABLE second_rc)
if(NOT first_rc EQUAL 0 OR NOT second_rc EQUAL 0)
    message(FATAL_ERROR "the probe project did not configure:\n${first}\n${second}")
endif()
if(NOT first MATCHES "Build memory: 6144 MB set by hand")
    message(FATAL_ERROR "the memory set by hand was not planned:\n${first}")
endif()
if(second MATCHES "set by hand" OR NOT second MATCHES "Build memory: [0-9]+ MB available")
    message(FATAL_ERROR "the memory set by hand stuck for the next configure:\n${second}")
endif()
file(STRINGS "${project}/build/CMakeCache.txt" kept REGEX "^KESTRAVA_BUILD_MEMORY_MB")
if(kept)
    message(FATAL_ERROR "the cache keeps ${kept}")
endif()
message(STATUS "a memory set by hand plans one configure only")
