#include "hmi/upload_file_class.h"

#include "common/text_util.h"

namespace zu {
namespace {

std::wstring Folded(std::wstring text) {
    for (wchar_t& c : text) c = FoldCase(c);
    return text;
}

struct Rule {
    const wchar_t* extension;
    bool (*baseNameFits)(const std::wstring&);
    int typeCode;
};

constexpr Rule kRules[] = {
    {L".bin", [](const std::wstring& base) { return base.rfind(L"lan", 0) == 0; }, 4},
    {L".bmp", nullptr, 4},
    {L".ini", [](const std::wstring& base) { return base == L"devlan"; }, 4},
    {L".xbf", nullptr, 7},
};

}  // namespace

UploadFileClass ClassifyUploadFile(const std::wstring& fileName) {
    const std::wstring name = Folded(fileName);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot == std::wstring::npos) return {};
    const std::wstring base = name.substr(0, dot), extension = name.substr(dot);
    for (const Rule& rule : kRules) {
        if (extension == rule.extension && (!rule.baseNameFits || rule.baseNameFits(base))) {
            return {true, rule.typeCode, 0};
        }
    }
    return {};
}

}  // namespace zu
