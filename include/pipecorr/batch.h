/*
 * pipecorr: evaluation over arrays of points, and the machine-readable
 * description of every export.
 *
 * The export table. pipecorr_exports() returns a static table with one entry
 * per export: its name, the name of its batch form, and for every argument
 * the position, type, passing, role, unit and meaning, with the named fields
 * of the records and the meanings of status and pattern codes. The bindings
 * (the Python package, the generated Fortran batch module) are built from
 * this table; the family headers stay the human-readable reference and a
 * test holds the two together. The traverse exports (pipecorr/traverse.h)
 * are not in the table yet. Look an export up by name
 * (pipecorr_export_index): the order of the table may grow between versions.
 * The table is constant and may be read from any thread.
 *
 * Batch evaluation. Every export E has a batch form E_batch (pipecorr_E_batch
 * for exports without the pipecorr_ prefix) that evaluates N points. Its
 * arguments are those of E in E's order, each one replaced by a pointer to
 * the first element's item and an element stride, followed - for exports
 * whose status is not an argument of their own - by the per-element STATUS
 * array and its stride. Element i of an argument is at pointer + i * stride,
 * the stride counted in items of the argument's type (int32_t, double, or the
 * record type MAPIN, MAPDIM, PIPECORR_POINT, PIPECORR_DERIVED,
 * PIPECORR_SETTINGS, PIPECORR_GRADIENT). Array records such as HTPRP count
 * doubles: N contiguous HTPRP records have the stride HTPRP_LEN. A stride of
 * 0 broadcasts one item to every element, so scalars and arrays mix as in
 * numpy; strides may be negative. What an element writes (outputs, in/out
 * arguments such as GM of pipes6, the status) needs an item of its own.
 *
 * Element i is evaluated exactly as the scalar export evaluates it with the
 * element's arguments, bit for bit:
 *  - by-value arguments are read from the element's item; by-reference
 *    arguments are passed as the address of the element's item;
 *  - the per-element status: two-phase exports: IERR, set to 0 before each
 *    element; map exports, pipecorr_derive_point and pipecorr_point_gradient:
 *    the function result;
 *    GOW_MOD_mp_gow: 0, or PIPECORR_GOW_INVALID when the call gave its
 *    no-result signal (IPATOW = 0); heat transfer: HTSTA[HTSTA_INCONV];
 *  - outputs the scalar export does not store keep the caller's values (a
 *    caller may pre-fill them with NaN);
 *  - the print flag IPRINT may be a null pointer: no diagnostics (the
 *    default); when given, the lines of element i go to the diagnostic sink,
 *    which is then called from the threads of the batch call;
 *  - arguments that the export accepts and does not read (role UNUSED) and
 *    outputs of a fixed number of items (role OUT, no extent) may be null
 *    pointers: the export then reads 0 or writes to storage of the call that
 *    is discarded. The STATUS array may be null too. An input record the
 *    scalar export accepts as a null pointer (the settings S of
 *    pipecorr_point_gradient) may be null: each element then gets the null
 *    pointer. Every other array is required (table: required = 1).
 *
 * THREADS: 1 evaluates on the caller's thread; n > 1 splits the elements over
 * up to n threads started for the call (the caller's thread among them; at
 * most one thread per element and 1024 in all), which take blocks of up to 64
 * elements in turn; 0 means up to one thread per hardware thread
 * (pipecorr_hardware_threads()). The caller evaluates the first block and
 * times it, and starts only as many threads as the remaining work outweighs
 * (about 50 us of work per thread), so a short call does not pay for threads
 * it cannot use. Elements are independent, so the results are identical for
 * every thread count. A thread that cannot be started leaves its share to the
 * others. The call allocates nothing per element and, on one thread, nothing
 * at all; it returns when every element is done. Outputs of different
 * elements must not overlap (an output stride of 0 with N > 1 is refused; a
 * record output's stride must cover the record).
 *
 * Result of a batch call: PIPECORR_BATCH_OK when every element was evaluated
 * (each element's own outcome is in STATUS), or a negative PIPECORR_BATCH_*
 * code for bad arguments, in which case nothing was evaluated and nothing
 * written. pipecorr_batch also names the offending argument.
 */
