# The browser build (emcmake cmake): the system libraries the native build finds
# with find_package/pkg_check_modules are not there for WebAssembly. The ones
# the core needs come from npm packages (the SQLite and simdjson amalgamations,
# compiled in) or from the browser itself (crypto, Intl, fetch), reached
# through the core's platform seams; the module CMakeLists stay as they are.
set(QUORBIT_NODE_MODULES ${CMAKE_SOURCE_DIR}/node_modules)
set(QUORBIT_SQLITE_DIR ${QUORBIT_NODE_MODULES}/@nozbe/sqlite/sqlite-amalgamation-3460000)
set(QUORBIT_SIMDJSON_DIR ${QUORBIT_NODE_MODULES}/@nozbe/simdjson/src)
foreach(file ${QUORBIT_SQLITE_DIR}/sqlite3.c ${QUORBIT_SIMDJSON_DIR}/simdjson.cpp)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: run scripts/setup (npm ci).")
  endif()
endforeach()

# Debian's header-only nlohmann-json and single-file stb (its implementation
# compiled by core/images), without the rest of /usr/include (glibc's headers
# would shadow the WebAssembly libc).
set(QUORBIT_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${QUORBIT_WEB_INCLUDE})
foreach(header_dir nlohmann stb)
  file(CREATE_LINK /usr/include/${header_dir} ${QUORBIT_WEB_INCLUDE}/${header_dir} SYMBOLIC)
endforeach()

# Exceptions carry every user-facing error; WebAssembly's own are the cheap kind.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

add_library(quorbit_web_sqlite STATIC ${QUORBIT_SQLITE_DIR}/sqlite3.c)
target_include_directories(quorbit_web_sqlite SYSTEM PUBLIC ${QUORBIT_SQLITE_DIR})
# One connection on one thread; the browser file system stands in for the OS layer.
target_compile_definitions(quorbit_web_sqlite PUBLIC
  SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_ENABLE_FTS5 SQLITE_DEFAULT_MEMSTATUS=0
  SQLITE_OMIT_DEPRECATED SQLITE_DQS=0)
target_compile_options(quorbit_web_sqlite PRIVATE -w)

add_library(quorbit_web_simdjson STATIC ${QUORBIT_SIMDJSON_DIR}/simdjson.cpp)
target_include_directories(quorbit_web_simdjson SYSTEM PUBLIC ${QUORBIT_SIMDJSON_DIR})
target_compile_options(quorbit_web_simdjson PRIVATE -w)

# AES-GCM: mbed TLS from Debian's source package (scripts/setup unpacks it),
# keyed once per data key by the core; the worker's JavaScript keeps only
# WebCrypto's PBKDF2.
set(QUORBIT_MBEDTLS_DIR ${CMAKE_SOURCE_DIR}/third_party/mbedtls)
if(NOT EXISTS ${QUORBIT_MBEDTLS_DIR}/library/gcm.c)
  message(FATAL_ERROR "${QUORBIT_MBEDTLS_DIR} is missing: run scripts/setup.")
endif()
add_library(quorbit_web_mbedtls STATIC
  ${QUORBIT_MBEDTLS_DIR}/library/aes.c ${QUORBIT_MBEDTLS_DIR}/library/cipher.c
  ${QUORBIT_MBEDTLS_DIR}/library/cipher_wrap.c ${QUORBIT_MBEDTLS_DIR}/library/constant_time.c
  ${QUORBIT_MBEDTLS_DIR}/library/gcm.c ${QUORBIT_MBEDTLS_DIR}/library/platform_util.c)
set_target_properties(quorbit_web_mbedtls PROPERTIES UNITY_BUILD OFF)
target_include_directories(quorbit_web_mbedtls SYSTEM PUBLIC ${QUORBIT_MBEDTLS_DIR}/include ${CMAKE_SOURCE_DIR}/cmake/mbedtls)
target_compile_definitions(quorbit_web_mbedtls PUBLIC MBEDTLS_CONFIG_FILE="quorbit_mbedtls_config.h")
target_compile_options(quorbit_web_mbedtls PRIVATE -w)

add_library(quorbit_web_headers INTERFACE)
target_include_directories(quorbit_web_headers SYSTEM INTERFACE ${QUORBIT_WEB_INCLUDE})

add_library(quorbit_web_none INTERFACE)

