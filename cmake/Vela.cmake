# Build rules shared by every component.

# ccache (when installed) caches every compile but the precompiled headers (see
# _vela_test_pch), the files that use them included: ccache cannot see the macros and time stamps
# inside a precompiled header, hence the sloppiness, and -fpch-preprocess lets
# it hash the header that a file uses through -include.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(VELA_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${VELA_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VELA_LAUNCHER})
  add_compile_options(-fpch-preprocess)
endif()

# The fastest linker at hand: mold, else lld, else the default one.
include(CheckLinkerFlag)
foreach(linker IN ITEMS mold lld)
  check_linker_flag(CXX -fuse-ld=${linker} VELA_HAVE_LINKER_${linker})
  if(VELA_HAVE_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

add_compile_options(-Wall -Wextra)
if(VELA_SANITIZE)
  # -Og: optimised for debugging, it compiles in about half the time of -O1
  # (much less on template-heavy test files) and keeps the warnings that need
  # the optimiser's flow analysis. Debug information stays in the objects
  # (no -gsplit-dwarf): the sanitizers' own symbolizer does not read .dwo
  # files, and their reports would lose file and line. -g1 keeps the functions
  # and line tables that sanitizer reports print, without the variables'
  # descriptions: a fifth less build time. Debug with the Debug build without
  # VELA_SANITIZE for full information.
  add_compile_options(-Og -g1 -fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # The null and alignment checks are left out unless asked for. They are most
  # of the undefined-behaviour sanitizer's check sites (every member access
  # and every dereference gets one, with a descriptor in the data segment):
  # without them a test binary's data is less than half the size and its code
  # a fifth smaller, and every test process spends less time faulting that
  # data in, registering it with the address sanitizer and scanning it for
  # leaks at exit. A null dereference is still caught: the address sanitizer
  # reports the fault with its stack. What is lost: a member function called
  # on a null pointer that never reads through it, a reference bound to null,
  # and misaligned loads and stores (which x86 performs without a fault).
  option(VELA_SANITIZE_NULL "Also check null member calls and misaligned accesses" OFF)
  if(NOT VELA_SANITIZE_NULL)
    add_compile_options(-fno-sanitize=null,alignment)
  endif()
  # The pointer-overflow check is left out likewise: it guards every pointer
  # addition and subtraction (each iterator step and array index) against
  # wrapping around the address space, with a descriptor per site. It was over
  # half of what remained of a test object's data and a sixth of its code, and
  # it runs in every loop; a pointer that wraps is almost never made by code
  # that does not also read out of bounds, which the address sanitizer reports.
  option(VELA_SANITIZE_POINTER_OVERFLOW "Also check pointer arithmetic for wrapping" OFF)
  if(NOT VELA_SANITIZE_POINTER_OVERFLOW)
    add_compile_options(-fno-sanitize=pointer-overflow)
  endif()
endif()

# Unity build: each target's sources compile in batches, one translation unit
# a batch, so the headers, the precompiled header and the templates that files
# share are compiled once a batch instead of once a file (a cold build takes
# about half the CPU time). The batch files include their sources by a path
# relative to themselves, so that two clones of the repository produce the same
# files and share one compiler cache. Names at file scope (anonymous
# namespaces, statics) must therefore be unique within a target. Turn it off to
# compile file by file, which rebuilds less after a one-file change.
option(VELA_UNITY "Compile each target's sources in batches" ON)
set(VELA_UNITY_BATCH 8 CACHE STRING "Source files per batch of the unity build")

if(VELA_FUZZ)
  # Every library a fuzz target links is instrumented for libFuzzer's coverage
  # and checked by the sanitizers; the targets add libFuzzer's own main.
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELA_FUZZ needs Clang (libFuzzer): configure with CXX=clang++")
  endif()
  add_compile_options(-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(vela_fuzzers)
  # One line per target for `./run fuzz`: name, program, seed corpus, cases.
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers.list "")
endif()

find_package(Threads REQUIRED)
if(VELA_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
endif()
if(VELA_BENCH)
  find_package(benchmark REQUIRED)
endif()

# How many tests a shard of a test binary runs, as counted in its sources. A
# module's test takes a tenth of a second or so under the sanitizers; a shard's
# process costs about two seconds of processor time to start and end whatever it
# runs (the dynamic loader relocating the sanitized libraries, the address
# sanitizer registering their globals, the leak check at exit). A hundred tests
# keep a shard near ten seconds on a busy machine while the starts stay a small
# part of the test phase's work.
set(VELA_TESTS_PER_SHARD 100 CACHE STRING "Tests per CTest shard of a test binary")

# The headers that test files include most, precompiled once for all test
# binaries: one set for tests of the platform base and what sits on it, one
# that adds the window system for tests that link its test support. A test
# binary's own compile definitions must leave these headers alone (GCC refuses
# the precompiled header otherwise: see -Winvalid-pch in the build log).
# Working trees that build beside others may turn the precompiled header off:
# a precompiled header is compiled in every clone and the objects made with it
# are never shared, while ordinary objects come from ccache.
option(VELA_TEST_PCH "Precompile the headers that test files include most" ON)
set(VELA_TEST_PCH_HEADERS
  <algorithm> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <mutex>
  <optional> <string> <string_view> <thread> <vector>
  <gtest/gtest.h>
  [["base/test/PlatformTest.h"]] [["base/Object.h"]] [["base/RunLoop.h"]] [["base/Log.h"]]
  [["base/Singleton.h"]] [["base/NotificationCenter.h"]] [["base/Value.h"]] [["base/Strings.h"]])
set(VELA_TEST_PCH_UI_HEADERS
  [["ui/test/UITest.h"]] [["ui/View.h"]] [["ui/Event.h"]] [["ui/Window.h"]] [["ui/Geometry.h"]]
  [["ui/Color.h"]] [["ui/Font.h"]] [["ui/TextMeasurer.h"]] [["ui/AttributedString.h"]])

# True in <out> when one of the libraries links <wanted>, directly or through
# the libraries it links publicly.
function(_vela_links_to out wanted)
  set(queue ${ARGN})
  set(seen)
  while(queue)
    list(POP_FRONT queue lib)
    if(lib STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${lib} OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Compiles test code alike, so that test binaries can share one precompiled
# header: GCC takes a precompiled header only from a compile with the same
# code-generation options (position-independent code included; executables
# are position-independent by the compiler's default).
function(_vela_test_compile_options target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_link_libraries(${target} PRIVATE GTest::gtest)
endfunction()

# The precompiled-header target <name> over the given testing library and
# headers, made once; test binaries reuse its header.
function(_vela_test_pch name testing_library)
  if(TARGET ${name})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The precompiled header of the tests is made from this file's target.\n")
  endif()
  add_library(${name} OBJECT ${source})
  # A precompiled header records the absolute paths of the headers it holds;
  # one that ccache made in another clone would not match this clone's
  # headers (they would be read a second time), so it is always compiled here.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  _vela_test_compile_options(${name})
  target_link_libraries(${name} PRIVATE ${testing_library})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# The address sanitizer's options for the tests. Freed memory waits in a
# quarantine of 32 MB before it is handed out again (the default of 256 MB
# makes each test process touch fresh pages for nearly every allocation: a
# third of its time went to page faults and zeroing); a use after free within
# the last 32 MB freed is still caught, and leaks are looked for at exit.
# Each allocation records the 8 innermost frames of its stack (the default of
# 30 spent a fifth of the tests' time unwinding and storing stacks); a report
# still names the allocating and freeing functions and their callers.
# Freed heap pages stay with the process instead of going back to the system
# every few seconds (allocator_release_to_os_interval_ms=-1): each return was
# a madvise, a TLB flush on every core the process had run on, and new page
# faults when the pages were used again (a tenth to a fifth of a test shard's
# CPU time, a third of its system time). A test process lives seconds; its
# peak memory stays the same. What the sanitizers check is unchanged.
set(VELA_TEST_ASAN_OPTIONS
    "detect_leaks=1:quarantine_size_mb=32:malloc_context_size=8:allocator_release_to_os_interval_ms=-1")

# vela_tests(<target> [SHARDS <n>] [SOURCES <files...>] [FUZZ_CASES <dir>] <libs...> [ALONE <filters...>]):
# one test binary from every *.cpp in ./tests (or from the SOURCES given). CTest runs it in <n> shards, each a process that runs its
# share of the tests (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX); by default one
# shard per VELA_TESTS_PER_SHARD tests counted in the sources. The tests that
# each gtest filter of ALONE selects run in an entry of their own (named
# <target>/<filter> without its wildcards), one process for them all, and the
# shards leave them out: a few slow tests then neither land in one shard
# together nor keep a shard waiting at the end, and tests that share work done
# once per process (a suite-level fixture) stay in one process.
function(vela_tests target)
  if(NOT VELA_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 TESTS "" "SHARDS;FUZZ_CASES" "SOURCES;ALONE")
  if(TESTS_SOURCES)
    set(sources ${TESTS_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  endif()
  if(NOT TESTS_FUZZ_CASES)
    set(TESTS_FUZZ_CASES ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz-cases)
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  _vela_test_compile_options(${target})
  # A test binary is linked at fixed addresses: a position-independent one
  # spends up to a second at every start relocating the millions of addresses
  # that the sanitizers' instrumentation adds, and CTest starts one per shard.
  target_link_options(${target} PRIVATE -no-pie)
  target_link_libraries(${target} PRIVATE ${TESTS_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Inputs that once broke a decoder of the component, read by its tests
  # through base::test::fuzzCasesDir(). The folder's path lives in one
  # generated source of its own, so that the other objects of the target do not
  # depend on where the tree is checked out and ccache shares them between
  # clones.
  if(EXISTS ${TESTS_FUZZ_CASES})
    set(dir_source ${CMAKE_CURRENT_BINARY_DIR}/${target}_fuzz_cases_dir.cpp)
    file(CONFIGURE OUTPUT ${dir_source} CONTENT
"#include \"base/test/OutsideInput.h\"\n\nnamespace base::test {\n\nstd::filesystem::path fuzzCasesDir() { return \"${TESTS_FUZZ_CASES}\"; }\n\n} // namespace base::test\n")
    target_sources(${target} PRIVATE ${dir_source})
    set_source_files_properties(${dir_source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
  endif()

  _vela_links_to(uses_ui platform_ui_testing ${TESTS_UNPARSED_ARGUMENTS})
  if(NOT VELA_TEST_PCH)
    # Without the precompiled header every test object is an ordinary compile
    # that ccache shares between clones.
  elseif(uses_ui)
    _vela_test_pch(vela_test_pch_ui platform_ui_testing ${VELA_TEST_PCH_HEADERS} ${VELA_TEST_PCH_UI_HEADERS})
    target_precompile_headers(${target} REUSE_FROM vela_test_pch_ui)
  elseif(TARGET platform_base_testing)
    _vela_test_pch(vela_test_pch_base platform_base_testing ${VELA_TEST_PCH_HEADERS})
    target_precompile_headers(${target} REUSE_FROM vela_test_pch_base)
  endif()

  set(shards ${TESTS_SHARDS})
  if(NOT shards)
    set(count 0)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} cases REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
      list(LENGTH cases n)
      math(EXPR count "${count} + ${n}")
    endforeach()
    math(EXPR shards "(${count} + ${VELA_TESTS_PER_SHARD} - 1) / ${VELA_TESTS_PER_SHARD}")
    if(shards LESS 1)
      set(shards 1)
    endif()
  endif()
  set(sanitizers "ASAN_OPTIONS=${VELA_TEST_ASAN_OPTIONS};UBSAN_OPTIONS=print_stacktrace=1")
  set(left_out)
  foreach(filter IN LISTS TESTS_ALONE)
    string(REGEX REPLACE "[*?]" "" name "${filter}")
    string(REGEX REPLACE "[.]$" "" name "${name}")
    add_test(NAME ${target}/${name} COMMAND ${target})
    set_tests_properties(${target}/${name} PROPERTIES ENVIRONMENT "GTEST_FILTER=${filter};${sanitizers}")
    string(APPEND left_out ":${filter}")
  endforeach()
  if(left_out)
    string(SUBSTRING "${left_out}" 1 -1 left_out)
    set(left_out "GTEST_FILTER=-${left_out};")
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${target}/${index} COMMAND ${target})
    set_tests_properties(${target}/${index} PROPERTIES ENVIRONMENT
      "${left_out}GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};${sanitizers}")
  endforeach()
  # CTest starts the entries of highest cost first. It learns each entry's
  # cost from its run times in the build folder, but a fresh build (CI) has
  # none: the entries then start in the order they are declared, and long
  # shards declared late keep the last cores busy while the others wait. A
  # folder whose shards are among the longest entries sets VELA_TEST_COST to
  # rank them (a COST given is used instead of the measured one).
  if(VELA_TEST_COST)
    get_directory_property(entries TESTS)
    list(FILTER entries INCLUDE REGEX "^${target}/")
    set_tests_properties(${entries} PROPERTIES COST ${VELA_TEST_COST})
  endif()
endfunction()

# vela_bench(<target> <libs...>): one benchmark binary from every *.cpp in ./bench.
# CI builds it but does not run or time it.
function(vela_bench target)
  if(NOT VELA_BENCH)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vela_library(<target> <SHARED|STATIC>): a library from every *.cpp in ./src with
# its public headers in ./include.
function(vela_library target kind)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${target} ${kind} ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
endfunction()

# Every target defined in <dir> and the folders below it.
function(_vela_targets_below out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _vela_targets_below(below ${sub})
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Writes <file> only when its content changes, so that an unchanged batch
# keeps its time stamp and is not compiled again.
function(_vela_write_if_changed file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

# Replaces the C++ sources of <target> by batch files that include them.
# Generated sources, those with compile settings of their own and those marked
# SKIP_UNITY_BUILD_INCLUSION compile alone.
function(_vela_unity_target target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batchable)
  set(alone)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
    get_source_file_property(generated ${path} TARGET_DIRECTORY ${target} GENERATED)
    get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    # A file with compile settings of its own must compile alone to keep them.
    foreach(setting IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES)
      get_source_file_property(own ${path} TARGET_DIRECTORY ${target} ${setting})
      if(own)
        set(skip TRUE)
      endif()
    endforeach()
    if(path MATCHES "\\.cpp$" AND NOT generated AND NOT skip)
      list(APPEND batchable ${path})
    else()
      list(APPEND alone ${source})
    endif()
  endforeach()
  list(LENGTH batchable count)
  if(count LESS 2)
    return()
  endif()
  list(SORT batchable)
  set(folder ${binary_dir}/unity)
  file(MAKE_DIRECTORY ${folder})
  set(batches)
  set(index 0)
  math(EXPR last "${count} - 1")
  foreach(start RANGE 0 ${last} ${VELA_UNITY_BATCH})
    list(SUBLIST batchable ${start} ${VELA_UNITY_BATCH} batch)
    set(content "// Generated by the build: these files compile as one translation unit.\n")
    foreach(path IN LISTS batch)
      file(RELATIVE_PATH relative ${folder} ${path})
      string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(file ${folder}/${target}_${index}.cpp)
    _vela_write_if_changed(${file} "${content}")
    list(APPEND batches ${file})
    math(EXPR index "${index} + 1")
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${alone} ${batches})
endfunction()

# vela_unity_build(): turns every target of the project into a unity build
# (when VELA_UNITY is on). Called once, after the last target is defined.
function(vela_unity_build)
  if(NOT VELA_UNITY)
    return()
  endif()
  _vela_targets_below(targets ${CMAKE_SOURCE_DIR})
  foreach(target IN LISTS targets)
    _vela_unity_target(${target})
  endforeach()
endfunction()

# vela_fuzzer(<name> <libs...>): the fuzz target fuzz/<name>.cpp, which defines
# LLVMFuzzerTestOneInput; cmake/FuzzQuietLog.cpp gives every target the same
# LLVMFuzzerInitialize (only faults are logged). Its seed corpus
# is fuzz/corpus/<name>/; the inputs that once broke a decoder of the component
# are in tests/fuzz-cases/ (in a module, whose tests sit beside each subsystem,
# in fuzz/cases/). With VELA_FUZZ the target is a libFuzzer program
# (`./run fuzz`); in the test build the same file, with a driver that feeds it
# every file of both folders, is the test <name>_corpus, so that what fuzzing
# found once stays fixed under GCC and the sanitizers.
function(vela_fuzzer name)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}.cpp)
  set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  set(cases ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz-cases)
  if(NOT EXISTS ${cases})
    set(cases ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/cases)
  endif()
  if(VELA_FUZZ)
    add_executable(${name} ${source} ${CMAKE_SOURCE_DIR}/cmake/FuzzQuietLog.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(vela_fuzzers ${name})
    file(APPEND ${CMAKE_BINARY_DIR}/fuzzers.list "${name}|${CMAKE_CURRENT_BINARY_DIR}/${name}|${seeds}|${cases}\n")
  elseif(VELA_TESTS)
    add_executable(${name}_corpus ${source} ${CMAKE_SOURCE_DIR}/cmake/FuzzCorpusMain.cpp
                                 ${CMAKE_SOURCE_DIR}/cmake/FuzzQuietLog.cpp)
    target_link_libraries(${name}_corpus PRIVATE ${ARGN})
    set(folders ${seeds})
    if(EXISTS ${cases})
      list(APPEND folders ${cases})
    endif()
    add_test(NAME ${name}_corpus COMMAND ${name}_corpus ${folders})
    set_tests_properties(${name}_corpus PROPERTIES ENVIRONMENT
      "ASAN_OPTIONS=${VELA_TEST_ASAN_OPTIONS};UBSAN_OPTIONS=print_stacktrace=1")
  endif()
endfunction()
