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
