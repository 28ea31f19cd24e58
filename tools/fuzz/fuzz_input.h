// Reading a fuzzer's input as the fields of a record: each field takes its
// bytes from the front, and what is missing at the end reads as zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zu_fuzz {

template <class T>
T Take(const uint8_t*& data, size_t& size) {
    T value{};
    const size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

}  // namespace zu_fuzz
