# Every core source compiles with Emscripten for the web edition, on the
# core's own folder alone.
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(checked 0)
foreach(source IN LISTS SOURCES)
  if(NOT source MATCHES "\\.cpp$")
    continue()
  endif()
  get_filename_component(name ${source} NAME_WE)
  execute_process(COMMAND ${EMXX} -std=c++20 -Wall -Wextra -Werror -c -I${ROOT}/src
    ${source} -o ${OUT}/${name}.o
    ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} does not compile with em++:\n${errors}")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no core source was compiled")
endif()
