#pragma once

#include <cmath>
#include <QByteArray>

// QCOMPARE compares doubles fuzzily; where the point is which double, a test
// compares exactly, NaN equal to NaN.
inline bool SameNumber(double actual, double expected) {
    return (std::isnan(actual) && std::isnan(expected)) || actual == expected;
}

// "2.7400000000000091 instead of 2.7400000000000002", for a failure message.
inline QByteArray DescribeMismatch(double actual, double expected) {
    return QByteArray::number(actual, 'g', 17) + " instead of " +
           QByteArray::number(expected, 'g', 17);
}
