# Fails when a core source file includes a Qt Widgets or Print Support header.
# Core files are those of the foundation and the subsystems outside their
# gui/ folders (the generic controls and the pages) and the printing library,
# and those of the command line.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/base/*.cpp ${SOURCE_DIR}/base/*.h ${SOURCE_DIR}/art/*.cpp ${SOURCE_DIR}/art/*.h
  ${SOURCE_DIR}/table/*.cpp ${SOURCE_DIR}/table/*.h ${SOURCE_DIR}/tone/*.cpp ${SOURCE_DIR}/tone/*.h
  ${SOURCE_DIR}/picture/*.cpp ${SOURCE_DIR}/picture/*.h ${SOURCE_DIR}/convert/*.cpp ${SOURCE_DIR}/convert/*.h
  ${SOURCE_DIR}/meter/*.cpp ${SOURCE_DIR}/meter/*.h ${SOURCE_DIR}/score/*.cpp ${SOURCE_DIR}/score/*.h
  ${SOURCE_DIR}/output/*.cpp ${SOURCE_DIR}/output/*.h ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/cli/*.h)
set(bad "")
set(checked 0)
foreach(f ${sources})
  if(f MATCHES "^[a-z]+/gui/" OR f MATCHES "^output/printing/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "#include *<(QtWidgets|QtPrintSupport|QWidget|QApplication|QMainWindow|QPrinter|QMessageBox|QLineEdit|QPushButton)")
  if(lines)
    list(APPEND bad ${f})
  endif()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no core files found under ${SOURCE_DIR}")
endif()
if(bad)
  message(FATAL_ERROR "core files include widget headers: ${bad}")
endif()
