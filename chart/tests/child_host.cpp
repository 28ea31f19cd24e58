/*
 * Starts lmc32_error_child.exe as a separate process for a named scenario and collects what it
 * reports. PrivateCopyOfTheChildHost copies the executable and lmc32.dll into a fresh temporary
 * folder, so files next to the library belong to one test only. RunChild launches the child with
 * the scenario and the name of a temporary file. It waits for the child, then reads back the box
 * records the child wrote into that file and deletes it. The result pairs the child's exit code
 * with each box's title and text.
 */
#include "tests/child_host.h"

#include <gtest/gtest.h>

// Returns the folder with its trailing separator. If the path has no separator, find_last_of gives
// npos, npos + 1 wraps to 0, and the result is empty.
std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring PrivateCopyOfTheChildHost() {
    // The process id and the counter make each folder name distinct, both within one test run and
    // across runs.
    static int counter = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"lmc32-child-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                std::to_wstring(++counter) + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    // FALSE allows an existing file in the folder to be overwritten.
    for (const wchar_t* file : {L"lmc32_error_child.exe", L"lmc32.dll"})
        CopyFileW((ProgramFolder() + file).c_str(), (folder + file).c_str(), FALSE);
    return folder;
}

ChildRun RunChild(const wchar_t* scenario, const std::wstring& folder) {
    wchar_t tempFolder[MAX_PATH], tempFile[MAX_PATH];
    GetTempPathW(MAX_PATH, tempFolder);
    GetTempFileNameW(tempFolder, L"lmc", 0, tempFile);
    const std::wstring program = folder + L"lmc32_error_child.exe";
    // The child receives the scenario and the temporary file's path, each path quoted so spaces
    // survive.
    std::wstring commandLine = L"\"" + program + L"\" " + scenario + L" \"" + tempFile + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ChildRun run;
    // CreateProcessW needs a writable command-line buffer, hence data(). The child's working
    // folder is the copy's folder.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
        ADD_FAILURE() << "cannot start the child host, error " << GetLastError();
        return run;
    }
    // Waits at most 30 seconds. If the child is still running then, GetExitCodeProcess reports
    // STILL_ACTIVE as its code.
    WaitForSingleObject(process.hProcess, 30000);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    HANDLE file = CreateFileW(tempFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Reads at most 4096 wide characters. ReadFile counts bytes, so the resize divides by the size
    // of wchar_t.
    std::wstring content(4096, L'\0');
    DWORD read = 0;
    ReadFile(file, content.data(), static_cast<DWORD>(content.size() * sizeof(wchar_t)), &read, nullptr);
    CloseHandle(file);
    DeleteFileW(tempFile);
    content.resize(read / sizeof(wchar_t));
    // Each record ends with 0x1e, so text after the last 0x1e is ignored. A record holds a title,
    // 0x1f, then the text. Without 0x1f, split is npos and both parts receive the whole record.
    for (std::size_t start = 0, end; (end = content.find(L'\x1e', start)) != std::wstring::npos; start = end + 1) {
        const std::wstring record = content.substr(start, end - start);
        const std::size_t split = record.find(L'\x1f');
        run.boxes.emplace_back(record.substr(0, split), record.substr(split + 1));
    }
    return run;
}
