! The generated batch interfaces (module pipecorr_arrays): pipes6 over a
! column of gas velocities with the other inputs given once (stride 0) equals
! the scalar call element by element; GOW_MOD_mp_gow reports invalid input in
! STATUS; the operating point derives its cross-section; bad arguments are
! refused.
program check_batch
  use, intrinsic :: iso_c_binding, only: c_int32_t, c_int64_t, c_double
  use pipecorr
  use pipecorr_arrays
  implicit none

  integer, parameter :: dp = c_double
  integer(c_int32_t), parameter :: n = 5
  integer :: failures = 0, i
  real(dp) :: vsg(n), gm(n), xg(n), xl(n), rhons(n), gg(n), vm(n)
  real(dp) :: vfrac(n), accf(n), pgf(n), pgh(n)
  integer(c_int32_t) :: ierr(n), reg(n), rc
  real(dp) :: s_gm, s_vfrac, s_accf, s_pgf, s_pgh
  integer(c_int32_t) :: s_ierr, s_reg
  real(dp), parameter :: d = 0.1_dp, rhog = 40.0_dp, rhol = 800.0_dp, visg = 1.5e-5_dp, &
      visl = 2.0e-3_dp, vsl = 1.0_dp, sint = 1.0_dp, grav = 9.81_dp, p = 5.0e6_dp, &
      sigma = 0.02_dp, eps = 1.0e-4_dp, epsmin = 1.0e-6_dp
  integer(c_int32_t), parameter :: ichoke = 0
  real(dp) :: gl

  gl = rhol * vsl
  do i = 1, n
    vsg(i) = 0.5_dp * i * i
    gg(i) = rhog * vsg(i)
    gm(i) = gg(i) + gl
    xg(i) = gg(i) / gm(i)
    xl(i) = gl / gm(i)
    vm(i) = vsg(i) + vsl
    rhons(i) = gm(i) / vm(i)
  end do
  accf = -1.0_dp
  rc = pipecorr_pipes6_batch(int(n, c_int64_t), 0_c_int32_t, &
      IERR=ierr, IERR_STRIDE=1_c_int64_t, D=[d], D_STRIDE=0_c_int64_t, &
      GM=gm, GM_STRIDE=1_c_int64_t, XG=xg, XG_STRIDE=1_c_int64_t, XL=xl, XL_STRIDE=1_c_int64_t, &
      RHOG=[rhog], RHOG_STRIDE=0_c_int64_t, RHOL=[rhol], RHOL_STRIDE=0_c_int64_t, &
      RHONS=rhons, RHONS_STRIDE=1_c_int64_t, GG=gg, GG_STRIDE=1_c_int64_t, &
      GL=[gl], GL_STRIDE=0_c_int64_t, VISG=[visg], VISG_STRIDE=0_c_int64_t, &
      VISL=[visl], VISL_STRIDE=0_c_int64_t, VM=vm, VM_STRIDE=1_c_int64_t, &
      VSG=vsg, VSG_STRIDE=1_c_int64_t, VSL=[vsl], VSL_STRIDE=0_c_int64_t, &
      SINT=[sint], SINT_STRIDE=0_c_int64_t, GRAV=[grav], GRAV_STRIDE=0_c_int64_t, &
      P=[p], P_STRIDE=0_c_int64_t, SIGMA=[sigma], SIGMA_STRIDE=0_c_int64_t, &
      EPS=[eps], EPS_STRIDE=0_c_int64_t, EPSMIN=[epsmin], EPSMIN_STRIDE=0_c_int64_t, &
      REG=reg, REG_STRIDE=1_c_int64_t, VFRAC=vfrac, VFRAC_STRIDE=1_c_int64_t, &
      ICHOKE=[ichoke], ICHOKE_STRIDE=0_c_int64_t, ACCF=accf, ACCF_STRIDE=1_c_int64_t, &
      PGF=pgf, PGF_STRIDE=1_c_int64_t, PGH=pgh, PGH_STRIDE=1_c_int64_t, &
      IPRINT_STRIDE=0_c_int64_t)
  call check('pipes6 batch result', rc == PIPECORR_BATCH_OK)
  do i = 1, n
    s_ierr = 0
    s_gm = gg(i) + gl
    s_accf = -1.0_dp
    call pipes6(0, s_ierr, d, s_gm, xg(i), xl(i), rhog, rhol, rhons(i), gg(i), gl, visg, visl, &
        vm(i), vsg(i), vsl, sint, grav, p, sigma, eps, epsmin, s_reg, s_vfrac, ichoke, s_accf, &
        s_pgf, s_pgh)
    call check('pipes6 element', s_ierr == ierr(i) .and. s_reg == reg(i) .and. &
        same(s_gm, gm(i)) .and. same(s_vfrac, vfrac(i)) .and. same(s_accf, accf(i)) .and. &
        same(s_pgf, pgf(i)) .and. same(s_pgh, pgh(i)))
  end do
  call check('pipes6 regimes differ along the column', reg(1) /= reg(n))

  ! A shared output is refused and nothing is evaluated.
  pgh = 7.0_dp
  rc = pipecorr_pipes6_batch(int(n, c_int64_t), 1_c_int32_t, &
      IERR=ierr, IERR_STRIDE=1_c_int64_t, D=[d], D_STRIDE=0_c_int64_t, &
      GM=gm, GM_STRIDE=1_c_int64_t, XG=xg, XG_STRIDE=1_c_int64_t, XL=xl, XL_STRIDE=1_c_int64_t, &
      RHOG=[rhog], RHOG_STRIDE=0_c_int64_t, RHOL=[rhol], RHOL_STRIDE=0_c_int64_t, &
      RHONS=rhons, RHONS_STRIDE=1_c_int64_t, GG=gg, GG_STRIDE=1_c_int64_t, &
      GL=[gl], GL_STRIDE=0_c_int64_t, VISG=[visg], VISG_STRIDE=0_c_int64_t, &
      VISL=[visl], VISL_STRIDE=0_c_int64_t, VM=vm, VM_STRIDE=1_c_int64_t, &
      VSG=vsg, VSG_STRIDE=1_c_int64_t, VSL=[vsl], VSL_STRIDE=0_c_int64_t, &
      SINT=[sint], SINT_STRIDE=0_c_int64_t, GRAV=[grav], GRAV_STRIDE=0_c_int64_t, &
      P=[p], P_STRIDE=0_c_int64_t, SIGMA=[sigma], SIGMA_STRIDE=0_c_int64_t, &
      EPS=[eps], EPS_STRIDE=0_c_int64_t, EPSMIN=[epsmin], EPSMIN_STRIDE=0_c_int64_t, &
      REG=reg, REG_STRIDE=1_c_int64_t, VFRAC=vfrac, VFRAC_STRIDE=1_c_int64_t, &
      ICHOKE=[ichoke], ICHOKE_STRIDE=0_c_int64_t, ACCF=accf, ACCF_STRIDE=1_c_int64_t, &
      PGF=pgf, PGF_STRIDE=0_c_int64_t, PGH=pgh, PGH_STRIDE=1_c_int64_t, &
      IPRINT_STRIDE=0_c_int64_t)
  call check('shared output refused', rc == PIPECORR_BATCH_BAD_STRIDE .and. all(abs(pgh - 7.0_dp) < tiny(1.0_dp)))

  ! The operating point: A = pi/4 * 0.2**2 for two points given once and twice.
  block
    type(pipecorr_point_t) :: pt(2)
    type(pipecorr_derived_t) :: out(2)
    integer(c_int32_t) :: status(2)
    pt(:)%D = 0.2_dp
    pt(:)%ROUGH = 0.0_dp
    pt(:)%ANGLE = 90.0_dp
    pt(:)%P = 1.0e6_dp
    pt(:)%RHOG = 10.0_dp
    pt(:)%RHOL = 900.0_dp
    pt(:)%VISG = 1.0e-5_dp
    pt(:)%VISL = 1.0e-3_dp
    pt(:)%SIGMA = 0.03_dp
    pt(:)%GRAV = 9.81_dp
    pt(:)%GFLOW = 1.0_dp
    pt(:)%LFLOW = 2.0_dp
    pt(:)%GKIND = 1
    pt(:)%LKIND = 1
    pt(2)%RHOL = 5.0_dp  ! not above the gas density: status 7
    rc = pipecorr_derive_point_batch(2_c_int64_t, 1_c_int32_t, PT=pt, PT_STRIDE=1_c_int64_t, &
        OUT=out, OUT_STRIDE=1_c_int64_t, STATUS=status, STATUS_STRIDE=1_c_int64_t)
    call check('derive_point batch', rc == PIPECORR_BATCH_OK .and. status(1) == 0 .and. &
        status(2) == 7 .and. abs(out(1)%A - 0.0314159265358979_dp) < 1e-15_dp .and. &
        abs(out(1)%VM - 3.0_dp) < 1e-15_dp .and. abs(out(1)%SINT - 1.0_dp) < 1e-15_dp)
  end block

  if (failures == 0) then
    print '(a)', 'pipecorr_arrays: all checks passed'
  else
    print '(a,i0,a)', 'FAIL: ', failures, ' checks'
    stop 1
  end if

contains

  ! Bit for bit.
  logical function same(a, b)
    real(dp), intent(in) :: a, b
    same = transfer(a, 0_c_int64_t) == transfer(b, 0_c_int64_t)
  end function same

  subroutine check(what, ok)
    character(*), intent(in) :: what
    logical, intent(in) :: ok
    if (.not. ok) then
      print '(2a)', 'FAIL ', what
      failures = failures + 1
    end if
  end subroutine check

end program check_batch
