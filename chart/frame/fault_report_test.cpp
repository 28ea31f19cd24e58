/*
 * Checks how DescribeFault turns an exception code and a faulting address into an error code and
 * report text, and which codes IsCaughtFault lets the page-building frame take over.
 */
#include "frame/fault_report.h"

#include <gtest/gtest.h>

namespace lmc32 {
namespace {

// Integer and floating divide by zero share code 73. A pointer width of 4 pads the address to 8
// hex digits, and a width of 8 pads it to 16.
TEST(FaultReport, KnownFaultsGiveTheirCodeAndTheAddress) {
    const struct {
        std::uint32_t exception;
        int code;
    } cases[] = {
        {kExceptionAccessViolation, 71},
        {kExceptionArrayBoundsExceeded, 72},
        {kExceptionIntDivideByZero, 73},
        {kExceptionFloatDivideByZero, 73},
    };
    for (const auto& c : cases) {
        const FaultReport r = DescribeFault(c.exception, 0x40102A, 4);
        EXPECT_EQ(static_cast<int>(r.errorCode), c.code);
        EXPECT_EQ(r.text, u"0040102A");
    }
    EXPECT_EQ(DescribeFault(kExceptionAccessViolation, 0x7FF6A0B1C2D3, 8).text, u"00007FF6A0B1C2D3");
}

// An exception without a code of its own gets 70. Its text puts the exception code in lower-case
// hex before the upper-case, padded address.
TEST(FaultReport, OtherFaultsGiveCodeInLowerHexAndAddress) {
    const FaultReport r = DescribeFault(0xC000001D, 0xABC, 4);  // illegal instruction
    EXPECT_EQ(static_cast<int>(r.errorCode), 70);
    EXPECT_EQ(r.text, u"c000001d, Address = 00000ABC");
}

// Stack overflow and the MSVC C++ code are error statuses, yet both must be refused. The other
// refused codes lie outside the error range.
TEST(FaultReport, OnlyErrorStatusesOtherThanStackOverflowAndCppAreCaught) {
    EXPECT_TRUE(IsCaughtFault(kExceptionAccessViolation));
    EXPECT_TRUE(IsCaughtFault(0xC000001D));
    EXPECT_FALSE(IsCaughtFault(kExceptionStackOverflow));
    EXPECT_FALSE(IsCaughtFault(kExceptionMsvcCpp));
    EXPECT_FALSE(IsCaughtFault(0x20474343));  // GCC's C++ exceptions
    EXPECT_FALSE(IsCaughtFault(0x40010006));  // debug output string
    EXPECT_FALSE(IsCaughtFault(0x80000003));  // breakpoint
}

}  // namespace
}  // namespace lmc32
