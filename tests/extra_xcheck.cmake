# Two-phase correlations against their independent Python reference model, on
# random and boundary points, with branch coverage (tools/xcheck).
add_test(NAME twophase_xcheck
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/xcheck/twophase_compare.py
    --lib $<TARGET_FILE:pipecorr> --points 3000)
set_tests_properties(twophase_xcheck PROPERTIES TIMEOUT 120)
# In-tube heat transfer (h1tube, hbtube, hctube) against an independent Python
# reference model on placed and random points over every branch (fixed seed).
add_test(NAME tubeheat_xcheck COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/xcheck/tubeheat_compare.py --lib $<TARGET_FILE:pipecorr> --points 3000)
set_tests_properties(tubeheat_xcheck PROPERTIES TIMEOUT 120)
# Gas-liquid models and their shared routines against an independent Python
# reference model, on random cases over every branch (fixed seed).
add_executable(gasliquid_xcheck_driver ${PROJECT_SOURCE_DIR}/tools/xcheck/gasliquid_driver.cpp)
target_link_libraries(gasliquid_xcheck_driver PRIVATE pipecorr_core)
target_compile_options(gasliquid_xcheck_driver PRIVATE ${PIPECORR_WARNINGS})
add_test(NAME gasliquid_xcheck
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/xcheck/gasliquid_compare.py
    --driver $<TARGET_FILE:gasliquid_xcheck_driver> --cases 4000)
set_tests_properties(gasliquid_xcheck PROPERTIES TIMEOUT 120)
# Three-phase entry and models against an independent Python reference model on
# random cases over every branch (fixed seed); the shim module exposes the
# internal models to the comparison through ctypes.
add_library(threephase_xcheck_shim MODULE ${PROJECT_SOURCE_DIR}/tools/xcheck/threephase_driver.cpp)
target_link_libraries(threephase_xcheck_shim PRIVATE pipecorr_core m)
target_compile_options(threephase_xcheck_shim PRIVATE ${PIPECORR_WARNINGS})
add_test(NAME threephase_xcheck
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/xcheck/threephase_compare.py
    --lib $<TARGET_FILE:pipecorr> --shim $<TARGET_FILE:threephase_xcheck_shim>)
set_tests_properties(threephase_xcheck PROPERTIES TIMEOUT 120 ENVIRONMENT "${PIPECORR_PY_ENV}")
# Slug-flow map exports against an independent Python reference model: random
# pipes, fluids, grids and points over every branch, the codes and which
# arguments are written (fixed seed).
add_test(NAME flowmap_xcheck
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/xcheck/flowmap_compare.py
    --lib $<TARGET_FILE:pipecorr> --fluids 120 --points 5)
set_tests_properties(flowmap_xcheck PROPERTIES TIMEOUT 120 ENVIRONMENT "${PIPECORR_PY_ENV}")
