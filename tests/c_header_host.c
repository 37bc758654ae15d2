/* A C99 host built against the public header and the shared library only. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "pipecorr.h"

static int nlines;
static char last[256];

static void sink(const char *line, void *user) {
    (void)user;
    ++nlines;
    strncpy(last, line, sizeof last - 1);
}

int main(void) {
    int32_t ierr = 0, reg = -7;
    double vfrac = -1.0, pgf = -1.0, pgh = -1.0;
    /* Equal phases: void fraction 0.5, mixture density 500, vertical flow. */
    pipes2(0, &ierr, 0.1, 100.0, 0.5, 0.5, 50.0, 50.0, 500.0, 500.0, 500.0, 1e-3, 1e-3, 0.0, 0.0,
           0.1, 0.1, 1.0, 9.81, &reg, &vfrac, &pgf, &pgh);
    if (ierr != 0 || reg != 0 || fabs(vfrac - 0.5) > 1e-12 || fabs(pgh + 4905.0) > 1e-9 ||
        !(pgf < 0.0)) {
        printf("pipes2 gave ierr=%d reg=%d vfrac=%g pgh=%g pgf=%g\n", (int)ierr, (int)reg, vfrac,
               pgh, pgf);
        return 1;
    }
    /* No gas flow: rejected, with the message delivered to the sink. */
    pipecorr_set_diagnostic_sink(sink, NULL);
    pipes2(1, &ierr, 0.1, 50.0, 0.0, 1.0, 50.0, 0.0, 1.0, 500.0, 1.0, 1e-3, 1e-5, 0.0, 0.0, 0.1,
           0.0, 1.0, 9.81, &reg, &vfrac, &pgf, &pgh);
    pipecorr_set_diagnostic_sink(NULL, NULL);
    if (ierr != -14 || nlines != 1 || strcmp(last, "***P2FRIC ERROR: INPUT DATA UNACCEPTABLE") != 0) {
        printf("error path gave ierr=%d lines=%d last=%s\n", (int)ierr, nlines, last);
        return 1;
    }
    puts("ok");
    return 0;
}
