/*
 * Keeps numbered data set records in a caller-owned table of pointers. Each record is allocated
 * from the C heap and points at x and y arrays that live either in host blocks or behind host
 * pointers. Define first looks for a record over the same arrays and count, then cuts the count to
 * what the blocks hold, takes the lowest empty slot and locks the blocks. Free undoes this, and it
 * hands a block back to the host only when no other record shows its contents. Exclusion marks are
 * a bit list allocated on the first exclusion and freed with the record. Every failure goes
 * through the host's Report, and its answer decides whether a short block is accepted.
 */
#include "data/data_set_store.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace lmc32::data {
namespace {

// Counts characters up to the terminating zero, so the name must be terminated.
std::size_t NameLength(const char16_t* name) {
    std::size_t n = 0;
    while (name[n]) ++n;
    return n;
}

// Compares up to the first zero of the given name. Stored names are zero-filled past their end, so
// a shorter stored name fails at its zero. A given name of exactly 31 characters matches when all
// of them agree.
bool SameName(const char16_t* stored, const char16_t* given) {
    // The stored name is the given one cut to 31 characters.
    for (int i = 0; i < kNameChars; ++i) {
        if (stored[i] != given[i]) return false;
        if (!given[i]) return true;
    }
    return given[kNameChars] == 0;
}

// Writes the prefix, then the handle's decimal digits, which are gathered last-first and copied
// back in reverse. Handle 700 gathers '0', '0', '7' and writes "700". Handles stay below 1800, so
// at most four digits follow the prefix.
void DefaultName(char16_t* out, int handle) {
    const char16_t prefix[] = u"Data Set # ";
    int n = 0;
    for (; prefix[n]; ++n) out[n] = prefix[n];
    char16_t digits[8];
    int d = 0;
    do {
        digits[d++] = static_cast<char16_t>(u'0' + handle % 10);
        handle /= 10;
    } while (handle);
    while (d) out[n++] = digits[--d];
    out[n] = 0;
}

// How many whole doubles a block holds.
int64_t Capacity(DataSetHost& host, void* block) {
    // Block sizes are in bytes, and the division drops a trailing partial double, so a 20-byte
    // block holds 2.
    return static_cast<int64_t>(host.BlockSize(block) / sizeof(double));
}

}  // namespace

DataSetDesc* DataSetStore::Find(int handle) const {
    // Handles outside 1..1799 give null without reading the table, so slot 0 is never read.
    if (handle < 1 || handle >= kDataSetSlots) return nullptr;
    return static_cast<DataSetDesc*>(slots_[handle]);
}

DataSetDesc* DataSetStore::Checked(int handle) const {
    DataSetDesc* set = Find(handle);
    // An out-of-range handle and an empty slot report the same error.
    if (!set) host_.Report(Error::BadDataSetHandle, 0, nullptr);
    return set;
}

int DataSetStore::Define(const char16_t* name, void* hX, void* hY, int32_t points, int32_t dim, double* pX,
                         double* pY) {
    // Values per point are held in 16 bits; a point has at least one.
    if (dim < 1 || dim > std::numeric_limits<int16_t>::max() || points < 0) {
        // Mode 2 passes the name as the message text; a null name goes as an empty string.
        host_.Report(Error::DataSetDimension, 2, name ? name : u"");
        return 0;
    }
    // A record is reused when its count matches and it sits on the same block handles, or, with no
    // blocks on either side, on the same x and y pointers. A null name accepts any stored name.
    for (int handle = 1; handle < kDataSetSlots; ++handle) {
        const DataSetDesc* set = Find(handle);
        if (!set || set->nPoints != points) continue;
        const bool sameBlocks = hX && set->hX == hX && set->hY == hY;
        // pX must be non-null here, so data sets without an x array are never merged.
        const bool samePointers = !hX && !set->hX && pX && set->pX == pX && set->pY == pY;
        if ((sameBlocks || samePointers) && (!name || SameName(set->szName, name))) return handle;
    }
    // The blocks must hold every value the count promises, y as well as x;
    // a smaller count is offered, never a read beyond a block.
    int64_t usable = points;
    // For example, 8 points of dim 2 with a y block of 8 doubles give 8 / 2 = 4 usable points.
    if (hX) usable = std::min<int64_t>(usable, Capacity(host_, hX));
    if (hY) usable = std::min<int64_t>(usable, Capacity(host_, hY) / dim);
    if (usable < points) {
        // An answer of 1 from the handler stops the definition with no record made; 0 accepts the
        // smaller count.
        if (host_.Report(Error::WrongDataSetSize, 2, name ? name : u"")) return 0;
        points = static_cast<int32_t>(usable);
    }
    // The lowest empty slot is taken, so a freed handle is the next one handed out.
    int handle = 1;
    while (handle < kDataSetSlots && slots_[handle]) ++handle;
    if (handle == kDataSetSlots) {
        host_.Report(Error::TooManyDataSets, 0, nullptr);
        return 0;
    }
    // Blocks are locked here and stay locked for the record's life; host pointers are kept as
    // given.
    double* x = hX ? static_cast<double*>(host_.LockBlock(hX)) : pX;
    double* y = hY ? static_cast<double*>(host_.LockBlock(hY)) : pY;
    // An empty data set may have null arrays; any points at all need both arrays.
    if (points > 0 && (!x || !y)) {
        host_.Report(Error::NoLocalMemory, 0, nullptr);
        return 0;
    }
    // calloc leaves pMarks null, nUse and the grid fields 0, and the name zero-filled.
    auto* set = static_cast<DataSetDesc*>(std::calloc(1, sizeof(DataSetDesc)));
    if (!set) {
        host_.Report(Error::NoGlobalMemory, 0, nullptr);
        return 0;
    }
    set->nDim = dim;
    set->nPoints = points;
    set->hX = hX;
    set->hY = hY;
    set->pX = x;
    set->pY = y;
    set->nHandle = handle;
    if (name) {
        // At most 31 characters are copied, and the 32nd element stays zero from calloc.
        const std::size_t n = std::min<std::size_t>(NameLength(name), kNameChars);
        std::memcpy(set->szName, name, n * sizeof(char16_t));
    } else {
        DefaultName(set->szName, handle);
    }
    // The record enters the table only after every step succeeded, so a failed Define leaves the
    // slot empty.
    slots_[handle] = set;
    return handle;
}

