/* pipecorr: tubeheat exports (see pipecorr.h for the shared conventions). */
#ifndef PIPECORR_TUBEHEAT_H
#define PIPECORR_TUBEHEAT_H

#include "pipecorr/api.h"

PIPECORR_EXTERN_C_BEGIN

PIPECORR_EXTERN_C_END

#endif
