# Run by the install test: installs into a fresh prefix whose path has a
# space, runs the probe from that prefix in another folder, and checks that
# the help, the sounds, the sound plugin and the desktop entry all point into
# the prefix. Expects BUILD_DIR, PREFIX, PROBE, BINDIR, LIBDIR, DATADIR and,
# when found, DESKTOP_FILE_VALIDATE.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(COPY "${PROBE}" DESTINATION "${PREFIX}/${BINDIR}")
get_filename_component(probe "${PROBE}" NAME)
file(MAKE_DIRECTORY "${PREFIX}/elsewhere")
execute_process(COMMAND "${PREFIX}/${BINDIR}/${probe}"
  WORKING_DIRECTORY "${PREFIX}/elsewhere"
  OUTPUT_VARIABLE report RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "the probe failed: ${result}")
endif()
message(STATUS "${report}")

set(data "${PREFIX}/${DATADIR}/stevnaro")
foreach(expected "help=${data}/STEVNARO.HLP" "sounds=${data}/sounds"
    "plugin=${PREFIX}/${LIBDIR}/stevnaro" "pluginloads=1")
  string(FIND "${report}" "${expected}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected ${expected}")
  endif()
endforeach()
if(report MATCHES "right=0\n" OR report MATCHES "wrong=0\n")
  message(FATAL_ERROR "the installed sounds were not found")
endif()

set(entry "${PREFIX}/${DATADIR}/applications/stevnaro.desktop")
file(STRINGS "${entry}" lines)
foreach(expected "Exec=\"${PREFIX}/${BINDIR}/stevnaro\"" "Path=${data}/sounds")
  if(NOT expected IN_LIST lines)
    message(FATAL_ERROR "the desktop entry lacks ${expected}")
  endif()
endforeach()
if(NOT EXISTS "${PREFIX}/${BINDIR}/stevnaro")
  message(FATAL_ERROR "the program was not installed")
endif()
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}" RESULT_VARIABLE result)
  if(result)
    message(FATAL_ERROR "the desktop entry is not valid")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
