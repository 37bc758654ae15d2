! Every export through the Fortran interface module, each checked against a
! value worked out from its formula. Exports missing from the library's export
! lists are compiled out (PIPECORR_HAVE_<NAME>) and reported as skipped.
program check_exports
  use, intrinsic :: iso_c_binding, only: c_int32_t, c_double
  use pipecorr
  implicit none

  integer, parameter :: dp = c_double
  integer :: failures = 0
  integer(c_int32_t) :: ierr, reg
  real(dp) :: vfrac, pgf, pgh, gm, accf, rhom, alpha, b, expect

  ! pipes2, equal phases: void fraction 0.5, PGH = -9.81 * 500.
#ifdef PIPECORR_HAVE_PIPES2
  ierr = 0
  call pipes2(0, ierr, 0.1_dp, 100.0_dp, 0.5_dp, 0.5_dp, 50.0_dp, 50.0_dp, 500.0_dp, 500.0_dp, &
      500.0_dp, 1.0e-3_dp, 1.0e-3_dp, 0.0_dp, 0.0_dp, 0.1_dp, 0.1_dp, 1.0_dp, 9.81_dp, reg, &
      vfrac, pgf, pgh)
  call check('pipes2', ierr == 0 .and. reg == 0 .and. near(vfrac, 0.5_dp, 1e-14_dp) .and. &
      near(pgh, -4905.0_dp, 1e-14_dp))
  ! No gas: rejected before VFRAC is stored.
  ierr = 0
  vfrac = -7.0_dp
  call pipes2(0, ierr, 0.1_dp, 50.0_dp, 0.0_dp, 1.0_dp, 50.0_dp, 0.0_dp, 1.0_dp, 500.0_dp, &
      1.0_dp, 1.0e-3_dp, 1.0e-5_dp, 0.0_dp, 0.0_dp, 0.1_dp, 0.0_dp, 1.0_dp, 9.81_dp, reg, &
      vfrac, pgf, pgh)
  call check('pipes2 error', ierr == IERR_P2FRIC_INPUT .and. near(vfrac, -7.0_dp, 0.0_dp))
#else
  call skipped('pipes2')
#endif

  ! pipes1: slip ratio from the property group, mass flux and inclination.
#ifdef PIPECORR_HAVE_PIPES1
  block
    real(dp) :: r, c, m, k, q, s
    ierr = 0
    call pipes1(0, ierr, 0.05_dp, 500.0_dp, 0.02_dp, 0.98_dp, 490.0_dp, 10.0_dp, 20.0_dp, &
        800.0_dp, 1.2_dp, 2.0e-3_dp, 1.5e-5_dp, 1.0e-4_dp, 1.0e-5_dp, 490.0_dp / 800.0_dp, &
        0.5_dp, 0.5_dp, 9.81_dp, reg, vfrac, pgf, pgh)
    r = 0.02_dp * 800.0_dp / (0.98_dp * 20.0_dp)
    c = log10(20.0_dp / 800.0_dp) + 0.2_dp * log10(1.5e-5_dp / 2.0e-3_dp)
    m = log10(500.0_dp)
    k = 1.667_dp - 0.00206_dp * 30.0_dp + 0.247_dp * sin(2.0_dp * asin(0.5_dp))
    q = 1.0_dp + 0.1292_dp * c * (1.0_dp - 0.3792_dp * log10(r)) * (c + 4.007_dp) * &
        (1.0_dp + 0.1377_dp * m)
    s = max(10.0_dp ** (k * c * q / (-0.7563_dp - m)), 1.0_dp)
    call check('pipes1', ierr == 0 .and. near(vfrac, 1.0_dp / (1.0_dp + s / r), 1e-12_dp))
  end block
#else
  call skipped('pipes1')
#endif

  ! pipes4: no-slip density and the friction curve 10^(1.5787 - 3.3415 y + 0.587 y^2).
