/*
 * Streams content.xml and turns one of its tables into calls of the collector's add. ReadOdsSheet
 * checks the mimetype and the manifest first, then notes the name of each table it meets, gives
 * the wanted one to a TableReader and skips the others. TableReader gathers a row's cells through
 * ReadCellAttributes and ReadCell, then hands them on once for each repeat of the row. All of them
 * move the same QXmlStreamReader, so each has to leave it on the end tag of the element it was
 * given, or its caller's loop loses its place.
 */
#include "odsworkbook.h"

#include "columncollector.h"
#include "sheetnumbers.h"
#include "zipcontainer.h"

#include <algorithm>
#include <optional>
#include <QXmlStreamReader>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Outcome = WorkbookRead::Outcome;

constexpr QLatin1StringView kTableNamespace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"_L1;
constexpr QLatin1StringView kOfficeNamespace =
    "urn:oasis:names:tc:opendocument:xmlns:office:1.0"_L1;
constexpr QLatin1StringView kTextNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"_L1;
constexpr QStringView kSpreadsheetType = u"application/vnd.oasis.opendocument.spreadsheet";

// A row of a repeated range holds its cells once.
struct HeldCell {
    int column = 0;
    SheetCell::Kind kind = SheetCell::Kind::Text;
    // An owned copy: the reader's own views end when it moves on, while a row is handed on only
    // after its last cell is read.
    QString text;
    double number = 0;
};

// A count that is missing, unreadable, zero or negative means one: "3" gives 3, "0" and "" give 1.
int Repeats(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    bool ok = false;
    const int count = attributes.value(kTableNamespace, name).toInt(&ok);
    return ok && count > 0 ? count : 1;
}

// The text of a cell's paragraphs: <text:s> for runs of spaces, <text:tab>,
// line breaks between paragraphs and within them.
QString ReadCellText(QXmlStreamReader& xml) {
    QString text;
    // The cell's start tag is already read, so depth begins at 1 and the loop ends on the cell's
    // own end tag.
    int depth = 1;
    int paragraphs = 0;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // A comment holds paragraphs of its own; they are not the cell's.
            if (xml.namespaceUri() == kOfficeNamespace && xml.name() == u"annotation") {
                // This eats the annotation's end tag too, so depth must not have been raised for
                // it yet.
                xml.skipCurrentElement();
                break;
            }
            // Elements of other namespaces count here as well, since their end tags lower depth
            // below; they just write nothing themselves.
            ++depth;
            if (xml.namespaceUri() != kTextNamespace)
                break;
            // Two paragraphs a and b give a, a line break and b, as only the second finds
            // paragraphs above 0. A space element without a count reads as 0 and is clamped to one
            // space; a count of 5000 writes 1000, so a single tag cannot swell the text.
            const QStringView name = xml.name();
            if (name == u"p" && paragraphs++ > 0)
                text += u'\n';
            else if (name == u"s")
                text += QString(
                    std::clamp(xml.attributes().value(kTextNamespace, "c"_L1).toInt(), 1, 1000),
                    u' ');
            else if (name == u"tab")
                text += u'\t';
            else if (name == u"line-break")
                text += u'\n';
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Text is taken at whatever depth it stands, so a paragraph split into differently
            // formatted spans joins up again.
            text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// A cell's attributes, found in one pass by their local names: a sheet of a
// million cells spends its time here.
struct CellAttributes {
    // The four views point into the attributes they were read from and must not outlive them.
    QStringView type;
    QStringView value;
    QStringView dateValue;
    QStringView timeValue;
    int repeats = 1;
};

CellAttributes ReadCellAttributes(const QXmlStreamAttributes& attributes) {
    CellAttributes cell;
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.name();
        if (name == u"value-type") {
            cell.type = attribute.value();
        } else if (name == u"value") {
            cell.value = attribute.value();
        } else if (name == u"date-value") {
            cell.dateValue = attribute.value();
        } else if (name == u"time-value") {
            cell.timeValue = attribute.value();
        } else if (name == u"number-columns-repeated") {
            bool ok = false;
            const int count = attribute.value().toInt(&ok);
            cell.repeats = ok && count > 0 ? count : 1;
        }
    }
    return cell;
}

// One <table:table-cell> or <table:covered-table-cell> with what it holds.
std::optional<HeldCell> ReadCell(QXmlStreamReader& xml, const CellAttributes& attributes) {
    const QStringView type = attributes.type;
    HeldCell cell;
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        // A stored value that is no number is kept as a text, so the cell is still handed on.
        if (const std::optional<double> number = SheetNumber(attributes.value)) {
            cell.kind = SheetCell::Kind::Number;
            cell.number = *number;
        } else {
            cell.text = attributes.value.toString();
        }
        // The paragraphs are passed over, as they hold the number as displayed: a value of 12.345
        // shown as 12.3 counts as 12.345.
        xml.skipCurrentElement();
        return cell;
    }
    if (type == u"date" || type == u"time") {
        // A date carries only its stored text here; number stays 0.
        cell.kind = SheetCell::Kind::DateTime;
        cell.text = (type == u"date" ? attributes.dateValue : attributes.timeValue).toString();
        xml.skipCurrentElement();
        return cell;
    }
    cell.text = ReadCellText(xml);
    // Only a cell with neither a type nor a text counts as empty. One that states a type is handed
    // on even when its text is empty.
    if (type.isEmpty() && cell.text.isEmpty())
        return std::nullopt;
    return cell;
}

// Serves one table: the row count starts at 0 with the object and is not reset by read.
class TableReader {
public:
    TableReader(QXmlStreamReader& xml, ColumnCollector& collector)
        : xml_(xml)
        , collector_(collector) {}

