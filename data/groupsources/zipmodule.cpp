#include "quazipcontainer.h"

#include <QtGlobal>

// The bytes are taken over; the caller owns the container it is given.
extern "C" Q_DECL_EXPORT ZipContainer* dosubunpu_open_zip_container(QByteArray* bytes) {
    return new QuaZipContainer(std::move(*bytes));
}
