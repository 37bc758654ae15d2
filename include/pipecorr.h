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
 *
 * Numerical safeguards. Where a correlation's plain formulas would divide by
 * zero, return NaN or infinity, loop without end or report a failure for a
 * legal point, the library makes a documented choice and leaves every other
 * result exactly as the correlation gives it. Each family header lists its
 * choices in a "Numerical safeguards" paragraph:
 *   pipecorr/twophase.h    film-roughness limit of the Duns and Ros mist
 *                          friction; bounded doublings of the dispersed-bubble
 *                          boundary solve; the dry-gas annular film; the unread
 *                          argument 4 of pipes10 as a double; the Taylor-bubble
 *                          start value; NaN void fractions counted as failures
 *   pipecorr/threephase.h  bounded dispersion iterations; the end point and the
 *                          unbracketed scan of the oil-water layer solve; the
 *                          gas-expansion caps; the slug film convergence test on
 *                          |VF|; the first-pass slug-body friction; the invalid
 *                          input signal
 *   pipecorr/flowmap.h     the friction pole at low Reynolds number; the level
 *                          front-velocity root; coincident difference holdups;
 *                          bounded substitutions and passes; record validation
 *                          (result 20)
 *   pipecorr/tubeheat.h    the opposing-flow cube root; the boiling number from
 *                          max(q, 0); zero outside coefficients; the inclined
 *                          condenser weight from |SINCL|; no wall shear; the
 *                          desuperheating blend weight in [0, 1]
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
#include "pipecorr/traverse.h"
#include "pipecorr/point.h"
#include "pipecorr/batch.h"

#endif /* PIPECORR_H */
