/* Export marking of the pipecorr public functions. */
#ifndef PIPECORR_API_H
#define PIPECORR_API_H

#include <stdint.h>

#if defined(PIPECORR_BUILDING) && defined(__GNUC__)
/* Default visibility keeps marked functions exported from the shared library even when it is
   compiled with symbols hidden by default. */
#define PIPECORR_API __attribute__((visibility("default")))
#else
#define PIPECORR_API
#endif

#ifdef __cplusplus
#define PIPECORR_EXTERN_C_BEGIN extern "C" {
#define PIPECORR_EXTERN_C_END }
#else
#define PIPECORR_EXTERN_C_BEGIN
#define PIPECORR_EXTERN_C_END
#endif

#endif
