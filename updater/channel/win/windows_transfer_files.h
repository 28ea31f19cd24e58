// The files a transfer sends, on Windows: opened for reading with paths of
// any length, and their names in the system's 8-bit code page.
#pragma once

#include "channel/transfer_host.h"

namespace zu {

class WindowsTransferFiles : public TransferFiles {
public:
    std::optional<std::uint64_t> FileSize(const std::wstring& file) override;
    std::unique_ptr<Reader> OpenFile(const std::wstring& file) override;
    std::string Narrow(const std::wstring& text) override;
    std::wstring Widen(const std::string& text) override;
};

}  // namespace zu
