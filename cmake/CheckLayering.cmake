# cmake -DSOURCE_DIR=<tree> -P CheckLayering.cmake
#
# Checks that every source file includes only headers of its own layer or of the
# layers below it:
#
#   platform/gdi < platform/resources < platform/forms < controls/<each> < app
#
# Each control stands on the platform alone (no control includes another). The plate
# pipeline in plates/ stands apart from the platform: colour/ (colour science) on
# nothing, generator/ on colour/, embed/ on nothing, store/ (the pictures the program
# carries) on the drawing layer, check/ (the picture checker) on colour/ and store/.
# In app, logic/ stands on nothing (it is the widget-free test logic), record/ (the
# screening record) on logic/, report/ (the printable report) on logic/, record/ and
# the plate store, windows/ on everything below it; of the plate pipeline the program
# uses the store alone, and nothing in plates/ reaches the program. Tools, tests,
# benchmarks and fuzz targets sit on top; only tests include tools, and nothing
# includes tests, benchmarks or fuzz targets.
#
# Includes are written from the root of the tree ("platform/gdi/dc.h"), so that a
# name says where the file lies: an include that names a file beside the including
# one without its folder ("dc.h") is a violation too. Other includes that name no
# layer folder (<QImage>, a generated header) are the file's own business.
#
# Inside platform/forms the sub-folders stand in the order of kFormsOrder, from the
# bottom up: a file includes forms headers of its own sub-folder and of those before
# it only. The folder's face (forms.h, beside the sub-folders) stands above them all;
# a sub-folder that has no place in the order may include no other forms file and be
# included by none.
#
# Prints one line a violation, "FILE:LINE: includes HEADER (LAYER may include ...)",
# and fails when there is any.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P CheckLayering.cmake")
endif()

set(kLayerFolders "^(platform|controls|plates|app|tools|tests|bench|fuzz)/")
set(kFormsOrder definition usercontrol input program controls hosting window runtime)

# The layer a file (path relative to the tree) belongs to.
function(layer_of path out)
  if(path MATCHES "^(platform|controls|plates|app)/([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# What the headers a layer may include look like, as a regular expression.
function(allowed_for layer out)
  set(below "platform/|controls/|plates/|app/")
  if(layer STREQUAL "platform/gdi")
    set(allowed "^platform/gdi/")
  elseif(layer STREQUAL "platform/resources")
    set(allowed "^platform/(gdi|resources)/")
  elseif(layer STREQUAL "platform/forms")
    set(allowed "^platform/(gdi|resources|forms)/")
  elseif(layer MATCHES "^platform/")
    set(allowed "^(platform/gdi/|${layer}/)")
  elseif(layer MATCHES "^controls/")
    set(allowed "^(platform/|${layer}/)")
  elseif(layer STREQUAL "plates/colour")
    set(allowed "^plates/colour/")
  elseif(layer STREQUAL "plates/generator")
    set(allowed "^plates/(colour|generator)/")
  elseif(layer STREQUAL "plates/embed")
    set(allowed "^plates/embed/")
  elseif(layer STREQUAL "plates/store")
    set(allowed "^(platform/gdi/|plates/store/)")
  elseif(layer STREQUAL "plates/check")
    set(allowed "^plates/(colour|store|check)/")
  elseif(layer STREQUAL "app/logic")
    set(allowed "^app/logic/")
  elseif(layer STREQUAL "app/record")
    set(allowed "^app/(logic|record)/")
  elseif(layer STREQUAL "app/report")
    set(allowed "^(platform/gdi/|plates/store/|app/(logic|record|report)/)")
  elseif(layer MATCHES "^app/" OR layer STREQUAL "app")
    set(allowed "^(platform/|controls/|plates/store/|app/)")
  elseif(layer STREQUAL "tools")
    set(allowed "^(${below}|tools/)")
  elseif(layer STREQUAL "tests")
    set(allowed "^(${below}|tools/|tests/)")
  elseif(layer STREQUAL "bench")
    set(allowed "^(${below}|tools/|bench/)")
  elseif(layer STREQUAL "fuzz")
    set(allowed "^(${below}|tools/|fuzz/)")
  else()
    set(allowed "")
  endif()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

# The place of a forms file (path relative to the tree) in kFormsOrder: its index, the
# length of the order for the face beside the sub-folders, -1 for a sub-folder that
# has no place.
function(forms_rank path out)
  list(LENGTH kFormsOrder top)
  if(path MATCHES "^platform/forms/([^/]+)/")
    list(FIND kFormsOrder "${CMAKE_MATCH_1}" rank)
    set(${out} ${rank} PARENT_SCOPE)
  else()
    set(${out} ${top} PARENT_SCOPE)
  endif()
endfunction()

# The forms sub-folders a forms file may include, for the message.
function(forms_allowed_for path out)
  forms_rank("${path}" rank)
  if(rank LESS 0)
    set(${out} "nothing of platform/forms: its sub-folder has no place in the order" PARENT_SCOPE)
    return()
  endif()
  set(allowed "")
  foreach(folder IN LISTS kFormsOrder)
    list(FIND kFormsOrder "${folder}" i)
    if(i LESS_EQUAL rank)
      list(APPEND allowed "${folder}")
    endif()
  endforeach()
  list(JOIN allowed "|" joined)
  set(${out} "platform/forms/(${joined})/" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.cc)
set(violations 0)
foreach(file IN LISTS sources)
  # The check's own example tree breaks the rules on purpose.
  if(NOT file MATCHES "${kLayerFolders}" OR file MATCHES "^tests/layering/example/")
    continue()
  endif()
  layer_of("${file}" layer)
  allowed_for("${layer}" allowed)
  file(STRINGS ${SOURCE_DIR}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    if(NOT header MATCHES "${kLayerFolders}")
      get_filename_component(folder "${file}" DIRECTORY)
      if(EXISTS "${SOURCE_DIR}/${folder}/${header}")
        message("${file}:${number}: includes ${header} (write it from the root: ${folder}/${header})")
        math(EXPR violations "${violations} + 1")
      endif()
      continue()
    endif()
    if(allowed STREQUAL "" OR NOT header MATCHES "${allowed}")
      message("${file}:${number}: includes ${header} (${layer} may include ${allowed})")
      math(EXPR violations "${violations} + 1")
    elseif(layer STREQUAL "platform/forms" AND header MATCHES "^platform/forms/")
      forms_rank("${file}" fileRank)
      forms_rank("${header}" headerRank)
      if(fileRank LESS 0 OR headerRank LESS 0 OR headerRank GREATER fileRank)
        forms_allowed_for("${file}" formsAllowed)
        message("${file}:${number}: includes ${header} (a forms file here may include ${formsAllowed})")
        math(EXPR violations "${violations} + 1")
      endif()
    endif()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) reach past their layer")
endif()
