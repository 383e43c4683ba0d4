# The help file beside the program, the folder an installed program finds it
# in, and the About box's picture.
include(GNUInstallDirs)

set(STEVNARO_HELP_SOURCE ${PROJECT_SOURCE_DIR}/resources/help/STEVNARO.HLP)
if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
  set(STEVNARO_HELP_COPY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/STEVNARO.HLP)
else()
  set(STEVNARO_HELP_COPY ${PROJECT_BINARY_DIR}/STEVNARO.HLP)
endif()

add_custom_command(
  OUTPUT ${STEVNARO_HELP_COPY}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${STEVNARO_HELP_SOURCE} ${STEVNARO_HELP_COPY}
  DEPENDS ${STEVNARO_HELP_SOURCE}
  COMMENT "Copying the help file beside the program")
add_custom_target(stevnaro_help DEPENDS ${STEVNARO_HELP_COPY})
add_dependencies(stevnaro stevnaro_help)

# The data folder as seen from the program's folder, so that the installed
# program finds it under any prefix.
file(RELATIVE_PATH STEVNARO_DATADIR_FROM_BINDIR
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/stevnaro)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/desktop/DataFolder.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS STEVNARO_DATADIR_FROM_BINDIR="${STEVNARO_DATADIR_FROM_BINDIR}")
target_sources(stevnaro_forms PRIVATE ${PROJECT_SOURCE_DIR}/resources/about.qrc)
