/*
 * Reaches the zip module through one looked-up entry, and reads an entry whole by draining its
 * device.
 */
#include "zipcontainer.h"

#include "ownmodule.h"
#include "zipmoduleentry.h"

std::unique_ptr<ZipContainer> ZipContainer::Open(QByteArray bytes) {
    // Looked up once, on the first call; a failed lookup is kept too, so every later call returns
    // null.
    static const auto open = reinterpret_cast<OpenZipContainerEntry>(
        OwnModuleEntry("dosubunpu_zip", kOpenZipContainerEntry));
    if (!open)
        return nullptr;
    return std::unique_ptr<ZipContainer>(open(&bytes));
}

std::optional<QByteArray> ZipContainer::readAll(const QString& name) {
    const std::unique_ptr<QIODevice> entry = open(name);
    if (!entry)
        return std::nullopt;
    QByteArray bytes;
    char chunk[16384];
    for (;;) {
        const qint64 got = entry->read(chunk, sizeof chunk);
        // An error drops the chunks already gathered: a partial entry is never returned.
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    return bytes;
}
