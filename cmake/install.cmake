# Installation: the shared library, the C header tree, a CMake package
# (find_package(pipecorr CONFIG) -> pipecorr::pipecorr) and pipecorr.pc.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PIPECORR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/pipecorr
    CACHE STRING "Where the CMake package files of pipecorr are installed")
set(PIPECORR_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    CACHE STRING "Where pipecorr.pc is installed")
mark_as_advanced(PIPECORR_INSTALL_CMAKEDIR PIPECORR_INSTALL_PKGCONFIGDIR)

install(TARGETS pipecorr EXPORT pipecorrTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)

install(FILES ${PROJECT_SOURCE_DIR}/include/pipecorr.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/pipecorr
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development
  FILES_MATCHING PATTERN "*.h")

# The Fortran interface module ships as source: .mod files are specific to
# one compiler and version, so each host compiles it with its own.
if(EXISTS ${PROJECT_SOURCE_DIR}/bindings/fortran/pipecorr.f90)
  install(FILES ${PROJECT_SOURCE_DIR}/bindings/fortran/pipecorr.f90
    DESTINATION ${CMAKE_INSTALL_DATADIR}/pipecorr/fortran COMPONENT development)
endif()

install(EXPORT pipecorrTargets
  NAMESPACE pipecorr::
  FILE pipecorrTargets.cmake
  DESTINATION ${PIPECORR_INSTALL_CMAKEDIR}
  COMPONENT development)

configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/pipecorrConfig.cmake.in
  ${PROJECT_BINARY_DIR}/pipecorrConfig.cmake
  INSTALL_DESTINATION ${PIPECORR_INSTALL_CMAKEDIR})
# Same major version is compatible: the major version is the SONAME.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/pipecorrConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/pipecorrConfig.cmake
  ${PROJECT_BINARY_DIR}/pipecorrConfigVersion.cmake
  DESTINATION ${PIPECORR_INSTALL_CMAKEDIR}
  COMPONENT development)

# pkg-config: paths relative to the prefix the package was installed under,
# so a relocated tree still works with PKG_CONFIG_PATH pointing into it.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(PIPECORR_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
  set(PIPECORR_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(PIPECORR_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(PIPECORR_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
if(IS_ABSOLUTE "${PIPECORR_INSTALL_PKGCONFIGDIR}")
  set(PIPECORR_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH _pc_up
    /_p/${PIPECORR_INSTALL_PKGCONFIGDIR} /_p)
  string(REGEX REPLACE "/$" "" _pc_up "${_pc_up}")
  set(PIPECORR_PC_PREFIX "\${pcfiledir}/${_pc_up}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/pipecorr.pc.in
  ${PROJECT_BINARY_DIR}/pipecorr.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/pipecorr.pc
  DESTINATION ${PIPECORR_INSTALL_PKGCONFIGDIR} COMPONENT development)
