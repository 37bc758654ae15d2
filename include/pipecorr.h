/*
 * pipecorr — pipe-flow correlations for the pipe segment of a process
 * simulator: two-phase pressure-gradient correlations, a three-phase
 * gas-oil-water model, a slug-flow map and in-tube heat-transfer
 * coefficients. Plain C99 interface; link with -lpipecorr.
 *
 * Conventions shared by every export:
 *  - SI units throughout: m, kg/m3, Pa.s, m/s, kg/(m2.s), Pa, N/m, W/(m2.K), K.
 *  - Pressure gradients are dp/dL in Pa/m along the flow direction, negative
 *    when the pressure falls.
 *  - Every call is self-contained; the library keeps no address it is given
 *    and allocates nothing the caller must release.
 *  - Every export may be called concurrently from several threads.
 *
 * Diagnostics. The two-phase correlations write upper-case diagnostic lines
 * (starting "***" and the routine's name) when bit 0 of their print flag is
 * set. Each line (record) is delivered as one call of the diagnostic sink,
 * without its newline; a blank line arrives as an empty string; the lines of
 * one diagnostic arrive in order. With no sink installed (or after installing
 * a null sink) each line is written, with its newline, to standard error in a
 * single write. Lines of concurrent calls may interleave but are never torn.
 * Numbers in the lines never depend on the process locale.
 */
#ifndef PIPECORR_H
#define PIPECORR_H

#include <stdint.h>

#include "pipecorr/api.h"

PIPECORR_EXTERN_C_BEGIN

/* Receives one diagnostic line (NUL-terminated, no newline) and the user
 * pointer given with it. It may be called from any thread that calls an export
 * with printing on; it must not unwind (throw) into the library. */
typedef void (*pipecorr_line_sink)(const char *line, void *user);

/* Installs the diagnostic sink; a null sink restores standard error. The sink
 * and its user pointer change together, safely with respect to concurrent
 * exports.
 *
 *  1 sink  pipecorr_line_sink  value  receives every later diagnostic line;
 *                                     null: standard error
 *  2 user  void*               value  handed unchanged to each sink call (the
 *                                     library never reads it); ignored with a
 *                                     null sink
 */
PIPECORR_API void pipecorr_set_diagnostic_sink(pipecorr_line_sink sink, void *user);

PIPECORR_EXTERN_C_END

#include "pipecorr/twophase.h"
#include "pipecorr/threephase.h"
#include "pipecorr/flowmap.h"
#include "pipecorr/tubeheat.h"

#endif /* PIPECORR_H */
