// A window for the transfer flows run outside ZuUpdate (end-to-end tests,
// benchmarks): it keeps the lines of both pages and the bar's last
// position, and lets time pass as it does.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "channel/transfer_host.h"
#include "common/language_table.h"

namespace zu {

class RealTimeWindow : public TransferWindow {
public:
    void WriteProtocol(const std::wstring& text, bool, bool newLine) override { Write(log, text, newLine); }
    void WriteProgress(const std::wstring& text, bool, bool newLine) override { Write(progress, text, newLine); }
    void ReplaceProtocolLine(const std::wstring& text, bool) override { Replace(log, text); }
    void ReplaceProgressLine(const std::wstring& text, bool) override { Replace(progress, text); }
    std::wstring Translate(const std::wstring& key) override { return zu::Translate(LanguageEnglish, key); }
    void SetProgressPosition(int position) override { lastPercent = position; }
    void EnableCancel(bool) override {}
    bool CancelRequested() override { return cancel; }
    void ClearCancelRequest() override {}  // the test's request stands for every question
    void ProcessMessages() override {}
    void Wait(std::uint32_t milliseconds) override { Sleep(milliseconds); }
    std::uint64_t NowMs() override { return GetTickCount64(); }

    std::vector<std::wstring> log, progress;
    int lastPercent = -1;
    bool cancel = false;

private:
    static void Write(std::vector<std::wstring>& lines, const std::wstring& text, bool newLine) {
        if (newLine || lines.empty()) {
            lines.push_back(text);
        } else {
            lines.back() += text;
        }
    }
    static void Replace(std::vector<std::wstring>& lines, const std::wstring& text) {
        if (!lines.empty()) lines.back() = text;
    }
};

}  // namespace zu