void DataSetStore::Free(int handle, bool freeArrays) {
    DataSetDesc* set = Find(handle);
    if (!set) return;
    // Compares the locked content addresses, not the block handles, and only x with x and y with
    // y.
    auto sharedBy = [&](double* array, bool xArray) {
        for (int other = 1; other < kDataSetSlots; ++other) {
            const DataSetDesc* o = Find(other);
            if (o && o != set && (xArray ? o->pX : o->pY) == array) return true;
        }
        return false;
    };
    // A block is freed only for a record made on blocks, with readable contents that no other
    // record shows.
    if (freeArrays) {
        // Only blocks are the library's to free; host pointers stay the host's.
        if (set->hX && set->pX && host_.IsReadable(set->pX) && !sharedBy(set->pX, true)) host_.FreeBlock(set->hX);
        // A y block that is also the x block is skipped, since the x test above may already have
        // freed it.
        if (set->hY && set->pY && set->hY != set->hX && host_.IsReadable(set->pY) && !sharedBy(set->pY, false))
            host_.FreeBlock(set->hY);
    }
    // The mark list is the record's own, freed whatever freeArrays says.
    std::free(set->pMarks);
    std::free(set);
    slots_[handle] = nullptr;
}

void DataSetStore::FreeAll(bool freeArrays) {
    // Free ignores empty slots, so visiting every handle is enough.
    for (int handle = 1; handle < kDataSetSlots; ++handle) Free(handle, freeArrays);
}

bool DataSetStore::IsGood(const DataSetDesc& set, int32_t index) const {
    if (index < 0 || index >= set.nPoints) return false;
    return !MarkedExcluded(set, index);
}

// Clearing a mark with no list yet succeeds without allocating, since no point is excluded.
bool DataSetStore::Mark(DataSetDesc& set, int32_t index, bool exclude) {
    if (index < 0 || index >= set.nPoints) return false;
    if (!set.pMarks) {
        if (!exclude) return true;
        // One 32-bit word per 32 points, plus one: 40 points give 40 / 32 + 1 = 2 words, covering
        // indices 0..63.
        set.pMarks = static_cast<uint32_t*>(std::calloc(static_cast<std::size_t>(set.nPoints) / 32 + 1, sizeof(uint32_t)));
        if (!set.pMarks) return false;
    }
    // Index 39 lands in word 1, bit 7.
    const uint32_t bit = 1u << (index % 32);
    if (exclude)
        set.pMarks[index / 32] |= bit;
    else
        set.pMarks[index / 32] &= ~bit;
    return true;
}

bool DataSetStore::AllocateBlocks(int32_t points, int32_t dim, Blocks& blocks) {
    // A count of zero still asks for one double per value. For example, 10 points of dim 2 ask 80
    // bytes for x and 160 for y.
    const std::size_t count = points > 0 ? static_cast<std::size_t>(points) : 1;
    blocks.hX = host_.AllocateBlock(count * sizeof(double));
    blocks.hY = host_.AllocateBlock(count * static_cast<std::size_t>(dim) * sizeof(double));
    // ReleaseBlocks frees whichever allocation succeeded and resets every field.
    if (!blocks.hX || !blocks.hY) {
        ReleaseBlocks(blocks);
        host_.Report(Error::NoGlobalMemory, 0, nullptr);
        return false;
    }
    blocks.x = static_cast<double*>(host_.LockBlock(blocks.hX));
    blocks.y = static_cast<double*>(host_.LockBlock(blocks.hY));
    if (!blocks.x || !blocks.y) {
        ReleaseBlocks(blocks);
        host_.Report(Error::NoLocalMemory, 0, nullptr);
        return false;
    }
    return true;
}

// Frees only the handles that are set, so calling it on empty Blocks does nothing.
void DataSetStore::ReleaseBlocks(Blocks& blocks) {
    if (blocks.hX) host_.FreeBlock(blocks.hX);
    if (blocks.hY) host_.FreeBlock(blocks.hY);
    blocks = {};
}

}  // namespace lmc32::data
