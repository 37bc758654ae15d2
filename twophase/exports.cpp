// Export shims of the two-phase correlations: each refuses a non-finite input
// (-40), passes its by-value inputs and local slots for its double outputs on
// to the internal routine of the same name, and stores the slots the routine
// wrote, checking that none is non-finite (-41).
#include "frame/finite.h"
#include "pipecorr.h"
#include "twophase/beggs_brill.h"
#include "twophase/pipes1.h"
#include "twophase/pipes10.h"
#include "twophase/pipes2.h"
#include "twophase/pipes4.h"
#include "twophase/pipes6.h"
#include "twophase/pipes7.h"
#include "twophase/pipes8.h"
#include "twophase/pipes9.h"

namespace {

using pipecorr::ArgName;
using pipecorr::inputs_finite;
using pipecorr::StoredOutputs;

// The double arguments each export reads and stores, by position and name.
// pipes1 and pipes2 share their list, as do pipes6, pipes8 and pipes9.
constexpr ArgName kSeparatedIn[] = {
    {3, "D"},       {4, "GM"},    {5, "XG"},      {6, "XL"},    {7, "GL"},    {8, "GG"},
    {9, "RHOG"},    {10, "RHOL"}, {11, "RHOREF"}, {12, "VISL"}, {13, "VISG"}, {14, "EPS"},
    {15, "EPSMIN"}, {16, "VSL"},  {17, "VSG"},    {18, "SINT"}, {19, "GRAV"}};
// Positions count the export's parameters from 1, IPRINT being 1 and IERR 2. Position 20 is the
// integer REG, so the double outputs start at 21. The order here is also the slot order: slot(0)
// is VFRAC.
constexpr ArgName kSeparatedOut[] = {{21, "VFRAC"}, {22, "PGF"}, {23, "PGH"}};

// METHOD, an integer, holds position 3, so the doubles start at 4. D follows the mass fractions
// here, and VISG comes before VISL, the reverse of the separated-flow list.
constexpr ArgName kPipes4In[] = {{4, "GM"},    {5, "XG"},    {6, "XL"},    {7, "D"},
                                 {8, "RHOG"},  {9, "RHOL"},  {10, "EPS"},  {11, "EPSMIN"},
                                 {12, "VISG"}, {13, "VISL"}, {14, "SINT"}, {15, "GRAV"}};
// RHOM leads this list, which moves VFRAC, PGF and PGH to slots 1, 2 and 3.
constexpr ArgName kPipes4Out[] = {{17, "RHOM"}, {18, "VFRAC"}, {19, "PGF"}, {20, "PGH"}};

// The entries stand in the same order as the values given to inputs_finite. A new argument has to
// be added in both places, or a name would be paired with another argument's value.
constexpr ArgName kDunsRosIn[] = {{3, "D"},    {4, "GM"},     {5, "XG"},    {6, "XL"},
                                  {7, "RHOG"}, {8, "RHOL"},   {9, "RHONS"}, {10, "GG"},
                                  {11, "GL"},  {12, "VISG"},  {13, "VISL"}, {14, "VM"},
                                  {15, "VSG"}, {16, "VSL"},   {17, "SINT"}, {18, "GRAV"},
                                  {19, "P"},   {20, "SIGMA"}, {21, "EPS"},  {22, "EPSMIN"}};
// GM also appears in the input list because it is read and may be rewritten; it alone carries the
// true flag. Position 25 is skipped because the integer ICHOKE sits between VFRAC and ACCF.
constexpr ArgName kDunsRosOut[] = {
    {4, "GM", true}, {24, "VFRAC"}, {26, "ACCF"}, {27, "PGF"}, {28, "PGH"}};

// Position 7 is left out: that parameter is unnamed in pipes7, so its value is never examined and
// may be anything, NaN included.
constexpr ArgName kPipes7In[] = {{3, "D"},     {4, "GM"},     {5, "XG"},     {6, "XL"},
                                 {8, "RHOG"},  {9, "RHOL"},   {10, "RHONS"}, {11, "VISG"},
                                 {12, "VISL"}, {13, "VM"},    {14, "SINT"},  {15, "GRAV"},
                                 {16, "P"},    {17, "SIGMA"}, {18, "EPS"},   {19, "EPSMIN"}};
// REG sits at 20, so these positions match those of the separated-flow outputs, although the
// inputs before them differ.
constexpr ArgName kPipes7Out[] = {{21, "VFRAC"}, {22, "PGF"}, {23, "PGH"}};

// Position 4 is missing because GM is not read by this export. A non-finite GM therefore does not
// cause a refusal.
constexpr ArgName kPipes10In[] = {
    {3, "D"},    {5, "RHOG"},  {6, "RHOL"},  {7, "VISG"},   {8, "VISL"}, {9, "VM"},     {10, "VSG"},
    {11, "VSL"}, {12, "SINT"}, {13, "GRAV"}, {14, "SIGMA"}, {15, "EPS"}, {16, "EPSMIN"}};
// With REG at 17, the outputs begin at 18.
constexpr ArgName kPipes10Out[] = {{18, "VFRAC"}, {19, "PGF"}, {20, "PGH"}};

// IHCORR at position 3 is an integer and cannot be non-finite, so it is not listed.
constexpr ArgName kBeggsBrillIn[] = {{4, "D"},       {5, "EPS"},   {6, "EPSMIN"}, {7, "RHOG"},
                                     {8, "RHOL"},    {9, "VISG"},  {10, "VISL"},  {11, "SIGMA"},
                                     {12, "VSG"},    {13, "VSL"},  {14, "SINT"},  {15, "GRAV"},
                                     {16, "P"}};
// ACCF comes second here, directly after VFRAC, so PGF is slot 2 and PGH slot 3.
constexpr ArgName kBeggsBrillOut[] = {{18, "VFRAC"}, {19, "ACCF"}, {20, "PGF"}, {21, "PGH"}};

}  // namespace

