# Install rules: the program, its help file and sounds, the icon, the desktop
# entry and the AppStream metadata, and a test that validates the last two.
include(GNUInstallDirs)

set(STEVNARO_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/stevnaro)

install(TARGETS stevnaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/STEVNARO.HLP
  DESTINATION ${STEVNARO_INSTALL_DATA})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/sounds/
  DESTINATION ${STEVNARO_INSTALL_DATA}/sounds
  FILES_MATCHING PATTERN "*.wav")
install(FILES ${PROJECT_SOURCE_DIR}/resources/stevnaro-icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME stevnaro.svg)

# The desktop entry names the program and its sound folder by full path, and
# only the install step knows the prefix (cmake --install --prefix), so it is
# written then. The sound step looks in the current folder, so the launcher
# starts there.
set(STEVNARO_DESKTOP_ENTRY ${PROJECT_BINARY_DIR}/install/stevnaro.desktop)
install(CODE "
  set(STEVNARO_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/stevnaro\")
  set(STEVNARO_SOUNDS_DIR \"\${CMAKE_INSTALL_PREFIX}/${STEVNARO_INSTALL_DATA}/sounds\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/stevnaro.desktop.in\"
    \"${STEVNARO_DESKTOP_ENTRY}\" @ONLY)")
install(FILES ${STEVNARO_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dk.stevnaro.Stevnaro.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(STEVNARO_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(APPSTREAMCLI)
    add_test(NAME packaging COMMAND ${APPSTREAMCLI} validate --no-net
      ${PROJECT_SOURCE_DIR}/packaging/dk.stevnaro.Stevnaro.metainfo.xml)
    set_tests_properties(packaging PROPERTIES TIMEOUT 30)
  endif()
  # Installs into a temporary prefix and checks what the installed program
  # finds there; the desktop entry is validated when the tool is at hand.
  add_test(NAME install COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${PROJECT_BINARY_DIR}
    "-DPREFIX=${PROJECT_BINARY_DIR}/install check"
    -DPROBE=$<TARGET_FILE:install_probe>
    -DBINDIR=${CMAKE_INSTALL_BINDIR}
    -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
    -DDATADIR=${CMAKE_INSTALL_DATADIR}
    -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE}
    -P ${PROJECT_SOURCE_DIR}/cmake/InstallCheck.cmake)
  set_tests_properties(install PROPERTIES TIMEOUT 30)
endif()

# The sound plugin, which the program finds relative to itself.
install(TARGETS stevnaro_soundplugin LIBRARY DESTINATION ${STEVNARO_PLUGIN_INSTALL_DIR})
