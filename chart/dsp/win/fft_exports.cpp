// The signal-processing functions of the interface over the caller's
// arrays; a length that is no power of two is error 31.
#include <windows.h>

#include "dsp/fft.h"
#include "frame/win/library_state.h"

namespace {

// Only a length that is not a power of two is reported, as error 31 through ErrHdlr. NoMemory and
// BadArgument just return FALSE.
BOOL Reported(lmc32::FftResult result) {
    if (result == lmc32::FftResult::NotPowerOfTwo) ErrHdlr(lmc32::Error::FftSizeNotPowerOfTwo, 0, nullptr);
    return result == lmc32::FftResult::Done;
}

}  // namespace

extern "C" {

// The int length and code pass straight through; ApplyWindow ignores n < 1 and a null re.
void WINAPI WGDSPWindow(double* re, double* im, int n, int code) { lmc32::ApplyWindow(re, im, n, code); }

BOOL WINAPI WGComplexFFT(double* re, double* im, int n, BOOL inverse) {
    // Any nonzero BOOL asks for the inverse.
    return Reported(lmc32::ComplexFft(re, im, n, inverse != FALSE));
}

BOOL WINAPI WGRealFFT(double* a, double* b, int n, BOOL inverse) {
    return Reported(lmc32::RealFft(a, b, n, inverse != FALSE));
}

BOOL WINAPI WGFFTMagnitude(double* re, double* im, int n, int k, double* magnitude) {
    // Magnitude, phase and frequency report nothing; a refusal shows only as the FALSE return.
    return lmc32::FftMagnitude(re, im, n, k, magnitude);
}

BOOL WINAPI WGFFTPhase(double* re, double* im, int k, double* phase) { return lmc32::FftPhase(re, im, k, phase); }

BOOL WINAPI WGFFTFrequency(int n, double rate, int k, double* frequency) {
    return lmc32::FftFrequency(n, rate, k, frequency);
}

BOOL WINAPI WGPowerSpectrum(double* re, double* im, int n, double interval) {
    return Reported(lmc32::PowerSpectrum(re, im, n, interval));
}

}  // extern "C"
