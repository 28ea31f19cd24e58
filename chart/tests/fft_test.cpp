// The signal-processing exports of the DLL against numpy's vectors
// (chart/dsp/fft_vectors.h), with the error a wrong length reports.
#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "dsp/fft_vectors.h"
#include "lmc32.h"
#include "tests/message_box_answerer.h"

namespace {

using namespace fft_vectors;

class Fft : public ::testing::Test {
protected:
    void SetUp() override { WGInit(GetModuleHandleW(nullptr), nullptr); }
};

TEST_F(Fft, ComplexAndRealTransformsAgreeWithNumpy) {
    std::vector<double> re(std::begin(kComplexRe64), std::end(kComplexRe64));
    std::vector<double> im(std::begin(kComplexIm64), std::end(kComplexIm64));
    // FALSE runs the forward transform in place on re and im; the TRUE call below inverts it, and
    // the round trip is held to a tighter tolerance than the match with numpy.
    ASSERT_TRUE(WGComplexFFT(re.data(), im.data(), 64, FALSE));
    for (int k = 0; k < 64; ++k) {
        EXPECT_NEAR(re[k], kForwardRe64[k], 1e-11) << k;
        EXPECT_NEAR(im[k], kForwardIm64[k], 1e-11) << k;
    }
    ASSERT_TRUE(WGComplexFFT(re.data(), im.data(), 64, TRUE));
    for (int k = 0; k < 64; ++k) {
        EXPECT_NEAR(re[k], kComplexRe64[k], 1e-13) << k;
        EXPECT_NEAR(im[k], kComplexIm64[k], 1e-13) << k;
    }

    // b starts at zero and receives the imaginary parts, while a is overwritten with the real
    // parts.
    std::vector<double> a(std::begin(kReal512), std::end(kReal512)), b(512, 0.0);
    ASSERT_TRUE(WGRealFFT(a.data(), b.data(), 512, FALSE));
    for (int k = 0; k < 512; ++k) {
        EXPECT_NEAR(a[k], kRealRe512[k], 1e-10) << k;
        EXPECT_NEAR(b[k], kRealIm512[k], 1e-10) << k;
    }
    ASSERT_TRUE(WGRealFFT(a.data(), b.data(), 512, TRUE));
    for (int k = 0; k < 512; ++k) EXPECT_NEAR(a[k], kReal512[k], 1e-12) << k;
}

TEST_F(Fft, PowerSpectrumAndBinReaders) {
    std::vector<double> re(std::begin(kPowerSignal), std::end(kPowerSignal)), im(256, 0.0);
    // 256 samples 0.001 s apart give bins 1000/256 = 3.90625 Hz wide, so bin 32 is 125 Hz; im
    // returns each bin's frequency, and only bins 0 to 128 are compared.
    ASSERT_TRUE(WGPowerSpectrum(re.data(), im.data(), 256, 0.001));
    for (int k = 0; k <= 128; ++k) EXPECT_NEAR(re[k], kPower[k], 1e-12) << k;
    EXPECT_NEAR(im[32], 125, 1e-9);  // the tone at 125 Hz lies in bin 32
    EXPECT_GT(re[32], 4);

    double f = 0;
    // Bin 6 of 8 lies past the half and counts as 6 - 8 = -2; at 100/8 = 12.5 per bin that gives
    // -25.
    ASSERT_TRUE(WGFFTFrequency(8, 100, 6, &f));
    EXPECT_EQ(f, -25);
    EXPECT_FALSE(WGFFTFrequency(0, 100, 1, &f));
    double m = -1;
    // A negative bin fails and leaves the output as it was.
    EXPECT_FALSE(WGFFTMagnitude(re.data(), im.data(), 256, -1, &m));
    EXPECT_EQ(m, -1);

    std::vector<double> w(7, 1.0);
    // Windowing seven ones yields window 5's own coefficients, and a null second array is
    // accepted.
    WGDSPWindow(w.data(), nullptr, 7, 5);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(w[i], kWindow5[i], 1e-15) << i;
}

TEST_F(Fft, LengthThatIsNoPowerOfTwoIsReported) {
    MessageBoxAnswerer answerer(IDYES);
    std::vector<double> re(6, 1.0), im(6, 0.0);
    // Lengths 6, 1 and 0 are each refused with a box and code 31, and re is left unchanged by all
    // three calls.
    EXPECT_FALSE(WGComplexFFT(re.data(), im.data(), 6, FALSE));
    EXPECT_FALSE(WGRealFFT(re.data(), im.data(), 1, FALSE));
    EXPECT_FALSE(WGPowerSpectrum(re.data(), im.data(), 0, 1.0));
    ASSERT_EQ(answerer.Boxes().size(), 3u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Array size for FFT must be a power of 2!\nWould you like to continue ?");
    EXPECT_EQ(WGGetLastError(), 31);
    EXPECT_EQ(re, std::vector<double>(6, 1.0));
}

}  // namespace
