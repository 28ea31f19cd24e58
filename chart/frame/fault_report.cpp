/*
 * Turns a caught exception's code and address into an error code and the text shown with it.
 * IsCaughtFault picks which codes are handled. DescribeFault looks the code up in kFaultKinds and
 * gives the address alone as text. Any other code is reported as BuildException, with the code in
 * lowercase hex followed by the address.
 */
#include "frame/fault_report.h"

namespace lmc32 {
namespace {

struct FaultKind {
    std::uint32_t exceptionCode;
    Error errorCode;
};

constexpr FaultKind kFaultKinds[] = {
    {kExceptionAccessViolation, Error::BuildAccessViolation},
    {kExceptionArrayBoundsExceeded, Error::BuildArrayBounds},
    {kExceptionFloatDivideByZero, Error::BuildDivisionByZero},
    {kExceptionIntDivideByZero, Error::BuildDivisionByZero},
};
constexpr Error kOtherFault = Error::BuildException;

std::u16string Hex(std::uint64_t value, int digits, const char* alphabet) {
    std::u16string out;
    do {
        // Digits are taken from the low nibble upward and put in front; the do-while yields "0"
        // for a value of 0.
        out.insert(out.begin(), static_cast<char16_t>(alphabet[value & 0xF]));
        value >>= 4;
    } while (value != 0);
    // Left-pads with zeros to the requested digits: 0x1F with 4 digits gives "001F". A digits of 0
    // adds none.
    if (static_cast<int>(out.size()) < digits) out.insert(0, static_cast<std::size_t>(digits) - out.size(), u'0');
    return out;
}

std::u16string PointerText(std::uint64_t address, int pointerBytes) {
    // Two hex digits per byte, so an 8-byte pointer prints 16 uppercase digits.
    return Hex(address, 2 * pointerBytes, "0123456789ABCDEF");
}

}  // namespace

bool IsCaughtFault(std::uint32_t exceptionCode) {
    // Both top bits set marks error severity; stack overflow and the C++ exception code are
    // excluded even so.
    const bool errorSeverity = (exceptionCode & 0xC0000000u) == 0xC0000000u;
    return errorSeverity && exceptionCode != kExceptionStackOverflow && exceptionCode != kExceptionMsvcCpp;
}

FaultReport DescribeFault(std::uint32_t exceptionCode, std::uint64_t address, int pointerBytes) {
    // Integer and floating-point division by zero share one error code.
    for (const FaultKind& kind : kFaultKinds) {
        if (kind.exceptionCode == exceptionCode) return {kind.errorCode, PointerText(address, pointerBytes)};
    }
    return {kOtherFault, Hex(exceptionCode, 0, "0123456789abcdef") + u", Address = " +
                             PointerText(address, pointerBytes)};
}

}  // namespace lmc32
