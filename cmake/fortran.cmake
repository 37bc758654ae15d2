# The Fortran interface module as a library target (pipecorr_fortran) for the
# Fortran example and tests. Sets PIPECORR_HAVE_FORTRAN (also as a global
# property, for directories that include this file after the first).
include_guard(GLOBAL)
include(CheckLanguage)
check_language(Fortran)
if(CMAKE_Fortran_COMPILER)
  enable_language(Fortran)
  set(PIPECORR_HAVE_FORTRAN TRUE)
  set(PIPECORR_Fortran_WARNINGS -std=f2018 -Wall -Wextra -Werror)
  add_subdirectory(${PROJECT_SOURCE_DIR}/bindings/fortran ${PROJECT_BINARY_DIR}/bindings/fortran)
else()
  set(PIPECORR_HAVE_FORTRAN FALSE)
  message(STATUS "No Fortran compiler: the Fortran binding is not built")
endif()
set_property(GLOBAL PROPERTY PIPECORR_HAVE_FORTRAN ${PIPECORR_HAVE_FORTRAN})
