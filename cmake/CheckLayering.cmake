# cmake -DSOURCE_DIR=<tree> -P CheckLayering.cmake
#
# Checks that every source file includes only headers of its own layer or of the
# layers below it:
#
#   platform/gdi < platform/resources < platform/forms < controls/<each> < app
#
# Each control stands on the platform alone (no control includes another); in app,
# logic/ stands on nothing (it is the widget-free test logic), plates/ on the
# drawing layer and the generated pictures (assets/), record/ (the screening record)
# on logic/, report/ (the printable report) on logic/, plates/ and record/, windows/
# on everything below it. Tools, tests, benchmarks and fuzz targets sit on top; only tests include
# tools, and nothing includes tests, benchmarks or fuzz targets. Includes that name
# no layer folder ("button_site.h", <QImage>) are the file's own business.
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

set(kLayerFolders "^(platform|controls|app|assets|tools|tests|bench|fuzz)/")
set(kFormsOrder definition usercontrol input program controls hosting window runtime)

# The layer a file (path relative to the tree) belongs to.
function(layer_of path out)
  if(path MATCHES "^(platform|controls|app)/([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# What the headers a layer may include look like, as a regular expression.
function(allowed_for layer out)
  set(below "platform/|controls/|app/|assets/")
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
  elseif(layer STREQUAL "assets")
    set(allowed "^(platform/gdi/|assets/)")
  elseif(layer STREQUAL "app/logic")
    set(allowed "^app/logic/")
  elseif(layer STREQUAL "app/record")
    set(allowed "^app/(logic|record)/")
  elseif(layer STREQUAL "app/report")
    set(allowed "^(platform/gdi/|assets/|app/(logic|plates|record|report)/)")
  elseif(layer STREQUAL "plates/store")
    set(allowed "^(platform/gdi/|assets/|plates/store/)")
  elseif(layer MATCHES "^app/" OR layer STREQUAL "app")
    set(allowed "^(platform/|controls/|assets/|app/)")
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
  if(NOT file MATCHES "${kLayerFolders}")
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
