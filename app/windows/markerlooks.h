#pragma once

#include "closerlook.h"
#include "detailgraphlayout.h"

// How the graph draws each marked value's line. With one group each kind has
// a colour of its own as well as its dashes; compared, the line takes its
// group's ink and the dashes alone tell the kind.
inline const DetailGraphContent::MarkerLook kMeanMarkerLook{QColor(0xD0, 0x00, 0x00), {10, 4}};
inline const DetailGraphContent::MarkerLook kMedianMarkerLook{QColor(0x80, 0x00, 0xB0), {3, 3}};
inline const DetailGraphContent::MarkerLook kModeMarkerLook{QColor(0x00, 0x70, 0x00),
                                                            {10, 3, 2, 3}};

inline const DetailGraphContent::MarkerLook& MarkerLookOf(MarkedValue value) {
    switch (value) {
    case MarkedValue::Mean:
        return kMeanMarkerLook;
    case MarkedValue::Median:
        return kMedianMarkerLook;
    case MarkedValue::Mode:
        return kModeMarkerLook;
    }
    return kMeanMarkerLook;
}
