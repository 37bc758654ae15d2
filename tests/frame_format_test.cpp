// Number layouts of the diagnostic lines and the diagnostic channel itself.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "frame/frame.h"
#include "support/capture.h"

namespace {

using pipecorr::Line;

// The string is built within the same expression because the Line is a temporary that is gone when
// the expression ends.
std::string E12(double v) { return std::string(Line{}.e12(v).view()); }
std::string E13(double v) { return std::string(Line{}.e13(v).view()); }

TEST(NumberLayout, RealFields) {
    struct Case {
        double v;
        const char* e12;
    };
    // Each expected text is exactly 12 characters, right-aligned. Negative zero prints without its
    // sign, and a carry out of the last digit moves into the exponent: 9.999995 becomes
    // 1.00000E+01, not 10.00000E+00.
    const Case cases[] = {
        {1.0, " 1.00000E+00"},
        {-1.2345e-5, "-1.23450E-05"},
        {0.0, " 0.00000E+00"},
        {-0.0, " 0.00000E+00"},
        {1234.567, " 1.23457E+03"},
        {9.999995, " 1.00000E+01"},    // the double lies just above ...995: rounds up
        {9.9999949, " 9.99999E+00"},
        {-9.999996, "-1.00000E+01"},
        {1.5e100, " 1.50000+100"},     // three exponent digits drop the letter E
        {-2.5e-123, "-2.50000-123"},
        {1e-300, " 1.00000-300"},
        {4.9406564584124654e-324, " 4.94066-324"},
        {1.7976931348623157e308, " 1.79769+308"},
        {1e99, " 1.00000E+99"},
        {123456.6, " 1.23457E+05"},
        {123456.5, " 1.23456E+05"},    // an exact tie rounds to the even digit
        {0.000123455, " 1.23455E-04"},
        {std::numeric_limits<double>::quiet_NaN(), "         NaN"},
        {std::numeric_limits<double>::infinity(), "    Infinity"},
        {-std::numeric_limits<double>::infinity(), "   -Infinity"},
    };
    // A failed row prints its input value and the remaining rows still run.
    for (const auto& c : cases) EXPECT_EQ(E12(c.v), c.e12) << c.v;
    // Same digits as the 12-column field with one more leading blank.
    EXPECT_EQ(E13(1.0), "  1.00000E+00");
    EXPECT_EQ(E13(-1.0), " -1.00000E+00");
}

TEST(NumberLayout, IntegerFieldsAndSpaces) {
    // A number that does not fit fills its field with asterisks instead of widening it, so later
    // columns stay aligned. The minus sign takes a column: -7 fits in two, -10 needs three.
    EXPECT_EQ(std::string(Line{}.i2(123).view()), "**");
    EXPECT_EQ(std::string(Line{}.i2(7).view()), " 7");
    EXPECT_EQ(std::string(Line{}.i2(-7).view()), "-7");
    EXPECT_EQ(std::string(Line{}.i2(-10).view()), "**");
    EXPECT_EQ(std::string(Line{}.i3(-31).view()), "-31");
    EXPECT_EQ(std::string(Line{}.i3(21).view()), " 21");
    EXPECT_EQ(std::string(Line{}.i3(1000).view()), "***");
    EXPECT_EQ(std::string(Line{}.i4(-999).view()), "-999");
    EXPECT_EQ(std::string(Line{}.i4(-1000).view()), "****");
    EXPECT_EQ(std::string(Line{}.text("A").x(3).text("B").view()), "A   B");
    // A count of zero or below adds no space (and the most negative count
    // does not wrap around).
    EXPECT_EQ(std::string(Line{}.text("A").x(0).x(-4).text("B").view()), "AB");
    EXPECT_EQ(std::string(Line{}.text("A").x(std::numeric_limits<int>::min()).view()), "A");
    // The line holds at most its capacity, however many spaces are asked for.
    EXPECT_EQ(Line{}.x(std::numeric_limits<int>::max()).view().size(), Line::capacity);
}

// Compiles a German locale into a private directory when the machine has the
// locale sources but no compiled comma-decimal locale.
void make_private_comma_locale() {
    // One attempt per process, whether or not it succeeds.
    static bool done = false;
    if (done) return;
    done = true;
    const std::string dir =
        (std::filesystem::temp_directory_path() / "pipecorr-test-locales").string();
    const std::string cmd = "mkdir -p " + dir + " && localedef -i de_DE -f UTF-8 " + dir +
                            "/de_DE.UTF-8 >/dev/null 2>&1";
    // The && in the command makes the status zero only if the directory exists and the locale
    // compiled. LOCPATH then stays set for the rest of the process, where glibc's setlocale looks
    // it up.
    if (std::system(cmd.c_str()) == 0) setenv("LOCPATH", dir.c_str(), 1);
}

TEST(NumberLayout, DoesNotDependOnTheLocale) {
    // A host may switch to a comma-decimal locale; the lines keep their points.
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    // A null locale only queries the current one. The name is copied because later setlocale calls
    // may overwrite the returned buffer.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    // Probing a locale also switches to it on success, so the saved one is put back before the
    // search below.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) make_private_comma_locale();
    std::setlocale(LC_ALL, saved.c_str());
    bool comma = false;
    for (const char* loc : candidates) {
        // Loading is not enough: the locale must really use a comma, or the test would prove
        // nothing. The break leaves that locale active for the two checks.
        if (std::setlocale(LC_ALL, loc) && std::localeconv()->decimal_point[0] == ',') {
            comma = true;
            break;
        }
    }
    EXPECT_EQ(E12(1234.567), " 1.23457E+03");
    EXPECT_EQ(E12(-0.5), "-5.00000E-01");
    // Restored before the skip, because GTEST_SKIP returns from the test and later tests would
    // inherit the locale.
    std::setlocale(LC_ALL, saved.c_str());
    if (!comma) GTEST_SKIP() << "no comma-decimal locale installed here";
}

TEST(Status, FirstErrorWins) {
    int32_t ierr = 0;
    // Zero counts as no error, so -14 is stored; the later -5 finds a negative value and leaves
    // it.
    pipecorr::store_ierr(ierr, -14);
    EXPECT_EQ(ierr, -14);
    pipecorr::store_ierr(ierr, -5);
    EXPECT_EQ(ierr, -14);
    int32_t positive = 3;  // a positive status is not an error and is replaced
    pipecorr::store_ierr(positive, -5);
    EXPECT_EQ(positive, -5);
}

TEST(Status, OnlyBitZeroOfThePrintFlagCounts) {
    EXPECT_FALSE(pipecorr::printing(0));
    EXPECT_TRUE(pipecorr::printing(1));
    // 2 is binary 10 with bit zero clear; 3 is 11, and -1 has every bit set.
    EXPECT_FALSE(pipecorr::printing(2));
    EXPECT_TRUE(pipecorr::printing(3));
    EXPECT_TRUE(pipecorr::printing(-1));
}

TEST(Sink, DeliversRecordsInOrderWithBlankLines) {
    pipecorr::test::CaptureSink cap;
    pipecorr::emit_blank();
    Line{}.text("***APGRAD: MASS FLUX REDUCED TO ").e12(250.0).text(" KG/M2.S").emit();
    pipecorr::emit_blank();
    const std::vector<std::string> want = {
        "", "***APGRAD: MASS FLUX REDUCED TO  2.50000E+02 KG/M2.S", ""};
    EXPECT_EQ(cap.lines(), want);
}

// Target of the sink's user pointer. It does not own the vector, which must outlive every record
// sent.
struct Tagged {
    int tag;
    std::vector<int>* seen;
};

void tagged_sink(const char*, void* user) {
    auto* t = static_cast<Tagged*>(user);
    t->seen->push_back(t->tag);
}

TEST(Sink, SinkAndUserPointerChangeTogether) {
    // The same function is installed twice with different user pointers, so a pointer left over
    // from the first call would record 1, 1 instead of 1, 2.
    std::vector<int> seen;
    Tagged a{1, &seen}, b{2, &seen};
    pipecorr_set_diagnostic_sink(tagged_sink, &a);
    pipecorr::emit_blank();
    pipecorr_set_diagnostic_sink(tagged_sink, &b);
    pipecorr::emit_blank();
    // Must come before the test returns, since the installed pointer refers to locals of this
    // function.
    pipecorr_set_diagnostic_sink(nullptr, &a);  // null restores the default
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(Sink, ConcurrentLinesAreWholeAndSwitchingIsSafe) {
    pipecorr::test::CaptureSink cap;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            // Five characters of text plus a four-column number give 9 for every i up to 499;
            // lines mixed together would break that length or the total of 4 x 500 = 2000.
            for (int i = 0; i < 500; ++i) Line{}.text("***X ").i4(i).emit();
        });
    }
    for (auto& th : threads) th.join();
    const auto lines = cap.lines();
    ASSERT_EQ(lines.size(), 2000u);
    for (const auto& l : lines) EXPECT_EQ(l.size(), 9u) << l;
}

TEST(Sink, OverlongLineIsTruncatedNotOverflowed) {
    pipecorr::test::CaptureSink cap;
    Line l;
    // Offers 1000 characters, so the check below needs a capacity of at most 1000.
    for (int i = 0; i < 100; ++i) l.text("0123456789");
    l.emit();
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(cap.lines()[0].size(), Line::capacity);
}

}  // namespace
