/*
 * Replays an enhanced metafile and collects each wide-character text output as an EmfText. The
 * Reader remembers created fonts by table index, and it tracks the selected font, the text
 * alignment, the text colour and the window origin. Each text record copies whatever state the
 * earlier records left, so the records have to be read in order.
 */
#include "tests/emf_text_records.h"

#include <map>

namespace {

struct Reader {
    std::vector<EmfText> texts;
    // Only fonts are kept. Selecting any other index, such as a pen, a brush or a stock object,
    // leaves the current font unchanged because the lookup fails.
    std::map<DWORD, LOGFONTW> fonts;
    LOGFONTW font{};
    UINT align = 0;
    COLORREF color = 0;
    POINT windowOrigin{0, 0};

    void Read(const ENHMETARECORD* record) {
        switch (record->iType) {
            case EMR_EXTCREATEFONTINDIRECTW: {
                const auto* r = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
                fonts[r->ihFont] = r->elfw.elfLogFont;
                break;
            }
            case EMR_SELECTOBJECT: {
                const DWORD index = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
                const auto found = fonts.find(index);
                if (found != fonts.end()) font = found->second;
                break;
            }
            case EMR_SETTEXTALIGN: align = reinterpret_cast<const EMRSETTEXTALIGN*>(record)->iMode; break;
            case EMR_SETTEXTCOLOR: color = reinterpret_cast<const EMRSETTEXTCOLOR*>(record)->crColor; break;
            case EMR_SETWINDOWORGEX: {
                const auto* r = reinterpret_cast<const EMRSETWINDOWORGEX*>(record);
                windowOrigin = {r->ptlOrigin.x, r->ptlOrigin.y};
                break;
            }
            case EMR_EXTTEXTOUTW: {
                const auto* r = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
                const auto* base = reinterpret_cast<const BYTE*>(record);
                // The string sits offString bytes from the start of the record. It holds nChars
                // characters with no terminator, so it is copied by count.
                const auto* chars = reinterpret_cast<const WCHAR*>(base + r->emrtext.offString);
                EmfText text;
                text.text.assign(chars, r->emrtext.nChars);
                // The window origin is taken off, so an origin at (50,0) turns the reference point
                // (60,20) into (10,20).
                text.at = {r->emrtext.ptlReference.x - windowOrigin.x, r->emrtext.ptlReference.y - windowOrigin.y};
                text.align = align;
                text.color = color;
                text.font = font;
                // An offset of zero means the record has no advance array, and advance stays 0.
                // Otherwise nChars entries are summed; 7, 7 and 3 give 21.
                if (r->emrtext.offDx) {
                    const auto* dx = reinterpret_cast<const INT*>(base + r->emrtext.offDx);
                    for (DWORD i = 0; i < r->emrtext.nChars; ++i) text.advance += dx[i];
                }
                texts.push_back(text);
                break;
            }
            default: break;
        }
    }
};

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM reader) {
    reinterpret_cast<Reader*>(reader)->Read(record);
    return 1;
}

}  // namespace

std::vector<EmfText> ReadEmfTexts(HENHMETAFILE metafile) {
    Reader reader;
    EnumEnhMetaFile(nullptr, metafile, &ReadRecord, &reader, nullptr);
    return reader.texts;
}
