#include "data/data_set_sort.h"

#include <utility>

namespace lmc32::data {
namespace {

// The gap sequence: shrink by 1.3 in single precision, never 0, and 11 in
// place of 9 and 10 (which leave more work for the later passes).
int32_t NextGap(int32_t gap) {
    gap = static_cast<int32_t>(static_cast<float>(gap) / 1.3f);
    if (gap == 0) return 1;
    if (gap == 9 || gap == 10) return 11;
    return gap;
}

// `key(i)` reads the key of point i; `swap(i, j)` exchanges two points.
template <class Key, class Swap>
void CombSort(int32_t n, bool ascending, Key key, Swap swap) {
    int32_t gap = n;
    bool swapped = true;
    while (gap > 1 || swapped) {
        gap = NextGap(gap);
        swapped = false;
        for (int32_t i = 0; i + gap < n; ++i) {
            const double a = key(i), b = key(i + gap);
            if (ascending ? a > b : b > a) {
                swap(i, i + gap);
                swapped = true;
            }
        }
    }
}

}  // namespace

void SortByX(DataSetDesc& set, bool ascending) {
    if (set.nPoints < 2) return;
    const int32_t dim = set.nDim;
    CombSort(
        set.nPoints, ascending, [&](int32_t i) { return set.pX[i]; },
        [&](int32_t i, int32_t j) {
            std::swap(set.pX[i], set.pX[j]);
            for (int32_t k = 0; k < dim; ++k)
                std::swap(set.pY[static_cast<int64_t>(i) * dim + k], set.pY[static_cast<int64_t>(j) * dim + k]);
        });
}

bool SortByY(DataSetDesc& set, bool ascending) {
    if (set.nDim > 1) return false;
    if (set.nPoints < 2) return true;
    CombSort(
        set.nPoints, ascending, [&](int32_t i) { return set.pY[i]; },
        [&](int32_t i, int32_t j) {
            std::swap(set.pY[i], set.pY[j]);
            std::swap(set.pX[i], set.pX[j]);
        });
    return true;
}

}  // namespace lmc32::data
