/* A host built against an installed pipecorr: header, shared library and
 * diagnostic sink, checked against hand-worked values. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <pipecorr.h>

static int nlines;
static char first[256];

static void sink(const char *line, void *user) {
    int *count = (int *)user;
    if (nlines++ == 0) {
        strncpy(first, line, sizeof first - 1);
    }
    ++*count;
}

int main(void) {
    int32_t IERR = 0, REG = -7;
    double VFRAC = -1.0, PGF = -1.0, PGH = -1.0;
    int count = 0;

    /* Equal mass fractions and densities: homogeneous void fraction 0.5 and a
     * vertical hydrostatic gradient -9.81 * 1.0 * 500 = -4905 Pa/m. */
    pipes2(0, &IERR, 0.1, 100.0, 0.5, 0.5, 50.0, 50.0, 500.0, 500.0, 500.0, 1e-3, 1e-3, 0.0, 0.0,
           0.1, 0.1, 1.0, 9.81, &REG, &VFRAC, &PGF, &PGH);
    if (IERR != 0 || REG != 0 || fabs(VFRAC - 0.5) > 1e-12 || fabs(PGH + 4905.0) > 1e-9 ||
        !(PGF < 0.0)) {
        printf("FAIL pipes2: IERR=%d REG=%d VFRAC=%g PGF=%g PGH=%g\n", (int)IERR, (int)REG, VFRAC,
               PGF, PGH);
        return 1;
    }

    /* No gas flow is rejected with -14 and one line to the sink; PGH untouched. */
    PGH = 123.0;
    pipecorr_set_diagnostic_sink(sink, &count);
    pipes2(1, &IERR, 0.1, 50.0, 0.0, 1.0, 50.0, 0.0, 1.0, 500.0, 1.0, 1e-3, 1e-5, 0.0, 0.0, 0.1,
           0.0, 1.0, 9.81, &REG, &VFRAC, &PGF, &PGH);
    pipecorr_set_diagnostic_sink(NULL, NULL);
    if (IERR != -14 || count != 1 || PGH != 123.0 ||
        strcmp(first, "***P2FRIC ERROR: INPUT DATA UNACCEPTABLE") != 0) {
        printf("FAIL error path: IERR=%d lines=%d first=%s\n", (int)IERR, count, first);
        return 1;
    }
    /* The same point over two elements through the batch form: one input (VSG)
     * an array, the others given once (stride 0), both elements as above. */
    {
        const double d[] = {0.1, 100.0, 0.5, 0.5, 50.0, 50.0, 500.0, 500.0, 500.0, 1e-3, 1e-3,
                            0.0, 0.0, 0.1};
        const double vsg[2] = {0.1, 0.1}, sint = 1.0, grav = 9.81;
        int32_t ierr[2] = {-5, -5}, reg[2];
        double vfrac[2], pgf[2], pgh[2];
        const int32_t rc = pipecorr_pipes2_batch(
            2, 1, NULL, 0, ierr, 1, &d[0], 0, &d[1], 0, &d[2], 0, &d[3], 0, &d[4], 0, &d[5], 0,
            &d[6], 0, &d[7], 0, &d[8], 0, &d[9], 0, &d[10], 0, &d[11], 0, &d[12], 0, &d[13], 0,
            vsg, 1, &sint, 0, &grav, 0, reg, 1, vfrac, 1, pgf, 1, pgh, 1);
        if (rc != PIPECORR_BATCH_OK || ierr[0] != 0 || ierr[1] != 0 ||
            fabs(vfrac[1] - 0.5) > 1e-12 || fabs(pgh[1] + 4905.0) > 1e-9 || pgf[0] != pgf[1]) {
            printf("FAIL batch: rc=%d IERR=%d,%d PGH=%g\n", (int)rc, (int)ierr[0], (int)ierr[1],
                   pgh[1]);
            return 1;
        }
    }
    puts("installed pipecorr host: ok");
    return 0;
}
