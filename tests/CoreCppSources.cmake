# What the core checks share: the core's .cpp files from the "|"-joined
# SOURCES they are given, as CORE_CPP_SOURCES. None is an error, so that a
# check never passes by checking nothing.
string(REPLACE "|" ";" CORE_CPP_SOURCES "${SOURCES}")
list(FILTER CORE_CPP_SOURCES INCLUDE REGEX "\\.cpp$")
if(NOT CORE_CPP_SOURCES)
  message(FATAL_ERROR "no core source to check")
endif()