#ifdef PIPECORR_HAVE_PIPES4
  block
    real(dp) :: y, f
    ierr = 0
    call pipes4(0, ierr, 0, 1000.0_dp, 0.01_dp, 0.99_dp, 0.1_dp, 10.0_dp, 900.0_dp, 1.0e-4_dp, &
        1.0e-5_dp, 1.5e-5_dp, 1.0e-3_dp, 1.0_dp, 9.81_dp, reg, rhom, vfrac, pgf, pgh)
    expect = 1.0_dp / (0.01_dp / 10.0_dp + 0.99_dp / 900.0_dp)
    y = log10(0.671969_dp * 1000.0_dp * 0.1_dp)
    f = 10.0_dp ** (1.5787_dp - 3.3415_dp * y + 0.587_dp * y * y)
    call check('pipes4', ierr == 0 .and. near(rhom, expect, 1e-12_dp) .and. &
        near(pgf, -2.0_dp * f * 1.0e6_dp / (0.1_dp * expect), 1e-10_dp))
  end block
#else
  call skipped('pipes4')
#endif

  ! pipes6, pipes8, pipes9 in mist flow: ACCF = 1 - VM VSG RHONS / P = 1 - 4740 / 1e5.
#ifdef PIPECORR_HAVE_PIPES6
  call mist(6)
#else
  call skipped('pipes6')
#endif
#ifdef PIPECORR_HAVE_PIPES8
  call mist(8)
#else
  call skipped('pipes8')
#endif
#ifdef PIPECORR_HAVE_PIPES9
  call mist(9)
#else
  call skipped('pipes9')
#endif

  ! pipes7: no gas gives HBVOID's -21 with REG stored.
#ifdef PIPECORR_HAVE_PIPES7
  ierr = 0
  reg = -9
  call pipes7(0, ierr, 0.05_dp, 800.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 5.0_dp, 800.0_dp, 800.0_dp, &
      1.5e-5_dp, 1.0e-3_dp, 1.0_dp, 1.0_dp, 9.81_dp, 1.0e5_dp, 0.02_dp, 1.0e-4_dp, 1.0e-5_dp, &
      reg, vfrac, pgf, pgh)
  call check('pipes7', ierr == IERR_HBVOID_INPUT .and. reg == 0)
#else
  call skipped('pipes7')
#endif

  ! pipes8 Griffith bubble flow: alpha = (b - sqrt(b^2 - 4 VSG/0.24))/2, b = 1 + VM/0.24.
#ifdef PIPECORR_HAVE_PIPES8
  ierr = 0
  gm = 1000.25_dp
  call pipes8(0, ierr, 0.1_dp, gm, 0.25_dp / gm, 1000.0_dp / gm, 5.0_dp, 1000.0_dp, &
      gm / 1.05_dp, 0.25_dp, 1000.0_dp, 1.5e-5_dp, 1.0e-3_dp, 1.05_dp, 0.05_dp, 1.0_dp, &
      1.0_dp, 9.81_dp, 1.0e5_dp, 0.07_dp, 1.0e-4_dp, 1.0e-5_dp, reg, vfrac, 1, accf, pgf, pgh)
  b = 1.0_dp + 1.05_dp / 0.24_dp
  alpha = (b - sqrt(b * b - 4.0_dp * 0.05_dp / 0.24_dp)) / 2.0_dp
  call check('pipes8 bubble', ierr == 0 .and. reg == REG_BUBBLE .and. &
      near(vfrac, alpha, 1e-12_dp))
#endif

  ! pipes10 dispersed bubble: no-slip void fraction 1 - VSL/VM.
#ifdef PIPECORR_HAVE_PIPES10
  ierr = 0
  call pipes10(0, ierr, 0.05_dp, 0.0_dp, 5.0_dp, 1000.0_dp, 1.5e-5_dp, 1.0e-3_dp, 8.1_dp, &
      0.1_dp, 8.0_dp, 1.0_dp, 9.81_dp, 0.07_dp, 1.0e-4_dp, 1.0e-5_dp, reg, vfrac, pgf, pgh)
  call check('pipes10', ierr == 0 .and. reg == REG10_DISPERSED .and. &
      near(vfrac, 1.0_dp - 8.0_dp / 8.1_dp, 1e-12_dp))
#else
  call skipped('pipes10')
