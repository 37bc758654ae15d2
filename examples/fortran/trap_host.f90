! A Fortran host built with -ffpe-trap=invalid,zero,overflow, as simulators
! often are: any invalid operation, division by zero or overflow inside the
! library would end it with SIGFPE. It calls one export of each family at
! ordinary points, including points whose solves used to raise a flag, and
! checks the statuses.
program pipecorr_trap_host
  use, intrinsic :: iso_c_binding, only: c_int32_t, c_double
  use, intrinsic :: ieee_arithmetic, only: ieee_is_finite
  use pipecorr
  implicit none
  integer, parameter :: dp = c_double

  call two_phase()
  call three_phase()
  call slug_map()
  call heat()
  write(*, '(a)') 'all calls returned'

contains

  subroutine expect(ok, what)
    logical, intent(in) :: ok
    character(len=*), intent(in) :: what
    if (.not. ok) then
      write(*, '(a)') 'FAIL: ' // what
      error stop 1
    end if
  end subroutine expect

  ! Vertical air-water upflow in a 50 mm pipe at VSG = 5 m/s. At VSL = 0.001
  ! the film equation's Newton circles a shallow minimum (solved by the
  ! bracketed fallback: churn); at VSL = 0.1 the core density is negative and
  ! the film equation has no root (-31, formerly a square root of a negative).
  subroutine two_phase()
    integer(c_int32_t) :: ierr, reg
    real(c_double) :: vfrac, pgf, pgh
    real(c_double) :: vsl(2) = [0.001_dp, 0.1_dp]
    integer(c_int32_t) :: want(2) = [0_c_int32_t, IERR_FILMTH_LIMIT]
    integer :: i
    do i = 1, 2
      ierr = 0
      call pipes10(0, ierr, 0.05_dp, 0.0_dp, 1.2_dp, 1000.0_dp, 1.8e-5_dp, 1.0e-3_dp, &
          5.0_dp + vsl(i), 5.0_dp, vsl(i), 1.0_dp, 9.81_dp, 0.072_dp, 1.0e-4_dp, 1.0e-5_dp, &
          reg, vfrac, pgf, pgh)
      write(*, '(a,f6.3,a,i4,a,i2)') 'pipes10 VSL =', vsl(i), '  IERR =', ierr, '  REG =', reg
      call expect(ierr == want(i), 'pipes10 status')
    end do
  end subroutine two_phase

  ! Gas and water in a 55 mm pipe rising at 5 degrees, no oil.
  subroutine three_phase()
    real(c_double) :: lamo, hw, hwf, dpdx, dpf, dpg, dpa, vf, vc, hlf, sf, si, delta, &
        wwf, wwf0, wwfw, fe, ff, fi, hls, lu, lf, fslug, rls, visem
    integer(c_int32_t) :: ipat, ipatow, itno
    visem = 0.002_dp
    call GOW_MOD_mp_gow(0.054752814452387714_dp, 0.00065788550105242273_dp, &
        5.2572912001719345_dp, 0.48634295945630956_dp, 0.0_dp, 0.029820545092682529_dp, &
        103.74214203939734_dp, 848.86959364914549_dp, 1025.4551015293109_dp, &
        1.8358726817184206e-05_dp, 0.0057586965678472352_dp, 0.0012820657248275847_dp, &
        0.017152830365347288_dp, 0.061622294291806212_dp, 0.012757030418650091_dp, &
        339658.30938955751_dp, lamo, hw, hwf, dpdx, dpf, dpg, dpa, ipat, ipatow, vf, vc, &
        hlf, sf, si, delta, wwf, wwf0, wwfw, fe, ff, fi, hls, lu, lf, fslug, rls, itno, 0, &
        visem, 0.0_dp)
    write(*, '(a,i2,a,i2)') 'GOW_MOD_mp_gow IPAT =', ipat, '  IPATOW =', ipatow
    call expect(ipat /= GOW_IPAT_NA .and. ieee_is_finite(dpdx), 'GOW_MOD_mp_gow result')
  end subroutine three_phase

  ! Water and air in a 5 cm pipe: a 10 x 10 map and the slug curves at one point.
  subroutine slug_map()
    type(mapin_t) :: rec
    type(mapdim_t) :: dims
    real(c_double) :: vsl(10), vsg(10), stab(10, 10)
    real(c_double), dimension(PIPECORR_MAP_NCURVE) :: hfm, ls, lf, vt, fs, dpu, ratio
    real(c_double) :: fscor
    integer(c_int32_t) :: rc
    rec = mapin_t(RHOL=1000.0_dp, VISL=1.0e-3_dp, RHOG=1.2_dp, VISG=1.8e-5_dp, D=0.05_dp, &
        ROUGH=1.0e-5_dp, C0=1.2_dp, VD=0.3_dp, HLSU=0.5_dp, ISTL=1, ISTG=1, NDECL=4, &
        NDECG=4, NPDEC=3, IVT=2, MODE=0)
    rc = CALCMAPRESULTS(rec, 10, 10, dims, vsl, vsg, stab)
    write(*, '(a,i3)') 'CALCMAPRESULTS result', rc
    call expect(rc == PIPECORR_MAP_OK, 'CALCMAPRESULTS result')
    rec%MODE = 1
    rec%VSL = 0.5_dp
    rec%VSG = 2.0_dp
    rc = CALCPOINTRESULTS(rec, PIPECORR_MAP_NCURVE, dims, hfm, ls, lf, vt, fs, dpu, ratio, &
        fscor)
    write(*, '(a,i3)') 'CALCPOINTRESULTS result', rc
    call expect(rc == PIPECORR_MAP_OK .and. dims%NVALID > 0, 'CALCPOINTRESULTS result')
  end subroutine slug_map

  ! Water heated in 40 tubes of 19 mm, the wall at 350 K.
  subroutine heat()
    integer(c_int32_t) :: opt(HTOPT_LEN), sta(HTSTA_LEN)
    real(c_double) :: geo(HTGEO_LEN), flo(HTFLO_LEN), prp(HTPRP_LEN), tmp(HTTMP_LEN), &
        res(HTRES_LEN)
    opt = 0
    opt(HTOPT_IBC) = 2
    opt(HTOPT_IFLD) = 1
    opt(HTOPT_IMTH) = 2
    geo = 0.0_dp
    geo(HTGEO_NTUBE) = 40.0_dp
    geo(HTGEO_D) = 0.019_dp
    geo(HTGEO_ATUBE) = 0.25_dp * 3.141592653589793_dp * 0.019_dp ** 2
    geo(HTGEO_AIN) = 1.0_dp
    geo(HTGEO_AOUT) = 1.0_dp
    geo(HTGEO_TLEN) = 4.0_dp
    flo = 0.0_dp
    flo(HTFLO_W) = 12.0_dp
    prp = 0.0_dp
    prp(HTPRP_SET1 + HTPRP_RHO) = 990.0_dp
    prp(HTPRP_SET1 + HTPRP_CP) = 4180.0_dp
    prp(HTPRP_SET1 + HTPRP_VIS) = 6.5e-4_dp
    prp(HTPRP_SET1 + HTPRP_COND) = 0.63_dp
    prp(HTPRP_TB) = 315.0_dp
    tmp = 0.0_dp
    tmp(HTTMP_TW) = 350.0_dp
    tmp(HTTMP_VISW) = 3.7e-4_dp
    res = 0.0_dp
    call h1tube(opt, geo, flo, prp, tmp, res, sta)
    write(*, '(a,f9.1,a,i2)') 'h1tube h =', res(HTRES_HIN), '  INCONV =', sta(HTSTA_INCONV)
    call expect(res(HTRES_HIN) > 0.0_dp .and. sta(HTSTA_INCONV) == 0, 'h1tube result')
  end subroutine heat

end program pipecorr_trap_host
