#include "discovery/win/exclusion_file.h"

#include "common/win/whole_file.h"

namespace zu {

std::wstring ExclusionFilePath(const std::wstring& programFolder) {
    return programFolder + L"DRIVERS\\Adapters.use";
}

ExclusionTable LoadExclusions(const std::wstring& path) {
    // A longer file is not ours; a shorter one is refused by the parser.
    const std::optional<std::string> bytes = ReadWholeFile(path, kExclusionFileBytes);
    if (!bytes) return {};
    return ParseExclusions(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
}

bool SaveExclusions(const std::wstring& path, const ExclusionTable& table) {
    const std::vector<std::uint8_t> bytes = SerializeExclusions(table);
    return WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace zu