// IERR is dereferenced at once and REG when the routine is called, so both must point to valid
// storage. The C linkage keeps the name unmangled, and callers bind to this exact parameter order.
extern "C" PIPECORR_API void pipes1(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double GL, double GG, double RHOG, double RHOL,
                                    double RHOREF, double VISL, double VISG, double EPS,
                                    double EPSMIN, double VSL, double VSG, double SINT, double GRAV,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    // A refusal returns before the routine runs, so REG and the double outputs keep the values the
    // caller had in them.
    if (!inputs_finite(IPRINT, *IERR, "PIPES1", kSeparatedIn, D, GM, XG, XL, GL, GG, RHOG, RHOL,
                       RHOREF, VISL, VISG, EPS, EPSMIN, VSL, VSG, SINT, GRAV))
        return;
    // The pointers follow the order of kSeparatedOut, and the slot numbers below rely on that same
    // order.
    StoredOutputs out(IPRINT, *IERR, "PIPES1", kSeparatedOut, VFRAC, PGF, PGH);
    // REG is passed straight through without a slot. A value the routine stores there reaches the
    // caller at once, before commit checks the doubles.
    pipecorr::pipes1(IPRINT, *IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                     EPSMIN, VSL, VSG, SINT, GRAV, *REG, out.slot(0), out.slot(1), out.slot(2));
    // This runs after a failed routine as well, so outputs stored before the error are still
    // delivered.
    out.commit();
}

// Same parameter list and tables as pipes1; only the reported name and the routine called differ,
// so a change to the shared lists affects both.
extern "C" PIPECORR_API void pipes2(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double GL, double GG, double RHOG, double RHOL,
                                    double RHOREF, double VISL, double VISG, double EPS,
                                    double EPSMIN, double VSL, double VSG, double SINT, double GRAV,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    if (!inputs_finite(IPRINT, *IERR, "PIPES2", kSeparatedIn, D, GM, XG, XL, GL, GG, RHOG, RHOL,
                       RHOREF, VISL, VISG, EPS, EPSMIN, VSL, VSG, SINT, GRAV))
        return;
    // The slots are built only after the input guard has passed.
    StoredOutputs out(IPRINT, *IERR, "PIPES2", kSeparatedOut, VFRAC, PGF, PGH);
    pipecorr::pipes2(IPRINT, *IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, VISG, EPS,
                     EPSMIN, VSL, VSG, SINT, GRAV, *REG, out.slot(0), out.slot(1), out.slot(2));
    out.commit();
}

