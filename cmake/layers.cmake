# One static library per layer; sources are picked up from the layer's folder so that
# adding a module never means editing a build file.
function(kestrava_layer name dir)
    cmake_parse_arguments(L "" "" "DEPS;PRIVATE_DEPS;EXCLUDE;EXTRA" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    # EXCLUDE: modules of the folder that another library builds; EXTRA: modules it takes from
    # elsewhere (paths relative to src/).
    foreach(x ${L_EXCLUDE})
        list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${x})
    endforeach()
    foreach(x ${L_EXTRA})
        list(APPEND srcs ${CMAKE_CURRENT_SOURCE_DIR}/${x})
    endforeach()
    if(NOT srcs)
        # A layer that has no module yet still links.
        set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${stub} "")
        set(srcs ${stub})
    endif()
    add_library(kestrava_${name} STATIC ${srcs})
    if(NOT stub)
        kestrava_pch(kestrava_${name})
        kestrava_unity(kestrava_${name})
    endif()
    target_include_directories(kestrava_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kestrava_${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
    if(KESTRAVA_FUZZ AND NOT name IN_LIST KESTRAVA_UNFUZZED_LAYERS)
        target_compile_options(kestrava_${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    if(name IN_LIST KESTRAVA_UNFUZZED_LAYERS AND KESTRAVA_UNFUZZED_FLAGS)
        target_compile_options(kestrava_${name} PRIVATE ${KESTRAVA_UNFUZZED_FLAGS})
    endif()
endfunction()
# The layers no fuzz target links: they build without the fuzzer's coverage, which would only
# cost build time there.
set(KESTRAVA_UNFUZZED_LAYERS game debug)
# Flags added to those layers alone. The sanitizer build of the test command builds them at -O0:
# they are most of the code, clang instruments and optimises them at 2.5 times the cost of -O0,
# and the sanitizers see every access either way.
set(KESTRAVA_UNFUZZED_FLAGS "" CACHE STRING "Extra compile flags of the layers no fuzz target links")

# Nearly every file parses the standard containers and the value and node headers: each
# library and test target precompiles them once. ccache caches such builds with the
# sloppiness the top-level launcher sets and the flags given here.
set(KESTRAVA_PCH_HEADERS <algorithm> <cstdint> <functional> <map> <memory> <optional> <string>
    <vector> "${PROJECT_SOURCE_DIR}/src/engine/core/value.h"
    "${PROJECT_SOURCE_DIR}/src/engine/core/node.h" "${PROJECT_SOURCE_DIR}/src/engine/core/log.h")
function(kestrava_pch target)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>
        "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
    target_precompile_headers(${target} PRIVATE ${ARGN} ${KESTRAVA_PCH_HEADERS})
endfunction()

# A unity build compiles the modules of one folder together, up to KESTRAVA_UNITY_BATCH in one
# file: the shared headers, the templates and the inline code are compiled once per batch
# instead of once per module, which roughly halves a cold build. So modules of one folder must
# not define the same names in their anonymous namespaces, nor leak `using namespace` or macros
# into the next module. A module that cannot share a batch sets SKIP_UNITY_BUILD_INCLUSION.
option(KESTRAVA_UNITY "Compile the modules of each folder in batches (unity build)" OFF)
set(KESTRAVA_UNITY_BATCH 16 CACHE STRING "Modules per unity batch")
function(kestrava_unity target)
    if(NOT KESTRAVA_UNITY)
        return()
    endif()
    get_target_property(srcs ${target} SOURCES)
    foreach(src IN LISTS srcs)
        get_filename_component(dir ${src} DIRECTORY)
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
        string(MAKE_C_IDENTIFIER "${rel}" key)
        if(NOT DEFINED count_${key})
            set(count_${key} 0)
        endif()
        math(EXPR batch "${count_${key}} / ${KESTRAVA_UNITY_BATCH}")
        math(EXPR count_${key} "${count_${key}} + 1")
        set_property(SOURCE ${src} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP
            "${key}_${batch}")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# The tests' own code is built for building speed: the expanded assertion macros cost several
# times more to optimise and instrument than the code under test, which keeps its build's flags.
# Line tables are enough for the sanitizers' stack traces.
function(kestrava_test_code target)
    target_compile_options(${target} PRIVATE -O0 $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
    kestrava_pch(${target} <gtest/gtest.h>)
endfunction()

# The tests' shared support (the fixtures' checks, the screen checks) keeps the build's flags: the
# benchmarks link it beside the client's code, and the linker keeps the first copy of an inline
# function it meets, so an unoptimised support object would hand its copies (a text's push_back,
# say) to the client code the benchmarks measure.
# GCC 12 also takes the support's text concatenations, optimised, for oversized copies (the
# family of GCC bug 105329).
function(kestrava_test_support_code target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-array-bounds)
    endif()
    kestrava_pch(${target} <gtest/gtest.h>)
endfunction()

# One test executable per test folder, each test registered with CTest on its own.
function(kestrava_tests name dir)
    cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT srcs)
        return()
    endif()
    add_executable(test_${name} ${srcs})
    kestrava_test_code(test_${name})
    kestrava_unity(test_${name})
    target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test_${name} PRIVATE ${T_DEPS} kestrava_testsupport GTest::gtest)
    if(TARGET kestrava_testpeer)
        target_link_libraries(test_${name} PRIVATE kestrava_testpeer)
    endif()
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "KESTRAVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
