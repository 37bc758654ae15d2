cmake_minimum_required(VERSION 3.25)
# Installs the build tree BUILD into a fresh prefix under WORK and builds the
# consumer host against it twice: through find_package and through pkg-config.
# Inputs: BUILD, WORK, SRC (this directory), CC, CFLAGS, LDFLAGS, VERSION, and
# optionally FC with FORTRAN_HOST and FORTRAN_EXPECTED: then the installed
# Fortran module is compiled with a Fortran host as well. With SOURCE (the
# source tree) and CXX it also takes the library alone: a plain configure
# without the tools' and tests' dependencies, and a host project that builds
# pipecorr with add_subdirectory.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " cmd "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${cmd}\n${out}\n${err}")
  endif()
  set(run_out "${out}" PARENT_SCOPE)
endfunction()

separate_arguments(cflags UNIX_COMMAND "${CFLAGS}")
separate_arguments(ldflags UNIX_COMMAND "${LDFLAGS}")

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

# What a packager expects under the prefix.
file(GLOB_RECURSE installed LIST_DIRECTORIES false ${prefix}/*)
foreach(kind libs configs versions pcs)
  set(${kind} ${installed})
endforeach()
list(FILTER libs INCLUDE REGEX "/libpipecorr\\.so[.0-9]*$")
list(FILTER configs INCLUDE REGEX "/pipecorrConfig\\.cmake$")
list(FILTER versions INCLUDE REGEX "/pipecorrConfigVersion\\.cmake$")
list(FILTER pcs INCLUDE REGEX "/pipecorr\\.pc$")
foreach(f include/pipecorr.h include/pipecorr/api.h include/pipecorr/twophase.h
          include/pipecorr/threephase.h include/pipecorr/flowmap.h include/pipecorr/tubeheat.h
          include/pipecorr/point.h include/pipecorr/batch.h)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(NOT configs OR NOT versions OR NOT pcs)
  message(FATAL_ERROR "package files missing: config='${configs}' version='${versions}' pc='${pcs}'")
endif()

# The real file carries the full version; the SONAME link its major number.
string(REGEX MATCH "^([0-9]+)" major "${VERSION}")
set(real "")
set(soname_link "")
foreach(l IN LISTS libs)
  get_filename_component(n ${l} NAME)
  if(n STREQUAL "libpipecorr.so.${VERSION}")
    set(real ${l})
  elseif(n STREQUAL "libpipecorr.so.${major}")
    set(soname_link ${l})
  endif()
endforeach()
if(NOT real OR NOT soname_link OR NOT IS_SYMLINK ${soname_link})
  message(FATAL_ERROR "expected libpipecorr.so.${VERSION} and the link libpipecorr.so.${major}: ${libs}")
endif()
run(objdump -p ${real})
if(NOT run_out MATCHES "SONAME +libpipecorr\\.so\\.${major}\n")
  message(FATAL_ERROR "SONAME is not libpipecorr.so.${major}:\n${run_out}")
endif()
get_filename_component(libdir ${real} DIRECTORY)

# 1. find_package(pipecorr CONFIG) from a separate project.
run(${CMAKE_COMMAND} -S ${SRC}/consumer -B ${WORK}/cmake-host
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_COMPILER=${CC}
    "-DCMAKE_C_FLAGS=${CFLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}"
    -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK}/cmake-host)
run(${WORK}/cmake-host/consumer_host)
message(STATUS "find_package host: ${run_out}")

# 2. pkg-config, with the prefix found only through PKG_CONFIG_PATH.
list(GET pcs 0 pc)
get_filename_component(pcdir ${pc} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pcdir})
run(pkg-config --modversion pipecorr)
string(STRIP "${run_out}" pcver)
if(NOT pcver STREQUAL VERSION)
  message(FATAL_ERROR "pkg-config version ${pcver}, expected ${VERSION}")
endif()
run(pkg-config --cflags pipecorr)
separate_arguments(pc_cflags UNIX_COMMAND "${run_out}")
run(pkg-config --libs pipecorr)
separate_arguments(pc_libs UNIX_COMMAND "${run_out}")
run(${CC} -std=c99 -Wall -Wextra -Wpedantic -Werror ${cflags} ${pc_cflags}
    ${SRC}/consumer/host.c -o ${WORK}/pc_host ${ldflags} ${pc_libs} -lm)
set(ENV{LD_LIBRARY_PATH} ${libdir})
run(${WORK}/pc_host)
message(STATUS "pkg-config host: ${run_out}")

# 3. The installed Fortran interface module, compiled with the host's compiler.
if(FC)
  set(mod ${prefix}/share/pipecorr/fortran/pipecorr.f90)
  if(NOT EXISTS ${mod})
    message(FATAL_ERROR "not installed: share/pipecorr/fortran/pipecorr.f90")
  endif()
  file(MAKE_DIRECTORY ${WORK}/fortran)
  execute_process(COMMAND ${FC} -c ${mod} -o ${WORK}/fortran/pipecorr.o
    WORKING_DIRECTORY ${WORK}/fortran RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "compiling the installed module failed:\n${err}")
  endif()
  # The batch interfaces generated from the export table compile against it.
  set(arrays ${prefix}/share/pipecorr/fortran/pipecorr_arrays.f90)
  if(NOT EXISTS ${arrays})
    message(FATAL_ERROR "not installed: share/pipecorr/fortran/pipecorr_arrays.f90")
  endif()
  execute_process(COMMAND ${FC} -std=f2018 -c ${arrays} -o ${WORK}/fortran/pipecorr_arrays.o
    WORKING_DIRECTORY ${WORK}/fortran RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "compiling the installed batch module failed:\n${err}")
  endif()
  run(${FC} -I${WORK}/fortran ${FORTRAN_HOST} ${WORK}/fortran/pipecorr.o -o ${WORK}/fortran/host
      ${ldflags} ${pc_libs})
  run(${WORK}/fortran/host ${WORK}/fortran/unit8.txt)
  file(READ ${WORK}/fortran/unit8.txt got)
  file(READ ${FORTRAN_EXPECTED} want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "Fortran host against the installed tree: unit 8 differs")
  endif()
  message(STATUS "Fortran host against the installed module: unit 8 as expected")
endif()

# 4. The library alone. A top-level configure on a machine without GoogleTest,
# CLI11 and Google Benchmark skips those components, one message each ...
if(SOURCE AND CXX)
  run(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/library-only -DCMAKE_C_COMPILER=${CC}
      -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
      -DCMAKE_DISABLE_FIND_PACKAGE_CLI11=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
  foreach(what "the test suite: GTest" "the command-line tools: CLI11" "the benchmarks: benchmark")
    if(NOT run_out MATCHES "pipecorr: skipping ${what} not found")
      message(FATAL_ERROR "library-only configure: no message for ${what}:\n${run_out}")
    endif()
  endforeach()
  # ... and asking for one of them explicitly makes the missing dependency an error.
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/tools-asked
      -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX} -DPIPECORR_BUILD_TOOLS=ON
      -DCMAKE_DISABLE_FIND_PACKAGE_CLI11=ON -DPIPECORR_BUILD_TESTS=OFF
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "PIPECORR_BUILD_TOOLS is ON, but CLI11")
    message(FATAL_ERROR "PIPECORR_BUILD_TOOLS=ON without CLI11 configured (${rc}):\n${err}")
  endif()
  # A host project building pipecorr with add_subdirectory gets the library
  # only, builds it and runs against it.
  run(${CMAKE_COMMAND} -S ${SRC}/embed -B ${WORK}/embed -DPIPECORR_SOURCE=${SOURCE}
      -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release)
  run(${CMAKE_COMMAND} --build ${WORK}/embed --parallel 2)
  # Its own library, not the installed one found through LD_LIBRARY_PATH above.
  unset(ENV{LD_LIBRARY_PATH})
  run(${WORK}/embed/embed_host)
  message(STATUS "add_subdirectory host: ${run_out}")
endif()