// METHOD is handed on unchecked by this shim, since the finite test covers doubles only.
extern "C" PIPECORR_API void pipes4(int32_t IPRINT, int32_t* IERR, int32_t METHOD, double GM,
                                    double XG, double XL, double D, double RHOG, double RHOL,
                                    double EPS, double EPSMIN, double VISG, double VISL,
                                    double SINT, double GRAV, int32_t* REG, double* RHOM,
                                    double* VFRAC, double* PGF, double* PGH) {
    if (!inputs_finite(IPRINT, *IERR, "PIPES4", kPipes4In, GM, XG, XL, D, RHOG, RHOL, EPS, EPSMIN,
                       VISG, VISL, SINT, GRAV))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES4", kPipes4Out, RHOM, VFRAC, PGF, PGH);
    // The arguments are nearly all plain doubles, so two swapped names, such as VISG and VISL,
    // would compile without complaint. Keep the order of the declaration.
    pipecorr::pipes4(IPRINT, *IERR, METHOD, GM, XG, XL, D, RHOG, RHOL, EPS, EPSMIN, VISG, VISL,
                     SINT, GRAV, *REG, out.slot(0), out.slot(1), out.slot(2), out.slot(3));
    out.commit();
}

// GM is a pointer here, unlike in pipes1, because the routine can lower the mass flux. It must be
// valid on entry, as its value is read first.
extern "C" PIPECORR_API void pipes6(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    // GM is tested by value before any slot exists, so a non-finite flux is refused and left as
    // the caller supplied it.
    if (!inputs_finite(IPRINT, *IERR, "PIPES6", kDunsRosIn, D, *GM, XG, XL, RHOG, RHOL, RHONS, GG,
                       GL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES6", kDunsRosOut, GM, VFRAC, ACCF, PGF, PGH);
    // Slot 0 stands in for GM as both input and output, so the routine works on the local value
    // and the caller's flux is not touched until commit.
    pipecorr::pipes6(IPRINT, *IERR, D, out.slot(0), XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL,
                     VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, out.slot(1), ICHOKE,
                     out.slot(2), out.slot(3), out.slot(4));
    out.commit();
}

// The unnamed double must stay in the signature: removing it would shift every later argument for
// existing callers.
extern "C" PIPECORR_API void pipes7(int32_t IPRINT, int32_t* IERR, double D, double GM, double XG,
                                    double XL, double /*UNUSED7*/, double RHOG, double RHOL,
                                    double RHONS, double VISG, double VISL, double VM, double SINT,
                                    double GRAV, double P, double SIGMA, double EPS, double EPSMIN,
                                    int32_t* REG, double* VFRAC, double* PGF, double* PGH) {
    if (!inputs_finite(IPRINT, *IERR, "PIPES7", kPipes7In, D, GM, XG, XL, RHOG, RHOL, RHONS, VISG,
                       VISL, VM, SINT, GRAV, P, SIGMA, EPS, EPSMIN))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES7", kPipes7Out, VFRAC, PGF, PGH);
    // The unused argument is dropped at this point, so the internal routine takes one double fewer
    // than the export.
    pipecorr::pipes7(IPRINT, *IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, VISG, VISL, VM, SINT, GRAV, P,
                     SIGMA, EPS, EPSMIN, *REG, out.slot(0), out.slot(1), out.slot(2));
    out.commit();
}

// Shares its signature and both tables with pipes6 and pipes9.
extern "C" PIPECORR_API void pipes8(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    if (!inputs_finite(IPRINT, *IERR, "PIPES8", kDunsRosIn, D, *GM, XG, XL, RHOG, RHOL, RHONS, GG,
                       GL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES8", kDunsRosOut, GM, VFRAC, ACCF, PGF, PGH);
    // ICHOKE is passed by value between slots 1 and 2, matching its place in the export's own
    // parameter list.
    pipecorr::pipes8(IPRINT, *IERR, D, out.slot(0), XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL,
                     VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, out.slot(1), ICHOKE,
                     out.slot(2), out.slot(3), out.slot(4));
    out.commit();
}

// As in pipes6, the caller should reread GM after the call, since the stored flux can differ from
// the one passed in.
extern "C" PIPECORR_API void pipes9(int32_t IPRINT, int32_t* IERR, double D, double* GM, double XG,
                                    double XL, double RHOG, double RHOL, double RHONS, double GG,
                                    double GL, double VISG, double VISL, double VM, double VSG,
                                    double VSL, double SINT, double GRAV, double P, double SIGMA,
                                    double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                    int32_t ICHOKE, double* ACCF, double* PGF, double* PGH) {
    if (!inputs_finite(IPRINT, *IERR, "PIPES9", kDunsRosIn, D, *GM, XG, XL, RHOG, RHOL, RHONS, GG,
                       GL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN))
        return;
    StoredOutputs out(IPRINT, *IERR, "PIPES9", kDunsRosOut, GM, VFRAC, ACCF, PGF, PGH);
    // ACCF is slot 2 here, ahead of the two gradients.
    pipecorr::pipes9(IPRINT, *IERR, D, out.slot(0), XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, VISL,
                     VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, *REG, out.slot(1), ICHOKE,
                     out.slot(2), out.slot(3), out.slot(4));
    out.commit();
}

extern "C" PIPECORR_API void pipes10(int32_t IPRINT, int32_t* IERR, double D, double GM,
                                     double RHOG, double RHOL, double VISG, double VISL, double VM,
                                     double VSG, double VSL, double SINT, double GRAV, double SIGMA,
                                     double EPS, double EPSMIN, int32_t* REG, double* VFRAC,
                                     double* PGF, double* PGH) {
    (void)GM;  // mass-flux position of the sibling exports; not read here
    // Every call that ends with IERR negative closes its diagnostics with the
    // status line, these two guards included.
    if (!inputs_finite(IPRINT, *IERR, "PIPES10", kPipes10In, D, RHOG, RHOL, VISG, VISL, VM, VSG,
                       VSL, SINT, GRAV, SIGMA, EPS, EPSMIN)) {
        // The routine has not run on this path, so the shim prints the closing line itself.
        pipecorr::pipes10_status_line(IPRINT, *IERR);
        return;
    }
    StoredOutputs out(IPRINT, *IERR, "PIPES10", kPipes10Out, VFRAC, PGF, PGH);
    pipecorr::pipes10(IPRINT, *IERR, D, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, SINT, GRAV, SIGMA,
                      EPS, EPSMIN, *REG, out.slot(0), out.slot(1), out.slot(2));
    // The routine has written its status line if it failed; a -41 needs one.
    const bool routine_failed = *IERR < 0;
    // The flag above has to be taken before this call, because commit can itself make IERR
    // negative; taken afterwards, the condition below could never hold.
    out.commit();
    // A routine that ends with IERR -20 has already printed its line and gets no second one. If it
    // ends with 0 and commit sets -41, the line is printed here.
    if (!routine_failed && *IERR < 0) pipecorr::pipes10_status_line(IPRINT, *IERR);
}

// The export carries a prefix that the internal routine lacks, while its messages use the name
// BEGGS_BRILL.
extern "C" PIPECORR_API void pipecorr_beggs_brill(int32_t IPRINT, int32_t* IERR, int32_t IHCORR,
                                                  double D, double EPS, double EPSMIN, double RHOG,
                                                  double RHOL, double VISG, double VISL,
                                                  double SIGMA, double VSG, double VSL, double SINT,
                                                  double GRAV, double P, int32_t* REG,
                                                  double* VFRAC, double* ACCF, double* PGF,
                                                  double* PGH) {
    if (!inputs_finite(IPRINT, *IERR, "BEGGS_BRILL", kBeggsBrillIn, D, EPS, EPSMIN, RHOG, RHOL,
                       VISG, VISL, SIGMA, VSG, VSL, SINT, GRAV, P))
        return;
    StoredOutputs out(IPRINT, *IERR, "BEGGS_BRILL", kBeggsBrillOut, VFRAC, ACCF, PGF, PGH);
    // Choked flow, IERR -34, still stores all outputs in the routine, so the commit below has a
    // full set to deliver along with the error.
    pipecorr::beggs_brill(IPRINT, *IERR, IHCORR, D, EPS, EPSMIN, RHOG, RHOL, VISG, VISL, SIGMA, VSG,
                          VSL, SINT, GRAV, P, *REG, out.slot(0), out.slot(1), out.slot(2),
                          out.slot(3));
    out.commit();
}