#ifndef PIPECORR_BATCH_H
#define PIPECORR_BATCH_H

#include <stdint.h>

#include "pipecorr/api.h"
#include "pipecorr/flowmap.h"
#include "pipecorr/point.h"

PIPECORR_EXTERN_C_BEGIN

/* Results of a batch call (nothing evaluated for any negative code). */
enum {
    PIPECORR_BATCH_OK = 0,
    PIPECORR_BATCH_BAD_EXPORT = -901,      /* export index not in the table */
    PIPECORR_BATCH_BAD_COUNT = -902,       /* negative element count N */
    PIPECORR_BATCH_NULL_ARRAY = -903,      /* null pointer for a required array */
    PIPECORR_BATCH_BAD_STRIDE = -904,      /* an element address would overflow, or
                                              outputs of different elements overlap */
    PIPECORR_BATCH_BAD_THREADS = -905,     /* negative thread count */
    PIPECORR_BATCH_LENGTH_MISMATCH = -906  /* pipecorr_broadcast: array lengths differ
                                              and are not 1 */
};

/* Per-element status of GOW_MOD_mp_gow in its batch form: the no-result
 * signal (IPATOW = 0: invalid input, or a result that would not be finite). */
#define PIPECORR_GOW_INVALID 20

/* Item types. */
enum {
    PIPECORR_TYPE_VOID = 0, /* result type of a subroutine */
    PIPECORR_TYPE_INT32 = 1,
    PIPECORR_TYPE_DOUBLE = 2,
    PIPECORR_TYPE_MAPIN = 3,
    PIPECORR_TYPE_MAPDIM = 4,
    PIPECORR_TYPE_POINT = 5,    /* PIPECORR_POINT */
    PIPECORR_TYPE_DERIVED = 6,  /* PIPECORR_DERIVED */
    PIPECORR_TYPE_SETTINGS = 7, /* PIPECORR_SETTINGS */
    PIPECORR_TYPE_GRADIENT = 8  /* PIPECORR_GRADIENT */
};

/* Passing in the scalar export. */
enum { PIPECORR_BY_VALUE = 0, PIPECORR_BY_REFERENCE = 1 };

/* Roles of the arguments. */
enum {
    PIPECORR_ROLE_IN = 1,     /* input */
    PIPECORR_ROLE_OUT = 2,    /* output */
    PIPECORR_ROLE_INOUT = 3,  /* input, possibly changed on return */
    PIPECORR_ROLE_FLAG = 4,   /* print flag IPRINT */
    PIPECORR_ROLE_STATUS = 5, /* per-element status (IERR, or the batch STATUS) */
    PIPECORR_ROLE_UNUSED = 6, /* accepted and not read */
    PIPECORR_ROLE_SIZE = 7    /* input: a length of the caller's output arrays */
};

/* How the per-element status is formed. */
enum {
    PIPECORR_STATUS_IERR = 1,   /* the IERR argument, 0 before each element */
    PIPECORR_STATUS_RESULT = 2, /* the export's int32 result */
    PIPECORR_STATUS_GOW = 3,    /* 0, or PIPECORR_GOW_INVALID when IPATOW = 0 */
    PIPECORR_STATUS_HTSTA = 4   /* HTSTA[HTSTA_INCONV] */
};

/* A value of an integer argument or status and its meaning. */
typedef struct PIPECORR_CODE {
    const char *name;    /* short name: the routine that sets a status, or the
                            pattern's code ("BUB") */
    const char *meaning;
    int32_t code;
    int32_t reserved;
} PIPECORR_CODE;

/* A named item of a record: a member of a struct record (offset in bytes) or
 * a position of an array record (index in items, 0-based). */
typedef struct PIPECORR_FIELD {
    const char *name;
    const char *unit;
    const char *meaning;
    double default_value; /* what a binding may use when the caller gives none */
    int32_t type;         /* PIPECORR_TYPE_INT32 or _DOUBLE */
    int32_t offset;       /* bytes (struct records) or items (array records) */
    int32_t has_default;  /* 1: default_value applies */
    int32_t reserved;
} PIPECORR_FIELD;

