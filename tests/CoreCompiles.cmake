# Every core source compiles on the core's own folder alone with another
# compiler than the build's, warnings as errors: em++ for the web edition,
# clang++ for the compilers students' machines bring.
include(${CMAKE_CURRENT_LIST_DIR}/CoreCppSources.cmake)
foreach(source IN LISTS CORE_CPP_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  execute_process(COMMAND ${COMPILER} -std=c++20 -Wall -Wextra -Werror -c -I${ROOT}/src
    ${source} -o ${OUT}/${name}.o
    ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} does not compile with ${COMPILER}:\n${errors}")
  endif()
endforeach()
