// The library's error codes: what a host reads from WGGetLastError and what
// picks the message of the string table (the code is the string's number).
// Codes are part of the interface; never renumber one.
#pragma once

namespace lmc32 {

enum class Error : int {
    PrinterNotSelected = 1,
    ClipboardNotAvailable = 2,
    LogScaleStacked = 3,
    FontNotPresent = 4,
    ClipboardEmpty = 5,
    NotInitialised = 6,
    CannotOpenFile = 7,
    LogScaleNonPositive = 8,
    NotAMetafile = 9,
    BitmapNotFound = 16,
    CannotCreateBrush = 17,
    CannotCreatePen = 18,
    PrinterError = 19,
    SpoolerOutOfDisk = 20,
    SpoolerOutOfMemory = 21,
    CannotReadFile = 23,
    CannotWriteFile = 24,
    NoMemoryForBitmap = 26,
    DataSetDimension = 27,
    IllegalEditingFunction = 29,
    IllegalParameter = 30,
    FftSizeNotPowerOfTwo = 31,
    ObjectAfterGraphBuilt = 32,
    Unidentified = 48,
    NoLocalMemory = 49,
    CannotCreateWindow = 50,
    TooManyPages = 51,
    TooManyGraphs = 52,
    NoGlobalMemory = 53,
    AxesNotDefined = 54,
    BadDataSetHandle = 55,
    BadObjectHandle = 56,
    DataSetTooBig = 57,
    WrongDataSetSize = 58,
    TooManyDataSets = 59,
    CannotRegisterClass = 64,
    BadGraphDescriptor = 65,
    WrongWindowsVersion = 66,
    PlotAreaUndefined = 67,
    PlotAreaScaling = 68,
    WrongRealType = 69,
    BuildException = 70,
    BuildAccessViolation = 71,
    BuildArrayBounds = 72,
    BuildDivisionByZero = 73,
};

}  // namespace lmc32
