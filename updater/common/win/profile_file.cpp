/*
 * Implements ProfileStore on a settings file by reading the whole file on every call, decoding it,
 * and passing the text to IniValue or IniWithValue. Write then encodes the changed text in the
 * file's original encoding and writes the whole file back.
 */
#include "common/win/profile_file.h"

#include <windows.h>

#include "common/ini_text.h"
#include "common/win/text_convert.h"
#include "common/win/whole_file.h"

namespace zu {
namespace {

// A settings file is a few hundred bytes; anything this large is not ours.
constexpr std::size_t kLargestSettingsFile = 1 << 20;
constexpr char kUtf16Mark[] = "\xFF\xFE";

struct SettingsText {
    std::wstring text;
    bool utf16 = false;
};

// UTF-16 text is read low byte first after the two mark bytes; an odd last byte is dropped.
SettingsText Decode(const std::string& bytes) {
    if (bytes.rfind(kUtf16Mark, 0) == 0) {
        std::wstring text((bytes.size() - 2) / 2, L'\0');
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                           static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
        }
        return {text, true};
    }
    return {FromSystemCodePage(bytes), false};
}

std::string Encode(const SettingsText& settings) {
    if (!settings.utf16) return ToSystemCodePage(settings.text);
    // The mark is written back so that the next Decode sees UTF-16 again.
    std::string bytes = kUtf16Mark;
    for (wchar_t c : settings.text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

}  // namespace

std::wstring PrivateProfileFile::Read(const wchar_t* section, const wchar_t* key) {
    const std::optional<std::string> bytes = ReadWholeFile(path_, kLargestSettingsFile);
    if (!bytes) return {};
    return IniValue(Decode(*bytes).text, section, key).value_or(L"");
}

bool PrivateProfileFile::Write(const wchar_t* section, const wchar_t* key, const std::wstring& value) {
    const std::optional<std::string> bytes = ReadWholeFile(path_, kLargestSettingsFile);
    // A file that is missing, unreadable or too large starts from empty 8-bit text, so the first
    // Write leaves a file holding only the new section.
    SettingsText settings = bytes ? Decode(*bytes) : SettingsText{};
    settings.text = IniWithValue(settings.text, section, key, value);
    return WriteWholeFile(path_, Encode(settings));
}

}  // namespace zu
