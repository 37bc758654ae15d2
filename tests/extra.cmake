# Host integration tests: the installed package, the Python package and the
# example hosts.

# Install into a temporary prefix and build a separate C host against it, once
# through find_package(pipecorr CONFIG) and once through pkg-config.
add_test(NAME install_package
  COMMAND ${CMAKE_COMMAND}
    -DBUILD=${CMAKE_BINARY_DIR}
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/install-test
    -DSRC=${CMAKE_CURRENT_SOURCE_DIR}/install
    -DCC=${CMAKE_C_COMPILER}
    "-DCFLAGS=${CMAKE_C_FLAGS}"
    "-DLDFLAGS=${CMAKE_EXE_LINKER_FLAGS}"
    -DVERSION=${PROJECT_VERSION}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/install/install_test.cmake)
set_tests_properties(install_package PROPERTIES TIMEOUT 300)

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