#endif

  ! pipecorr_beggs_brill, level segregated flow: lambda = 0.05/1.05, NFR = 1.05^2/0.981,
  ! HL = 0.98 lambda^0.4846 / NFR^0.0868 = 0.2218590, PGH = 0 when level.
#ifdef PIPECORR_HAVE_PIPECORR_BEGGS_BRILL
  ierr = 0
  b = 0.05_dp / 1.05_dp
  expect = 0.98_dp * b**0.4846_dp / (1.05_dp**2 / 0.981_dp)**0.0868_dp
  call pipecorr_beggs_brill(0, ierr, BB_HOLDUP_NONE, 0.1_dp, 5.0e-4_dp, 0.0_dp, 30.0_dp, &
      850.0_dp, 1.5e-5_dp, 2.0e-3_dp, 0.025_dp, 1.0_dp, 0.05_dp, 0.0_dp, 9.81_dp, 5.0e6_dp, &
      reg, vfrac, accf, pgf, pgh)
  call check('pipecorr_beggs_brill', ierr == 0 .and. reg == REGBB_SEGREGATED .and. &
      near(vfrac, 1.0_dp - expect, 1e-12_dp) .and. abs(pgh) <= 0.0_dp .and. &
      near(pgf, -9.97225951002534_dp, 1e-9_dp))
  ierr = 0
  call pipecorr_beggs_brill(0, ierr, 5, 0.1_dp, 5.0e-4_dp, 0.0_dp, 30.0_dp, &
      850.0_dp, 1.5e-5_dp, 2.0e-3_dp, 0.025_dp, 1.0_dp, 0.05_dp, 0.0_dp, 9.81_dp, 5.0e6_dp, &
      reg, vfrac, accf, pgf, pgh)
  call check('pipecorr_beggs_brill error', ierr == IERR_BEGGS_BRILL_IHCORR)
#else
  call skipped('pipecorr_beggs_brill')
#endif

  ! Three-phase model, water alone rising: laminar FF = 16/500, DPF = -0.128,
  ! DPG = -9810 Pa/m.
#ifdef PIPECORR_HAVE_GOW_MOD_MP_GOW
  block
    real(dp) :: lamo, hw, hwf, dpdx, dpf, dpg, dpa, vf, vc, hlf, sf, si, delta, wwf, wwf0, &
        wwfw, fe, ff, fi, hls, lu, lf, fslug, rls, visem, opt
    integer(c_int32_t) :: ipat, ipatow, itno
    visem = 0.0_dp
    opt = 0.0_dp
    call GOW_MOD_mp_gow(0.05_dp, 0.0_dp, 90.0_dp, 0.0_dp, 0.0_dp, 0.01_dp, 5.0_dp, 850.0_dp, &
        1000.0_dp, 1.5e-5_dp, 5.0e-3_dp, 1.0e-3_dp, 0.02_dp, 0.07_dp, 0.03_dp, 1.0e6_dp, lamo, &
        hw, hwf, dpdx, dpf, dpg, dpa, ipat, ipatow, vf, vc, hlf, sf, si, delta, wwf, wwf0, &
        wwfw, fe, ff, fi, hls, lu, lf, fslug, rls, itno, GOW_IVISC_LAW, visem, opt)
    call check('GOW_MOD_mp_gow', ipat == GOW_IPAT_LIQ .and. ipatow == GOW_IPATOW_OW .and. &
        near(ff, 0.032_dp, 1e-12_dp) .and. near(dpf, -0.128_dp, 1e-12_dp) .and. &
        near(dpdx, -9810.128_dp, 1e-10_dp))
  end block
#else
  call skipped('GOW_MOD_mp_gow')
#endif

  ! Map: the size discovery call, then the axes 0.01 * 10^((j-1)/3).
