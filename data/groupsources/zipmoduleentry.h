#pragma once

class QByteArray;
class ZipContainer;

// The zip module's one entry: the container of the bytes, which it takes
// over; the caller owns the container.
using OpenZipContainerEntry = ZipContainer* (*)(QByteArray* bytes);
inline constexpr char kOpenZipContainerEntry[] = "dosubunpu_open_zip_container";
