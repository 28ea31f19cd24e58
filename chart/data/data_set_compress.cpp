#include "data/data_set_compress.h"

#include <algorithm>
#include <vector>

namespace lmc32::data {
namespace {

constexpr const char16_t* kFunctionName = u"WGCompressData";

// One bin being filled: its x and per-member values, and how many good
// points it took.
struct Bin {
    double x = 0;
    std::vector<double> y;
    int32_t taken = 0;
};

void Take(Bin& bin, CompressMethod method, double x, const double* y, int32_t dim) {
    if (bin.taken == 0) {
        bin.x = x;
        bin.y.assign(y, y + dim);
    } else {
        for (int32_t k = 0; k < dim; ++k) {
            switch (method) {
                case CompressMethod::First: break;
                case CompressMethod::Mean: bin.y[k] += y[k]; break;
                case CompressMethod::Maximum: bin.y[k] = std::max(bin.y[k], y[k]); break;
                case CompressMethod::Minimum: bin.y[k] = std::min(bin.y[k], y[k]); break;
            }
        }
        if (method == CompressMethod::Mean) bin.x += x;
    }
    ++bin.taken;
}

}  // namespace

int CompressDataSet(DataSetStore& store, int handle, int method, int32_t factor, int32_t first, int32_t end,
                    const char16_t* name) {
    DataSetDesc* source = store.Checked(handle);
    if (!source) return 0;
    if (factor == 0) return handle;
    if (factor < 0 || method < 0 || method > 3) {
        store.Host().Report(Error::IllegalParameter, 2, kFunctionName);
        return 0;
    }
    const auto how = factor == 1 ? CompressMethod::First : static_cast<CompressMethod>(method);
    if (first == end) {
        first = 0;
        end = source->nPoints;
    }
    // The end is exclusive: limiting it to the count keeps the last point.
    end = std::min(end, source->nPoints);
    if (first < 0 || first >= end) {
        store.Host().Report(Error::IllegalParameter, 2, kFunctionName);
        return 0;
    }
    const int32_t dim = source->nDim;
    const int32_t capacity = (end - first - 1) / factor + 1;
    DataSetStore::Blocks blocks;
    if (!store.AllocateBlocks(capacity, dim, blocks)) return 0;

    // A bin is factor good points (fewer at the end of the range); excluded
    // points fill no bin, so the new data set has exactly the bins filled.
    int32_t written = 0;
    Bin bin;
    auto flush = [&] {
        if (bin.taken == 0) return;
        const double scale = how == CompressMethod::Mean ? 1.0 / bin.taken : 1.0;
        blocks.x[written] = bin.x * scale;
        for (int32_t k = 0; k < dim; ++k) blocks.y[static_cast<int64_t>(written) * dim + k] = bin.y[k] * scale;
        ++written;
        bin.taken = 0;
    };
    for (int32_t i = first; i < end; ++i) {
        if (!store.IsGood(*source, i)) continue;
        Take(bin, how, source->pX[i], source->pY + static_cast<int64_t>(i) * dim, dim);
        if (bin.taken == factor) flush();
    }
    flush();
    const int result = store.Define(name, blocks.hX, blocks.hY, written, dim, nullptr, nullptr);
    if (!result) store.ReleaseBlocks(blocks);
    return result;
}

}  // namespace lmc32::data