#ifdef PIPECORR_HAVE_CALCMAPRESULTS
  block
    type(mapin_t) :: rec
    type(mapdim_t) :: dims
    real(dp), allocatable :: vsl(:), vsg(:), stab(:, :)
    real(dp) :: dummy(1)
    integer(c_int32_t) :: rc, rc0
    integer :: j
    logical :: axes
    rec = mapin_t(RHOL=1000.0_dp, VISL=1.0e-3_dp, RHOG=1.2_dp, VISG=1.8e-5_dp, D=0.05_dp, &
        ROUGH=1.0e-5_dp, ISTL=1, ISTG=1, NDECL=4, NDECG=4, NPDEC=3, MODE=0)
    rc0 = CALCMAPRESULTS(rec, 0, 0, dims, dummy, dummy, dummy)
    allocate(vsl(dims%NX), vsg(dims%NY), stab(dims%NX, dims%NY))
    rc = CALCMAPRESULTS(rec, dims%NX, dims%NY, dims, vsl, vsg, stab)
    axes = .true.
    do j = 1, 10
      axes = axes .and. near(vsl(j), 0.01_dp * 10.0_dp ** (real(j - 1, dp) / 3.0_dp), 1e-14_dp)
    end do
    call check('CALCMAPRESULTS', rc0 == PIPECORR_MAP_SIZE .and. rc == PIPECORR_MAP_OK .and. &
        dims%NX == 10 .and. dims%NY == 10 .and. axes)
  end block
#else
  call skipped('CALCMAPRESULTS')
#endif

  ! Point mode: too short arrays at a slug point give 10, then the curves
  ! satisfy RLSLF = LSLUG / LFILM.
#ifdef PIPECORR_HAVE_CALCPOINTRESULTS
  block
    type(mapin_t) :: rec
    type(mapdim_t) :: dims
    real(dp), dimension(PIPECORR_MAP_NCURVE) :: hfm, ls, lf, vt, fs, dpu, ratio
    real(dp) :: fscor
    integer(c_int32_t) :: rc, rc99
    logical :: ok
    integer :: i
    rec = mapin_t(RHOL=1000.0_dp, VISL=1.0e-3_dp, RHOG=1.2_dp, VISG=1.8e-5_dp, D=0.05_dp, &
        ROUGH=1.0e-5_dp, VSL=0.5_dp, VSG=2.0_dp, MODE=1)
    rc99 = CALCPOINTRESULTS(rec, 99, dims, hfm, ls, lf, vt, fs, dpu, ratio, fscor)
    rc = CALCPOINTRESULTS(rec, 100, dims, hfm, ls, lf, vt, fs, dpu, ratio, fscor)
    ok = rc == PIPECORR_MAP_OK .and. dims%NCAP == 100 .and. dims%NVALID > 0 .and. &
        rc99 == PIPECORR_MAP_SIZE
    do i = 1, max(0, dims%NVALID)
      if (lf(i) > 0.0_dp) ok = ok .and. near(ratio(i), ls(i) / lf(i), 1e-14_dp)
    end do
    call check('CALCPOINTRESULTS', ok)
  end block
#else
  call skipped('CALCPOINTRESULTS')
#endif

  ! h1tube, turbulent correlation alone (IMTH = 3) for cooled air at Re = 1e5.
#ifdef PIPECORR_HAVE_H1TUBE
  block
    integer(c_int32_t) :: opt(HTOPT_LEN), sta(HTSTA_LEN)
    real(dp) :: geo(HTGEO_LEN), flo(HTFLO_LEN), prp(HTPRP_LEN), tmp(HTTMP_LEN), res(HTRES_LEN)
    real(dp) :: pr, nt, area
    area = 3.14159265358979_dp / 4.0_dp * 0.02_dp ** 2
    opt = 0
    opt(HTOPT_IFLD) = -2
    opt(HTOPT_IMTH) = 3
    geo = [1.0_dp, 0.02_dp, area, 1.0_dp, 1.0_dp, 0.0_dp, 2.0_dp]
    flo = 0.0_dp
    flo(HTFLO_W) = 1.0e5_dp * 1.8e-5_dp / 0.02_dp * area
    prp = 0.0_dp
    prp(HTPRP_RHOV) = 1.2_dp
    prp(HTPRP_CPV) = 1005.0_dp
    prp(HTPRP_VISV) = 1.8e-5_dp
    prp(HTPRP_KV) = 0.026_dp
    prp(HTPRP_TB) = 400.0_dp
    tmp = [0.0_dp, 380.0_dp, 2.0e-5_dp, 0.0_dp, 0.0_dp]
    res = 0.0_dp
    call h1tube(opt, geo, flo, prp, tmp, res, sta)
    pr = 1005.0_dp * 1.8e-5_dp / 0.026_dp
    nt = 0.02246_dp * 1.0e5_dp ** 0.795_dp * pr ** (0.495_dp - 0.0225_dp * log(pr))
    call check('h1tube', near(res(HTRES_HIN), 0.026_dp * nt / 0.02_dp, 1e-12_dp) .and. &
        sta(HTSTA_INCONV) == 0)
  end block
