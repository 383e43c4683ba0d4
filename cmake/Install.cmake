# Install rules: the program, its help file and sounds, the icon, the desktop
# entry and the AppStream metadata, and a test that validates the last two.
include(GNUInstallDirs)

set(STEVNARO_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/stevnaro)
set(STEVNARO_SOUNDS_DIR ${CMAKE_INSTALL_FULL_DATADIR}/stevnaro/sounds)

install(TARGETS stevnaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/STEVNARO.HLP
  DESTINATION ${STEVNARO_INSTALL_DATA})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/sounds/
  DESTINATION ${STEVNARO_INSTALL_DATA}/sounds
  FILES_MATCHING PATTERN "*.wav")
install(FILES ${PROJECT_SOURCE_DIR}/resources/stevnaro-icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME stevnaro.svg)

# The sound step looks in the current folder, so the launcher starts there.
configure_file(${PROJECT_SOURCE_DIR}/packaging/stevnaro.desktop.in
  ${PROJECT_BINARY_DIR}/stevnaro.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/stevnaro.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dk.stevnaro.Stevnaro.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(STEVNARO_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
    add_test(NAME packaging COMMAND sh -c
      "\"$0\" \"$1\" && \"$2\" validate --no-net \"$3\""
      ${DESKTOP_FILE_VALIDATE} ${PROJECT_BINARY_DIR}/stevnaro.desktop
      ${APPSTREAMCLI} ${PROJECT_SOURCE_DIR}/packaging/dk.stevnaro.Stevnaro.metainfo.xml)
  endif()
endif()

# The sound plugin, which the program finds relative to itself.
install(TARGETS stevnaro_soundplugin LIBRARY DESTINATION ${STEVNARO_PLUGIN_INSTALL_DIR})
