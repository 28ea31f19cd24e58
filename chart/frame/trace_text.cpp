/*
 * Text helpers for the trace log that do no file or clock work themselves. One works out where the
 * settings file and the log file lie beside a module path, one reads a setting value as on or off,
 * and one formats a begin, end or plain record from a time the caller supplies.
 */
#include "frame/trace_text.h"

#include <cstdio>

namespace lmc32 {

TracePaths TracePathsForModule(std::u16string_view modulePath) {
    // The last backslash or slash ends the folder. With neither, a drive-relative name such as
    // C:name.dll keeps only its drive, and a bare name gives an empty folder.
    const std::size_t slash = modulePath.find_last_of(u"\\/");
    std::u16string_view folder;
    if (slash != std::u16string_view::npos) {
        folder = modulePath.substr(0, slash + 1);
    } else if (modulePath.size() >= 2 && modulePath[1] == u':') {
        folder = modulePath.substr(0, 2);  // "C:name.dll": the drive alone
    }
    TracePaths paths;
    paths.config = std::u16string(folder) + u"drawapi.ini";
    // The suffix is appended to the whole module path, not to its folder, so C:\Prog\LMC32.DLL
    // gives C:\Prog\LMC32.DLLdrawapi.log.
    paths.log = std::u16string(modulePath) + u"drawapi.log";
    return paths;
}

bool TraceSettingIsOn(std::u16string_view value) {
    // Exactly two characters, o then n, in either case; padding or any other spelling leaves
    // tracing off.
    return value.size() == 2 && (value[0] == u'o' || value[0] == u'O') && (value[1] == u'n' || value[1] == u'N');
}

std::string TraceRecord(TraceKind kind, const TraceTime& time, std::string_view name, const char* detail) {
    std::string out;
    if (kind == TraceKind::Plain) {
        out = "\n ";
    } else {
        char stamp[40];
        // With time 9:5:7.42 the stamp reads "\n***** 09:05:07.042: BEGIN " followed by a space,
        // and the name comes right after it.
        std::snprintf(stamp, sizeof stamp, "\n***** %02i:%02i:%02i.%03i: %s ", time.hour, time.minute,
                      time.second, time.millisecond, kind == TraceKind::Begin ? "BEGIN" : "END");
        out = stamp;
    }
    out.append(name);
    // A null detail adds nothing. An empty detail still adds the line break, so a record with ""
    // ends in \n.
    if (detail) out.append("\n").append(detail);
    return out;
}

}  // namespace lmc32