#else
  call skipped('h1tube')
#endif

  ! hbtube near dry (quality 0.995): NR * max(HVAP, 3.66 kV / D) = 2 * 50.
#ifdef PIPECORR_HAVE_HBTUBE
  block
    integer(c_int32_t) :: opt(HTOPT_LEN), sta(HTSTA_LEN)
    real(dp) :: geo(HTGEO_LEN), flo(HTFLO_LEN), prp(HTPRP_LEN), tmp(HTTMP_LEN), res(HTRES_LEN)
    opt = [0, 1, 0, 10, 0, 0]
    geo = [1.0_dp, 0.02_dp, 3.14159e-4_dp, 2.0_dp, 1.0_dp, 0.0_dp, 0.0_dp]
    flo = 0.0_dp
    flo(HTFLO_W) = 0.05_dp
    flo(HTFLO_HVAP) = 50.0_dp
    prp = 0.0_dp
    prp(1:4) = [900.0_dp, 2000.0_dp, 3.0e-4_dp, 0.12_dp]
    prp(11:14) = [20.0_dp, 1500.0_dp, 1.2e-5_dp, 0.03_dp]
    prp(HTPRP_HFG) = 3.0e5_dp
    prp([HTPRP_TBUB, HTPRP_TDEW, HTPRP_TB]) = 350.0_dp
    prp(HTPRP_XQ) = 0.995_dp
    tmp = [2.0e4_dp, 360.0_dp, 0.0_dp, 0.0_dp, 0.0_dp]
    res = 0.0_dp
    call hbtube(opt, geo, flo, prp, tmp, res, sta)
    call check('hbtube', near(res(HTRES_HIN), 100.0_dp, 1e-14_dp) .and. &
        near(tmp(HTTMP_QF), 2.0e4_dp, 1e-14_dp))
  end block
#else
  call skipped('hbtube')
#endif

  ! hctube, dry wall: HIN = HVAP and Tw = (TOUT HOUT + TB HVAP)/(HOUT + HVAP).
#ifdef PIPECORR_HAVE_HCTUBE
  block
    integer(c_int32_t) :: opt(HTOPT_LEN), sta(HTSTA_LEN)
    real(dp) :: geo(HTGEO_LEN), flo(HTFLO_LEN), prp(HTPRP_LEN), tmp(HTTMP_LEN), res(HTRES_LEN)
    opt = [0, 0, 0, 0, 1, 0]
    geo = [1.0_dp, 0.02_dp, 3.14159e-4_dp, 1.0_dp, 1.0_dp, 0.0_dp, 0.0_dp]
    flo = 0.0_dp
    flo([HTFLO_W, HTFLO_TOUT, HTFLO_HOUT, HTFLO_HVAP, HTFLO_DPFR]) = &
        [0.02_dp, 380.0_dp, 1000.0_dp, 100.0_dp, -100.0_dp]
    prp = 0.0_dp
    prp(1:5) = [900.0_dp, 2000.0_dp, 3.0e-4_dp, 0.12_dp, 0.02_dp]
    prp(HTPRP_HFG) = 3.0e5_dp
    prp(11:13) = [20.0_dp, 1500.0_dp, 1.2e-5_dp]
    prp([HTPRP_TDEW, HTPRP_TB, HTPRP_XQ, HTPRP_HFGM]) = [350.0_dp, 400.0_dp, 0.5_dp, 3.0e5_dp]
    tmp = 0.0_dp
    res = 0.0_dp
    call hctube(opt, geo, flo, prp, tmp, res, sta)
    call check('hctube', near(res(HTRES_HIN), 100.0_dp, 1e-14_dp) .and. &
        near(tmp(HTTMP_TW), (380.0e3_dp + 400.0e2_dp) / 1100.0_dp, 1e-12_dp) .and. &
        sta(HTSTA_IVST) == 0)
  end block
