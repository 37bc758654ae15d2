# Two-phase correlations against their independent Python transcription, on
# random and boundary points, with branch coverage (tools/xcheck).
add_test(NAME twophase_xcheck
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/xcheck/twophase_compare.py
    --lib $<TARGET_FILE:pipecorr> --points 3000)
set_tests_properties(twophase_xcheck PROPERTIES TIMEOUT 120)
# In-tube heat transfer (h1tube, hbtube, hctube) against an independent Python
# transcription on placed and random points over every branch (fixed seed).
add_test(NAME tubeheat_xcheck COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/xcheck/tubeheat_compare.py --lib $<TARGET_FILE:pipecorr> --points 3000)
set_tests_properties(tubeheat_xcheck PROPERTIES TIMEOUT 120)
