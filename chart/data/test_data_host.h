// A DataSetHost for native tests: blocks from the C heap with their sizes,
// an allocation budget to provoke failures, and the errors reported.
#pragma once
#include <cstdlib>
#include <map>
#include <vector>

#include "data/data_set_record.h"

namespace lmc32::data {

class TestDataHost : public DataSetHost {
public:
    ~TestDataHost() override {
        for (auto& [block, size] : sizes) std::free(block);
    }
    void* AllocateBlock(std::size_t bytes) override {
        if (allocationsLeft == 0) return nullptr;
        if (allocationsLeft > 0) --allocationsLeft;
        void* block = std::calloc(1, bytes ? bytes : 1);
        sizes[block] = bytes;
        return block;
    }
    // A block made by the test, as a host hands one over.
    double* HostBlock(std::size_t values) { return static_cast<double*>(AllocateBlock(values * sizeof(double))); }
    void* LockBlock(void* block) override { return block; }
    void FreeBlock(void* block) override {
        freed.push_back(block);
        sizes.erase(block);
        std::free(block);
    }
    std::size_t BlockSize(void* block) override {
        auto it = sizes.find(block);
        return it == sizes.end() ? 0 : it->second;
    }
    bool IsReadable(const void*) override { return true; }
    int Report(Error code, int, const char16_t*) override {
        errors.push_back(static_cast<int>(code));
        return stopOnError ? 1 : 0;
    }

    std::map<void*, std::size_t> sizes;
    std::vector<void*> freed;
    std::vector<int> errors;
    int allocationsLeft = -1;  // -1: no limit
    bool stopOnError = false;
};

}  // namespace lmc32::data