#else
  call skipped('hctube')
#endif

  ! Traverse: a 3000 m vertical water column at 60 F from 1 MPa. With
  ! B_w = 1 - c p (c = 3.33e-6/psi) the closed form p - c p^2/2 = p0 - c p0^2/2
  ! + rho0 g H gives 30633141.4 Pa, plus 8.2 Pa of laminar friction.
#ifdef PIPECORR_HAVE_PIPECORR_TRAVERSE
  block
    use, intrinsic :: iso_c_binding, only: c_loc
    real(dp), target :: md(7), inc(7)
    type(pipecorr_well_t) :: w
    type(pipecorr_fluid_t) :: f
    type(pipecorr_rates_t) :: r
    type(pipecorr_traverse_options_t) :: o
    type(pipecorr_traverse_point_t) :: rows(7)
    type(pipecorr_traverse_result_t) :: res
    type(pipecorr_ipr_t) :: ipr
    type(pipecorr_blackoil_props_t) :: props
    integer(c_int32_t) :: rc, i, ncross
    real(dp) :: q(4), pend(4), qop, pop
    integer(c_int32_t) :: st(4)
    do i = 1, 7
      md(i) = 500.0_dp * (i - 1)
    end do
    inc = 0.0_dp
    w%N = 7
    w%MD = c_loc(md)
    w%INC = c_loc(inc)
    w%ID0 = 0.062_dp
    w%ROUGH0 = 4.6e-5_dp
    w%TKIND = PIPECORR_TEMP_LINEAR_TVD
    w%TTOP = 288.7055555555556_dp
    w%TBOTTOM = w%TTOP
    f = pipecorr_fluid_t(API=35.0_dp, GAS_SG=0.65_dp, WATER_SG=1.0_dp, RSB=0.0_dp)
    r = pipecorr_rates_t(QO=0.0_dp, QW=1.0e-6_dp, GAS_RATIO=0.0_dp)
    call pipecorr_traverse_defaults(o)
    o%PKNOWN = 1.0e6_dp
    rc = pipecorr_traverse(w, f, r, o, rows, 7, res)
    call check('pipecorr_traverse', rc == PIPECORR_TRAV_OK .and. res%NPOINTS == 7 .and. &
        abs(res%P_END - 30633149.6_dp) < 15.0_dp .and. rows(7)%REG == PIPECORR_REG_LIQUID)
    ! Black-oil: Standing's bubble point at R_b = 300 scf/STB, 150 F: 1454.87 psia.
    f%RSB = 300.0_dp / 5.614583333_dp
    rc = pipecorr_blackoil(f, 1.0e6_dp * 6.894757293168361_dp, 338.7055555555556_dp, props)
    call check('pipecorr_blackoil', rc == 0 .and. &
        near(props%PB, 1454.87_dp * 6894.757293168361_dp, 1e-5_dp))
    ! Inflow 20 MPa - q/2e-10 against a tubing curve 10, 8, 9, 12 MPa at 1..4 L/s:
    ! they meet at 2.3333 L/s, 8.3333 MPa.
    ipr = pipecorr_ipr_t(KIND=PIPECORR_IPR_PI, PRES=20.0e6_dp, PI=2.0e-10_dp)
    call check('pipecorr_ipr_pwf', near(pipecorr_ipr_pwf(ipr, 0.002_dp), 20.0e6_dp - 0.002_dp / &
        2.0e-10_dp, 1e-12_dp))
    q = [0.001_dp, 0.002_dp, 0.003_dp, 0.004_dp]
    pend = [10.0e6_dp, 8.0e6_dp, 9.0e6_dp, 12.0e6_dp]
    st = 0
    rc = pipecorr_operating_point(q, pend, st, 4, ipr, qop, pop, ncross)
    call check('pipecorr_operating_point', rc == PIPECORR_OP_FOUND .and. ncross == 1 .and. &
        near(qop, 0.014_dp / 6.0_dp, 1e-8_dp))
    ! VLP of the water column at two rates; both traverses succeed.
    rc = pipecorr_vlp(w, f, r, o, q, 2, pend, st)
    call check('pipecorr_vlp', rc == 0 .and. all(st(1:2) == 0) .and. pend(2) > pend(1))
  end block
