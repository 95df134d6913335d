# The build fits the memory it finds when it is configured (scripts/test.sh configures right
# before each build): a sanitized test binary takes some 2.5 GB to link and the largest unity
# batches some 0.7 GB to compile. Half of the memory available (MemAvailable: free memory and
# what the system can drop, so other builds' and programs' memory is left to them) goes to the
# links, the other half to the compiles, so that a machine where other builds run does not lose
# a job to the OOM killer. The plan never holds more than is available: with room for one link
# only, the compiles get what the link leaves; with no room for a link and a compile side by
# side, they share one pool and run one at a time.
set(kestrava_link_mb 2560)
set(kestrava_compile_mb 768)

# Sets <links_var> and <compiles_var> to the jobs that fit: from `memory_mb` when it is not
# empty, else from the MemAvailable line of `meminfo`, else from what CMake finds available.
# An optional sixth argument names a variable set to TRUE when a link and a compile do not fit
# side by side (the jobs then share one pool of one), else FALSE.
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
    math(EXPR links "${mb} / 2 / ${kestrava_link_mb}")
    if(links LESS 1)
        set(links 1)
    endif()
    # The compiles take their half, or what the links leave when one link takes more.
    math(EXPR compiles "${mb} / 2 / ${kestrava_compile_mb}")
    math(EXPR left "(${mb} - ${links} * ${kestrava_link_mb}) / ${kestrava_compile_mb}")
    if(left LESS compiles)
        set(compiles ${left})
    endif()
    set(shared FALSE)
    if(compiles LESS 1)
        set(compiles 1)
        set(shared TRUE)
    endif()
    set(${links_var} ${links} PARENT_SCOPE)
    set(${compiles_var} ${compiles} PARENT_SCOPE)
    set(${memory_var} ${mb} PARENT_SCOPE)
    if(ARGC GREATER 5)
        set(${ARGV5} ${shared} PARENT_SCOPE)
    endif()
endfunction()

# Plans the build's link and compile pools (kestrava_link, kestrava_compile) for this configure.
# -DKESTRAVA_BUILD_MEMORY_MB=N plans for N MB instead of what is available, for this configure
# only: the value is taken out of the cache, so a later configure measures afresh unless it is
# given again.
macro(kestrava_plan_build_memory)
    set(kestrava_memory_asked "${KESTRAVA_BUILD_MEMORY_MB}")
    unset(KESTRAVA_BUILD_MEMORY_MB CACHE)
    unset(KESTRAVA_BUILD_MEMORY_MB)
    kestrava_build_pools("${kestrava_memory_asked}" /proc/meminfo kestrava_links
                         kestrava_compiles kestrava_memory_mb kestrava_pools_shared)
    if(kestrava_memory_asked)
        set(kestrava_memory_from "set by hand")
    else()
        set(kestrava_memory_from "available")
    endif()
    if(kestrava_pools_shared)
        math(EXPR kestrava_memory_least "${kestrava_link_mb} + ${kestrava_compile_mb}")
        message(STATUS "Build memory: ${kestrava_memory_mb} MB ${kestrava_memory_from}, less "
                       "than a link and a compile take side by side (${kestrava_memory_least} "
                       "MB): one job at a time")
        if(kestrava_memory_mb LESS kestrava_link_mb)
            message(WARNING "Build memory: ${kestrava_memory_mb} MB ${kestrava_memory_from}; a "
                            "link may take some ${kestrava_link_mb} MB")
        endif()
        set_property(GLOBAL APPEND PROPERTY JOB_POOLS kestrava_link=1 kestrava_compile=1
                                                      kestrava_build=1)
        set(CMAKE_JOB_POOL_LINK kestrava_build)
        set(CMAKE_JOB_POOL_COMPILE kestrava_build)
    else()
        message(STATUS "Build memory: ${kestrava_memory_mb} MB ${kestrava_memory_from}: at most "
                       "${kestrava_links} links and ${kestrava_compiles} compiles at a time")
        set_property(GLOBAL APPEND PROPERTY JOB_POOLS kestrava_link=${kestrava_links}
                                                      kestrava_compile=${kestrava_compiles})
        set(CMAKE_JOB_POOL_LINK kestrava_link)
        set(CMAKE_JOB_POOL_COMPILE kestrava_compile)
    endif()
endmacro()
