/* Smallest host: one pipes2 evaluation at a built-in operating point. */
#include <stdio.h>

#include "pipecorr.h"

int main(void) {
    /* Upward oil-and-gas flow in a 0.1 m pipe inclined at 30 degrees. */
    const double D = 0.1, RHOG = 30.0, RHOL = 850.0, VISL = 5e-3, VISG = 1.2e-5;
    const double VSL = 1.2, VSG = 2.5, SINT = 0.5, GRAV = 9.81;
    const double GL = RHOL * VSL, GG = RHOG * VSG, GM = GL + GG;
    int32_t IERR = 0, REG = 0;
    double VFRAC = 0.0, PGF = 0.0, PGH = 0.0;

    pipes2(1, &IERR, D, GM, GG / GM, GL / GM, GL, GG, RHOG, RHOL, 1.2, VISL, VISG, 4.6e-4,
           1e-5, VSL, VSG, SINT, GRAV, &REG, &VFRAC, &PGF, &PGH);

    printf("pipes2 at D = %.3f m, VSL = %.2f m/s, VSG = %.2f m/s, sin(theta) = %.2f\n", D, VSL,
           VSG, SINT);
    printf("  IERR              %d\n", (int)IERR);
    printf("  regime            %d\n", (int)REG);
    printf("  void fraction     %.6f\n", VFRAC);
    printf("  frictional dp/dL  %.3f Pa/m\n", PGF);
    printf("  hydrostatic dp/dL %.3f Pa/m\n", PGH);
    printf("  total dp/dL       %.3f Pa/m\n", PGF + PGH);
    return IERR < 0 ? 1 : 0;
}