#else
  call skipped('pipecorr_traverse')
#endif

  if (failures > 0) then
    print '(a,i0,a)', 'FAIL: ', failures, ' check(s) failed'
    error stop 1
  end if
  print '(a)', 'all checks passed'

contains

  logical function near(x, y, rel)
    real(dp), intent(in) :: x, y, rel
    near = abs(x - y) <= rel * max(abs(y), tiny(1.0_dp))
  end function near

  subroutine check(what, ok)
    character(len=*), intent(in) :: what
    logical, intent(in) :: ok
    if (ok) then
      print '(2a)', 'ok: ', what
    else
      print '(2a)', 'FAIL: ', what
      failures = failures + 1
    end if
  end subroutine check

  subroutine skipped(what)
    character(len=*), intent(in) :: what
    print '(3a)', 'skipped: ', what, ' is not exported yet'
  end subroutine skipped

  ! Mist flow of a light gas (NGV = 240 far above the transition boundary).
  subroutine mist(which)
    integer, intent(in) :: which
    character(len=6) :: name
    ierr = 0
    gm = 158.0_dp
    accf = -1.0_dp
    select case (which)
#ifdef PIPECORR_HAVE_PIPES6
    case (6)
      call pipes6(0, ierr, 0.05_dp, gm, 150.0_dp / 158.0_dp, 8.0_dp / 158.0_dp, 5.0_dp, &
          800.0_dp, 158.0_dp / 30.01_dp, 150.0_dp, 8.0_dp, 1.5e-5_dp, 1.0e-3_dp, 30.01_dp, &
          30.0_dp, 0.01_dp, 1.0_dp, 9.81_dp, 1.0e5_dp, 0.02_dp, 1.0e-4_dp, 1.0e-5_dp, reg, &
          vfrac, 1, accf, pgf, pgh)
#endif
#ifdef PIPECORR_HAVE_PIPES8
    case (8)
      call pipes8(0, ierr, 0.05_dp, gm, 150.0_dp / 158.0_dp, 8.0_dp / 158.0_dp, 5.0_dp, &
          800.0_dp, 158.0_dp / 30.01_dp, 150.0_dp, 8.0_dp, 1.5e-5_dp, 1.0e-3_dp, 30.01_dp, &
          30.0_dp, 0.01_dp, 1.0_dp, 9.81_dp, 1.0e5_dp, 0.02_dp, 1.0e-4_dp, 1.0e-5_dp, reg, &
          vfrac, 1, accf, pgf, pgh)
#endif
#ifdef PIPECORR_HAVE_PIPES9
    case (9)
      call pipes9(0, ierr, 0.05_dp, gm, 150.0_dp / 158.0_dp, 8.0_dp / 158.0_dp, 5.0_dp, &
          800.0_dp, 158.0_dp / 30.01_dp, 150.0_dp, 8.0_dp, 1.5e-5_dp, 1.0e-3_dp, 30.01_dp, &
          30.0_dp, 0.01_dp, 1.0_dp, 9.81_dp, 1.0e5_dp, 0.02_dp, 1.0e-4_dp, 1.0e-5_dp, reg, &
          vfrac, 1, accf, pgf, pgh)
#endif
    end select
    write(name, '(a,i0)') 'pipes', which
    call check(trim(name) // ' mist', ierr == 0 .and. reg == REG_MIST .and. &
        near(accf, 1.0_dp - 4740.0_dp / 1.0e5_dp, 1e-12_dp) .and. &
        near(vfrac, 30.0_dp / 30.01_dp, 1e-14_dp))
  end subroutine mist

end program check_exports
