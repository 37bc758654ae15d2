/* pipecorr: threephase exports (see pipecorr.h for the shared conventions). */
#ifndef PIPECORR_THREEPHASE_H
#define PIPECORR_THREEPHASE_H

#include "pipecorr/api.h"

PIPECORR_EXTERN_C_BEGIN

PIPECORR_EXTERN_C_END

#endif
