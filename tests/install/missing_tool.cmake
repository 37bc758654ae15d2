# A test whose tool is missing: skipped on a developer machine, an error in CI.
if("$ENV{CI}" STREQUAL "")
  message("SKIPPED: ${WHAT} is not installed")
else()
  message(FATAL_ERROR "${WHAT} is not installed; CI must install it")
endif()
