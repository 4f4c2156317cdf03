# tintaro_find_package(NAME "DEBIAN PACKAGE" [find_package arguments...])
# find_package that stops the configuration, naming the package to install, when NAME
# (or one of its components) is missing. A macro, so that what it finds stays visible.
macro(tintaro_find_package name debian_package)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "${name} ${ARGN} is missing: install ${debian_package} "
                        "(scripts/install-deps.sh installs what the build needs)")
  endif()
endmacro()

# The screen-reader tests start the program on a private X server and session bus and
# walk its accessibility tree with the AT-SPI Python bindings: all of these must be
# there when the tests are switched on (TINTARO_SCREEN_READER_TESTS).
function(tintaro_require_screen_reader_tools)
  set(hint "(scripts/install-deps.sh installs it, or configure with -DTINTARO_SCREEN_READER_TESTS=OFF)")
  foreach(tool Xvfb:xvfb dbus-run-session:dbus)
    string(REPLACE ":" ";" tool "${tool}")
    list(GET tool 0 program)
    list(GET tool 1 package)
    find_program(TINTARO_${program}_PROGRAM ${program})
    if(NOT TINTARO_${program}_PROGRAM)
      message(FATAL_ERROR "${program} is missing: install the Debian package ${package} ${hint}")
    endif()
  endforeach()
  if(NOT EXISTS /usr/share/dbus-1/services/org.a11y.Bus.service)
    message(FATAL_ERROR "the accessibility bus is missing: install the Debian package at-spi2-core ${hint}")
  endif()
  execute_process(
    COMMAND /usr/bin/python3 -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the AT-SPI Python bindings are missing: install the Debian packages python3-gi "
                        "and gir1.2-atspi-2.0 ${hint}")
  endif()
endfunction()

# tintaro_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# A GoogleTest executable registered with CTest; widget code runs on Qt's offscreen platform.
# The executable's folder is its working directory, and TINTARO_SOURCE_DIR points at the
# repository so that tests find the fixtures that live beside them. Every test program
# links tests/support (readable case names, picture comparison).
function(tintaro_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tintaro_test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TINTARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96" TIMEOUT 300)
endfunction()
