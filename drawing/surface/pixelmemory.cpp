#include "pixelmemory.h"

#include <sys/mman.h>

namespace {

// Below this the faults saved are too few to be worth a mapping of its own.
constexpr std::size_t kSmallestWorthMapping = std::size_t(256) << 10;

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

QImage ImageInMappedMemory(int width, int height, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Whole 32-bit words per line, as QImage lays its own lines out.
    const qsizetype bytesPerLine = ((qsizetype(width) * depth + 31) / 32) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (width <= 0 || height <= 0 || bytes < kSmallestWorthMapping)
        return QImage(width, height, format);
    void* const start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED)
        return QImage(width, height, format);
    return QImage(static_cast<uchar*>(start), width, height, bytesPerLine, format, &Unmap,
                  new Mapping{start, bytes});
}
