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
