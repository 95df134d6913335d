# The build fits the memory it finds when it is configured (scripts/test.sh configures right
# before each build): a sanitized test binary takes some 2.5 GB to link and the largest unity
# batches some 0.7 GB to compile. Half of the memory available (MemAvailable: free memory and
# what the system can drop, so other builds' and programs' memory is left to them) goes to the
# links, the other half to the compiles, so that a machine where other builds run does not lose
# a job to the OOM killer.

# Sets <links_var> and <compiles_var> to the jobs that fit: from `memory_mb` when it is not
# empty, else from the MemAvailable line of `meminfo`, else from what CMake finds available.
function(kestrava_build_pools memory_mb meminfo links_var compiles_var memory_var)
    set(mb "${memory_mb}")
    if(NOT mb AND EXISTS "${meminfo}")
        file(STRINGS "${meminfo}" line REGEX "^MemAvailable:")
        string(REGEX REPLACE "^MemAvailable:[ \t]*([0-9]+).*" "\\1" kb "${line}")
        if(kb MATCHES "^[0-9]+$")
            math(EXPR mb "${kb} / 1024")
        endif()
    endif()
    if(NOT mb)
        cmake_host_system_information(RESULT mb QUERY AVAILABLE_PHYSICAL_MEMORY)
    endif()
    math(EXPR links "${mb} / 2 / 2560")
    math(EXPR compiles "${mb} / 2 / 768")
    if(links LESS 1)
        set(links 1)
    endif()
    if(compiles LESS 1)
        set(compiles 1)
    endif()
    set(${links_var} ${links} PARENT_SCOPE)
    set(${compiles_var} ${compiles} PARENT_SCOPE)
    set(${memory_var} ${mb} PARENT_SCOPE)
endfunction()
