#pragma once

#include <QImage>

// A blank image whose memory the system maps in whole when it is made. A
// surface's image is fresh memory; filled page by page it costs a page fault
// for each 4 KiB, about 500 for the two surfaces at start-up, where one
// mapping costs one call. Where the system refuses, the image is Qt's own;
// what it shows is the same.
QImage ImageInMappedMemory(int width, int height, QImage::Format format);
