#pragma once

#include <QImage>

// A blank image whose pixels lie in transparent huge pages where the system
// offers them (Linux's "madvise" setting, Debian's default). A surface's
// image is fresh memory touched for the first time when it is first filled:
// in 4 KiB pages that is one page fault per page, about 500 for the two
// surfaces at start-up, while a 2 MiB page takes one. Where no huge page is
// to be had the memory is ordinary; what the image shows is the same.
QImage ImageInHugePages(int width, int height, QImage::Format format);