typedef struct PIPECORR_ARG {
    const char *name;    /* as in the header; UNUSED<pos> where it has none */
    const char *unit;    /* "-" for none */
    const char *meaning; /* one line */
    const PIPECORR_FIELD *fields; /* named items of a record, or null */
    const PIPECORR_CODE *codes;   /* meanings of an integer's values, or null */
    double default_value; /* what a binding may use when the caller gives none */
    int32_t position;  /* 1-based position in the scalar export; 0 for the
                          STATUS appended to the batch form */
    int32_t type;      /* PIPECORR_TYPE_* */
    int32_t passing;   /* PIPECORR_BY_VALUE or PIPECORR_BY_REFERENCE */
    int32_t role;      /* PIPECORR_ROLE_* */
    int32_t items;     /* items per element: 1 for a scalar, the record length
                          of an array record; with an extent: at most this many
                          (0: no limit) */
    int32_t extent[2]; /* indices (in args) of up to two SIZE arguments whose
                          product is the items per element, -1 where unused */
    int32_t nfields;
    int32_t ncodes;
    int32_t required;  /* 1: the batch form needs a non-null array */
    int32_t has_default; /* 1: default_value applies */
    int32_t reserved;
} PIPECORR_ARG;

typedef struct PIPECORR_EXPORT {
    const char *name;       /* the scalar export's symbol */
    const char *batch_name; /* the symbol of its batch form */
    const char *family;     /* "twophase", "threephase", "flowmap", "tubeheat", "point" */
    const char *summary;    /* one line */
    const PIPECORR_ARG *args;          /* nargs arguments of the batch form */
    const PIPECORR_CODE *status_codes; /* meanings of the per-element status */
    int32_t nargs;          /* arguments of the batch form (pointer + stride each) */
    int32_t nscalar;        /* arguments of the scalar export: args[0..nscalar-1] */
    int32_t result;         /* result type of the scalar export: PIPECORR_TYPE_VOID
                               or PIPECORR_TYPE_INT32 */
    int32_t status_arg;     /* index in args of the per-element status */
    int32_t status_kind;    /* PIPECORR_STATUS_* */
    int32_t nstatus;        /* entries of status_codes */
} PIPECORR_EXPORT;

/* The export table; *count receives its length (count may be null). */
PIPECORR_API const PIPECORR_EXPORT *pipecorr_exports(int32_t *count);

/* Index in the table of the export with this scalar or batch name; -1 when
 * there is none (also for a null name). */
PIPECORR_API int32_t pipecorr_export_index(const char *name);

/* Number of hardware threads, at least 1: what THREADS = 0 uses. */
PIPECORR_API int32_t pipecorr_hardware_threads(void);

/* Text of a PIPECORR_BATCH_* code (a static string; "unknown code" else). */
PIPECORR_API const char *pipecorr_batch_message(int32_t code);

/*
 * Batch evaluation of the export at table index EXPORT: the generic form of
 * every E_batch.
 *
 *  1 EXPORT   int32_t        value  table index of the export
 *  2 N        int64_t        value  number of elements (0: nothing to do)
 *  3 THREADS  int32_t        value  1 caller's thread, n > 1 threads, 0 all
 *  4 ARRAYS   void* const*   ref    nargs pointers, one per argument of the
 *                                   batch form, in table order
 *  5 STRIDES  const int64_t* ref    nargs element strides, in items
 *  6 BADARG   int32_t*       ref    out, may be null: for a negative result
 *                                   the index of the offending argument (-1
 *                                   when the fault is not one argument's)
 *
 * Result: PIPECORR_BATCH_OK or a negative PIPECORR_BATCH_* code.
 */
PIPECORR_API int32_t pipecorr_batch(int32_t EXPORT, int64_t N, int32_t THREADS,
                                    void *const *ARRAYS, const int64_t *STRIDES,
                                    int32_t *BADARG);

