/*
 * Finds a section and key without regard to case, and reads or rewrites one value while every
 * other character of the text stays as it was. SplitLines gives line offsets, SectionName and
 * KeyOf classify each line, and Find walks the lines once to record where the section ends and
 * which line holds the key. IniValue and IniWithValue both start from that result.
 */
#include "common/ini_text.h"

#include "common/text_util.h"

#include <vector>

namespace zu {
namespace {

struct Line {
    std::size_t begin, end;  // the line's text, without its line break
    std::size_t next;        // where the following line starts
};

// CR, LF and CR LF all end a line: "a\r\nb" gives {0,1,3} and {3,4,4}. A break at the end adds no
// empty last line, and empty text gives no lines.
std::vector<Line> SplitLines(const std::wstring& text) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find_first_of(L"\r\n", begin);
        if (end == std::wstring::npos) {
            lines.push_back({begin, text.size(), text.size()});
            break;
        }
        std::size_t next = end + 1;
        if (text[end] == L'\r' && next < text.size() && text[next] == L'\n') ++next;
        lines.push_back({begin, end, next});
        begin = next;
    }
    return lines;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring Trimmed(const std::wstring& text, std::size_t begin, std::size_t end) {
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// "[name]" gives the name; any other line nothing.
std::optional<std::wstring> SectionName(const std::wstring& text, const Line& line) {
    const std::wstring trimmed = Trimmed(text, line.begin, line.end);
    // The line needs "[" and at least one more character; "[ Main ] x" gives "Main", and text
    // after the "]" is ignored.
    if (trimmed.size() < 2 || trimmed.front() != L'[') return std::nullopt;
    const std::size_t close = trimmed.find(L']');
    if (close == std::wstring::npos) return std::nullopt;
    return Trimmed(trimmed, 1, close);
}

struct KeyLine {
    std::wstring key;
    std::size_t valueBegin;
};

std::optional<KeyLine> KeyOf(const std::wstring& text, const Line& line) {
    // Only an "=" before this line's end counts, so an "=" on a later line does not make this a
    // key line.
    const std::size_t equals = text.find(L'=', line.begin);
    if (equals == std::wstring::npos || equals >= line.end) return std::nullopt;
    return KeyLine{Trimmed(text, line.begin, equals), equals + 1};
}

struct Found {
    bool section = false;
    std::size_t sectionEnd = 0;  // after the section's last non-blank line
    std::optional<Line> keyLine;
    std::size_t valueBegin = 0;
};

Found Find(const std::wstring& text, const std::wstring& section, const std::wstring& key) {
    Found found;
    bool inSection = false;
    for (const Line& line : SplitLines(text)) {
        if (const auto name = SectionName(text, line)) {
            if (inSection) break;  // the section's end; a repeated section is not searched
            inSection = EqualsIgnoreCase(*name, section);
            if (inSection) {
                found.section = true;
                found.sectionEnd = line.next;
            }
            continue;
        }
        if (!inSection) continue;
        // Blank lines do not move sectionEnd, so a new key goes right after the section's last
        // entry, before the blank lines that come after it.
        if (!Trimmed(text, line.begin, line.end).empty()) found.sectionEnd = line.next;
        const auto keyLine = KeyOf(text, line);
        // The first matching key wins; later duplicates in the section are neither read nor
        // replaced.
        if (keyLine && !found.keyLine && EqualsIgnoreCase(keyLine->key, key)) {
            found.keyLine = line;
            found.valueBegin = keyLine->valueBegin;
        }
    }
    return found;
}

}  // namespace

std::optional<std::wstring> IniValue(const std::wstring& text, const std::wstring& section, const std::wstring& key) {
    const Found found = Find(text, section, key);
    if (!found.keyLine) return std::nullopt;
    std::wstring value = Trimmed(text, found.valueBegin, found.keyLine->end);
    // One pair of surrounding quotes is dropped: "\"a b\"" gives a b, and a lone quote is kept.
    if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"') value = value.substr(1, value.size() - 2);
    return value;
}

std::wstring IniWithValue(const std::wstring& text, const std::wstring& section, const std::wstring& key,
                          const std::wstring& value) {
    const Found found = Find(text, section, key);
    const std::wstring pair = key + L"=" + value;
    if (found.keyLine) {
        // The key line's own break stays: "[S]\r\nk=1\r\n" with value 2 becomes "[S]\r\nk=2\r\n".
        // The key is written as passed, whatever case the file used.
        return text.substr(0, found.keyLine->begin) + pair + text.substr(found.keyLine->end);
    }
    if (found.section) {
        std::wstring head = text.substr(0, found.sectionEnd);
        // A section whose last line ends the text has no break there, so one is added before the
        // new pair.
        if (!head.empty() && head.back() != L'\n' && head.back() != L'\r') head += L"\r\n";
        return head + pair + L"\r\n" + text.substr(found.sectionEnd);
    }
    std::wstring result = text;
    if (!result.empty() && result.back() != L'\n' && result.back() != L'\r') result += L"\r\n";
    return result + L"[" + section + L"]\r\n" + pair + L"\r\n";
}

}  // namespace zu
