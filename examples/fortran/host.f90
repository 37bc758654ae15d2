! A Fortran host of libpipecorr: unit 8 receives both the host's own report
! and the library's diagnostic lines, in the order they were written.
! Usage: pipecorr_fortran_host [file]   (default pipecorr_unit8.txt)
program pipecorr_fortran_host
  use, intrinsic :: iso_c_binding, only: c_int32_t, c_double
  use pipecorr
  implicit none

  integer(c_int32_t) :: ierr, reg
  real(c_double) :: vfrac, pgf, pgh, gm, accf
  character(len=512) :: path

  path = 'pipecorr_unit8.txt'
  if (command_argument_count() >= 1) call get_command_argument(1, path)
  open(unit=8, file=trim(path), status='replace', action='write', form='formatted')
  call pipecorr_connect_unit(8)

  ! Equal gas and liquid mass fractions and densities, vertical upflow:
  ! homogeneous void fraction 0.5, hydrostatic gradient -9.81 * 500 Pa/m.
  write(8, '(a)') 'pipes2: equal phases, vertical'
  ierr = 0
  call pipes2(1, ierr, 0.1_c_double, 100.0_c_double, 0.5_c_double, 0.5_c_double, &
      50.0_c_double, 50.0_c_double, 500.0_c_double, 500.0_c_double, 500.0_c_double, &
      1.0e-3_c_double, 1.0e-3_c_double, 0.0_c_double, 0.0_c_double, 0.1_c_double, &
      0.1_c_double, 1.0_c_double, 9.81_c_double, reg, vfrac, pgf, pgh)
  write(8, '(a,i4,a,i2,a,f8.5,a,f10.3)') '  IERR =', ierr, '  REG =', reg, &
      '  VFRAC =', vfrac, '  PGH =', pgh

  ! No gas flow: the friction model rejects the point and, printing, says so.
  write(8, '(a)') 'pipes2: no gas flow'
  ierr = 0
  pgh = 123.0_c_double
  call pipes2(1, ierr, 0.1_c_double, 50.0_c_double, 0.0_c_double, 1.0_c_double, &
      50.0_c_double, 0.0_c_double, 1.0_c_double, 500.0_c_double, 1.0_c_double, &
      1.0e-3_c_double, 1.0e-5_c_double, 0.0_c_double, 0.0_c_double, 0.1_c_double, &
      0.0_c_double, 1.0_c_double, 9.81_c_double, reg, vfrac, pgf, pgh)
  write(8, '(a,i4,a,f8.3)') '  IERR =', ierr, '  PGH kept =', pgh

  ! The same call with print flag 2 (bit 0 clear) writes nothing.
  write(8, '(a)') 'pipes2: no gas flow, print flag 2'
  ierr = 0
  call pipes2(2, ierr, 0.1_c_double, 50.0_c_double, 0.0_c_double, 1.0_c_double, &
      50.0_c_double, 0.0_c_double, 1.0_c_double, 500.0_c_double, 1.0_c_double, &
      1.0e-3_c_double, 1.0e-5_c_double, 0.0_c_double, 0.0_c_double, 0.1_c_double, &
      0.0_c_double, 1.0_c_double, 9.81_c_double, reg, vfrac, pgf, pgh)
  write(8, '(a,i4)') '  IERR =', ierr

  ! Mist flow at 4000 Pa: Ek = VM VSG RHONS / P = 4740 / 4000 >= 1, choked.
  write(8, '(a)') 'pipes6: choked mist flow, ICHOKE = 1'
  call mist6(1, 4000.0_c_double)
  write(8, '(a)') 'pipes6: choked mist flow, ICHOKE = 0'
  call mist6(0, 4000.0_c_double)
  write(8, '(a)') 'pipes8: choked mist flow, ICHOKE = 1'
  call mist8(1, 4000.0_c_double)
  write(8, '(a)') 'pipes6: mist flow at 1 bar'
  call mist6(1, 1.0e5_c_double)

  call pipecorr_disconnect_unit()
  close(8)

contains

  subroutine report()
    write(8, '(a,i4,a,i2,a,f8.5,a,f10.4)') '  IERR =', ierr, '  REG =', reg, &
        '  ACCF =', accf, '  GM =', gm
  end subroutine report

  ! Air-like gas (5 kg/m3) at 30 m/s carrying 0.01 m/s of liquid up a 5 cm pipe.
  subroutine mist6(ichoke, p)
    integer(c_int32_t), intent(in) :: ichoke
    real(c_double), intent(in) :: p
    ierr = 0
    gm = 158.0_c_double
    accf = -1.0_c_double
    call pipes6(1, ierr, 0.05_c_double, gm, 150.0_c_double / 158.0_c_double, &
        8.0_c_double / 158.0_c_double, 5.0_c_double, 800.0_c_double, &
        158.0_c_double / 30.01_c_double, 150.0_c_double, 8.0_c_double, 1.5e-5_c_double, &
        1.0e-3_c_double, 30.01_c_double, 30.0_c_double, 0.01_c_double, 1.0_c_double, &
        9.81_c_double, p, 0.02_c_double, 1.0e-4_c_double, 1.0e-5_c_double, reg, vfrac, &
        ichoke, accf, pgf, pgh)
    call report()
  end subroutine mist6

  subroutine mist8(ichoke, p)
    integer(c_int32_t), intent(in) :: ichoke
    real(c_double), intent(in) :: p
    ierr = 0
    gm = 158.0_c_double
    accf = -1.0_c_double
    call pipes8(1, ierr, 0.05_c_double, gm, 150.0_c_double / 158.0_c_double, &
        8.0_c_double / 158.0_c_double, 5.0_c_double, 800.0_c_double, &
        158.0_c_double / 30.01_c_double, 150.0_c_double, 8.0_c_double, 1.5e-5_c_double, &
        1.0e-3_c_double, 30.01_c_double, 30.0_c_double, 0.01_c_double, 1.0_c_double, &
        9.81_c_double, p, 0.02_c_double, 1.0e-4_c_double, 1.0e-5_c_double, reg, vfrac, &
        ichoke, accf, pgf, pgh)
    call report()
  end subroutine mist8

end program pipecorr_fortran_host
