#include "delimitedtext.h"

#include "columncollector.h"

#include <algorithm>
#include <array>
#include <QString>

namespace {

// Enough to see the shape of a table; a heading row and a few values.
constexpr int kDetectionRows = 10;

// Walks the text a field at a time. A field without quotes stays a view into
// the text; one with quotes is unquoted into a text of its own.
class FieldReader {
public:
    FieldReader(QStringView text, char16_t separator)
        : text_(text)
        , separator_(separator) {}

    bool atEnd() const { return position_ >= text_.size(); }

    // Reads the next field. Tells whether it ended its row (at a line end or
    // at the end of the text).
    bool next(QStringView& field) {
        const qsizetype size = text_.size();
        if (position_ < size && text_[position_] == u'"') {
            unquoted_.clear();
            ++position_;
            while (position_ < size) {
                const qsizetype quote = text_.indexOf(u'"', position_);
                if (quote < 0) {
                    unquoted_.append(text_.sliced(position_));
                    position_ = size;
                    break;
                }
                unquoted_.append(text_.sliced(position_, quote - position_));
                position_ = quote + 1;
                if (position_ < size && text_[position_] == u'"') {
                    unquoted_.append(u'"');
                    ++position_;
                } else {
                    break;
                }
            }
            // Whatever stands between the closing quote and the separator
            // still belongs to the cell.
            const qsizetype start = position_;
            const qsizetype stop = fieldEnd();
            unquoted_.append(text_.sliced(start, stop - start));
            field = unquoted_;
            return endField(stop);
        }
        const qsizetype start = position_;
        const qsizetype stop = fieldEnd();
        field = text_.sliced(start, stop - start);
        return endField(stop);
    }

private:
    qsizetype fieldEnd() const {
        const QChar* data = text_.data();
        qsizetype i = position_;
        const qsizetype size = text_.size();
        while (i < size) {
            const char16_t c = data[i].unicode();
            if (c == separator_ || c == u'\r' || c == u'\n')
                break;
            ++i;
        }
        return i;
    }

    bool endField(qsizetype stop) {
        const qsizetype size = text_.size();
        if (stop >= size) {
            position_ = size;
            return true;
        }
        const char16_t c = text_[stop].unicode();
        position_ = stop + 1;
        if (c == separator_)
            return false;
        if (c == u'\r' && position_ < size && text_[position_] == u'\n')
            ++position_;
        return true;
    }

    QStringView text_;
    char16_t separator_;
    qsizetype position_ = 0;
    QString unquoted_;
};

} // namespace

char16_t DetectSeparator(QStringView text) {
    static constexpr std::array<char16_t, 3> kCandidates = {u',', u'\t', u';'};
    std::array<int, 3> fewest{};
    fewest.fill(-1);
    // Counted outside quotes, as the fields are read: a row of quoted
    // commas is no row of commas.
    for (std::size_t c = 0; c < kCandidates.size(); ++c) {
        FieldReader reader(text, kCandidates[c]);
        int rows = 0;
        int inRow = 0;
        QStringView field;
        while (!reader.atEnd() && rows < kDetectionRows) {
            if (reader.next(field)) {
                fewest[c] = fewest[c] < 0 ? inRow : std::min(fewest[c], inRow);
                inRow = 0;
                ++rows;
            } else {
                ++inRow;
            }
        }
    }
    std::size_t best = 0;
    for (std::size_t c = 1; c < kCandidates.size(); ++c) {
        if (fewest[c] > fewest[best])
            best = c;
    }
    return kCandidates[best];
}

void ReadDelimitedCells(QStringView text, char16_t separator, ColumnCollector& collector) {
    FieldReader reader(text, separator);
    int row = 0;
    int column = 0;
    QStringView field;
    while (!reader.atEnd()) {
        const bool rowEnds = reader.next(field);
        if (!field.isEmpty())
            collector.add(row, column, {SheetCell::Kind::Text, field, 0});
        if (rowEnds) {
            ++row;
            column = 0;
        } else {
            ++column;
        }
    }
}