/*
 * Element count and strides from array lengths, by the numpy rule for one
 * dimension: every given length is 1 or the common length N (lengths of 0
 * make N = 0). A length of 1 gets the stride 0; a length N the stride of
 * contiguous elements (the argument's items per element; for an argument
 * with an extent STRIDES[k] is left as passed). LENGTHS[k] < 0: the argument
 * is not given (STRIDES[k] untouched).
 *
 *  1 EXPORT   int32_t         value  table index
 *  2 LENGTHS  const int64_t*  ref    nargs lengths in elements, -1 not given
 *  3 N        int64_t*        ref    out: the common length (1 when every
 *                                    given length is 1, 0 when none is given)
 *  4 STRIDES  int64_t*        ref    in/out: nargs strides
 *  5 BADARG   int32_t*        ref    out, may be null: the first argument whose
 *                                    length disagrees (-1 otherwise)
 *
 * Result: PIPECORR_BATCH_OK, PIPECORR_BATCH_BAD_EXPORT, or
 * PIPECORR_BATCH_LENGTH_MISMATCH (N and STRIDES then unchanged).
 */
PIPECORR_API int32_t pipecorr_broadcast(int32_t EXPORT, const int64_t *LENGTHS, int64_t *N,
                                        int64_t *STRIDES, int32_t *BADARG);

/* The named batch forms follow (BEGIN/END BATCH PROTOTYPES; a test compares
 * them with the table). Each returns what pipecorr_batch returns. */
/* BEGIN BATCH PROTOTYPES */

/* pipes1 over arrays: each argument of pipes1 with its element stride. */
PIPECORR_API int32_t pipecorr_pipes1_batch(
    int64_t N, int32_t THREADS,
    const int32_t *IPRINT, int64_t IPRINT_STRIDE,
    int32_t *IERR, int64_t IERR_STRIDE,
    const double *D, int64_t D_STRIDE,
    const double *GM, int64_t GM_STRIDE,
    const double *XG, int64_t XG_STRIDE,
    const double *XL, int64_t XL_STRIDE,
    const double *GL, int64_t GL_STRIDE,
    const double *GG, int64_t GG_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOL, int64_t RHOL_STRIDE,
    const double *RHOREF, int64_t RHOREF_STRIDE,
    const double *VISL, int64_t VISL_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *EPSMIN, int64_t EPSMIN_STRIDE,
    const double *VSL, int64_t VSL_STRIDE,
    const double *VSG, int64_t VSG_STRIDE,
    const double *SINT, int64_t SINT_STRIDE,
    const double *GRAV, int64_t GRAV_STRIDE,
    int32_t *REG, int64_t REG_STRIDE,
    double *VFRAC, int64_t VFRAC_STRIDE,
    double *PGF, int64_t PGF_STRIDE,
    double *PGH, int64_t PGH_STRIDE);

/* pipes2 over arrays: each argument of pipes2 with its element stride. */
PIPECORR_API int32_t pipecorr_pipes2_batch(
    int64_t N, int32_t THREADS,
    const int32_t *IPRINT, int64_t IPRINT_STRIDE,
    int32_t *IERR, int64_t IERR_STRIDE,
    const double *D, int64_t D_STRIDE,
    const double *GM, int64_t GM_STRIDE,
    const double *XG, int64_t XG_STRIDE,
    const double *XL, int64_t XL_STRIDE,
    const double *GL, int64_t GL_STRIDE,
    const double *GG, int64_t GG_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOL, int64_t RHOL_STRIDE,
    const double *RHOREF, int64_t RHOREF_STRIDE,
    const double *VISL, int64_t VISL_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *EPSMIN, int64_t EPSMIN_STRIDE,
    const double *VSL, int64_t VSL_STRIDE,
    const double *VSG, int64_t VSG_STRIDE,
    const double *SINT, int64_t SINT_STRIDE,
    const double *GRAV, int64_t GRAV_STRIDE,
    int32_t *REG, int64_t REG_STRIDE,
    double *VFRAC, int64_t VFRAC_STRIDE,
    double *PGF, int64_t PGF_STRIDE,
    double *PGH, int64_t PGH_STRIDE);

/* pipes4 over arrays: each argument of pipes4 with its element stride. */
PIPECORR_API int32_t pipecorr_pipes4_batch(
    int64_t N, int32_t THREADS,
    const int32_t *IPRINT, int64_t IPRINT_STRIDE,
    int32_t *IERR, int64_t IERR_STRIDE,
    const int32_t *METHOD, int64_t METHOD_STRIDE,
    const double *GM, int64_t GM_STRIDE,
    const double *XG, int64_t XG_STRIDE,
    const double *XL, int64_t XL_STRIDE,
    const double *D, int64_t D_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOL, int64_t RHOL_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *EPSMIN, int64_t EPSMIN_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *VISL, int64_t VISL_STRIDE,
    const double *SINT, int64_t SINT_STRIDE,
    const double *GRAV, int64_t GRAV_STRIDE,
    int32_t *REG, int64_t REG_STRIDE,
    double *RHOM, int64_t RHOM_STRIDE,
    double *VFRAC, int64_t VFRAC_STRIDE,
    double *PGF, int64_t PGF_STRIDE,
    double *PGH, int64_t PGH_STRIDE);

