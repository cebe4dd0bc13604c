# One place for warnings and sanitizers; every target links tormel_options.
add_library(tormel_options INTERFACE)
target_compile_options(tormel_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  -Wsuggest-override -Wextra-semi)
# Checks that only GCC knows (clang builds the fuzzers).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(tormel_options INTERFACE
    -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast)
endif()
# Bounds and precondition checks inside the standard library for the debug and sanitizer builds.
target_compile_definitions(tormel_options INTERFACE
  $<$<OR:$<CONFIG:Debug>,$<BOOL:${TORMEL_SANITIZE}>>:_GLIBCXX_ASSERTIONS>)
# GCC 12 and 13 raise a false -Wrestrict inside std::string's concatenation when optimising
# (a known fault of those versions); nothing of ours is involved, so only those versions are told to keep quiet.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
  target_compile_options(tormel_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
if(TORMEL_WERROR)
  target_compile_options(tormel_options INTERFACE -Werror)
endif()
if(TORMEL_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Coverage for libFuzzer in every library of the build, so that the fuzz targets find
  # their way into the readers.
  target_compile_options(tormel_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(TORMEL_SANITIZE)
  target_compile_options(tormel_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tormel_options INTERFACE -fsanitize=address,undefined)
endif()

# Every Qt target: text goes into Qt one way, code-page text through Platform::Ui::fromAnsi
# and plain ASCII literals as QStringLiteral or u"...", never a bare const char* taken as UTF-8.
# The windows' layer (platform_qt) and the window tests' main pass it on to all that link them.
add_library(tormel_qt_text INTERFACE)
target_compile_definitions(tormel_qt_text INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)

# Test executables: one per subsystem, discovered by CTest. A cross build (Windows) links
# every runtime into them and leaves them to the test command, which runs each one itself:
# the target core_tests builds them all, and tests/core-tests.txt names them.
function(tormel_add_test name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tormel_test_support GTest::gtest GTest::gmock tormel_options)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_QT)
    target_link_libraries(${name} PRIVATE tormel_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(CMAKE_CROSSCOMPILING)
    target_link_options(${name} PRIVATE -static-libgcc -static-libstdc++ -static)
    add_dependencies(core_tests ${name})
    set_property(GLOBAL APPEND PROPERTY TORMEL_CORE_TESTS ${name})
  elseif(T_QT)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# Window tests on a real X display, which the test command starts with xvfb-run: one CTest
# test per executable, labelled "display", one at a time since they share the screen.
function(tormel_add_display_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tormel_display_test_support tormel_test_support GTest::gtest
    tormel_options)
  add_test(NAME ${name} COMMAND ${name})
  # No desktop bus: the tests need the X display only (and libdbus keeps a buffer to the end
  # that the leak checker would report).
  set_tests_properties(${name} PROPERTIES LABELS display RESOURCE_LOCK display
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;DBUS_SESSION_BUS_ADDRESS=disabled:")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()