# The names the modules link, bound to their browser stand-ins (libwebp and
# libharu have none: their modules pick a browser twin).
set(quorbit_web_targets
  "OpenSSL::Crypto=quorbit_web_mbedtls" "ICU::uc=quorbit_web_none" "ICU::i18n=quorbit_web_none"
  "CURL::libcurl=quorbit_web_none" "Threads::Threads=quorbit_web_none"
  "PkgConfig::WEBP=quorbit_web_none" "hpdf=quorbit_web_none"
  "PkgConfig::SQLITE3=quorbit_web_sqlite" "simdjson::simdjson=quorbit_web_simdjson"
  "nlohmann_json::nlohmann_json=quorbit_web_headers" "stb=quorbit_web_headers")
foreach(pair ${quorbit_web_targets})
  string(REPLACE "=" ";" parts ${pair})
  list(GET parts 0 name)
  list(GET parts 1 target)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(${name} INTERFACE ${target})
endforeach()

set(QUORBIT_WEB_PROVIDED PkgConfig OpenSSL ICU CURL Threads simdjson nlohmann_json GTest benchmark)
macro(find_package name)
  if("${name}" IN_LIST QUORBIT_WEB_PROVIDED)
    set(${name}_FOUND TRUE)
  else()
    _find_package(${ARGV})
  endif()
endmacro()
macro(pkg_check_modules prefix)
  set(${prefix}_FOUND TRUE)
endmacro()

# GoogleTest from Debian's sources (the googletest package libgtest-dev brings)
# for the tests that also run against the browser build (quorbit_test BROWSER).
set(QUORBIT_GTEST_DIR /usr/src/googletest)
add_library(quorbit_web_gtest STATIC EXCLUDE_FROM_ALL
  ${QUORBIT_GTEST_DIR}/googletest/src/gtest-all.cc ${QUORBIT_GTEST_DIR}/googletest/src/gtest_main.cc
  ${QUORBIT_GTEST_DIR}/googlemock/src/gmock-all.cc)
target_include_directories(quorbit_web_gtest SYSTEM PUBLIC
  ${QUORBIT_GTEST_DIR}/googletest/include ${QUORBIT_GTEST_DIR}/googlemock/include)
target_include_directories(quorbit_web_gtest PRIVATE ${QUORBIT_GTEST_DIR}/googletest ${QUORBIT_GTEST_DIR}/googlemock)
target_compile_definitions(quorbit_web_gtest PUBLIC GTEST_HAS_PTHREAD=0)
target_compile_options(quorbit_web_gtest PRIVATE -w)
add_library(GTest::gtest INTERFACE IMPORTED GLOBAL)
target_link_libraries(GTest::gtest INTERFACE quorbit_web_gtest)
add_library(GTest::gtest_main ALIAS quorbit_web_none)
add_library(GTest::gmock ALIAS quorbit_web_none)

# The tests run by Node get the browser platform (host/wasm/node/testPlatform.ts)
# as Module.platform; linked without wasm-opt's size passes, which they need not.
set(QUORBIT_TEST_PLATFORM ${CMAKE_BINARY_DIR}/test-platform.cjs)
add_custom_command(OUTPUT ${QUORBIT_TEST_PLATFORM}
  COMMAND ${QUORBIT_NODE_MODULES}/.bin/rolldown ${CMAKE_SOURCE_DIR}/host/wasm/node/testPlatform.ts
          --platform node --format cjs -o ${QUORBIT_TEST_PLATFORM} > /dev/null
  DEPENDS ${CMAKE_SOURCE_DIR}/host/wasm/node/testPlatform.ts ${CMAKE_SOURCE_DIR}/web/src/core/intl.ts
          ${CMAKE_SOURCE_DIR}/web/src/core/platform.ts)
add_custom_target(quorbit_web_test_platform DEPENDS ${QUORBIT_TEST_PLATFORM})
# Node's fetch refuses the .wasm's file path, so each test is handed its bytes.
file(WRITE ${CMAKE_BINARY_DIR}/test-platform-pre.js
  "Module['platform'] = require('${QUORBIT_TEST_PLATFORM}').platform;\n"
  "Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\\.js$/, '.wasm'));\n")
add_custom_target(quorbit_web_tests)
# The tests are CommonJS scripts; the repository's package.json says its .js are modules.
file(WRITE ${CMAKE_BINARY_DIR}/package.json "{ \"type\": \"commonjs\" }\n")

function(quorbit_web_test name)
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_link_options(${name} PRIVATE -O0 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
    --pre-js ${CMAKE_BINARY_DIR}/test-platform-pre.js)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/test-platform-pre.js)
  add_dependencies(${name} quorbit_web_test_platform)
  add_dependencies(quorbit_web_tests ${name})
  add_test(NAME ${name} COMMAND node $<TARGET_FILE:${name}>)
endfunction()
