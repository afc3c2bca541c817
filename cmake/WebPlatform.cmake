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

# Header-only nlohmann-json from Debian, without the rest of /usr/include
# (glibc's headers would shadow the WebAssembly libc).
set(QUORBIT_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${QUORBIT_WEB_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${QUORBIT_WEB_INCLUDE}/nlohmann SYMBOLIC)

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

add_library(quorbit_web_json INTERFACE)
target_include_directories(quorbit_web_json SYSTEM INTERFACE ${QUORBIT_WEB_INCLUDE})

add_library(quorbit_web_none INTERFACE)

# The names the modules link, bound to their browser stand-ins.
set(quorbit_web_targets
  "OpenSSL::Crypto=quorbit_web_none" "ICU::uc=quorbit_web_none" "ICU::i18n=quorbit_web_none"
  "CURL::libcurl=quorbit_web_none" "Threads::Threads=quorbit_web_none"
  "PkgConfig::SQLITE3=quorbit_web_sqlite" "simdjson::simdjson=quorbit_web_simdjson"
  "nlohmann_json::nlohmann_json=quorbit_web_json")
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
