/*
 * A C host of libpipecorr: one call of each family, printed. Build with
 *     cc host.c $(pkg-config --cflags --libs pipecorr) -lm
 * or, in CMake, find_package(pipecorr CONFIG) and link pipecorr::pipecorr.
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <pipecorr.h>

/* Diagnostic lines of the correlations go wherever the host wants them. */
static void to_stdout(const char *line, void *user) {
    (void)user;
    printf("    | %s\n", line);
}

/* Two-phase: the Duns and Ros correlation for oil and gas rising in a 10 cm
 * pipe. Inputs by value, outputs by reference, IERR set to 0 first. */
static int two_phase(void) {
    const double D = 0.1, RHOG = 30.0, RHOL = 850.0, VSL = 1.2, VSG = 2.5;
    const double GL = RHOL * VSL, GG = RHOG * VSG, VM = VSL + VSG;
    double GM = GL + GG; /* in/out: reduced in choked mist flow */
    int32_t IERR = 0, REG = 0;
    double VFRAC = 0.0, ACCF = 1.0, PGF = 0.0, PGH = 0.0;

    pipes6(1, &IERR, D, &GM, GG / GM, GL / GM, RHOG, RHOL, GM / VM, GG, GL, 1.2e-5, 5e-3, VM,
           VSG, VSL, 1.0, 9.81, 5e6, 0.02, 4.6e-4, 1e-5, &REG, &VFRAC, 1, &ACCF, &PGF, &PGH);
    printf("pipes6 (two-phase, Duns and Ros)\n");
    if (IERR < 0) {
        printf("  failed: IERR = %d\n", (int)IERR);
        return 1;
    }
    /* The static gradient divided by the accelerational factor (1 outside mist). */
    printf("  regime %d, void fraction %.4f, dp/dL %.1f Pa/m (friction %.1f, hydrostatic %.1f)\n",
           (int)REG, VFRAC, (PGF + PGH) / ACCF, PGF, PGH);
    return 0;
}

/* Three-phase: gas, oil and water in a 15 cm pipe rising at 5 degrees. */
static int three_phase(void) {
    double LAMO, HW, HWF, DPDX, DPF, DPG, DPA, VF, VC, HLF, SF, SI, DELTA, WWF, WWF0, WWFW, FE, FF,
        FI, HLS, LU, LF, FSLUG, RLS, VISEM = 0.0;
    const double OPT = 0.0;
    int32_t IPAT, IPATOW, ITNO = 0;

    GOW_MOD_mp_gow(0.15, 1e-4, 5.0, 2.0, 0.6, 0.4, 40.0, 820.0, 1030.0, 1.3e-5, 4e-3, 6e-4, 0.025,
                   0.065, 0.03, 4e6, &LAMO, &HW, &HWF, &DPDX, &DPF, &DPG, &DPA, &IPAT, &IPATOW, &VF,
                   &VC, &HLF, &SF, &SI, &DELTA, &WWF, &WWF0, &WWFW, &FE, &FF, &FI, &HLS, &LU, &LF,
                   &FSLUG, &RLS, &ITNO, 0, &VISEM, &OPT);
    printf("GOW_MOD_mp_gow (three-phase)\n");
    if (IPATOW == GOW_IPATOW_INVALID) {
        printf("  no result: input outside the model's domain or not finite\n");
        return 1;
    }
    printf("  patterns %d / %d, liquid holdup %.4f, water holdup %.4f, dp/dL %.1f Pa/m\n",
           (int)IPAT, (int)IPATOW, HLF, HW, DPDX);
    return 0;
}

