// A data set from a table of numbers on the clipboard.
#include <algorithm>
#include <cstring>

#include "frame/win/library_state.h"
#include "data/pasted_table.h"
#include "data/win/data_set_access.h"

using namespace lmc32;

namespace {

constexpr SIZE_T kShortestText = 10;  // bytes

// The clipboard's Unicode text as a table; false when there is none.
bool ReadClipboardTable(data::PastedTable& table) {
    HANDLE text = GetClipboardData(CF_UNICODETEXT);
    if (!text) return false;
    // Only as far as the block goes: the text need not end in a NUL.
    const SIZE_T bytes = GlobalSize(text);
    const auto* chars = static_cast<const char16_t*>(GlobalLock(text));
    if (!chars) return false;
    const bool ok = bytes >= kShortestText && data::ReadPastedTable(chars, bytes / sizeof(char16_t), table);
    GlobalUnlock(text);
    return ok;
}

}  // namespace

extern "C" int WINAPI WGPasteDataSet(LPCWSTR name) {
    if (!_TopDesc) return 0;
    if (!OpenClipboard(nullptr)) {
        ErrHdlr(Error::ClipboardNotAvailable, 0, nullptr);
        return 0;
    }
    data::PastedTable table;
    const bool found = ReadClipboardTable(table);
    CloseClipboard();
    if (!found) {
        ErrHdlr(Error::ClipboardEmpty, 0, nullptr);
        return 0;
    }
    const int dim = table.columns - 1;
    data::DataSetStore store = DataSets();
    data::DataSetStore::Blocks blocks;
    if (!store.AllocateBlocks(table.rows, dim, blocks)) return 0;
    for (int row = 0; row < table.rows; ++row) {
        const double* values = table.values.data() + static_cast<size_t>(row) * table.columns;
        blocks.x[row] = values[0];
        std::copy(values + 1, values + table.columns, blocks.y + static_cast<size_t>(row) * dim);
    }
    const int handle = store.Define(AsChar16(name), blocks.hX, blocks.hY, table.rows, dim, nullptr, nullptr);
    if (!handle) store.ReleaseBlocks(blocks);
    return handle;
}
