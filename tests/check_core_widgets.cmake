# Fails when a core source file (anything that is not a page or widget file,
# nor the printing library)
# includes a Qt Widgets or Print Support header.
file(GLOB_RECURSE sources ${SOURCE_DIR}/base/*.cpp ${SOURCE_DIR}/base/*.h
  ${SOURCE_DIR}/table/*.cpp ${SOURCE_DIR}/table/*.h ${SOURCE_DIR}/tone/*.cpp ${SOURCE_DIR}/tone/*.h
  ${SOURCE_DIR}/convert/*.cpp ${SOURCE_DIR}/convert/*.h ${SOURCE_DIR}/meter/*.cpp ${SOURCE_DIR}/meter/*.h
  ${SOURCE_DIR}/output/*.cpp ${SOURCE_DIR}/output/*.h ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/cli/*.h)
set(bad "")
foreach(f ${sources})
  if(f MATCHES "/gui/" OR f MATCHES "/output/printing/")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "#include *<(QtWidgets|QtPrintSupport|QWidget|QApplication|QMainWindow|QPrinter|QMessageBox|QLineEdit|QPushButton)")
  if(lines)
    list(APPEND bad ${f})
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "core files include widget headers: ${bad}")
endif()