/* Flow map: ask for the grid size, then compute the map. */
static int flow_map(void) {
    MAPIN in = {0};
    MAPDIM dim = {0};
    int32_t nx = 0, ny = 0, rc;
    double dummy = 0.0, *vsl, *vsg, *stab;
    int j, k, slug = 0;

    in.RHOL = 1000.0; in.VISL = 1e-3; in.RHOG = 1.2; in.VISG = 1.8e-5;
    in.D = 0.05; in.THETA = 0.0; in.ROUGH = 1e-5;
    in.ISTL = 1; in.ISTG = 1; in.NDECL = 4; in.NDECG = 4; in.NPDEC = 5; in.MODE = 0;

    rc = CALCMAPRESULTS(&in, &nx, &ny, &dim, &dummy, &dummy, &dummy); /* 10: sizes in dim */
    if (rc != PIPECORR_MAP_SIZE) return 1;
    nx = dim.NX;
    ny = dim.NY;
    vsl = malloc(sizeof *vsl * (size_t)nx);
    vsg = malloc(sizeof *vsg * (size_t)ny);
    stab = malloc(sizeof *stab * (size_t)nx * (size_t)ny);
    if (!vsl || !vsg || !stab) return 1;
    rc = CALCMAPRESULTS(&in, &nx, &ny, &dim, vsl, vsg, stab);
    for (k = 0; k < ny; ++k)
        for (j = 0; j < nx; ++j) slug += stab[j + k * nx] > 0.0; /* liquid index fastest */
    printf("CALCMAPRESULTS (flow map)\n");
    printf("  result %d, %d x %d cells from VSL %.3g..%.3g and VSG %.3g..%.3g m/s, %d slug\n",
           (int)rc, (int)nx, (int)ny, vsl[0], vsl[nx - 1], vsg[0], vsg[ny - 1], slug);
    free(vsl);
    free(vsg);
    free(stab);
    return rc != PIPECORR_MAP_OK;
}

/* Heat transfer: water heated in 40 tubes of 19 mm, the wall at 350 K. */
static int heat(void) {
    int32_t HTOPT[HTOPT_LEN] = {0}, HTSTA[HTSTA_LEN];
    double HTGEO[HTGEO_LEN] = {0}, HTFLO[HTFLO_LEN] = {0}, HTPRP[HTPRP_LEN] = {0};
    double HTTMP[HTTMP_LEN] = {0}, HTRES[HTRES_LEN] = {0};
    const double d = 0.019;

    HTOPT[HTOPT_IORNT] = 0;
    HTOPT[HTOPT_IBC] = 2;
    HTOPT[HTOPT_IFLD] = 1;
    HTOPT[HTOPT_IMTH] = 2;
    HTGEO[HTGEO_NTUBE] = 40;
    HTGEO[HTGEO_D] = d;
    HTGEO[HTGEO_ATUBE] = 0.25 * 3.141592653589793 * d * d;
    HTGEO[HTGEO_AIN] = 1.0;
    HTGEO[HTGEO_AOUT] = 1.0;
    HTGEO[HTGEO_TLEN] = 4.0;
    HTFLO[HTFLO_W] = 12.0;
    HTPRP[HTPRP_SET1 + HTPRP_RHO] = 990.0;
    HTPRP[HTPRP_SET1 + HTPRP_CP] = 4180.0;
    HTPRP[HTPRP_SET1 + HTPRP_VIS] = 6.5e-4;
    HTPRP[HTPRP_SET1 + HTPRP_COND] = 0.63;
    HTPRP[HTPRP_TB] = 315.0;
    HTTMP[HTTMP_TW] = 350.0;
    HTTMP[HTTMP_VISW] = 3.7e-4;

    h1tube(HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, HTSTA);
    printf("h1tube (heat transfer)\n");
    printf("  h = %.1f W/(m2.K), heat flux %.4g W/m2%s\n", HTRES[HTRES_HIN], HTTMP[HTTMP_QF],
           HTSTA[HTSTA_INCONV] ? " (not converged)" : "");
    return 0;
}

int main(void) {
    int failed = 0;
    pipecorr_set_diagnostic_sink(to_stdout, NULL);
    failed += two_phase();
    failed += three_phase();
    failed += flow_map();
    failed += heat();
    pipecorr_set_diagnostic_sink(NULL, NULL);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
