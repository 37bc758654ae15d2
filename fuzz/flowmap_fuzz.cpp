// Fuzz target of the two map exports: any record, any array lengths.
#include <cmath>
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "pipecorr.h"

// Decodes the input into a MAPIN record and drives one of the two exports, picked by the low bit
// of the first byte. The point branch makes one call on fixed buffers; the map branch first asks
// with zero sizes and null arrays, then may call again with buffers sized from the dimensions it
// got back. A status outside the set accepted for that call, or a non-finite value returned with
// code 0, aborts through fail.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    pipecorr::fuzz::Input in(data, size);
    const bool point = in.byte() & 1;
    MAPIN m;
    m.RHOL = in.real();
    m.VISL = in.real();
    m.RHOG = in.real();
    m.VISG = in.real();
    m.D = in.real();
    m.THETA = in.real();
    m.ROUGH = in.real();
    m.C0 = in.real();
    m.VD = in.real();
    m.HLSU = in.real();
    m.VSL = in.real();
    m.VSG = in.real();
    int32_t* ints[] = {&m.ISTL, &m.ISTG, &m.NDECL, &m.NDECG, &m.NPDEC,
                       &m.IVT,  &m.IHLS, &m.IFRIC, &m.MODE};
    for (int32_t* v : ints) {
        // A byte with its top bit set takes a raw 32-bit integer instead; otherwise the value
        // falls in -1..6, so 0x0A gives 10 % 8 - 1 = 1.
        const uint8_t b = in.byte();
        *v = (b & 0x80) ? in.integer() : static_cast<int32_t>(b % 8) - 1;
    }
    MAPDIM dim{};
    if (point) {
        std::vector<double> a(7 * 100, 0.0);
        double fscor = 0.0;
        const int32_t npt = in.byte() & 1 ? 100 : static_cast<int32_t>(in.byte());
        const int32_t rc = CALCPOINTRESULTS(&m, &npt, &dim, &a[0], &a[100], &a[200], &a[300],
                                            &a[400], &a[500], &a[600], &fscor);
        if (rc != 0 && rc != 10 && rc != 20 && rc != 30) pipecorr::fuzz::fail("map result code", rc);
        // Success never carries a value that is not finite.
        if (rc == 0 && dim.NCAP > 0) {
            // Slots the call left alone still hold their initial 0.0 and pass, so the scan can
            // cover all 700 whatever npt was.
            for (double v : a)
                if (!std::isfinite(v)) pipecorr::fuzz::fail("point value not finite with result", rc);
            if (!std::isfinite(fscor)) pipecorr::fuzz::fail("FSCOR not finite with result", rc);
        }
        return 0;
    }
    const int32_t zero = 0;
    int32_t rc = CALCMAPRESULTS(&m, &zero, &zero, &dim, nullptr, nullptr, nullptr);
    if (rc != 0 && rc != 10 && rc != 20) pipecorr::fuzz::fail("map result code", rc);
    // A second call with arrays that fit, for grids small enough to stay quick.
    if (rc == 10 && dim.NX > 0 && dim.NY > 0 && int64_t{dim.NX} * dim.NY <= 1024) {
        std::vector<double> x(static_cast<std::size_t>(dim.NX)), y(static_cast<std::size_t>(dim.NY));
        std::vector<double> s(static_cast<std::size_t>(dim.NX) * static_cast<std::size_t>(dim.NY));
        // Copies, because dim is passed to the call again by address and the stated sizes must
        // keep matching the vectors.
        const int32_t nx = dim.NX, ny = dim.NY;
        rc = CALCMAPRESULTS(&m, &nx, &ny, &dim, x.data(), y.data(), s.data());
        if (rc != 0 && rc != 20 && rc != 30) pipecorr::fuzz::fail("map result code after sizing", rc);
        if (rc == 0)
            for (double v : s)
                if (!std::isfinite(v)) pipecorr::fuzz::fail("cell not finite with result", rc);
    }
    return 0;
}
