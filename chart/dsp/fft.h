// Data windows, the fast Fourier transform of complex and of real
// sequences, and what is read off a transform: magnitudes, phases,
// frequencies, the power spectrum. In place on the caller's arrays;
// lengths must be powers of two.
//
// The forward transform has a positive exponent and no scaling:
// X[k] = sum over j of x[j] e^(+2 pi i jk/n). The inverse has the negative
// exponent and divides by n, so that it undoes the forward transform.
#pragma once
#include <cstdint>

namespace lmc32 {

enum class FftResult { Done, NotPowerOfTwo, NoMemory, BadArgument };

bool IsPowerOfTwo(int32_t n);

namespace Window {
inline constexpr int Rectangular = 0, Triangular = 1, Hanning = 2, Welch = 3, Hamming = 4, Blackman = 5;
}

// Multiplies re (and im, when not null) by the window of n points. Codes
// outside 1..5 are rectangular. A window of one point keeps its value (the
// definitions would divide by n - 1 = 0); n < 1 does nothing.
void ApplyWindow(double* re, double* im, int32_t n, int code);

FftResult ComplexFft(double* re, double* im, int32_t n, bool inverse);

// Forward: `a` holds n real samples; afterwards a and b hold the real and
// imaginary parts of all n bins (n/2 + 1 … n - 1 by conjugate symmetry).
// Inverse: a and b hold bins 0 … n/2; afterwards a holds the n samples.
// n is a power of two of at least 2.
FftResult RealFft(double* a, double* b, int32_t n, bool inverse);

// Magnitude of bin k, a bin and its mirror added: 0 beyond n/2. False (and
// nothing written) for n <= 0 or k < 0.
bool FftMagnitude(const double* re, const double* im, int32_t n, int32_t k, double* magnitude);

// atan2(im[k], re[k]); false for k < 0.
bool FftPhase(const double* re, const double* im, int32_t k, double* phase);

// Frequency of bin k at the sampling rate: negative above n/2. False for
// n <= 0 or k < 0.
bool FftFrequency(int32_t n, double rate, int32_t k, double* frequency);

// Forward transform, then re[0 … n/2] = the power of each frequency (a bin
// and its mirror added) / n², and, when n × interval is not 0,
// im[0 … n/2] = the frequencies k / (n × interval).
FftResult PowerSpectrum(double* re, double* im, int32_t n, double interval);

}  // namespace lmc32