/* pipes6 over arrays: each argument of pipes6 with its element stride. */
PIPECORR_API int32_t pipecorr_pipes6_batch(
    int64_t N, int32_t THREADS,
    const int32_t *IPRINT, int64_t IPRINT_STRIDE,
    int32_t *IERR, int64_t IERR_STRIDE,
    const double *D, int64_t D_STRIDE,
    double *GM, int64_t GM_STRIDE,
    const double *XG, int64_t XG_STRIDE,
    const double *XL, int64_t XL_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOL, int64_t RHOL_STRIDE,
    const double *RHONS, int64_t RHONS_STRIDE,
    const double *GG, int64_t GG_STRIDE,
    const double *GL, int64_t GL_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *VISL, int64_t VISL_STRIDE,
    const double *VM, int64_t VM_STRIDE,
    const double *VSG, int64_t VSG_STRIDE,
    const double *VSL, int64_t VSL_STRIDE,
    const double *SINT, int64_t SINT_STRIDE,
    const double *GRAV, int64_t GRAV_STRIDE,
    const double *P, int64_t P_STRIDE,
    const double *SIGMA, int64_t SIGMA_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t *REG, int64_t REG_STRIDE,
    double *VFRAC, int64_t VFRAC_STRIDE,
    const int32_t *ICHOKE, int64_t ICHOKE_STRIDE,
    double *ACCF, int64_t ACCF_STRIDE,
    double *PGF, int64_t PGF_STRIDE,
    double *PGH, int64_t PGH_STRIDE);

/* pipes7 over arrays: each argument of pipes7 with its element stride. */
PIPECORR_API int32_t pipecorr_pipes7_batch(
    int64_t N, int32_t THREADS,
    const int32_t *IPRINT, int64_t IPRINT_STRIDE,
    int32_t *IERR, int64_t IERR_STRIDE,
    const double *D, int64_t D_STRIDE,
    const double *GM, int64_t GM_STRIDE,
    const double *XG, int64_t XG_STRIDE,
    const double *XL, int64_t XL_STRIDE,
    const double *UNUSED7, int64_t UNUSED7_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOL, int64_t RHOL_STRIDE,
    const double *RHONS, int64_t RHONS_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *VISL, int64_t VISL_STRIDE,
    const double *VM, int64_t VM_STRIDE,
    const double *SINT, int64_t SINT_STRIDE,
    const double *GRAV, int64_t GRAV_STRIDE,
    const double *P, int64_t P_STRIDE,
    const double *SIGMA, int64_t SIGMA_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t *REG, int64_t REG_STRIDE,
    double *VFRAC, int64_t VFRAC_STRIDE,
    double *PGF, int64_t PGF_STRIDE,
    double *PGH, int64_t PGH_STRIDE);

/* pipes8 over arrays: each argument of pipes8 with its element stride. */
PIPECORR_API int32_t pipecorr_pipes8_batch(
    int64_t N, int32_t THREADS,
    const int32_t *IPRINT, int64_t IPRINT_STRIDE,
    int32_t *IERR, int64_t IERR_STRIDE,
    const double *D, int64_t D_STRIDE,
    double *GM, int64_t GM_STRIDE,
    const double *XG, int64_t XG_STRIDE,
    const double *XL, int64_t XL_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOL, int64_t RHOL_STRIDE,
    const double *RHONS, int64_t RHONS_STRIDE,
    const double *GG, int64_t GG_STRIDE,
    const double *GL, int64_t GL_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *VISL, int64_t VISL_STRIDE,
    const double *VM, int64_t VM_STRIDE,
    const double *VSG, int64_t VSG_STRIDE,
    const double *VSL, int64_t VSL_STRIDE,
    const double *SINT, int64_t SINT_STRIDE,
    const double *GRAV, int64_t GRAV_STRIDE,
    const double *P, int64_t P_STRIDE,
    const double *SIGMA, int64_t SIGMA_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t *REG, int64_t REG_STRIDE,
    double *VFRAC, int64_t VFRAC_STRIDE,
    const int32_t *ICHOKE, int64_t ICHOKE_STRIDE,
    double *ACCF, int64_t ACCF_STRIDE,
    double *PGF, int64_t PGF_STRIDE,
    double *PGH, int64_t PGH_STRIDE);

