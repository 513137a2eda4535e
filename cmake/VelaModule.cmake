# vela_module(<name> EXPORTS <symbol>...): a module that the host application
# loads, from every *.cpp under the module's folder (every tests/ folder, and
# the module's testing/, bench/ and fuzz/, excepted), with the module's root
# folder as its include root:
#   <name>_core   a static, position-independent library of all of it, which
#                 the module's tests link;
#   <name>        the shared library the host opens (lib<name>.so): the core
#                 library whole, built with hidden visibility, exporting only
#                 the symbols listed (C linkage) through a version script;
#   <name>_testing  the module's test fixtures (testing/src/*.cpp, headers in
#                 testing/include), when it has any;
#   <name>_tests  the module's tests (*/tests/*.cpp: each subsystem's tests sit
#                 beside its code) on the simulated business layer, with the
#                 decoders' past failures in fuzz/cases/;
#   <name>_bench  the module's benchmarks (bench/*.cpp) on the simulated
#                 business layer and the module's test fixtures, when it has
#                 any;
#   <name>_exports  a test that the shared library's dynamic symbol table
#                 defines the listed symbols and nothing else.
function(vela_module name)
  cmake_parse_arguments(PARSE_ARGV 1 MODULE "" "" "EXPORTS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(test_sources ${sources})
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(testing|bench|fuzz)/")
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(.+/)?tests/")
  list(FILTER test_sources INCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/([^/]+/)?tests/[^/]+\\.cpp$")

  add_library(${name}_core STATIC ${sources})
  set_target_properties(${name}_core PROPERTIES
    POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC business vela_common qorlib platform_base platform_ui platform_devices)
  if(TARGET VCommonUI)
    target_link_libraries(${name}_core PUBLIC VCommonUI)
  endif()

  set(version_script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  list(JOIN MODULE_EXPORTS ";\n    " exported)
  file(WRITE ${version_script} "{\n  global:\n    ${exported};\n  local:\n    *;\n};\n")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_library.cpp
       "// The module's code comes whole from its core library.\n")
  add_library(${name} SHARED ${CMAKE_CURRENT_BINARY_DIR}/${name}_library.cpp)
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
                                           LINK_DEPENDS ${version_script})
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_core>")
  target_link_options(${name} PRIVATE "LINKER:--version-script=${version_script}" "LINKER:--no-undefined")

  set(testing)
  if(VELA_TESTS)
    if(TARGET business_sim_testing)
      file(GLOB testing_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/testing/src/*.cpp)
      if(testing_sources)
        add_library(${name}_testing STATIC ${testing_sources})
        target_include_directories(${name}_testing PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/testing/include)
        target_link_libraries(${name}_testing PUBLIC ${name}_core business_sim_testing)
        set(testing ${name}_testing)
      endif()
      vela_tests(${name}_tests SOURCES ${test_sources} FUZZ_CASES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/cases
                 ${name}_core business_sim_testing ${testing} platform_devices_testing)
    endif()
    add_test(NAME ${name}_exports
             COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${name}> "-DEXPECTED=${MODULE_EXPORTS}"
                     -P ${CMAKE_SOURCE_DIR}/cmake/CheckExports.cmake)
  endif()

  # The benchmarks bring the module up with its test support (a temporary home,
  # the simulated layer's fixtures), so they are built only with the tests; a
  # release measurement configures -DVELA_TESTS=ON -DVELA_BENCH=ON.
  if(testing)
    vela_bench(${name}_bench ${name}_core business_sim ${testing})
  endif()
endfunction()
