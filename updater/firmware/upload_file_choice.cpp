/*
 * Gives the open-file dialog's settings for each controller and decides whether a chosen file name
 * fits the controller and device type. µC1 and µC2 names are checked against one column of
 * kPrefixes, and µC3 names against their own two prefixes. NoCheck lets any file through for a
 * known controller.
 */
#include "firmware/upload_file_choice.h"

#include <array>
#include <initializer_list>

#include "common/text_util.h"

namespace zu {
namespace {

// The extension (from the name's last dot on) is exactly this one, ignoring case.
bool HasExtension(const std::wstring& name, const wchar_t* extension) {
    // The last dot decides, so "x.tar.bin" counts as ".bin", and a name without a dot never
    // matches.
    const std::size_t dot = name.find_last_of(L'.');
    return dot != std::wstring::npos && EqualsIgnoreCase(name.substr(dot), extension);
}

// Prefixes by device type 1..6: µC1, µC2.
constexpr std::array<std::array<const wchar_t*, 2>, 6> kPrefixes = {{
    {L"TNZu-V1", L"TNZu-V2"},
    {L"TNZuAir-V1", L"TNZuAir-V2"},
    {L"KestoZu-V1", L"KestoZu-V2"},
    {L"KestoZuAir-V1", L"KestoZuAir-V2"},
    {L"TNZuR-V1", L"TNZuR-V2"},
    {L"TNZuRAir-V1", L"TNZuRAir-V2"},
}};
constexpr std::initializer_list<const wchar_t*> kUc3Prefixes = {L"KestoZu-V3", L"KestoZuAir-V3"};

bool FirstOrSecondControllerAccepts(int column, int deviceType, const std::wstring& name, bool typeCheck) {
    // µC1 needs ".bin" and µC2 needs ".i00". With TypeCheck on, only the selected type's prefix
    // counts: type 3 with µC2 requires "KestoZu-V2", and type 0 rejects every file. With TypeCheck
    // off, a prefix from any row in the file's column is enough.
    if (!HasExtension(name, column == 0 ? L".bin" : L".i00")) return false;
    if (typeCheck) {
        return deviceType >= 1 && deviceType <= 6 &&
               StartsWithIgnoreCase(name, kPrefixes[static_cast<std::size_t>(deviceType - 1)][static_cast<std::size_t>(column)]);
    }
    for (const auto& row : kPrefixes)
        if (StartsWithIgnoreCase(name, row[static_cast<std::size_t>(column)])) return true;
    return false;
}

bool ThirdControllerAccepts(int deviceType, const std::wstring& name, bool typeCheck) {
    if (!HasExtension(name, L".bin")) return false;
    // With TypeCheck on, only types 3 and 4 pass, and each of them accepts either µC3 prefix. So
    // type 3 takes "KestoZuAir-V3.bin" as well.
    if (typeCheck && deviceType != 3 && deviceType != 4) return false;
    for (const wchar_t* prefix : kUc3Prefixes)
        if (StartsWithIgnoreCase(name, prefix)) return true;
    return false;
}

}  // namespace

// Any controller not listed gets Supported false with empty filter and extension.
UploadDialogSettings UploadDialogFor(int controller) {
    switch (controller) {
        case ControllerUc1:
        case ControllerUc3: return {true, L"Firmware (*.bin)|*.bin|", L"bin"};
        case ControllerUc2: return {true, L"Firmware (*.i00)|*.i00|", L"i00"};
        case ControllerHmi: return {true, L"HMI-File (*.zip)|*.zip|All files (*.*)|*.*|", L""};
        default: return {};
    }
}

bool UploadFileAccepted(int controller, int deviceType, const std::wstring& fileName, const FileCheckOptions& options) {
    if (controller == ControllerHmi) return true;
    if (controller != ControllerUc1 && controller != ControllerUc2 && controller != ControllerUc3) return false;
    if (options.NoCheck) return true;
    if (controller == ControllerUc3) return ThirdControllerAccepts(deviceType, fileName, options.TypeCheck);
    return FirstOrSecondControllerAccepts(controller == ControllerUc1 ? 0 : 1, deviceType, fileName, options.TypeCheck);
}

}  // namespace zu
