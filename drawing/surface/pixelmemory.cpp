#include "pixelmemory.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Below this a huge page would mostly hold nothing.
constexpr std::size_t kSmallestWorthAHugePage = std::size_t(512) << 10;

struct Mapping {
    void* start;
    std::size_t length;
};

void Unmap(void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

} // namespace

QImage ImageInHugePages(int width, int height, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Whole 32-bit words per line, as QImage lays its own lines out.
    const qsizetype bytesPerLine = ((qsizetype(width) * depth + 31) / 32) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (width <= 0 || height <= 0 || bytes < kSmallestWorthAHugePage)
        return QImage(width, height, format);

    // One huge page more than needed, so that an aligned run fits inside.
    const std::size_t pages = (bytes + kHugePage - 1) / kHugePage;
    const std::size_t length = (pages + 1) * kHugePage;
    void* const start =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return QImage(width, height, format);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    auto* const aligned =
        reinterpret_cast<uchar*>((address + kHugePage - 1) & ~(std::uintptr_t(kHugePage) - 1));
    // Only a hint: refused or unsupported, the pages stay ordinary ones.
    madvise(aligned, pages * kHugePage, MADV_HUGEPAGE);
    return QImage(aligned, width, height, bytesPerLine, format, &Unmap, new Mapping{start, length});
}
