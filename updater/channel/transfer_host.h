// What the flows that send files to an instrument over the command channel
// (the HMI package upload, the firmware transfer through the instrument)
// need from their surroundings: the window they report to (log pages,
// progress bar, Cancel, time) and the files they send. The update tool's
// window and the Windows file system provide them; tests provide their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zu {

class TransferWindow {
public:
    virtual ~TransferWindow() = default;

    // The log writers: the Log page (protocol) and the Update page (progress).
    // toTranscript: the line stays in the page's text once the flow refills it.
    virtual void WriteProtocol(const std::wstring& text, bool toTranscript, bool newLine) = 0;
    virtual void WriteProgress(const std::wstring& text, bool toTranscript, bool newLine) = 0;
    virtual void ReplaceProtocolLine(const std::wstring& text, bool toTranscript) = 0;
    virtual void ReplaceProgressLine(const std::wstring& text, bool toTranscript) = 0;
    virtual std::wstring Translate(const std::wstring& key) = 0;

    virtual void SetProgressPosition(int position) = 0;

    virtual void EnableCancel(bool enable) = 0;
    virtual bool CancelRequested() = 0;
    virtual void ClearCancelRequest() = 0;

    virtual void ProcessMessages() = 0;
    // Sleeps; the window's messages are processed now and then meanwhile.
    virtual void Wait(std::uint32_t milliseconds) = 0;
    virtual std::uint64_t NowMs() = 0;
};

class TransferFiles {
public:
    virtual ~TransferFiles() = default;

    // The file's bytes, read in one go or block by block.
    virtual std::optional<std::uint64_t> FileSize(const std::wstring& file) = 0;
    class Reader {
    public:
        virtual ~Reader() = default;
        // Up to capacity bytes; 0 at the end or on an error.
        virtual std::size_t Read(char* into, std::size_t capacity) = 0;
    };
    // Null when the file cannot be opened for reading.
    virtual std::unique_ptr<Reader> OpenFile(const std::wstring& file) = 0;
    // Text for the instrument (file names, commands, replies): the system's
    // 8-bit code page.
    virtual std::string Narrow(const std::wstring& text) = 0;
    virtual std::wstring Widen(const std::string& text) = 0;
};

}  // namespace zu
