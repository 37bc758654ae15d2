// Export shims of the two-phase correlations: each refuses a non-finite input
// (-40), passes its by-value inputs and local slots for its double outputs on
// to the internal routine of the same name, and stores the slots the routine
// wrote, checking that none is non-finite (-41).
#include "frame/finite.h"
#include "frame/frame.h"
#include "pipecorr.h"
#include "twophase/pipes1.h"
#include "twophase/pipes10.h"
#include "twophase/pipes2.h"
#include "twophase/pipes4.h"
#include "twophase/pipes6.h"
#include "twophase/pipes7.h"
#include "twophase/pipes8.h"
#include "twophase/pipes9.h"

namespace {

using pipecorr::inputs_finite;
using pipecorr::StoredOutputs;

// pipes1 and pipes2 share their argument list.
bool separated_inputs_finite(int32_t IPRINT, int32_t& IERR, const char* routine, double D,
                             double GM, double XG, double XL, double GL, double GG, double RHOG,
                             double RHOL, double RHOREF, double VISL, double VISG, double EPS,
                             double EPSMIN, double VSL, double VSG, double SINT, double GRAV) {
    return inputs_finite(IPRINT, IERR, routine,
                         {{3, "D", D},         {4, "GM", GM},         {5, "XG", XG},
                          {6, "XL", XL},       {7, "GL", GL},         {8, "GG", GG},
                          {9, "RHOG", RHOG},   {10, "RHOL", RHOL},    {11, "RHOREF", RHOREF},
                          {12, "VISL", VISL},  {13, "VISG", VISG},    {14, "EPS", EPS},
                          {15, "EPSMIN", EPSMIN}, {16, "VSL", VSL},   {17, "VSG", VSG},
                          {18, "SINT", SINT},  {19, "GRAV", GRAV}});
}

// pipes6, pipes8 and pipes9 share theirs; GM is in/out.
bool duns_ros_inputs_finite(int32_t IPRINT, int32_t& IERR, const char* routine, double D,
                            double GM, double XG, double XL, double RHOG, double RHOL,
                            double RHONS, double GG, double GL, double VISG, double VISL,
                            double VM, double VSG, double VSL, double SINT, double GRAV, double P,
                            double SIGMA, double EPS, double EPSMIN) {
    return inputs_finite(IPRINT, IERR, routine,
                         {{3, "D", D},         {4, "GM", GM},         {5, "XG", XG},
                          {6, "XL", XL},       {7, "RHOG", RHOG},     {8, "RHOL", RHOL},
                          {9, "RHONS", RHONS}, {10, "GG", GG},        {11, "GL", GL},
                          {12, "VISG", VISG},  {13, "VISL", VISL},    {14, "VM", VM},
                          {15, "VSG", VSG},    {16, "VSL", VSL},      {17, "SINT", SINT},
                          {18, "GRAV", GRAV},  {19, "P", P},          {20, "SIGMA", SIGMA},
                          {21, "EPS", EPS},    {22, "EPSMIN", EPSMIN}});
}

}  // namespace

extern "C" PIPECORR_API void pipes1(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double GL, double GG, double RHOG, double RHOL,
                                    double RHOREF, double VISL, double VISG, double EPS,
                                    double EPSMIN, double VSL, double VSG, double SINT, double GRAV,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    if (!separated_inputs_finite(IPRINT, *IERR, "PIPES1", D, GM, XG, XL, GL, GG, RHOG, RHOL,
                                 RHOREF, VISL, VISG, EPS, EPSMIN, VSL, VSG, SINT, GRAV))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES1",
                      {{21, "VFRAC", VFRAC}, {22, "PGF", PGF}, {23, "PGH", PGH}});
    pipecorr::pipes1(IPRINT, *IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                     EPSMIN, VSL, VSG, SINT, GRAV, *REG, out.slot(0), out.slot(1), out.slot(2));
    out.commit();
}

extern "C" PIPECORR_API void pipes2(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double GL, double GG, double RHOG, double RHOL,
                                    double RHOREF, double VISL, double VISG, double EPS,
                                    double EPSMIN, double VSL, double VSG, double SINT, double GRAV,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    if (!separated_inputs_finite(IPRINT, *IERR, "PIPES2", D, GM, XG, XL, GL, GG, RHOG, RHOL,
                                 RHOREF, VISL, VISG, EPS, EPSMIN, VSL, VSG, SINT, GRAV))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES2",
                      {{21, "VFRAC", VFRAC}, {22, "PGF", PGF}, {23, "PGH", PGH}});
    pipecorr::pipes2(IPRINT, *IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                     EPSMIN, VSL, VSG, SINT, GRAV, *REG, out.slot(0), out.slot(1), out.slot(2));
    out.commit();
}

extern "C" PIPECORR_API void pipes4(int32_t IPRINT, int32_t* IERR, int32_t METHOD, double GM,
                                    double XG, double XL, double D, double RHOG, double RHOL,
                                    double EPS, double EPSMIN, double VISG, double VISL,
                                    double SINT, double GRAV, int32_t* REG, double* RHOM,
                                    double* VFRAC, double* PGF, double* PGH) {
    if (!inputs_finite(IPRINT, *IERR, "PIPES4",
                       {{4, "GM", GM},       {5, "XG", XG},         {6, "XL", XL},
                        {7, "D", D},         {8, "RHOG", RHOG},     {9, "RHOL", RHOL},
                        {10, "EPS", EPS},    {11, "EPSMIN", EPSMIN}, {12, "VISG", VISG},
                        {13, "VISL", VISL},  {14, "SINT", SINT},    {15, "GRAV", GRAV}}))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES4",
                      {{17, "RHOM", RHOM}, {18, "VFRAC", VFRAC}, {19, "PGF", PGF}, {20, "PGH", PGH}});
    pipecorr::pipes4(IPRINT, *IERR, METHOD, GM, XG, XL, D, RHOG, RHOL, EPS, EPSMIN, VISG, VISL,
                     SINT, GRAV, *REG, out.slot(0), out.slot(1), out.slot(2), out.slot(3));
    out.commit();
}