/* pipes9 over arrays: each argument of pipes9 with its element stride. */
PIPECORR_API int32_t pipecorr_pipes9_batch(
    int64_t N, int32_t THREADS,
    const int32_t *IPRINT, int64_t IPRINT_STRIDE,
    int32_t *IERR, int64_t IERR_STRIDE,
    const double *D, int64_t D_STRIDE,
    double *GM, int64_t GM_STRIDE,
    const double *XG, int64_t XG_STRIDE,
    const double *XL, int64_t XL_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOL, int64_t RHOL_STRIDE,
    const double *RHONS, int64_t RHONS_STRIDE,
    const double *GG, int64_t GG_STRIDE,
    const double *GL, int64_t GL_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *VISL, int64_t VISL_STRIDE,
    const double *VM, int64_t VM_STRIDE,
    const double *VSG, int64_t VSG_STRIDE,
    const double *VSL, int64_t VSL_STRIDE,
    const double *SINT, int64_t SINT_STRIDE,
    const double *GRAV, int64_t GRAV_STRIDE,
    const double *P, int64_t P_STRIDE,
    const double *SIGMA, int64_t SIGMA_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t *REG, int64_t REG_STRIDE,
    double *VFRAC, int64_t VFRAC_STRIDE,
    const int32_t *ICHOKE, int64_t ICHOKE_STRIDE,
    double *ACCF, int64_t ACCF_STRIDE,
    double *PGF, int64_t PGF_STRIDE,
    double *PGH, int64_t PGH_STRIDE);

/* pipes10 over arrays: each argument of pipes10 with its element stride. */
PIPECORR_API int32_t pipecorr_pipes10_batch(
    int64_t N, int32_t THREADS,
    const int32_t *IPRINT, int64_t IPRINT_STRIDE,
    int32_t *IERR, int64_t IERR_STRIDE,
    const double *D, int64_t D_STRIDE,
    const double *GM, int64_t GM_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOL, int64_t RHOL_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *VISL, int64_t VISL_STRIDE,
    const double *VM, int64_t VM_STRIDE,
    const double *VSG, int64_t VSG_STRIDE,
    const double *VSL, int64_t VSL_STRIDE,
    const double *SINT, int64_t SINT_STRIDE,
    const double *GRAV, int64_t GRAV_STRIDE,
    const double *SIGMA, int64_t SIGMA_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *EPSMIN, int64_t EPSMIN_STRIDE,
    int32_t *REG, int64_t REG_STRIDE,
    double *VFRAC, int64_t VFRAC_STRIDE,
    double *PGF, int64_t PGF_STRIDE,
    double *PGH, int64_t PGH_STRIDE);

/* pipecorr_beggs_brill over arrays: each argument of pipecorr_beggs_brill with its element stride. */
PIPECORR_API int32_t pipecorr_beggs_brill_batch(
    int64_t N, int32_t THREADS,
    const int32_t *IPRINT, int64_t IPRINT_STRIDE,
    int32_t *IERR, int64_t IERR_STRIDE,
    const int32_t *IHCORR, int64_t IHCORR_STRIDE,
    const double *D, int64_t D_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *EPSMIN, int64_t EPSMIN_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOL, int64_t RHOL_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *VISL, int64_t VISL_STRIDE,
    const double *SIGMA, int64_t SIGMA_STRIDE,
    const double *VSG, int64_t VSG_STRIDE,
    const double *VSL, int64_t VSL_STRIDE,
    const double *SINT, int64_t SINT_STRIDE,
    const double *GRAV, int64_t GRAV_STRIDE,
    const double *P, int64_t P_STRIDE,
    int32_t *REG, int64_t REG_STRIDE,
    double *VFRAC, int64_t VFRAC_STRIDE,
    double *ACCF, int64_t ACCF_STRIDE,
    double *PGF, int64_t PGF_STRIDE,
    double *PGH, int64_t PGH_STRIDE);

