# The message catalogs of the help, one for each language of po/ (po/ja.po
# gives ja), compiled by GNU gettext's msgfmt.
find_program(MSGFMT msgfmt)
if(NOT MSGFMT)
  message(FATAL_ERROR "msgfmt (GNU gettext) is needed to build the catalogs of the help")
endif()
file(GLOB MOZAIKAN_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)

# mozaikan_catalogs_beside(TARGET)
# Compiles the catalogs into the folder "locale" of the current build folder,
# where TARGET's program lies and finds them (language/help_language.h), so
# that it runs in its own language from the build. The installed ones are
# copied from there (packaging/).
function(mozaikan_catalogs_beside target)
  set(catalogs)
  foreach(po ${MOZAIKAN_PO_FILES})
    get_filename_component(lang ${po} NAME_WE)
    set(mo ${CMAKE_CURRENT_BINARY_DIR}/locale/${lang}/LC_MESSAGES/mozaikan.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/locale/${lang}/LC_MESSAGES
      COMMAND ${MSGFMT} --check -o ${mo} ${po}
      DEPENDS ${po} VERBATIM)
    list(APPEND catalogs ${mo})
  endforeach()
  add_custom_target(${target}_catalogs ALL DEPENDS ${catalogs})
  add_dependencies(${target} ${target}_catalogs)
endfunction()
