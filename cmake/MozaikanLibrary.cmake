# mozaikan_library(NAME FOLDER SOURCES...)
# Makes the static library NAME from SOURCES of FOLDER (relative to the
# project's root). Its headers are offered to others through a folder of the
# build that holds links to this folder's own headers only, under the
# folder's name, so "#include "table/glyph_table.h"" works for a library that
# links mozaikan_table and for nobody else.
function(mozaikan_library name folder)
  add_library(${name} STATIC ${ARGN})
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include_root})
  file(MAKE_DIRECTORY ${include_root}/${folder})
  file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(header ${headers})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header}
      ${include_root}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${include_root})
  # No object refers to Qt's version tag merely by including its headers, so
  # a program that calls nothing of Qt does not load it.
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS QT_NO_VERSION_TAGGING)
endfunction()