/* GOW_MOD_mp_gow over arrays: each argument of GOW_MOD_mp_gow with its element stride, then the per-element STATUS. */
PIPECORR_API int32_t pipecorr_GOW_MOD_mp_gow_batch(
    int64_t N, int32_t THREADS,
    const double *D, int64_t D_STRIDE,
    const double *EPS, int64_t EPS_STRIDE,
    const double *ANG, int64_t ANG_STRIDE,
    const double *VSG, int64_t VSG_STRIDE,
    const double *VSO, int64_t VSO_STRIDE,
    const double *VSW, int64_t VSW_STRIDE,
    const double *RHOG, int64_t RHOG_STRIDE,
    const double *RHOO, int64_t RHOO_STRIDE,
    const double *RHOW, int64_t RHOW_STRIDE,
    const double *VISG, int64_t VISG_STRIDE,
    const double *VISO, int64_t VISO_STRIDE,
    const double *VISW, int64_t VISW_STRIDE,
    const double *SIGGO, int64_t SIGGO_STRIDE,
    const double *SIGGW, int64_t SIGGW_STRIDE,
    const double *SIGOW, int64_t SIGOW_STRIDE,
    const double *P, int64_t P_STRIDE,
    double *LAMO, int64_t LAMO_STRIDE,
    double *HW, int64_t HW_STRIDE,
    double *HWF, int64_t HWF_STRIDE,
    double *DPDX, int64_t DPDX_STRIDE,
    double *DPF, int64_t DPF_STRIDE,
    double *DPG, int64_t DPG_STRIDE,
    double *DPA, int64_t DPA_STRIDE,
    int32_t *IPAT, int64_t IPAT_STRIDE,
    int32_t *IPATOW, int64_t IPATOW_STRIDE,
    double *VF, int64_t VF_STRIDE,
    double *VC, int64_t VC_STRIDE,
    double *HLF, int64_t HLF_STRIDE,
    double *SF, int64_t SF_STRIDE,
    double *SI, int64_t SI_STRIDE,
    double *DELTA, int64_t DELTA_STRIDE,
    double *WWF, int64_t WWF_STRIDE,
    double *WWF0, int64_t WWF0_STRIDE,
    double *WWFW, int64_t WWFW_STRIDE,
    double *FE, int64_t FE_STRIDE,
    double *FF, int64_t FF_STRIDE,
    double *FI, int64_t FI_STRIDE,
    double *HLS, int64_t HLS_STRIDE,
    double *LU, int64_t LU_STRIDE,
    double *LF, int64_t LF_STRIDE,
    double *FSLUG, int64_t FSLUG_STRIDE,
    double *RLS, int64_t RLS_STRIDE,
    int32_t *ITNO, int64_t ITNO_STRIDE,
    const int32_t *IVISC, int64_t IVISC_STRIDE,
    double *VISEM, int64_t VISEM_STRIDE,
    const double *OPT, int64_t OPT_STRIDE,
    int32_t *STATUS, int64_t STATUS_STRIDE);

/* CALCMAPRESULTS over arrays: each argument of CALCMAPRESULTS with its element stride, then the per-element STATUS. */
PIPECORR_API int32_t pipecorr_CALCMAPRESULTS_batch(
    int64_t N, int32_t THREADS,
    const MAPIN *mapin, int64_t mapin_STRIDE,
    const int32_t *NXC, int64_t NXC_STRIDE,
    const int32_t *NYC, int64_t NYC_STRIDE,
    MAPDIM *mapdim, int64_t mapdim_STRIDE,
    double *VSLGRD, int64_t VSLGRD_STRIDE,
    double *VSGGRD, int64_t VSGGRD_STRIDE,
    double *STAB, int64_t STAB_STRIDE,
    int32_t *STATUS, int64_t STATUS_STRIDE);