extern "C" PIPECORR_API void pipes6(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    if (!duns_ros_inputs_finite(IPRINT, *IERR, "PIPES6", D, *GM, XG, XL, RHOG, RHOL, RHONS, GG, GL,
                                VISG, VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES6",
                      {{4, "GM", GM, true}, {24, "VFRAC", VFRAC}, {26, "ACCF", ACCF},
                       {27, "PGF", PGF}, {28, "PGH", PGH}});
    pipecorr::pipes6(IPRINT, *IERR, D, out.slot(0), XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL,
                     VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, out.slot(1), ICHOKE,
                     out.slot(2), out.slot(3), out.slot(4));
    out.commit();
}

extern "C" PIPECORR_API void pipes7(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double /*UNUSED7*/, double RHOG, double RHOL,
                                    double RHONS, double VISG, double VISL, double VM, double SINT,
                                    double GRAV, double P, double SIGMA, double EPS, double EPSMIN,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    if (!inputs_finite(IPRINT, *IERR, "PIPES7",
                       {{3, "D", D},         {4, "GM", GM},         {5, "XG", XG},
                        {6, "XL", XL},       {8, "RHOG", RHOG},     {9, "RHOL", RHOL},
                        {10, "RHONS", RHONS}, {11, "VISG", VISG},   {12, "VISL", VISL},
                        {13, "VM", VM},      {14, "SINT", SINT},    {15, "GRAV", GRAV},
                        {16, "P", P},        {17, "SIGMA", SIGMA},  {18, "EPS", EPS},
                        {19, "EPSMIN", EPSMIN}}))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES7",
                      {{21, "VFRAC", VFRAC}, {22, "PGF", PGF}, {23, "PGH", PGH}});
    pipecorr::pipes7(IPRINT, *IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, VISG, VISL, VM, SINT, GRAV, P,
                     SIGMA, EPS, EPSMIN, *REG, out.slot(0), out.slot(1), out.slot(2));
    out.commit();
}

extern "C" PIPECORR_API void pipes8(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    if (!duns_ros_inputs_finite(IPRINT, *IERR, "PIPES8", D, *GM, XG, XL, RHOG, RHOL, RHONS, GG, GL,
                                VISG, VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES8",
                      {{4, "GM", GM, true}, {24, "VFRAC", VFRAC}, {26, "ACCF", ACCF},
                       {27, "PGF", PGF}, {28, "PGH", PGH}});
    pipecorr::pipes8(IPRINT, *IERR, D, out.slot(0), XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL,
                     VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, out.slot(1), ICHOKE,
                     out.slot(2), out.slot(3), out.slot(4));
    out.commit();
}

extern "C" PIPECORR_API void pipes9(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    if (!duns_ros_inputs_finite(IPRINT, *IERR, "PIPES9", D, *GM, XG, XL, RHOG, RHOL, RHONS, GG, GL,
                                VISG, VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES9",
                      {{4, "GM", GM, true}, {24, "VFRAC", VFRAC}, {26, "ACCF", ACCF},
                       {27, "PGF", PGF}, {28, "PGH", PGH}});
    pipecorr::pipes9(IPRINT, *IERR, D, out.slot(0), XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL,
                     VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, out.slot(1), ICHOKE,
                     out.slot(2), out.slot(3), out.slot(4));
    out.commit();
}

extern "C" PIPECORR_API void pipes10(int32_t IPRINT, int32_t* IERR, double D, double GM,
                                     double RHOG, double RHOL, double VISG, double VISL, double VM,
                                     double VSG, double VSL, double SINT, double GRAV,
                                     double SIGMA, double EPS, double EPSMIN, int32_t* REG,
                                     double* VFRAC, double* PGF, double* PGH) {
    (void)GM;  // mass-flux position of the sibling exports; not read here
    // Every call that ends with IERR negative closes its diagnostics with the
    // status line, these two guards included.
    auto status_line = [&] {
        if (pipecorr::printing(IPRINT)) pipecorr::Line{}.text("PIPES10: IERR = ").i3(*IERR).emit();
    };
    if (!inputs_finite(IPRINT, *IERR, "PIPES10",
                       {{3, "D", D},         {5, "RHOG", RHOG},     {6, "RHOL", RHOL},
                        {7, "VISG", VISG},   {8, "VISL", VISL},     {9, "VM", VM},
                        {10, "VSG", VSG},    {11, "VSL", VSL},      {12, "SINT", SINT},
                        {13, "GRAV", GRAV},  {14, "SIGMA", SIGMA},  {15, "EPS", EPS},
                        {16, "EPSMIN", EPSMIN}})) {
        status_line();
        return;
    }
    StoredOutputs out(IPRINT, *IERR, "PIPES10",
                      {{18, "VFRAC", VFRAC}, {19, "PGF", PGF}, {20, "PGH", PGH}});
    pipecorr::pipes10(IPRINT, *IERR, D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA,
                      EPS, EPSMIN, *REG, out.slot(0), out.slot(1), out.slot(2));
    // The routine has written its status line if it failed; a -41 needs one.
    const bool routine_failed = *IERR < 0;
    out.commit();
    if (!routine_failed && *IERR < 0) status_line();
}
