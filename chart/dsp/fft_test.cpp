// The transforms against numpy's (fft_vectors.h, made by
// make_fft_vectors.py), and the cases worked by hand.
#include "dsp/fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "dsp/fft_vectors.h"

namespace lmc32 {
namespace {

using namespace fft_vectors;

// Agreement with numpy to a few units in the last place of the signal's
// size: the transforms sum n terms of magnitude up to 10.
void ExpectNear(const std::vector<double>& got, const double* want, size_t n, double scale, const char* what) {
    // The size is asserted first, so the loop never reads past got. The tolerance is 1e-14 ×
    // scale, where callers pass 10 × n for forward bins and 10 for samples.
    ASSERT_EQ(got.size(), n);
    for (size_t i = 0; i < n; ++i) EXPECT_NEAR(got[i], want[i], 1e-14 * scale) << what << " [" << i << "]";
}

// One generated case: the input, the expected forward result and the expected inverse result of n
// points.
struct ComplexCase {
    int32_t n;
    const double *re, *im, *forwardRe, *forwardIm, *inverseRe, *inverseIm;
};

// Pastes n into the array names, so each listed length needs all six arrays with that suffix in
// fft_vectors.h.
#define COMPLEX_CASE(n) \
    ComplexCase { n, kComplexRe##n, kComplexIm##n, kForwardRe##n, kForwardIm##n, kInverseRe##n, kInverseIm##n }
// Lengths 1 and 2 reach the smallest transforms: at n = 1 Transform returns at once and the
// inverse scales by 1.
const ComplexCase kComplexCases[] = {COMPLEX_CASE(1), COMPLEX_CASE(2), COMPLEX_CASE(8), COMPLEX_CASE(64),
                                     COMPLEX_CASE(256)};

TEST(Fft, ComplexTransformsAgreeWithNumpy) {
    for (const ComplexCase& c : kComplexCases) {
        // Each direction starts again from the generated input, not from the other direction's
        // output.
        for (bool inverse : {false, true}) {
            std::vector<double> re(c.re, c.re + c.n), im(c.im, c.im + c.n);
            ASSERT_EQ(ComplexFft(re.data(), im.data(), c.n, inverse), FftResult::Done);
            const double scale = inverse ? 10.0 : 10.0 * c.n;
            ExpectNear(re, inverse ? c.inverseRe : c.forwardRe, c.n, scale, inverse ? "inverse re" : "forward re");
            ExpectNear(im, inverse ? c.inverseIm : c.forwardIm, c.n, scale, inverse ? "inverse im" : "forward im");
        }
    }
}

// A unit impulse at j = 1 has X[k] = e^(+2 pi i k/4) = i^k, so bin 1 is i and bin 3 is -i. A
// negative exponent would swap their signs.
TEST(Fft, PositiveExponentOnAWorkedExample) {
    double re[4] = {0, 1, 0, 0}, im[4] = {0, 0, 0, 0};
    ASSERT_EQ(ComplexFft(re, im, 4, false), FftResult::Done);
    EXPECT_NEAR(re[1], 0, 1e-15);
    EXPECT_NEAR(im[1], 1, 1e-15);
    EXPECT_NEAR(re[3], 0, 1e-15);
    EXPECT_NEAR(im[3], -1, 1e-15);
}

struct RealCase {
    int32_t n;
    const double *x, *re, *im;
};
const RealCase kRealCases[] = {{2, kReal2, kRealRe2, kRealIm2},
                               {16, kReal16, kRealRe16, kRealIm16},
                               {512, kReal512, kRealRe512, kRealIm512}};

// Checks the forward result against numpy. The inverse then runs on those arrays, reading only
// bins 0 … n/2, and must give the samples back.
TEST(Fft, RealTransformAgreesWithNumpyAndComesBack) {
    for (const RealCase& c : kRealCases) {
        std::vector<double> a(c.x, c.x + c.n), b(c.n, 0.0);
        ASSERT_EQ(RealFft(a.data(), b.data(), c.n, false), FftResult::Done);
        ExpectNear(a, c.re, c.n, 10.0 * c.n, "real re");
        ExpectNear(b, c.im, c.n, 10.0 * c.n, "real im");
        ASSERT_EQ(RealFft(a.data(), b.data(), c.n, true), FftResult::Done);
        ExpectNear(a, c.x, c.n, 10.0, "samples back");
    }
}

TEST(Fft, LengthsThatAreNoPowerOfTwoAreRefusedAndLeaveTheArrays) {
    // 0 and -8 fail n > 0; 3, 6 and 1000 are not powers of two. The 8 stored values must stay
    // unchanged, because the length is refused before any write.
    for (int32_t n : {0, -8, 3, 6, 1000}) {
        std::vector<double> re(8, 1.5), im(8, 2.5);
        EXPECT_EQ(ComplexFft(re.data(), im.data(), n, false), FftResult::NotPowerOfTwo) << n;
        EXPECT_EQ(PowerSpectrum(re.data(), im.data(), n, 0.1), FftResult::NotPowerOfTwo) << n;
        EXPECT_EQ(re, std::vector<double>(8, 1.5));
        EXPECT_EQ(im, std::vector<double>(8, 2.5));
    }
    double a[2] = {1, 2}, b[2] = {};
    // n = 1 is a power of two yet RealFft refuses it. A null re with a valid length is a bad
    // argument.
    EXPECT_EQ(RealFft(a, b, 1, false), FftResult::NotPowerOfTwo);
    EXPECT_EQ(ComplexFft(nullptr, b, 2, false), FftResult::BadArgument);
}

TEST(Fft, PowerSpectrumAgreesWithNumpy) {
    constexpr int32_t n = 256;
    std::vector<double> re(std::begin(kPowerSignal), std::end(kPowerSignal)), im(n, 0.0);
    // With an interval of 0.001 and n = 256, im[k] must be k/0.256 = 3.90625 × k.
    ASSERT_EQ(PowerSpectrum(re.data(), im.data(), n, 0.001), FftResult::Done);
    for (int32_t k = 0; k <= n / 2; ++k) {
        EXPECT_NEAR(re[k], kPower[k], 1e-12) << k;
        EXPECT_NEAR(im[k], k / (n * 0.001), 1e-9) << k;
    }
}

TEST(Fft, PowerSpectrumOfAConstant) {
    // Eight ones transform to 8 in bin 0 and 0 elsewhere, so the power is 64/64 = 1. A span of 8 ×
    // 0.5 = 4 gives im[k] = k/4.
    std::vector<double> re(8, 1.0), im(8, 0.0);
    ASSERT_EQ(PowerSpectrum(re.data(), im.data(), 8, 0.5), FftResult::Done);
    EXPECT_NEAR(re[0], 1, 1e-15);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(re[k], 0, 1e-15) << k;
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(im[k], k / 4.0) << k;
    // An interval of 0 leaves the transform in the imaginary parts.
    std::vector<double> re2(2, 1.0), im2(2, 0.0);
    // The transform of (1, 1) is (2, 0). With no frequencies written, im2[1] keeps the transform's
    // 0.
    ASSERT_EQ(PowerSpectrum(re2.data(), im2.data(), 2, 0), FftResult::Done);
    EXPECT_EQ(im2[1], 0);
    // One sample: its own power.
    double one = 3, oneIm = 4;
    ASSERT_EQ(PowerSpectrum(&one, &oneIm, 1, 1), FftResult::Done);
    EXPECT_EQ(one, 25);
}

TEST(Fft, MagnitudePhaseAndFrequency) {
    // Hand-set bins, not a transform. Bin 0 is 8 + 6i, so its magnitude is 10/8. Bin 4 is its own
    // mirror, so 2 × (4 + 3i) gives 10/8 as well.
    const double re[8] = {8, 1, 2, 3, 4, -3, -2, 1}, im[8] = {6, 2, 0, -1, 3, 1, 0, -2};
    double m = -1;
    ASSERT_TRUE(FftMagnitude(re, im, 8, 0, &m));
    EXPECT_DOUBLE_EQ(m, 10.0 / 8);
    ASSERT_TRUE(FftMagnitude(re, im, 8, 1, &m));
    EXPECT_DOUBLE_EQ(m, std::sqrt(4.0 * 4 + 2.0 * 2) / 8);  // bin 1 and its mirror 7
    ASSERT_TRUE(FftMagnitude(re, im, 8, 4, &m));
    EXPECT_DOUBLE_EQ(m, std::sqrt(6.0 * 6 + 8.0 * 8) / 8);
    ASSERT_TRUE(FftMagnitude(re, im, 8, 5, &m));
    EXPECT_EQ(m, 0);
    // m is reset to -1 so the refusals below are shown to write nothing.
    m = -1;
    EXPECT_FALSE(FftMagnitude(re, im, 8, -1, &m));
    EXPECT_FALSE(FftMagnitude(re, im, 0, 0, &m));
    EXPECT_FALSE(FftMagnitude(re, im, -8, 1, &m));
    EXPECT_EQ(m, -1);

    double phase = 0;
    ASSERT_TRUE(FftPhase(re, im, 3, &phase));
    EXPECT_DOUBLE_EQ(phase, std::atan2(-1.0, 3.0));
    EXPECT_FALSE(FftPhase(re, im, -2, &phase));

    double f = 0;
    // With 8 bins at rate 100, bin 6 lies above n/2 and is -25; bin 4 is the top bin, 50.
    ASSERT_TRUE(FftFrequency(8, 100, 6, &f));
    EXPECT_EQ(f, -25);
    ASSERT_TRUE(FftFrequency(8, 100, 4, &f));
    EXPECT_EQ(f, 50);
    f = 7;
    EXPECT_FALSE(FftFrequency(0, 100, 1, &f));
    EXPECT_FALSE(FftFrequency(-4, 100, 1, &f));
    EXPECT_FALSE(FftFrequency(8, 100, -1, &f));
    EXPECT_EQ(f, 7);
}

TEST(Fft, Windows) {
    // Indexed by window code; slot 0 is null because rectangular is not checked against a table.
    // re of 2 and im of -1 check that both arrays get the same weight.
    const double* const expected[] = {nullptr, kWindow1, kWindow2, kWindow3, kWindow4, kWindow5};
    for (int code = 1; code <= 5; ++code) {
        std::vector<double> re(7, 2.0), im(7, -1.0);
        ApplyWindow(re.data(), im.data(), 7, code);
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(re[i], 2 * expected[code][i], 1e-15) << code << " " << i;
            EXPECT_NEAR(im[i], -expected[code][i], 1e-15) << code << " " << i;
        }
    }
    // Five points, by hand: Hanning and triangular both 0, .5, 1, .5, 0.
    for (int code : {Window::Hanning, Window::Triangular}) {
        std::vector<double> re(5, 1.0);
        ApplyWindow(re.data(), nullptr, 5, code);
        const double want[] = {0, 0.5, 1, 0.5, 0};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(re[i], want[i], 1e-15) << code << " " << i;
    }
    // Rectangular, unknown codes, one point and no points leave the values.
    for (int code : {0, 6, -1}) {
        std::vector<double> re(4, 3.0);
        ApplyWindow(re.data(), nullptr, 4, code);
        EXPECT_EQ(re, std::vector<double>(4, 3.0));
    }
    // One point keeps its value for every code, and a length of 0 writes nothing.
    for (int code = 0; code <= 5; ++code) {
        double one = 3;
        ApplyWindow(&one, nullptr, 1, code);
        EXPECT_EQ(one, 3) << code;
        ApplyWindow(&one, nullptr, 0, code);
        EXPECT_EQ(one, 3) << code;
    }
}

}  // namespace
}  // namespace lmc32
