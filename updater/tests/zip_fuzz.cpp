// Arbitrary bytes as a package: the reader must refuse or extract within
// what the directory promises, never read or write out of bounds.
#include <cstring>

#include "hmi/zip_reader.h"

namespace {

class Source : public zu::ZipSource {
public:
    Source(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length) override {
        if (offset > size_ || length > size_ - offset) return false;
        std::memcpy(buffer, data_ + offset, length);
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// Keeps nothing; stops a package that inflates beyond a bound.
class Sink : public zu::ZipSink {
public:
    bool MakeFolder(const std::string&, bool) override { return true; }
    bool BeginFile(const std::string& path, bool) override { return !path.empty(); }
    bool Write(const std::uint8_t*, std::size_t length) override { return (total_ += length) < (64u << 20); }
    bool EndFile(bool) override { return true; }

private:
    std::size_t total_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Source source(data, size);
    Sink sink;
    zu::ExtractZip(source, sink);
    return 0;
}