/* CALCPOINTRESULTS over arrays: each argument of CALCPOINTRESULTS with its element stride, then the per-element STATUS. */
PIPECORR_API int32_t pipecorr_CALCPOINTRESULTS_batch(
    int64_t N, int32_t THREADS,
    const MAPIN *mapin, int64_t mapin_STRIDE,
    const int32_t *NPT, int64_t NPT_STRIDE,
    MAPDIM *mapdim, int64_t mapdim_STRIDE,
    double *HFM, int64_t HFM_STRIDE,
    double *LSLUG, int64_t LSLUG_STRIDE,
    double *LFILM, int64_t LFILM_STRIDE,
    double *VT, int64_t VT_STRIDE,
    double *FSLUG, int64_t FSLUG_STRIDE,
    double *DPUNIT, int64_t DPUNIT_STRIDE,
    double *RLSLF, int64_t RLSLF_STRIDE,
    double *FSCOR, int64_t FSCOR_STRIDE,
    int32_t *STATUS, int64_t STATUS_STRIDE);

/* h1tube over arrays: each argument of h1tube with its element stride, then the per-element STATUS. */
PIPECORR_API int32_t pipecorr_h1tube_batch(
    int64_t N, int32_t THREADS,
    const int32_t *HTOPT, int64_t HTOPT_STRIDE,
    const double *HTGEO, int64_t HTGEO_STRIDE,
    const double *HTFLO, int64_t HTFLO_STRIDE,
    const double *HTPRP, int64_t HTPRP_STRIDE,
    double *HTTMP, int64_t HTTMP_STRIDE,
    double *HTRES, int64_t HTRES_STRIDE,
    int32_t *HTSTA, int64_t HTSTA_STRIDE,
    int32_t *STATUS, int64_t STATUS_STRIDE);

/* hbtube over arrays: each argument of hbtube with its element stride, then the per-element STATUS. */
PIPECORR_API int32_t pipecorr_hbtube_batch(
    int64_t N, int32_t THREADS,
    const int32_t *HTOPT, int64_t HTOPT_STRIDE,
    const double *HTGEO, int64_t HTGEO_STRIDE,
    const double *HTFLO, int64_t HTFLO_STRIDE,
    const double *HTPRP, int64_t HTPRP_STRIDE,
    double *HTTMP, int64_t HTTMP_STRIDE,
    double *HTRES, int64_t HTRES_STRIDE,
    int32_t *HTSTA, int64_t HTSTA_STRIDE,
    int32_t *STATUS, int64_t STATUS_STRIDE);

/* hctube over arrays: each argument of hctube with its element stride, then the per-element STATUS. */
PIPECORR_API int32_t pipecorr_hctube_batch(
    int64_t N, int32_t THREADS,
    const int32_t *HTOPT, int64_t HTOPT_STRIDE,
    const double *HTGEO, int64_t HTGEO_STRIDE,
    const double *HTFLO, int64_t HTFLO_STRIDE,
    const double *HTPRP, int64_t HTPRP_STRIDE,
    double *HTTMP, int64_t HTTMP_STRIDE,
    double *HTRES, int64_t HTRES_STRIDE,
    int32_t *HTSTA, int64_t HTSTA_STRIDE,
    int32_t *STATUS, int64_t STATUS_STRIDE);

/* pipecorr_derive_point over arrays: each argument of pipecorr_derive_point with its element stride, then the per-element STATUS. */
PIPECORR_API int32_t pipecorr_derive_point_batch(
    int64_t N, int32_t THREADS,
    const PIPECORR_POINT *PT, int64_t PT_STRIDE,
    PIPECORR_DERIVED *OUT, int64_t OUT_STRIDE,
    int32_t *STATUS, int64_t STATUS_STRIDE);

/* pipecorr_point_gradient over arrays: each argument of pipecorr_point_gradient with its element stride, then the per-element STATUS. */
PIPECORR_API int32_t pipecorr_point_gradient_batch(
    int64_t N, int32_t THREADS,
    const int32_t *CORR, int64_t CORR_STRIDE,
    const PIPECORR_POINT *PT, int64_t PT_STRIDE,
    const PIPECORR_SETTINGS *S, int64_t S_STRIDE,
    PIPECORR_GRADIENT *OUT, int64_t OUT_STRIDE,
    int32_t *STATUS, int64_t STATUS_STRIDE);
/* END BATCH PROTOTYPES */

PIPECORR_EXTERN_C_END

#endif
