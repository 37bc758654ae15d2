! Fortran interface to libpipecorr: bind(C) interfaces of every export (by
! value exactly where the export takes a value), the map records as bind(C)
! derived types, the heat-transfer record positions, the status and pattern
! codes as named constants, and the connection of the diagnostic lines to a
! Fortran unit.
!
! Compile this file with the host (the .mod file belongs to one compiler) and
! link with -lpipecorr:
!     gfortran -c pipecorr.f90 && gfortran host.f90 pipecorr.o -lpipecorr
!
! Outputs are declared intent(inout): an output the library does not store
! (for example ACCF outside mist flow, or every output after an early error)
! keeps the value the caller left in it.
module pipecorr
  use, intrinsic :: iso_c_binding, only: c_int32_t, c_double, c_char, c_ptr, c_funptr, &
      c_intptr_t, c_null_char, c_null_ptr, c_null_funptr, c_funloc
  implicit none
  private :: c_char, c_ptr, c_funptr, c_intptr_t, c_null_char, c_null_ptr, c_null_funptr, &
      c_funloc, unit_sink

  ! Status codes (IERR) of the two-phase correlations; the routine that sets each.
  integer(c_int32_t), parameter :: IERR_APGRAD_CHOKED = -3        ! flow choked, choke mode 1
  integer(c_int32_t), parameter :: IERR_DRFRIC_INPUT = -5         ! input data unacceptable
  integer(c_int32_t), parameter :: IERR_P2FRIC_INPUT = -14        ! input data unacceptable
  integer(c_int32_t), parameter :: IERR_PVOID_INPUT = -15         ! input data unacceptable
  integer(c_int32_t), parameter :: IERR_PCFRIC_INPUT = -18        ! input data unacceptable
  integer(c_int32_t), parameter :: IERR_PIPES6_NO_REGIME = -19    ! no flow regime found
  integer(c_int32_t), parameter :: IERR_DRVOID_VOID = -20         ! no legitimate void fraction
  integer(c_int32_t), parameter :: IERR_HBVOID_INPUT = -21        ! input data unacceptable
  integer(c_int32_t), parameter :: IERR_PIPES8_NO_REGIME = -22    ! no flow regime found
  integer(c_int32_t), parameter :: IERR_PIPES8_BUBBLE_VOID = -23  ! no bubble-flow void fraction
  integer(c_int32_t), parameter :: IERR_PIPES9_VOID = -24         ! no legitimate void fraction
  integer(c_int32_t), parameter :: IERR_PGSLUG_INPUT = -25        ! input data unacceptable
  integer(c_int32_t), parameter :: IERR_PGSLUG_VOID = -26         ! no legitimate void fraction
  integer(c_int32_t), parameter :: IERR_PIPES9_NO_REGIME = -27    ! no flow regime found
  integer(c_int32_t), parameter :: IERR_PIPES10_NO_REGIME = -28   ! no flow regime found
  integer(c_int32_t), parameter :: IERR_TRANB_CONVERGENCE = -29   ! iteration did not converge
  integer(c_int32_t), parameter :: IERR_ANNFB_INPUT = -30         ! input data unacceptable
  integer(c_int32_t), parameter :: IERR_FILMTH_LIMIT = -31        ! iteration limit exceeded (the film equation has no root)
  integer(c_int32_t), parameter :: IERR_BEGGS_BRILL_INPUT = -32   ! input data unacceptable
  integer(c_int32_t), parameter :: IERR_BEGGS_BRILL_IHCORR = -33  ! holdup correction not 0..2
  integer(c_int32_t), parameter :: IERR_BEGGS_BRILL_CHOKED = -34  ! flow choked, Ek >= 1
  integer(c_int32_t), parameter :: IERR_INPUT_NOT_FINITE = -40    ! every export: a double input is NaN or inf
  integer(c_int32_t), parameter :: IERR_RESULT_NOT_FINITE = -41   ! every export: a stored output is NaN or inf

  ! Regime numbers (REG) of pipes6, pipes8, pipes9 ...
  integer(c_int32_t), parameter :: REG_NONE = 0, REG_BUBBLE = 1, REG_SLUG = 2, &
      REG_TRANSITION = 3, REG_MIST = 4
  ! ... and of pipes10.
  integer(c_int32_t), parameter :: REG10_BUBBLE = 1, REG10_DISPERSED = 2, REG10_SLUG = 3, &
      REG10_CHURN = 4, REG10_ANNULAR = 5
  ! ... and of pipecorr_beggs_brill, with its holdup corrections (IHCORR).
  integer(c_int32_t), parameter :: REGBB_ONE_PHASE = 0, REGBB_SEGREGATED = 1, &
      REGBB_TRANSITION = 2, REGBB_INTERMITTENT = 3, REGBB_DISTRIBUTED = 4
  integer(c_int32_t), parameter :: BB_HOLDUP_NONE = 0, BB_HOLDUP_PAYNE = 1, BB_HOLDUP_PALMER = 2

  ! Gas-liquid (IPAT) and oil-water (IPATOW) pattern numbers of GOW_MOD_mp_gow.
  integer(c_int32_t), parameter :: GOW_IPAT_NA = 0   ! "N-A" not determined (also: invalid input, no finite result)
  integer(c_int32_t), parameter :: GOW_IPAT_LIQ = 1  ! "LIQ" single-phase liquid
  integer(c_int32_t), parameter :: GOW_IPAT_DB = 2   ! "D-B" dispersed bubble
  integer(c_int32_t), parameter :: GOW_IPAT_BUB = 3  ! "BUB" bubble
  integer(c_int32_t), parameter :: GOW_IPAT_INT = 4  ! "INT" intermittent (slug)
  integer(c_int32_t), parameter :: GOW_IPAT_STR = 5  ! "STR" stratified
  integer(c_int32_t), parameter :: GOW_IPAT_ANN = 6  ! "ANN" annular
  integer(c_int32_t), parameter :: GOW_IPAT_GAS = 7  ! "GAS" single-phase gas
  integer(c_int32_t), parameter :: GOW_IPATOW_INVALID = 0  ! invalid input or no finite result: nothing stored
  integer(c_int32_t), parameter :: GOW_IPATOW_SOW = 1      ! "SOW" separated oil and water
  integer(c_int32_t), parameter :: GOW_IPATOW_OW = 5       ! "O/W" oil in continuous water
  integer(c_int32_t), parameter :: GOW_IPATOW_WO = 6       ! "W/O" water in continuous oil
  integer(c_int32_t), parameter :: GOW_IPATOW_EMU = 9      ! "EMU" emulsion of given viscosity
  ! GOW_MOD_mp_gow IVISC modes.
  integer(c_int32_t), parameter :: GOW_IVISC_EMULSION = -1, GOW_IVISC_GIVEN = -2, &
      GOW_IVISC_LAW = 0

  ! Function results of CALCMAPRESULTS and CALCPOINTRESULTS.
  integer(c_int32_t), parameter :: PIPECORR_MAP_OK = 0       ! success
  integer(c_int32_t), parameter :: PIPECORR_MAP_SIZE = 10    ! caller's arrays do not fit
  integer(c_int32_t), parameter :: PIPECORR_MAP_INVALID = 20 ! input record invalid
  integer(c_int32_t), parameter :: PIPECORR_MAP_NONFINITE = 30 ! a result is not finite
  integer(c_int32_t), parameter :: PIPECORR_MAP_NCURVE = 100 ! curve points of the point mode

  ! Input record of the map exports: the 132 bytes of the C record (12 doubles
  ! then 9 int32, no gaps; the compiler may add 4 bytes of tail padding, which
  ! the library never reads).
  type, bind(C) :: mapin_t
    real(c_double) :: RHOL = 0, VISL = 0, RHOG = 0, VISG = 0  ! kg/m3, Pa.s, kg/m3, Pa.s
    real(c_double) :: D = 0, THETA = 0, ROUGH = 0             ! m, rad, m
    real(c_double) :: C0 = 0, VD = 0, HLSU = 0                ! -, m/s, -
    real(c_double) :: VSL = 0, VSG = 0                        ! m/s: the point of mode 1
    integer(c_int32_t) :: ISTL = 0, ISTG = 0                  ! first grid value 0..3
    integer(c_int32_t) :: NDECL = 0, NDECG = 0, NPDEC = 0     ! decades, points per decade
    integer(c_int32_t) :: IVT = 0, IHLS = 0, IFRIC = 0        ! model options
    integer(c_int32_t) :: MODE = 0                            ! 0 map, 1 point
  end type mapin_t

  ! Size record of the map exports.
  type, bind(C) :: mapdim_t
    integer(c_int32_t) :: NX = 0, NY = 0, NVALID = 0, NCAP = 0
  end type mapdim_t

  ! Traverse family (include/pipecorr/traverse.h): status codes, selectors and
  ! the records as bind(C) types. Fields documented "NaN: default" take a
  ! quiet NaN (ieee_value(x, ieee_quiet_nan)) for the default;
  ! pipecorr_traverse_defaults fills an options record.
  integer(c_int32_t), parameter :: PIPECORR_TRAV_OK = 0, PIPECORR_TRAV_BAD_SURVEY = 1, &
      PIPECORR_TRAV_BAD_PIPE = 2, PIPECORR_TRAV_BAD_TEMPERATURE = 3, &
      PIPECORR_TRAV_BAD_FLUID = 4, PIPECORR_TRAV_BAD_RATES = 5, PIPECORR_TRAV_BAD_OPTIONS = 6, &
      PIPECORR_TRAV_CAPACITY = 7, PIPECORR_TRAV_CORRELATION = 8, &
      PIPECORR_TRAV_NO_CONVERGENCE = 9, PIPECORR_TRAV_PRESSURE = 10, PIPECORR_TRAV_PROPERTY = 11
  integer(c_int32_t), parameter :: PIPECORR_Z_KAREEM = 0, PIPECORR_Z_PAPAY = 1
  integer(c_int32_t), parameter :: PIPECORR_TVD_MINCURV = 0, PIPECORR_TVD_TANGENTIAL = 1, &
      PIPECORR_TVD_GIVEN = 2
  integer(c_int32_t), parameter :: PIPECORR_TEMP_POINTS = 0, PIPECORR_TEMP_LINEAR_TVD = 1, &
      PIPECORR_TEMP_RAMEY = 2, PIPECORR_TEMP_LINEAR_INDEX = 3
  integer(c_int32_t), parameter :: PIPECORR_FLOW_UP_WELL = 0, PIPECORR_FLOW_ALONG_MD = 1, &
      PIPECORR_KNOWN_TOP = 0, PIPECORR_KNOWN_BOTTOM = 1
  ! Correlation numbers: the number of the two-phase export, or the three-phase model.
  integer(c_int32_t), parameter :: PIPECORR_CORR_GOW = 20
  integer(c_int32_t), parameter :: PIPECORR_REG_LIQUID = -1, PIPECORR_REG_GRIFFITH_BUBBLE = 2
  integer(c_int32_t), parameter :: PIPECORR_GAS_GLR = 0, PIPECORR_GAS_GOR = 1
  integer(c_int32_t), parameter :: PIPECORR_IPR_PI = 0, PIPECORR_IPR_VOGEL = 1
  integer(c_int32_t), parameter :: PIPECORR_OP_FOUND = 0, PIPECORR_OP_VLP_ABOVE = 1, &
      PIPECORR_OP_VLP_BELOW = 2, PIPECORR_OP_TOO_FEW = 3, PIPECORR_OP_BAD_INPUT = 4

  ! Fluid (64 bytes).
  type, bind(C) :: pipecorr_fluid_t
    real(c_double) :: API = 0, GAS_SG = 0, WATER_SG = 0   ! degAPI, air = 1, water = 1
    real(c_double) :: YCO2 = 0, YH2S = 0                   ! mole fractions of the gas
    real(c_double) :: RSB = 0                              ! m3/m3; NaN: the producing gas ratio
    real(c_double) :: SIGOW = 0.025_c_double               ! N/m, three-phase model only
    integer(c_int32_t) :: ZMETHOD = 0, RESERVED0 = 0
  end type pipecorr_fluid_t

  ! Stock-tank rates (32 bytes).
  type, bind(C) :: pipecorr_rates_t
    real(c_double) :: QO = 0, QW = 0, GAS_RATIO = 0         ! m3/s, m3/s, m3/m3
    integer(c_int32_t) :: GAS_KIND = 0, RESERVED0 = 0
  end type pipecorr_rates_t

  ! Well: survey, pipe, temperature profile (120 bytes). The arrays are the
  ! caller's (c_loc of target arrays; c_null_ptr where unused).
  type, bind(C) :: pipecorr_well_t
    integer(c_int32_t) :: N = 0, TVDMETHOD = 0
    type(c_ptr) :: MD = c_null_ptr, INC = c_null_ptr, TVD = c_null_ptr  ! m, degree, m
    type(c_ptr) :: ID = c_null_ptr, ROUGH = c_null_ptr                  ! m per interval
    real(c_double) :: ID0 = 0, ROUGH0 = 0                               ! m
    integer(c_int32_t) :: TKIND = 0, RESERVED0 = 0
    type(c_ptr) :: T = c_null_ptr                                       ! K per point
    real(c_double) :: TTOP = 0, TBOTTOM = 0, TSURF = 0, GEOGRAD = 0, RELAX = 0  ! K, K, K, K/m, m
  end type pipecorr_well_t

  ! Settings of the two-phase correlations (40 bytes, include/pipecorr/point.h).
  type, bind(C) :: pipecorr_settings_t
    real(c_double) :: RHOREF = 0, EPSMIN = 0
    integer(c_int32_t) :: ICHOKE = 1, METHOD = 0, IHCORR = 0, IPRINT = 0, RESERVED(2) = 0
  end type pipecorr_settings_t

  ! Traverse options (112 bytes).
  type, bind(C) :: pipecorr_traverse_options_t
    integer(c_int32_t) :: CORRELATION = 7, FLOW = 0, KNOWN_AT = 0, MAXITER = 50
    real(c_double) :: PKNOWN = 0, TOL = 1, SPLIT_REL = 0.2_c_double, MAXLEN = 30, &
        GRAV = 9.80665_c_double
    integer(c_int32_t) :: MAXDEPTH = 6, SUBPOINTS = 0, GRIFFITH_WALLIS = 0, GOW_OPT = 0
    type(pipecorr_settings_t) :: SETTINGS
  end type pipecorr_traverse_options_t

  ! One row of a traverse (232 bytes).
  type, bind(C) :: pipecorr_traverse_point_t
    real(c_double) :: MD, TVD, INC, P, T                 ! m, m, degree, Pa, K
    real(c_double) :: DPDS, DPF, DPH, DPA                ! Pa/m along the flow
    real(c_double) :: HOLDUP, VFRAC
    real(c_double) :: VSG, VSL, VSO, VSW                 ! m/s
    real(c_double) :: RHOG, RHOL, RHOO, RHOW             ! kg/m3
    real(c_double) :: VISG, VISL, SIGMA                  ! Pa.s, Pa.s, N/m
    real(c_double) :: RS, Z, BO, D, ANGLE                ! m3/m3, -, -, m, degree
    integer(c_int32_t) :: REG, REG2, FLAGS, SURVEY
  end type pipecorr_traverse_point_t

  ! Summary of a traverse (48 bytes).
  type, bind(C) :: pipecorr_traverse_result_t
    integer(c_int32_t) :: STATUS = 0, NPOINTS = 0, CODE = 0, FLAGS = 0
    real(c_double) :: MD_FAIL = 0, P_END = 0, T_END = 0  ! m, Pa, K
    integer(c_int32_t) :: NEVAL = 0, NSPLIT = 0
  end type pipecorr_traverse_result_t

  ! Black-oil properties at a point (160 bytes).
  type, bind(C) :: pipecorr_blackoil_props_t
    real(c_double) :: PB, RS, BO, RHOO, VISO, VISOD, Z, BG, RHOG, VISG, BW, RHOW, VISW, &
        SIGGO, SIGGW, TPC, PPC, PPR, TPR
    integer(c_int32_t) :: FLAGS, RESERVED0
  end type pipecorr_blackoil_props_t

  ! Inflow relation (32 bytes).
  type, bind(C) :: pipecorr_ipr_t
    integer(c_int32_t) :: KIND = 0, RESERVED0 = 0
    real(c_double) :: PRES = 0, PI = 0, QMAX = 0          ! Pa, m3/(s.Pa), m3/s
  end type pipecorr_ipr_t

  ! Heat-transfer records: 1-based positions (the C header's 0-based index
  ! constants plus one) and minimum lengths. Hosts pass plain arrays.
  integer, parameter :: HTOPT_IORNT = 1, HTOPT_IBC = 2, HTOPT_IFLD = 3, HTOPT_IMTH = 4, &
      HTOPT_IVAP = 5, HTOPT_IDSH = 6, HTOPT_LEN = 6
  integer, parameter :: HTGEO_NTUBE = 1, HTGEO_D = 2, HTGEO_ATUBE = 3, HTGEO_AIN = 4, &
      HTGEO_AOUT = 5, HTGEO_XSTART = 6, HTGEO_TLEN = 7, HTGEO_LEN = 7
  integer, parameter :: HTFLO_W = 1, HTFLO_TOUT = 2, HTFLO_HOUT = 3, HTFLO_HLO = 4, &
      HTFLO_HVAP = 6, HTFLO_DPFR = 10, HTFLO_SINCL = 11, HTFLO_LEN = 11
  ! HTPRP: liquid set at 1-10, gas or vapour set at 11-20.
  integer, parameter :: HTPRP_SET1 = 0, HTPRP_SET2 = 10, HTPRP_RHO = 1, HTPRP_CP = 2, &
      HTPRP_VIS = 3, HTPRP_COND = 4, HTPRP_BETA = 7
  integer, parameter :: HTPRP_RHOL = 1, HTPRP_CPL = 2, HTPRP_VISL = 3, HTPRP_KL = 4, &
      HTPRP_SIGMA = 5, HTPRP_TVP = 6, HTPRP_BETAL = 7, HTPRP_HFG = 8, HTPRP_RHOV = 11, &
      HTPRP_CPV = 12, HTPRP_VISV = 13, HTPRP_KV = 14, HTPRP_CPX = 15, HTPRP_BETAV = 17, &
      HTPRP_TBUB = 18, HTPRP_TDEW = 19, HTPRP_TVCODE = 20, HTPRP_PSAT = 21, HTPRP_TB = 22, &
      HTPRP_XQ = 24, HTPRP_ZFAC = 25, HTPRP_HFGM = 26, HTPRP_DTV1 = 31, HTPRP_DTV2 = 32, &
      HTPRP_YV = 41, HTPRP_DYDT = 42, HTPRP_RMH = 45, HTPRP_LEN = 45
  integer, parameter :: HTTMP_QF = 1, HTTMP_TW = 2, HTTMP_VISW = 3, HTTMP_TI = 5, HTTMP_LEN = 5
  integer, parameter :: HTRES_HIN = 1, HTRES_NULAM = 2, HTRES_NUTURB = 3, HTRES_HNUC = 2, &
      HTRES_HCONV = 3, HTRES_FMIX = 4, HTRES_HMIX = 5, HTRES_HFILM = 2, HTRES_HGRAV = 3, &
      HTRES_HSHEAR = 4, HTRES_HVAPS = 5, HTRES_RMIS = 7, HTRES_LEN = 10
  integer, parameter :: HTSTA_INCONV = 1, HTSTA_IMIX = 2, HTSTA_IVST = 2, HTSTA_LEN = 10
  ! Values of HTSTA(HTSTA_INCONV) shared by the heat-transfer exports
  integer(c_int32_t), parameter :: PIPECORR_HT_NO_SOLUTION = 3 ! hbtube: no wall temperature balances QF
  integer(c_int32_t), parameter :: PIPECORR_HT_NOT_FINITE = 4  ! a result is not finite

  interface
    ! Installs the library's line sink; a null sink restores standard error.
    subroutine pipecorr_set_diagnostic_sink(sink, user) &
        bind(C, name="pipecorr_set_diagnostic_sink")
      import :: c_funptr, c_ptr
      type(c_funptr), value :: sink
      type(c_ptr), value :: user
    end subroutine pipecorr_set_diagnostic_sink

    ! pipes1: slip correlation: separated-flow friction, slip-ratio void fraction
    subroutine pipes1(IPRINT, IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, &
        VISG, EPS, EPSMIN, VSL, VSG, SINT, GRAV, REG, VFRAC, PGF, PGH) &
        bind(C, name="pipes1")
      import :: c_int32_t, c_double
      integer(c_int32_t), value :: IPRINT           ! print flag (bit 0)
      integer(c_int32_t), intent(inout) :: IERR     ! status: set 0 before the call (IERR_* codes)
      real(c_double), value :: D                    ! [m] inside diameter
      real(c_double), value :: GM                   ! [kg/(m2.s)] total mass flux
      real(c_double), value :: XG                   ! gas mass fraction
      real(c_double), value :: XL                   ! liquid mass fraction
      real(c_double), value :: GL                   ! [kg/(m2.s)] liquid mass flux
      real(c_double), value :: GG                   ! [kg/(m2.s)] gas mass flux
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOL                 ! [kg/m3] liquid density
      real(c_double), value :: RHOREF               ! [kg/m3] reference density (lower limit of
                                                    !   Chisholm's coefficient)
      real(c_double), value :: VISL                 ! [Pa.s] liquid viscosity
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: EPS                  ! relative roughness
      real(c_double), value :: EPSMIN               ! lower bound of the relative roughness
      real(c_double), value :: VSL                  ! [m/s] liquid superficial velocity
      real(c_double), value :: VSG                  ! [m/s] gas superficial velocity
      real(c_double), value :: SINT                 ! sine of the inclination above horizontal
      real(c_double), value :: GRAV                 ! [m/s2] gravitational acceleration
      integer(c_int32_t), intent(inout) :: REG      ! flow-regime number, always 0
      real(c_double), intent(inout) :: VFRAC        ! gas void fraction
      real(c_double), intent(inout) :: PGF          ! [Pa/m] frictional pressure gradient
      real(c_double), intent(inout) :: PGH          ! [Pa/m] hydrostatic pressure gradient
    end subroutine pipes1

    ! pipes2: separated-flow correlation: homogeneous void fraction,
    ! Lockhart-Martinelli/Chisholm friction
    subroutine pipes2(IPRINT, IERR, D, GM, XG, XL, GL, GG, RHOG, RHOL, RHOREF, VISL, &
        VISG, EPS, EPSMIN, VSL, VSG, SINT, GRAV, REG, VFRAC, PGF, PGH) &
        bind(C, name="pipes2")
      import :: c_int32_t, c_double
      integer(c_int32_t), value :: IPRINT           ! print flag (bit 0)
      integer(c_int32_t), intent(inout) :: IERR     ! status: set 0 before the call (IERR_* codes)
      real(c_double), value :: D                    ! [m] inside diameter
      real(c_double), value :: GM                   ! [kg/(m2.s)] total mass flux
      real(c_double), value :: XG                   ! gas mass fraction
      real(c_double), value :: XL                   ! liquid mass fraction
      real(c_double), value :: GL                   ! [kg/(m2.s)] liquid mass flux
      real(c_double), value :: GG                   ! [kg/(m2.s)] gas mass flux
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOL                 ! [kg/m3] liquid density
      real(c_double), value :: RHOREF               ! [kg/m3] reference density (lower limit of
                                                    !   Chisholm's coefficient)
      real(c_double), value :: VISL                 ! [Pa.s] liquid viscosity
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: EPS                  ! relative roughness
      real(c_double), value :: EPSMIN               ! lower bound of the relative roughness
      real(c_double), value :: VSL                  ! [m/s] liquid superficial velocity
      real(c_double), value :: VSG                  ! [m/s] gas superficial velocity
      real(c_double), value :: SINT                 ! sine of the inclination above horizontal
      real(c_double), value :: GRAV                 ! [m/s2] gravitational acceleration
      integer(c_int32_t), intent(inout) :: REG      ! flow-regime number, always 0
      real(c_double), intent(inout) :: VFRAC        ! gas void fraction
      real(c_double), intent(inout) :: PGF          ! [Pa/m] frictional pressure gradient
      real(c_double), intent(inout) :: PGH          ! [Pa/m] hydrostatic pressure gradient
    end subroutine pipes2

    ! pipes4: no-slip correlation with one empirical friction factor
    subroutine pipes4(IPRINT, IERR, METHOD, GM, XG, XL, D, RHOG, RHOL, EPS, EPSMIN, &
        VISG, VISL, SINT, GRAV, REG, RHOM, VFRAC, PGF, PGH) &
        bind(C, name="pipes4")
      import :: c_int32_t, c_double
      integer(c_int32_t), value :: IPRINT           ! print flag (bit 0)
      integer(c_int32_t), intent(inout) :: IERR     ! status: set 0 before the call (IERR_* codes)
      integer(c_int32_t), value :: METHOD           ! 5: high-flux extension of the friction curve;
                                                    !   other: plain curve
      real(c_double), value :: GM                   ! [kg/(m2.s)] total mass flux
      real(c_double), value :: XG                   ! gas mass fraction
      real(c_double), value :: XL                   ! liquid mass fraction
      real(c_double), value :: D                    ! [m] inside diameter
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOL                 ! [kg/m3] liquid density
      real(c_double), value :: EPS                  ! relative roughness
      real(c_double), value :: EPSMIN               ! lower bound of the relative roughness
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: VISL                 ! [Pa.s] liquid viscosity
      real(c_double), value :: SINT                 ! sine of the inclination above horizontal
      real(c_double), value :: GRAV                 ! [m/s2] gravitational acceleration
      integer(c_int32_t), intent(inout) :: REG      ! flow-regime number, always 0
      real(c_double), intent(inout) :: RHOM         ! [kg/m3] no-slip mixture density
      real(c_double), intent(inout) :: VFRAC        ! gas void fraction (no slip)
      real(c_double), intent(inout) :: PGF          ! [Pa/m] frictional pressure gradient
      real(c_double), intent(inout) :: PGH          ! [Pa/m] hydrostatic pressure gradient
    end subroutine pipes4

    ! pipes6: Duns and Ros correlation
    subroutine pipes6(IPRINT, IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, &
        VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, REG, VFRAC, ICHOKE, &
        ACCF, PGF, PGH) &
        bind(C, name="pipes6")
      import :: c_int32_t, c_double
      integer(c_int32_t), value :: IPRINT           ! print flag (bit 0)
      integer(c_int32_t), intent(inout) :: IERR     ! status: set 0 before the call (IERR_* codes)
      real(c_double), value :: D                    ! [m] inside diameter
      real(c_double), intent(inout) :: GM           ! [kg/(m2.s)] total mass flux; reduced in choked
                                                    !   mist flow when ICHOKE != 1
      real(c_double), value :: XG                   ! gas mass fraction
      real(c_double), value :: XL                   ! liquid mass fraction
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOL                 ! [kg/m3] liquid density
      real(c_double), value :: RHONS                ! [kg/m3] no-slip mixture density (mist
                                                    !   acceleration)
      real(c_double), value :: GG                   ! [kg/(m2.s)] gas mass flux
      real(c_double), value :: GL                   ! [kg/(m2.s)] liquid mass flux
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: VISL                 ! [Pa.s] liquid viscosity
      real(c_double), value :: VM                   ! [m/s] mixture velocity
      real(c_double), value :: VSG                  ! [m/s] gas superficial velocity
      real(c_double), value :: VSL                  ! [m/s] liquid superficial velocity
      real(c_double), value :: SINT                 ! sine of the inclination above horizontal
      real(c_double), value :: GRAV                 ! [m/s2] gravitational acceleration
      real(c_double), value :: P                    ! [Pa] pressure (mist acceleration)
      real(c_double), value :: SIGMA                ! [N/m] surface tension
      real(c_double), value :: EPS                  ! relative roughness
      real(c_double), value :: EPSMIN               ! second relative roughness (lower bound)
      integer(c_int32_t), intent(inout) :: REG      ! regime: 1 bubble, 2 slug, 3 transition, 4
                                                    !   mist, 0 none
      real(c_double), intent(inout) :: VFRAC        ! gas void fraction
      integer(c_int32_t), value :: ICHOKE           ! choke mode: 1 choking is an error, other
                                                    !   values reduce GM
      real(c_double), intent(inout) :: ACCF         ! accelerational factor 1 - Ek (stored in mist
                                                    !   flow only)
      real(c_double), intent(inout) :: PGF          ! [Pa/m] frictional pressure gradient
      real(c_double), intent(inout) :: PGH          ! [Pa/m] hydrostatic pressure gradient
    end subroutine pipes6

    ! pipes7: Hagedorn and Brown correlation
    subroutine pipes7(IPRINT, IERR, D, GM, XG, XL, UNUSED7, RHOG, RHOL, RHONS, VISG, &
        VISL, VM, SINT, GRAV, P, SIGMA, EPS, EPSMIN, REG, VFRAC, PGF, PGH) &
        bind(C, name="pipes7")
      import :: c_int32_t, c_double
      integer(c_int32_t), value :: IPRINT           ! print flag (bit 0)
      integer(c_int32_t), intent(inout) :: IERR     ! status: set 0 before the call (IERR_* codes)
      real(c_double), value :: D                    ! [m] inside diameter
      real(c_double), value :: GM                   ! [kg/(m2.s)] total mass flux
      real(c_double), value :: XG                   ! gas mass fraction
      real(c_double), value :: XL                   ! liquid mass fraction
      real(c_double), value :: UNUSED7              ! accepted and not read
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOL                 ! [kg/m3] liquid density
      real(c_double), value :: RHONS                ! [kg/m3] no-slip mixture density
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: VISL                 ! [Pa.s] liquid viscosity
      real(c_double), value :: VM                   ! [m/s] mixture velocity
      real(c_double), value :: SINT                 ! sine of the inclination above horizontal
      real(c_double), value :: GRAV                 ! [m/s2] gravitational acceleration
      real(c_double), value :: P                    ! [Pa] pressure
      real(c_double), value :: SIGMA                ! [N/m] surface tension
      real(c_double), value :: EPS                  ! relative roughness
      real(c_double), value :: EPSMIN               ! second relative roughness (lower bound)
      integer(c_int32_t), intent(inout) :: REG      ! 1 if the point lies in the Duns and Ros bubble
                                                    !   region, else 0
      real(c_double), intent(inout) :: VFRAC        ! gas void fraction
      real(c_double), intent(inout) :: PGF          ! [Pa/m] frictional pressure gradient
      real(c_double), intent(inout) :: PGH          ! [Pa/m] hydrostatic pressure gradient
    end subroutine pipes7

    ! pipes8: Orkiszewski correlation
    subroutine pipes8(IPRINT, IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, &
        VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, REG, VFRAC, ICHOKE, &
        ACCF, PGF, PGH) &
        bind(C, name="pipes8")
      import :: c_int32_t, c_double
      integer(c_int32_t), value :: IPRINT           ! print flag (bit 0)
      integer(c_int32_t), intent(inout) :: IERR     ! status: set 0 before the call (IERR_* codes)
      real(c_double), value :: D                    ! [m] inside diameter
      real(c_double), intent(inout) :: GM           ! [kg/(m2.s)] total mass flux; reduced in choked
                                                    !   mist flow when ICHOKE != 1
      real(c_double), value :: XG                   ! gas mass fraction
      real(c_double), value :: XL                   ! liquid mass fraction
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOL                 ! [kg/m3] liquid density
      real(c_double), value :: RHONS                ! [kg/m3] no-slip mixture density (mist
                                                    !   acceleration)
      real(c_double), value :: GG                   ! [kg/(m2.s)] gas mass flux
      real(c_double), value :: GL                   ! [kg/(m2.s)] liquid mass flux
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: VISL                 ! [Pa.s] liquid viscosity
      real(c_double), value :: VM                   ! [m/s] mixture velocity
      real(c_double), value :: VSG                  ! [m/s] gas superficial velocity
      real(c_double), value :: VSL                  ! [m/s] liquid superficial velocity
      real(c_double), value :: SINT                 ! sine of the inclination above horizontal
      real(c_double), value :: GRAV                 ! [m/s2] gravitational acceleration
      real(c_double), value :: P                    ! [Pa] pressure (mist acceleration)
      real(c_double), value :: SIGMA                ! [N/m] surface tension
      real(c_double), value :: EPS                  ! relative roughness
      real(c_double), value :: EPSMIN               ! second relative roughness (lower bound)
      integer(c_int32_t), intent(inout) :: REG      ! regime: 1 bubble, 2 slug, 3 transition, 4
                                                    !   mist, 0 none
      real(c_double), intent(inout) :: VFRAC        ! gas void fraction
      integer(c_int32_t), value :: ICHOKE           ! choke mode: 1 choking is an error, other
                                                    !   values reduce GM
      real(c_double), intent(inout) :: ACCF         ! accelerational factor 1 - Ek (stored in mist
                                                    !   flow only)
      real(c_double), intent(inout) :: PGF          ! [Pa/m] frictional pressure gradient
      real(c_double), intent(inout) :: PGH          ! [Pa/m] hydrostatic pressure gradient
    end subroutine pipes8

    ! pipes9: Aziz, Govier and Fogarasi correlation
    subroutine pipes9(IPRINT, IERR, D, GM, XG, XL, RHOG, RHOL, RHONS, GG, GL, VISG, &
        VISL, VM, VSG, VSL, SINT, GRAV, P, SIGMA, EPS, EPSMIN, REG, VFRAC, ICHOKE, &
        ACCF, PGF, PGH) &
        bind(C, name="pipes9")
      import :: c_int32_t, c_double
      integer(c_int32_t), value :: IPRINT           ! print flag (bit 0)
      integer(c_int32_t), intent(inout) :: IERR     ! status: set 0 before the call (IERR_* codes)
      real(c_double), value :: D                    ! [m] inside diameter
      real(c_double), intent(inout) :: GM           ! [kg/(m2.s)] total mass flux; reduced in choked
                                                    !   mist flow when ICHOKE != 1
      real(c_double), value :: XG                   ! gas mass fraction
      real(c_double), value :: XL                   ! liquid mass fraction
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOL                 ! [kg/m3] liquid density
      real(c_double), value :: RHONS                ! [kg/m3] no-slip mixture density (mist
                                                    !   acceleration)
      real(c_double), value :: GG                   ! [kg/(m2.s)] gas mass flux
      real(c_double), value :: GL                   ! [kg/(m2.s)] liquid mass flux
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: VISL                 ! [Pa.s] liquid viscosity
      real(c_double), value :: VM                   ! [m/s] mixture velocity
      real(c_double), value :: VSG                  ! [m/s] gas superficial velocity
      real(c_double), value :: VSL                  ! [m/s] liquid superficial velocity
      real(c_double), value :: SINT                 ! sine of the inclination above horizontal
      real(c_double), value :: GRAV                 ! [m/s2] gravitational acceleration
      real(c_double), value :: P                    ! [Pa] pressure (mist acceleration)
      real(c_double), value :: SIGMA                ! [N/m] surface tension
      real(c_double), value :: EPS                  ! relative roughness
      real(c_double), value :: EPSMIN               ! second relative roughness (lower bound)
      integer(c_int32_t), intent(inout) :: REG      ! regime: 1 bubble, 2 slug, 3 transition, 4
                                                    !   mist, 0 none
      real(c_double), intent(inout) :: VFRAC        ! gas void fraction
      integer(c_int32_t), value :: ICHOKE           ! choke mode: 1 choking is an error, other
                                                    !   values reduce GM
      real(c_double), intent(inout) :: ACCF         ! accelerational factor 1 - Ek (stored in mist
                                                    !   flow only)
      real(c_double), intent(inout) :: PGF          ! [Pa/m] frictional pressure gradient
      real(c_double), intent(inout) :: PGH          ! [Pa/m] hydrostatic pressure gradient
    end subroutine pipes9

    ! pipes10: mechanistic correlation (bubble, dispersed bubble, slug, churn, annular)
    subroutine pipes10(IPRINT, IERR, D, GM, RHOG, RHOL, VISG, VISL, VM, VSG, VSL, &
        SINT, GRAV, SIGMA, EPS, EPSMIN, REG, VFRAC, PGF, PGH) &
        bind(C, name="pipes10")
      import :: c_int32_t, c_double
      integer(c_int32_t), value :: IPRINT           ! print flag (bit 0)
      integer(c_int32_t), intent(inout) :: IERR     ! status: set 0 before the call (IERR_* codes)
      real(c_double), value :: D                    ! [m] inside diameter
      real(c_double), value :: GM                   ! accepted and not read
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOL                 ! [kg/m3] liquid density
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: VISL                 ! [Pa.s] liquid viscosity
      real(c_double), value :: VM                   ! [m/s] mixture velocity
      real(c_double), value :: VSG                  ! [m/s] gas superficial velocity
      real(c_double), value :: VSL                  ! [m/s] liquid superficial velocity
      real(c_double), value :: SINT                 ! sine of the inclination above horizontal
      real(c_double), value :: GRAV                 ! [m/s2] gravitational acceleration
      real(c_double), value :: SIGMA                ! [N/m] surface tension
      real(c_double), value :: EPS                  ! relative roughness
      real(c_double), value :: EPSMIN               ! second relative roughness (lower bound)
      integer(c_int32_t), intent(inout) :: REG      ! 1 bubble, 2 dispersed bubble, 3 slug, 4 churn,
                                                    !   5 annular, 0 none
      real(c_double), intent(inout) :: VFRAC        ! gas void fraction (gas fraction of the core in
                                                    !   annular flow)
      real(c_double), intent(inout) :: PGF          ! [Pa/m] frictional pressure gradient
      real(c_double), intent(inout) :: PGH          ! [Pa/m] hydrostatic pressure gradient
    end subroutine pipes10

    ! pipecorr_beggs_brill: Beggs and Brill correlation, every inclination,
    ! optional Payne et al. or Palmer holdup correction.
    subroutine pipecorr_beggs_brill(IPRINT, IERR, IHCORR, D, EPS, EPSMIN, RHOG, RHOL, &
        VISG, VISL, SIGMA, VSG, VSL, SINT, GRAV, P, REG, VFRAC, ACCF, PGF, PGH) &
        bind(C, name="pipecorr_beggs_brill")
      import :: c_int32_t, c_double
      integer(c_int32_t), value :: IPRINT           ! print flag (bit 0)
      integer(c_int32_t), intent(inout) :: IERR     ! status: set 0 before the call (IERR_* codes)
      integer(c_int32_t), value :: IHCORR           ! holdup correction (BB_HOLDUP_*)
      real(c_double), value :: D                    ! [m] inside diameter
      real(c_double), value :: EPS                  ! relative roughness
      real(c_double), value :: EPSMIN               ! lower bound of the relative roughness
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOL                 ! [kg/m3] liquid density
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: VISL                 ! [Pa.s] liquid viscosity
      real(c_double), value :: SIGMA                ! [N/m] surface tension
      real(c_double), value :: VSG                  ! [m/s] gas superficial velocity
      real(c_double), value :: VSL                  ! [m/s] liquid superficial velocity
      real(c_double), value :: SINT                 ! sine of the inclination (negative downhill)
      real(c_double), value :: GRAV                 ! [m/s2] gravitational acceleration
      real(c_double), value :: P                    ! [Pa] pressure (accelerational term)
      integer(c_int32_t), intent(inout) :: REG      ! flow pattern (REGBB_*)
      real(c_double), intent(inout) :: VFRAC        ! gas void fraction 1 - HL
      real(c_double), intent(inout) :: ACCF         ! accelerational factor 1 - Ek
      real(c_double), intent(inout) :: PGF          ! [Pa/m] frictional pressure gradient
      real(c_double), intent(inout) :: PGH          ! [Pa/m] hydrostatic pressure gradient
    end subroutine pipecorr_beggs_brill

    ! GOW_MOD_mp_gow: three-phase gas-oil-water model (g = 9.81 m/s2, angle in
    ! degrees). Its state lives in the call: threads may call it at once.
    subroutine GOW_MOD_mp_gow(D, EPS, ANG, VSG, VSO, VSW, RHOG, RHOO, RHOW, VISG, &
        VISO, VISW, SIGGO, SIGGW, SIGOW, P, LAMO, HW, HWF, DPDX, DPF, DPG, DPA, IPAT, &
        IPATOW, VF, VC, HLF, SF, SI, DELTA, WWF, WWF0, WWFW, FE, FF, FI, HLS, LU, LF, &
        FSLUG, RLS, ITNO, IVISC, VISEM, OPT) &
        bind(C, name="GOW_MOD_mp_gow")
      import :: c_int32_t, c_double
      real(c_double), value :: D                    ! [m] pipe inside diameter
      real(c_double), value :: EPS                  ! relative wall roughness
      real(c_double), value :: ANG                  ! [degree] inclination from the horizontal,
                                                    !   positive upward
      real(c_double), value :: VSG                  ! [m/s] gas superficial velocity
      real(c_double), value :: VSO                  ! [m/s] oil superficial velocity
      real(c_double), value :: VSW                  ! [m/s] water superficial velocity
      real(c_double), value :: RHOG                 ! [kg/m3] gas density
      real(c_double), value :: RHOO                 ! [kg/m3] oil density
      real(c_double), value :: RHOW                 ! [kg/m3] water density
      real(c_double), value :: VISG                 ! [Pa.s] gas viscosity
      real(c_double), value :: VISO                 ! [Pa.s] oil viscosity
      real(c_double), value :: VISW                 ! [Pa.s] water viscosity
      real(c_double), value :: SIGGO                ! [N/m] gas-oil surface tension
      real(c_double), value :: SIGGW                ! [N/m] gas-water surface tension
      real(c_double), value :: SIGOW                ! [N/m] oil-water interfacial tension
      real(c_double), value :: P                    ! [Pa] pressure (accelerational terms)
      real(c_double), intent(inout) :: LAMO         ! no-slip oil fraction VSO/VM
      real(c_double), intent(inout) :: HW           ! water holdup over the cross-section
      real(c_double), intent(inout) :: HWF          ! water holdup of the liquid film or layer
      real(c_double), intent(inout) :: DPDX         ! [Pa/m] total pressure gradient
      real(c_double), intent(inout) :: DPF          ! [Pa/m] frictional part
      real(c_double), intent(inout) :: DPG          ! [Pa/m] gravitational part
      real(c_double), intent(inout) :: DPA          ! [Pa/m] accelerational part
      integer(c_int32_t), intent(inout) :: IPAT     ! gas-liquid pattern (GOW_IPAT_*)
      integer(c_int32_t), intent(inout) :: IPATOW   ! oil-water pattern (GOW_IPATOW_*)
      real(c_double), intent(inout) :: VF           ! [m/s] liquid (film) velocity
      real(c_double), intent(inout) :: VC           ! [m/s] gas (core or pocket) velocity
      real(c_double), intent(inout) :: HLF          ! liquid holdup of the film or layer
      real(c_double), intent(inout) :: SF           ! [m] liquid-wetted wall perimeter
      real(c_double), intent(inout) :: SI           ! [m] gas-liquid interface perimeter
      real(c_double), intent(inout) :: DELTA        ! [m] film thickness
      real(c_double), intent(inout) :: WWF          ! liquid-wetted fraction of the wall
      real(c_double), intent(inout) :: WWF0         ! wetted wall fraction of a flat interface at
                                                    !   the film holdup
      real(c_double), intent(inout) :: WWFW         ! water-wetted fraction of the wall
      real(c_double), intent(inout) :: FE           ! liquid entrainment fraction
      real(c_double), intent(inout) :: FF           ! Fanning friction factor of the liquid at the
                                                    !   wall
      real(c_double), intent(inout) :: FI           ! interfacial Fanning friction factor
      real(c_double), intent(inout) :: HLS          ! slug-body liquid holdup (overall holdup in
                                                    !   stratified/annular flow)
      real(c_double), intent(inout) :: LU           ! [m] slug-unit length
      real(c_double), intent(inout) :: LF           ! [m] film-zone length
      real(c_double), intent(inout) :: FSLUG        ! [1/s] slug frequency
      real(c_double), intent(inout) :: RLS          ! slug fraction
      integer(c_int32_t), intent(inout) :: ITNO     ! iteration count of the model's main iteration
      integer(c_int32_t), value :: IVISC            ! -1 emulsion of viscosity VISEM, -2 given
                                                    !   mixture viscosity VISEM, other: dispersion
                                                    !   viscosity law
      real(c_double), intent(inout) :: VISEM        ! [Pa.s] oil-water liquid viscosity: read for
                                                    !   IVISC -1/-2, else the one used
      real(c_double), intent(in) :: OPT             ! option; its integer part selects model
                                                    !   variants (1: small-pipe interfacial
                                                    !   friction)
    end subroutine GOW_MOD_mp_gow

    ! CALCMAPRESULTS: stability value on a logarithmic grid (MAPIN%MODE = 0).
    ! Returns 0, 10 when NXC /= NX or NYC /= NY (MAPDIM holds the sizes), 20
    ! for an invalid record. STAB(j + (k-1)*NX) belongs to VSLGRD(j), VSGGRD(k);
    ! declared STAB(NX, NY) in the host, it is STAB(j, k).
    function CALCMAPRESULTS(MAPIN, NXC, NYC, MAPDIM, VSLGRD, VSGGRD, STAB) result(rc) &
        bind(C, name="CALCMAPRESULTS")
      import :: c_int32_t, c_double, mapin_t, mapdim_t
      type(mapin_t), intent(in) :: MAPIN
      integer(c_int32_t), intent(in) :: NXC, NYC           ! caller's axis lengths
      type(mapdim_t), intent(inout) :: MAPDIM
      real(c_double), intent(inout) :: VSLGRD(*)           ! [m/s] liquid axis
      real(c_double), intent(inout) :: VSGGRD(*)           ! [m/s] gas axis
      real(c_double), intent(inout) :: STAB(*)             ! [Pa/m] per cell
      integer(c_int32_t) :: rc
    end function CALCMAPRESULTS

    ! CALCPOINTRESULTS: slug-unit curves at (MAPIN%VSL, MAPIN%VSG), MODE = 1.
    ! Returns 0 (also without slug flow: MAPDIM%NCAP = 0), 10 when NPT < 100,
    ! 20 for an invalid record. Points 1..MAPDIM%NVALID are valid.
    function CALCPOINTRESULTS(MAPIN, NPT, MAPDIM, HFM, LSLUG, LFILM, VT, FSLUG, DPUNIT, &
        RLSLF, FSCOR) result(rc) bind(C, name="CALCPOINTRESULTS")
      import :: c_int32_t, c_double, mapin_t, mapdim_t
      type(mapin_t), intent(in) :: MAPIN
      integer(c_int32_t), intent(in) :: NPT                ! length of arrays HFM..RLSLF
      type(mapdim_t), intent(inout) :: MAPDIM
      real(c_double), intent(inout) :: HFM(*)              ! mean film-zone holdup
      real(c_double), intent(inout) :: LSLUG(*), LFILM(*)  ! [m] slug and film lengths
      real(c_double), intent(inout) :: VT(*)               ! [m/s] slug-front velocity
      real(c_double), intent(inout) :: FSLUG(*)            ! [1/s] slug frequency
      real(c_double), intent(inout) :: DPUNIT(*)           ! [Pa/m] unit-mean gradient
      real(c_double), intent(inout) :: RLSLF(*)            ! LSLUG / LFILM
      real(c_double), intent(inout) :: FSCOR               ! [1/s] correlated frequency
      integer(c_int32_t) :: rc
    end function CALCPOINTRESULTS

    ! In-tube heat transfer: seven records by reference (positions HT*_ above).
    subroutine h1tube(HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, HTSTA) bind(C, name="h1tube")
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: HTOPT(*)
      real(c_double), intent(in) :: HTGEO(*), HTFLO(*), HTPRP(*)
      real(c_double), intent(inout) :: HTTMP(*), HTRES(*)
      integer(c_int32_t), intent(inout) :: HTSTA(*)
    end subroutine h1tube

    subroutine hbtube(HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, HTSTA) bind(C, name="hbtube")
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: HTOPT(*)
      real(c_double), intent(in) :: HTGEO(*), HTFLO(*), HTPRP(*)
      real(c_double), intent(inout) :: HTTMP(*), HTRES(*)
      integer(c_int32_t), intent(inout) :: HTSTA(*)
    end subroutine hbtube

    subroutine hctube(HTOPT, HTGEO, HTFLO, HTPRP, HTTMP, HTRES, HTSTA) bind(C, name="hctube")
      import :: c_int32_t, c_double
      integer(c_int32_t), intent(in) :: HTOPT(*)
      real(c_double), intent(in) :: HTGEO(*), HTFLO(*), HTPRP(*)
      real(c_double), intent(inout) :: HTTMP(*), HTRES(*)
      integer(c_int32_t), intent(inout) :: HTSTA(*)
    end subroutine hctube
    ! Traverse family: see include/pipecorr/traverse.h for every argument.
    subroutine pipecorr_traverse_defaults(OPT) bind(C, name="pipecorr_traverse_defaults")
      import :: pipecorr_traverse_options_t
      type(pipecorr_traverse_options_t), intent(inout) :: OPT
    end subroutine pipecorr_traverse_defaults

    function pipecorr_blackoil(FLUID, P, T, OUT) result(rc) bind(C, name="pipecorr_blackoil")
      import :: c_int32_t, c_double, pipecorr_fluid_t, pipecorr_blackoil_props_t
      type(pipecorr_fluid_t), intent(in) :: FLUID
      real(c_double), value :: P, T                        ! Pa, K
      type(pipecorr_blackoil_props_t), intent(inout) :: OUT
      integer(c_int32_t) :: rc
    end function pipecorr_blackoil

    function pipecorr_traverse_capacity(WELL, OPT) result(n) &
        bind(C, name="pipecorr_traverse_capacity")
      import :: c_int32_t, pipecorr_well_t, pipecorr_traverse_options_t
      type(pipecorr_well_t), intent(in) :: WELL
      type(pipecorr_traverse_options_t), intent(in) :: OPT
      integer(c_int32_t) :: n
    end function pipecorr_traverse_capacity

    function pipecorr_traverse(WELL, FLUID, RATES, OPT, OUT, CAPACITY, RES) result(rc) &
        bind(C, name="pipecorr_traverse")
      import :: c_int32_t, pipecorr_well_t, pipecorr_fluid_t, pipecorr_rates_t, &
          pipecorr_traverse_options_t, pipecorr_traverse_point_t, pipecorr_traverse_result_t
      type(pipecorr_well_t), intent(in) :: WELL
      type(pipecorr_fluid_t), intent(in) :: FLUID
      type(pipecorr_rates_t), intent(in) :: RATES
      type(pipecorr_traverse_options_t), intent(in) :: OPT
      type(pipecorr_traverse_point_t), intent(inout) :: OUT(*)  ! CAPACITY rows
      integer(c_int32_t), value :: CAPACITY
      type(pipecorr_traverse_result_t), intent(inout) :: RES
      integer(c_int32_t) :: rc
    end function pipecorr_traverse

    function pipecorr_vlp(WELL, FLUID, RATES, OPT, QL, NQ, PEND, STATUS) result(rc) &
        bind(C, name="pipecorr_vlp")
      import :: c_int32_t, c_double, pipecorr_well_t, pipecorr_fluid_t, pipecorr_rates_t, &
          pipecorr_traverse_options_t
      type(pipecorr_well_t), intent(in) :: WELL
      type(pipecorr_fluid_t), intent(in) :: FLUID
      type(pipecorr_rates_t), intent(in) :: RATES
      type(pipecorr_traverse_options_t), intent(in) :: OPT
      real(c_double), intent(in) :: QL(*)                  ! [m3/s] liquid rates
      integer(c_int32_t), value :: NQ
      real(c_double), intent(inout) :: PEND(*)             ! [Pa] far-end pressures
      integer(c_int32_t), intent(inout) :: STATUS(*)
      integer(c_int32_t) :: rc
    end function pipecorr_vlp

    function pipecorr_ipr_pwf(IPR, Q) result(pwf) bind(C, name="pipecorr_ipr_pwf")
      import :: c_double, pipecorr_ipr_t
      type(pipecorr_ipr_t), intent(in) :: IPR
      real(c_double), value :: Q                           ! [m3/s]
      real(c_double) :: pwf                                ! [Pa]
    end function pipecorr_ipr_pwf

    function pipecorr_operating_point(QL, PEND, STATUS, NQ, IPR, QOP, POP, NCROSS) result(rc) &
        bind(C, name="pipecorr_operating_point")
      import :: c_int32_t, c_double, pipecorr_ipr_t
      real(c_double), intent(in) :: QL(*), PEND(*)         ! [m3/s], [Pa]
      integer(c_int32_t), intent(in) :: STATUS(*)          ! 0 = valid point
      integer(c_int32_t), value :: NQ
      type(pipecorr_ipr_t), intent(in) :: IPR
      real(c_double), intent(inout) :: QOP, POP            ! [m3/s], [Pa]
      integer(c_int32_t), intent(inout) :: NCROSS
      integer(c_int32_t) :: rc
    end function pipecorr_operating_point
  end interface

contains

  ! Sends the library's diagnostic lines to the Fortran unit UNIT, one record
  ! per line, in order. The unit must be open for formatted sequential output
  ! while correlations print; the library never opens, positions or closes it.
  subroutine pipecorr_connect_unit(unit)
    integer, intent(in) :: unit
    ! The unit number travels as the sink's user word, so sink and unit change
    ! together and no module variable is shared between threads.
    call pipecorr_set_diagnostic_sink(c_funloc(unit_sink), &
        transfer(int(unit, c_intptr_t), c_null_ptr))
  end subroutine pipecorr_connect_unit

  ! Returns the diagnostic lines to standard error.
  subroutine pipecorr_disconnect_unit()
    call pipecorr_set_diagnostic_sink(c_null_funptr, c_null_ptr)
  end subroutine pipecorr_disconnect_unit

  subroutine unit_sink(line, user) bind(C, name="")
    character(kind=c_char), intent(in) :: line(*)
    type(c_ptr), value :: user
    character(len=:), allocatable :: text
    integer :: n, i, u, ios
    u = int(transfer(user, 0_c_intptr_t))
    n = 0
    do while (line(n + 1) /= c_null_char)
      n = n + 1
    end do
    allocate(character(len=n) :: text)
    do i = 1, n
      text(i:i) = line(i)
    end do
    ! A failed write must not stop the host inside the library.
    write(u, '(a)', iostat=ios) text
  end subroutine unit_sink

end module pipecorr
