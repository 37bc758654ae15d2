// The public header compiles as C++ on its own, with C linkage for the exports.
#include "pipecorr.h"

static_assert(sizeof(int32_t) == 4);
extern "C" void (*const pipecorr_cxx_header_check_sink)(pipecorr_line_sink, void*) =
    &pipecorr_set_diagnostic_sink;
