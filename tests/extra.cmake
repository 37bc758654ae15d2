# Host integration tests: the installed package, the Python package and the
# example hosts.

# Python package: its pytest suites run against the library just built, with
# an interpreter that has pytest (Debian's python3-pytest serves
# /usr/bin/python3, which need not be the first python3 on PATH).
set(PIPECORR_PYTHON "" CACHE FILEPATH "Python interpreter with pytest for the binding tests")
if(NOT PIPECORR_PYTHON)
  find_program(_pipecorr_path_python NAMES python3 NO_CACHE)
  foreach(_py IN ITEMS /usr/bin/python3 ${_pipecorr_path_python})
    if(EXISTS ${_py})
      execute_process(COMMAND ${_py} -c "import pytest"
        RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
      if(_rc EQUAL 0)
        set(PIPECORR_PYTHON ${_py} CACHE FILEPATH
          "Python interpreter with pytest for the binding tests" FORCE)
        break()
      endif()
    endif()
  endforeach()
endif()

# A sanitized library can only be loaded into an interpreter that has the
# sanitizer runtime first; the interpreter's own leaks are not ours.
set(_pipecorr_py_env PYTHONDONTWRITEBYTECODE=1 "PIPECORR_TEST_LIBRARY=$<TARGET_FILE:pipecorr>")
if("${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS}" MATCHES "-fsanitize=[^ ]*address")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE _asan OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND _pipecorr_py_env "LD_PRELOAD=${_asan}"
    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
endif()
set(PIPECORR_PY_ENV ${_pipecorr_py_env})

file(GLOB _pipecorr_py_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bindings/python/tests/test_*.py)
foreach(_t IN LISTS _pipecorr_py_tests)
  get_filename_component(_n ${_t} NAME_WE)
  string(REGEX REPLACE "^test_" "python_" _n ${_n})
  if(PIPECORR_PYTHON)
    add_test(NAME ${_n}
      COMMAND ${PIPECORR_PYTHON} -m pytest -q -p no:cacheprovider -rs ${_t}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/bindings/python)
    set_tests_properties(${_n} PROPERTIES ENVIRONMENT "${PIPECORR_PY_ENV}" TIMEOUT 600)
  else()
    # Without pytest the suites cannot run: a skip on a developer machine, a
    # failure in CI, which installs python3-pytest.
    add_test(NAME ${_n} COMMAND ${CMAKE_COMMAND} -E env
      ${CMAKE_COMMAND} -DWHAT=pytest -P ${CMAKE_CURRENT_SOURCE_DIR}/install/missing_tool.cmake)
    set_tests_properties(${_n} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
  endif()
endforeach()

# The Fortran binding: every export through the interface module, and the
# example host whose unit 8 must match the lines worked out by hand. Without
# gfortran these are skipped on a developer machine and fail in CI.
include(${PROJECT_SOURCE_DIR}/cmake/fortran.cmake)
get_property(_have_fortran GLOBAL PROPERTY PIPECORR_HAVE_FORTRAN)
if(_have_fortran)
  add_test(NAME fortran_exports COMMAND fortran_check_exports)
  set_tests_properties(fortran_exports PROPERTIES FAIL_REGULAR_EXPRESSION "FAIL")
  add_test(NAME fortran_batch COMMAND fortran_check_batch)
  set_tests_properties(fortran_batch PROPERTIES FAIL_REGULAR_EXPRESSION "FAIL")
  if(TARGET pipecorr_fortran_host)
    add_test(NAME fortran_host_unit8
      COMMAND ${CMAKE_COMMAND}
        -DEXE=$<TARGET_FILE:pipecorr_fortran_host>
        -DOUT=${CMAKE_CURRENT_BINARY_DIR}/fortran_host_unit8.txt
        -DEXPECTED=${PROJECT_SOURCE_DIR}/examples/fortran/expected_unit8.txt
        -P ${PROJECT_SOURCE_DIR}/examples/fortran/compare_unit8.cmake)
  endif()
  # A host with floating-point traps on: a SIGFPE in any family fails it.
  if(TARGET pipecorr_fortran_trap_host)
    add_test(NAME fortran_trap_host COMMAND pipecorr_fortran_trap_host)
    set_tests_properties(fortran_trap_host PROPERTIES
      PASS_REGULAR_EXPRESSION "all calls returned" FAIL_REGULAR_EXPRESSION "FAIL")
  endif()
else()
  add_test(NAME fortran_binding
    COMMAND ${CMAKE_COMMAND} -DWHAT=gfortran -P ${CMAKE_CURRENT_SOURCE_DIR}/install/missing_tool.cmake)
  set_tests_properties(fortran_binding PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
endif()

# The C host example: each family once, with a plausible line per family.
if(TARGET pipecorr_c_host)
  add_test(NAME c_host_example COMMAND pipecorr_c_host)
  set_tests_properties(c_host_example PROPERTIES PASS_REGULAR_EXPRESSION
    "pipes6 [^\n]*\n  regime [1-4], [^\n]*\nGOW_MOD_mp_gow [^\n]*\n  patterns [1-7] / [1-9],[^\n]*\nCALCMAPRESULTS [^\n]*\n  result 0, 16 x 16 cells[^\n]*\nh1tube [^\n]*\n  h = [1-9]")
elseif(PIPECORR_BUILD_EXAMPLES)
  get_property(_waits GLOBAL PROPERTY PIPECORR_C_HOST_MISSING)
  add_test(NAME c_host_example COMMAND ${CMAKE_COMMAND} -E echo "SKIPPED: waits for ${_waits}")
  set_tests_properties(c_host_example PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
endif()

# Install into a temporary prefix and build separate hosts against it: a C host
# through find_package(pipecorr CONFIG) and through pkg-config, and, with a
# Fortran compiler, the Fortran host with the installed interface module.
set(_install_fortran)
if(_have_fortran)
  set(_install_fortran -DFC=${CMAKE_Fortran_COMPILER}
    -DFORTRAN_HOST=${PROJECT_SOURCE_DIR}/examples/fortran/host.f90
    -DFORTRAN_EXPECTED=${PROJECT_SOURCE_DIR}/examples/fortran/expected_unit8.txt)
endif()
add_test(NAME install_package
  COMMAND ${CMAKE_COMMAND}
    -DBUILD=${PROJECT_BINARY_DIR}
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/install-test
    -DSRC=${CMAKE_CURRENT_SOURCE_DIR}/install
    -DCC=${CMAKE_C_COMPILER}
    -DCXX=${CMAKE_CXX_COMPILER}
    -DSOURCE=${PROJECT_SOURCE_DIR}
    "-DCFLAGS=${CMAKE_C_FLAGS}"
    "-DLDFLAGS=${CMAKE_EXE_LINKER_FLAGS}"
    -DVERSION=${PROJECT_VERSION}
    ${_install_fortran}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/install/install_test.cmake)
set_tests_properties(install_package PROPERTIES TIMEOUT 300)

