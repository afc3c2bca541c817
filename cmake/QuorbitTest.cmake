# quorbit_test(<name> [BROWSER] SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable registered with CTest. BROWSER: the browser build
# (emcmake) builds it too and runs it under Node, with the browser twins of the
# platform seams (target quorbit_web_tests; ctest in that build's folder).
function(quorbit_test name)
  cmake_parse_arguments(T "BROWSER" "" "SOURCES;LIBS" ${ARGN})
  if(EMSCRIPTEN AND NOT T_BROWSER)
    # Declared, never built: it checks what only the native build has.
    add_executable(${name} EXCLUDE_FROM_ALL ${T_SOURCES})
    return()
  endif()
  if(EMSCRIPTEN)
    add_executable(${name} EXCLUDE_FROM_ALL ${T_SOURCES})
    quorbit_web_test(${name})
  else()
    add_executable(${name} ${T_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(NOT EMSCRIPTEN)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
