/*
 * Implements the windows and transforms declared in fft.h, in place on the caller's arrays.
 * Transform does a bit-reversal permutation and then iterative butterflies with the positive
 * exponent. ComplexFft runs it forward directly, and runs the inverse by conjugating before and
 * after the forward pass. RealFft packs n real samples into n/2 complex values, runs one
 * half-length Transform and separates the two spectra; its inverse undoes that separation and
 * calls ComplexFft. PowerSpectrum calls ComplexFft forward, then overwrites the lower half of both
 * arrays. Allocation failure becomes NoMemory rather than an exception.
 */
#include "dsp/fft.h"

#include <cmath>
#include <complex>
#include <new>
#include <numbers>
#include <vector>

namespace lmc32 {
namespace {

using Complex = std::complex<double>;

// Weight of point i of n, with c the middle index. ApplyWindow calls it only for n of 2 or more,
// since last is n - 1. For n = 5, point 1: triangular is 1 - |(1 - 2)/2| = 0.5 and Hanning is (1 -
// cos(pi/2))/2 = 0.5. Welch divides by (n + 1)/2 rather than by c, so its end points stay above 0
// (5/9 for n = 5). Rectangular and every unknown code weigh 1.
double WindowWeight(int code, int32_t i, int32_t n) {
    const double x = i, last = n - 1.0, c = last / 2;
    const double angle = 2 * std::numbers::pi * x / last;
    switch (code) {
        case Window::Triangular: return 1 - std::abs((x - c) / c);
        case Window::Hanning: return (1 - std::cos(angle)) / 2;
        case Window::Welch: {
            const double r = (x - c) / ((n + 1.0) / 2);
            return 1 - r * r;
        }
        case Window::Hamming: return 0.54 - 0.46 * std::cos(angle);
        case Window::Blackman: return 0.42 - 0.5 * std::cos(angle) + 0.08 * std::cos(2 * angle);
        default: return 1;
    }
}

// In-place radix-2 transform with the positive exponent, no scaling.
void Transform(double* re, double* im, int32_t n) {
    // A length of 0 or 1 is its own transform.
    if (n < 2) return;
    // Bit-reversal permutation: j is kept as i with its bits reversed, and the inner loop adds one
    // to j counting from the top bit down. For n = 8, i = 1, 2, 3 give j = 4, 2, 6. Swapping only
    // when i < j exchanges each pair once.
    for (int32_t i = 1, j = 0; i < n; ++i) {
        int32_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    // Twiddles e^(+2 pi i k/n) straight from cos and sin: no error builds
    // up from a recurrence.
    std::vector<Complex> twiddle(static_cast<size_t>(n / 2));
    for (int32_t k = 0; k < n / 2; ++k) {
        const double angle = 2 * std::numbers::pi * k / n;
        twiddle[k] = {std::cos(angle), std::sin(angle)};
    }
    // Butterflies of length 2, 4, … n. The stride maps this stage's root e^(2 pi i j/length) to
    // twiddle[j × stride], since j/length = j × stride/n. For n = 8 and length 4, j = 1 reads
    // twiddle[2], which is i.
    for (int32_t length = 2; length <= n; length <<= 1) {
        const int32_t half = length / 2, stride = n / length;
        for (int32_t start = 0; start < n; start += length) {
            for (int32_t j = 0; j < half; ++j) {
                const Complex w = twiddle[static_cast<size_t>(j) * stride];
                const int32_t a = start + j, b = a + half;
                // Both inputs are read before either is written: a becomes u + wv and b becomes u
                // - wv.
                const Complex v = Complex{re[b], im[b]} * w;
                const Complex u{re[a], im[a]};
                re[a] = u.real() + v.real(), im[a] = u.imag() + v.imag();
                re[b] = u.real() - v.real(), im[b] = u.imag() - v.imag();
            }
        }
    }
}

// e^(sign × 2 pi i k/n), taken from cos and sin directly.
Complex Turn(int32_t k, int32_t n, double sign) {
    const double angle = sign * 2 * std::numbers::pi * k / n;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

// n & (n - 1) clears the lowest set bit, so it leaves 0 only when a single bit is set: 8 & 7 = 0,
// but 6 & 5 = 4. The test n > 0 rejects 0 and negatives.
bool IsPowerOfTwo(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }

void ApplyWindow(double* re, double* im, int32_t n, int code) {
    if (n < 1 || !re) return;
    for (int32_t i = 0; i < n; ++i) {
        const double w = n == 1 ? 1.0 : WindowWeight(code, i, n);
        re[i] *= w;
        if (im) im[i] *= w;
    }
}

FftResult ComplexFft(double* re, double* im, int32_t n, bool inverse) {
    // The length is checked before the pointers, so a bad length reports NotPowerOfTwo even with
    // null arrays. Nothing is written on either refusal.
    if (!IsPowerOfTwo(n)) return FftResult::NotPowerOfTwo;
    if (!re || !im) return FftResult::BadArgument;
    // The twiddle table is the only allocation here; its bad_alloc is returned as NoMemory.
    try {
        if (!inverse) {
            Transform(re, im, n);
            return FftResult::Done;
        }
        // Inverse by conjugation: x/n is conjugated (re × 1/n, im × -1/n), sent through the
        // positive-exponent transform and conjugated again. That gives the sum with the negative
        // exponent, divided by n.
        const double scale = 1.0 / n;
        for (int32_t i = 0; i < n; ++i) re[i] *= scale, im[i] *= -scale;
        Transform(re, im, n);
        for (int32_t i = 0; i < n; ++i) im[i] = -im[i];
        return FftResult::Done;
    } catch (const std::bad_alloc&) {
        return FftResult::NoMemory;
    }
}

FftResult RealFft(double* a, double* b, int32_t n, bool inverse) {
    // n = 1 is a power of two but is refused, since half must be at least 1.
    if (n < 2 || !IsPowerOfTwo(n)) return FftResult::NotPowerOfTwo;
    if (!a || !b) return FftResult::BadArgument;
    const int32_t half = n / 2;
    try {
        std::vector<double> zr(static_cast<size_t>(half)), zi(static_cast<size_t>(half));
        if (!inverse) {
            // The even samples as real parts, the odd ones as imaginary
            // parts: one transform of half the length, then separated.
            for (int32_t m = 0; m < half; ++m) zr[m] = a[2 * m], zi[m] = a[2 * m + 1];
            Transform(zr.data(), zi.data(), half);
            // z = E + iO, where E and O are the transforms of the even and odd samples. Both come
            // from real sequences, so conj(Z[half - k]) = E - iO, and the sum and difference
            // separate them. The % half wraps k = half, and the mirror of k = 0, to Z[0]. For n =
            // 2, the bins are a0 + a1 and a0 - a1.
            for (int32_t k = 0; k <= half; ++k) {
                const Complex z{zr[k % half], zi[k % half]};
                const Complex mirror = std::conj(Complex{zr[(half - k) % half], zi[(half - k) % half]});
                const Complex even = (z + mirror) / 2.0, odd = (z - mirror) / Complex{0, 2};
                const Complex bin = even + Turn(k, n, +1) * odd;
                // Overwriting a is safe here because every sample was copied into zr and zi first.
                a[k] = bin.real(), b[k] = bin.imag();
            }
            // Bins above n/2 come from conjugate symmetry; each reads a bin at or below n/2 - 1,
            // which is already written.
            for (int32_t k = half + 1; k < n; ++k) a[k] = a[n - k], b[k] = -b[n - k];
            return FftResult::Done;
        }
        // Undoes the split. For a real signal, conj(bin half - k) equals bin half + k, which is E
        // - WO with W = Turn(k, n, +1). Half the difference is therefore WO, and Turn(k, n, -1)
        // removes W. k = 0 reads bin n/2 as its mirror. b is only read.
        for (int32_t k = 0; k < half; ++k) {
            const Complex bin{a[k], b[k]};
            const Complex mirror = std::conj(Complex{a[half - k], b[half - k]});
            const Complex even = (bin + mirror) / 2.0, odd = (bin - mirror) / 2.0 * Turn(k, n, -1);
            const Complex z = even + Complex{0, 1} * odd;
            zr[k] = z.real(), zi[k] = z.imag();
        }
        // The half-length inverse yields x[2m] + i x[2m + 1], which is unpacked below.
        ComplexFft(zr.data(), zi.data(), half, true);
        for (int32_t m = 0; m < half; ++m) a[2 * m] = zr[m], a[2 * m + 1] = zi[m];
        return FftResult::Done;
    } catch (const std::bad_alloc&) {
        return FftResult::NoMemory;
    }
}

bool FftMagnitude(const double* re, const double* im, int32_t n, int32_t k, double* magnitude) {
    if (n <= 0 || k < 0 || !re || !im || !magnitude) return false;
    if (k > n / 2) {
        *magnitude = 0;
    } else if (k == 0) {
        *magnitude = std::sqrt(re[0] * re[0] + im[0] * im[0]) / n;
    } else {
        // The components of the bin and its mirror are added as absolute values. With n = 8, bin 1
        // = 1 + 2i and bin 7 = 1 - 2i give sqrt(2² + 4²)/8. At k = n/2 the mirror is the bin
        // itself, so it counts twice.
        const double sumIm = std::abs(im[k]) + std::abs(im[n - k]), sumRe = std::abs(re[k]) + std::abs(re[n - k]);
        *magnitude = std::sqrt(sumIm * sumIm + sumRe * sumRe) / n;
    }
    return true;
}

bool FftPhase(const double* re, const double* im, int32_t k, double* phase) {
    // No length is passed, so k must lie within the arrays.
    if (k < 0 || !re || !im || !phase) return false;
    *phase = std::atan2(im[k], re[k]);
    return true;
}

bool FftFrequency(int32_t n, double rate, int32_t k, double* frequency) {
    if (n <= 0 || k < 0 || !frequency) return false;
    // For n = 8 at rate 100, bin 4 is 50 and bin 6 is -(8 - 6) × 100/8 = -25.
    const double bins = n;
    *frequency = k <= n / 2 ? k * rate / bins : -(bins - k) * rate / bins;
    return true;
}

FftResult PowerSpectrum(double* re, double* im, int32_t n, double interval) {
    const FftResult transformed = ComplexFft(re, im, n, false);
    // A refused length returns before anything is written.
    if (transformed != FftResult::Done) return transformed;
    // n² is formed in double, because n × n in int32_t overflows from n = 46341.
    const double squared = static_cast<double>(n) * n;
    const auto power = [&](int32_t k) { return re[k] * re[k] + im[k] * im[k]; };
    // In ascending k, P[k] reads bins k and n - k before they are written:
    // only re[0 … k - 1] are written so far, and n - k lies above n/2.
    const int32_t half = n / 2;
    // Bin 0, and bin n/2 below, are their own mirrors, so each is counted once.
    re[0] = power(0) / squared;
    for (int32_t k = 1; k < half; ++k) re[k] = (power(k) + power(n - k)) / squared;
    // For n = 1, half is 0 and re[0] already holds the power: 3 + 4i gives 25.
    if (half > 0) re[half] = power(half) / squared;
    // The frequencies are written after all the powers because power() reads im. A span of 0
    // leaves the transform in im. Entries above n/2 keep the transform in both arrays.
    const double span = n * interval;
    if (span != 0)
        for (int32_t k = 0; k <= half; ++k) im[k] = k / span;
    return FftResult::Done;
}

}  // namespace lmc32