    // Reads the rows of the table whose start the reader stands on, to its end.
    void read() {
        int depth = 1;
        while (depth > 0 && !xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --depth;
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml_.namespaceUri() == kTableNamespace && xml_.name() == u"table-row") {
                // readRow ends on the row's end tag, so the row never enters depth.
                readRow();
                continue;
            }
            // Header rows and row groups only wrap rows; anything else in a
            // table (its columns, shapes) holds no cells of it.
            if (xml_.namespaceUri() == kTableNamespace &&
                (xml_.name() == u"table-header-rows" || xml_.name() == u"table-row-group" ||
                 xml_.name() == u"table-rows"))
                ++depth;
            else
                xml_.skipCurrentElement();
        }
    }

private:
    void readRow() {
        // Read before the loop, because moving to the first cell replaces the reader's current
        // attributes.
        const int repeats = Repeats(xml_.attributes(), "number-rows-repeated"_L1);
        cells_.clear();
        int column = 0;
        // Stops at the row's end tag, provided that each child was read to its own end: ReadCell
        // and the skip both do so.
        while (xml_.readNextStartElement()) {
            const bool isCell =
                xml_.name() == u"table-cell" || xml_.name() == u"covered-table-cell";
            if (!isCell) {
                xml_.skipCurrentElement();
                continue;
            }
            // Held in a local because the views in read point into it and ReadCell still needs
            // them after moving the reader on.
            const QXmlStreamAttributes attributes = xml_.attributes();
            const CellAttributes read = ReadCellAttributes(attributes);
            const int cellRepeats = read.repeats;
            const std::optional<HeldCell> cell = ReadCell(xml_, read);
            if (cell) {
                const int last = std::min(column + cellRepeats, ColumnCollector::kMaxColumns);
                // A repeated cell is held once for each column it covers: at column 2 with 3
                // repeats, for columns 2, 3 and 4.
                for (int c = column; c < last; ++c) {
                    HeldCell copy = *cell;
                    copy.column = c;
                    cells_.push_back(std::move(copy));
                }
            }
            // An empty cell moves the column on too, so that the next value keeps its place. The
            // column stops at kMaxColumns, from where no more cells are held.
            column =
                int(std::min<qint64>(qint64(column) + cellRepeats, ColumnCollector::kMaxColumns));
        }
        if (cells_.empty()) {
            // An empty row only moves the count: 1000 repeats from row 10 lead to row 1010 without
            // one call of the collector.
            row_ = int(std::min<qint64>(qint64(row_) + repeats, kRowLimit));
            return;
        }
        // A row of values repeated a million times ends where every column is full.
        for (int r = 0; r < repeats && row_ < kRowLimit; ++r, ++row_) {
            if (r > 0 && collector_.allColumnsFull())
                break;
            // The SheetCell made here only views cell.text, which lives in cells_ until the next
            // row clears it.
            for (const HeldCell& cell : cells_)
                collector_.add(row_, cell.column, {cell.kind, cell.text, cell.number});
        }
        if (repeats > 1)
            row_ = int(std::min<qint64>(qint64(row_) + repeats, kRowLimit));
    }

    // Far beyond the rows of any sheet, and far from overflowing.
    static constexpr int kRowLimit = 1 << 30;

    QXmlStreamReader& xml_;
    ColumnCollector& collector_;
    std::vector<HeldCell> cells_;
    int row_ = 0;
};

} // namespace

WorkbookRead ReadOdsSheet(ZipContainer& container, int sheet, ColumnCollector& collector) {
    WorkbookRead read;
    const auto failed = [&](Outcome outcome) {
        // Running out of budget reaches the parser as a document that breaks off, so the container
        // is asked first; otherwise a large file would be reported as a wrong format.
        read.outcome = container.overBudget() ? Outcome::TooLarge : outcome;
        return read;
    };
    // A missing mimetype entry is let pass, and content.xml decides; one that names another type
    // ends the reading.
    const std::optional<QByteArray> mimetype = container.readAll(u"mimetype"_s);
    if (mimetype && QString::fromLatin1(mimetype->trimmed()) != kSpreadsheetType)
        return failed(Outcome::NotThisFormat);
    // A document saved with a password keeps its parts encrypted and says how
    // in its manifest.
    const std::optional<QByteArray> manifest = container.readAll(u"META-INF/manifest.xml"_s);
    // Looked for as plain bytes, without parsing the manifest, and before content.xml, which would
    // be unreadable if encrypted.
    if (manifest && manifest->contains("encryption-data"))
        return failed(Outcome::Encrypted);

    int tables = 0;
    // Declared outside the block, which closes the content entry before the retry below opens
    // entries of the same container again.
    bool wellFormed = false;
    {
        const std::unique_ptr<QIODevice> content = container.open(u"content.xml"_s);
        if (!content)
            return failed(Outcome::NotThisFormat);
        QXmlStreamReader xml(content.get());
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.namespaceUri() != kTableNamespace ||
                xml.name() != u"table")
                continue;
            // The name has to be taken before TableReader or the skip moves the reader on. The
            // loop runs on after the wanted table, so that all names are returned.
            read.sheetNames.append(xml.attributes().value(kTableNamespace, "name"_L1).toString());
            if (tables++ == sheet)
                TableReader(xml, collector).read();
            else
                xml.skipCurrentElement();
        }
        wellFormed = !xml.hasError();
    }
    // With no table at all the reading ends here, so the retry below finds a table 0 and goes only
    // one call deep. Nothing has reached the collector by then, as no table matched.
    if (!wellFormed || tables == 0)
        return failed(Outcome::NotThisFormat);
    // A sheet asked for that is not there: the first one.
    if (sheet >= tables || sheet < 0)
        return ReadOdsSheet(container, 0, collector);
    read.outcome = Outcome::Read;
    return read;
}
