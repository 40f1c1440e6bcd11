#pragma once

#include <cstdio>
#include <cstdlib>
#include <QString>

// A property that failed stops the run as a crash would, so libFuzzer keeps the
// input as an artifact and a replay of the corpus fails.
[[noreturn]] inline void FailProperty(const char* property, const QString& detail) {
    std::fprintf(stderr, "\nProperty failed: %s\n%s\n", property, qUtf8Printable(detail));
    std::fflush(stderr);
    std::abort();
}

// The detail is only worked out for a failure: most checks run millions of
// times and hold.
template <typename Detail> void Require(bool holds, const char* property, Detail&& detail) {
    if (!holds)
        FailProperty(property, detail());
}

inline void Require(bool holds, const char* property) {
    if (!holds)
        FailProperty(property, {});
}

// A text with every character outside printable ASCII written as \uXXXX, so
// that a failure message shows spaces, surrogates and full-width forms.
inline QString Visible(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return u'"' + shown + u'"';
}
