# The program and its data go to one folder, since the data is looked for beside the program; bin/ gets a link to it.
include(GNUInstallDirs)

install(TARGETS TessarIV RUNTIME DESTINATION ${TESSAR_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${TESSAR_INSTALL_DIR} OPTIONAL)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/link)
file(CREATE_LINK ../${TESSAR_INSTALL_DIR}/TessarIV ${PROJECT_BINARY_DIR}/link/TessarIV SYMBOLIC)
install(DIRECTORY ${PROJECT_BINARY_DIR}/link/ DESTINATION bin)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/TessarIV.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tessar.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME TessarIV.svg)
