/*
 * Exports the entry that builds the container from the caller's bytes.
 */
#include "quazipcontainer.h"
#include "zipmoduleentry.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT ZipContainer* dosubunpu_open_zip_container(QByteArray* bytes) {
    // The caller casts the looked-up symbol unchecked, so a differing signature must fail here.
    static_assert(std::is_same_v<decltype(&dosubunpu_open_zip_container), OpenZipContainerEntry>);
    return new QuaZipContainer(std::move(*bytes));
}
