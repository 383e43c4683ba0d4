# The core links no Qt and preprocesses with nothing but its own folder on
# the include path, so no Qt header can creep in.
if(LINKS MATCHES "Qt")
  message(FATAL_ERROR "stevnaro_core links Qt: ${LINKS}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/CoreCppSources.cmake)
foreach(source IN LISTS CORE_CPP_SOURCES)
  execute_process(COMMAND ${CXX} -std=c++20 -E -I${ROOT}/src ${source}
    OUTPUT_VARIABLE preprocessed ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} does not preprocess on the core alone:\n${errors}")
  endif()
  if(preprocessed MATCHES "[Qq]t6?/Q")
    message(FATAL_ERROR "${source} pulls in a Qt header")
  endif()
endforeach()
