# Adds every direct sub-folder of FOLDER that has a CMakeLists.txt, in name order.
function(tintaro_add_subfolders folder)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/${folder}
       ${CMAKE_SOURCE_DIR}/${folder}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/${child}/CMakeLists.txt)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${folder}/${child} ${CMAKE_BINARY_DIR}/${folder}/${child})
    endif()
  endforeach()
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
