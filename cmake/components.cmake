# Optional components of the build (tests, benchmarks, examples, tools).
include_guard(GLOBAL)

# pipecorr_component(VAR DOC): an option that defaults to ON only when
# pipecorr is the top-level project. Records in PIPECORR_EXPLICIT_<VAR> whether
# the value was given explicitly: a normal variable of the including project,
# or a -D on the command line (this run or an earlier one).
function(pipecorr_component var doc)
  get_property(_type CACHE ${var} PROPERTY TYPE)
  get_property(_help CACHE ${var} PROPERTY HELPSTRING)
  if((DEFINED ${var} AND NOT DEFINED CACHE{${var}}) OR _type STREQUAL "UNINITIALIZED"
     OR _help MATCHES "^No help, variable specified on the command line")
    set(PIPECORR_EXPLICIT_${var} TRUE CACHE INTERNAL "")
  endif()
  option(${var} "${doc}" ${PROJECT_IS_TOP_LEVEL})
endfunction()

# pipecorr_require(VAR WHAT PACKAGE...): finds each package ("Name" or
# "Name version"). When one is missing, an explicitly requested component
# stops the configuration; a default one is switched off (VAR OFF in this
# scope) with one message naming what is missing.
macro(pipecorr_require var what)
  set(_missing)
  foreach(_pkg IN ITEMS ${ARGN})
    separate_arguments(_args UNIX_COMMAND "${_pkg}")
    list(GET _args 0 _name)
    find_package(${_args} QUIET)
    if(NOT ${_name}_FOUND)
      list(APPEND _missing ${_name})
    endif()
  endforeach()
  if(_missing)
    string(REPLACE ";" ", " _missing "${_missing}")
    if(PIPECORR_EXPLICIT_${var})
      message(FATAL_ERROR "pipecorr: ${var} is ON, but ${_missing} (needed by ${what}) not found")
    endif()
    message(STATUS "pipecorr: skipping ${what}: ${_missing} not found "
                   "(-D${var}=ON makes this an error, -D${var}=OFF silences it)")
    set(${var} OFF)
  endif()
endmacro()
