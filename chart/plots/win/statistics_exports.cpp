// The statistics hosts ask for over their own arrays. Median sorts the
// host's array in place: hosts rely on getting it back sorted.
#include <windows.h>

#include "include/lmc32.h"
#include "plots/statistics.h"

extern "C" {

double WINAPI WGMean(double* values, int n) { return lmc32::plots::Mean(values, n); }

double WINAPI WGMedian(double* values, int n, double* max, double* min) {
    return lmc32::plots::Median(values, n, max, min);
}

double WINAPI WGStdDev(double* values, double mean, int n) { return lmc32::plots::StdDev(values, mean, n); }

}  // extern "C"
