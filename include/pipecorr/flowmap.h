/* pipecorr: flowmap exports (see pipecorr.h for the shared conventions). */
#ifndef PIPECORR_FLOWMAP_H
#define PIPECORR_FLOWMAP_H

#include "pipecorr/api.h"

PIPECORR_EXTERN_C_BEGIN

PIPECORR_EXTERN_C_END

#endif
