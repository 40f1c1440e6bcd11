/*
 * Reads one worksheet of an .xlsx package into the collector. ReadXlsxSheet follows the workbook's
 * relationships to the paths of its parts, lists the sheets and picks one. A cell holds mere
 * indexes for its shared text and its style, so both tables are loaded before ReadSheetCells runs,
 * and they reach ReadCell through a CellContext. Shared strings and styles may be absent from the
 * package; the sheet's own part may not.
 */
#include "xlsxworkbook.h"

#include "columncollector.h"
#include "sheetnumbers.h"
#include "zipcontainer.h"

#include <optional>
#include <QHash>
#include <QXmlStreamReader>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Outcome = WorkbookRead::Outcome;

// The formats Excel has built in that write a date or a time, the Japanese
// ones (27 to 36, 50 to 58) among them.
bool IsBuiltInDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

// A format code writes a date or a time when, outside its quoted texts,
// escaped characters and bracketed colours or conditions, it holds a letter
// of a date or a time. 「[h]:mm」 is a time.
bool IsDateFormatCode(QStringView code) {
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const char16_t c = code[i].unicode();
        if (quoted) {
            // Everything up to the next quote is literal text, so the letters in it are not looked
            // at.
            quoted = c != u'"';
            continue;
        }
        switch (c) {
        case u'"':
            quoted = true;
            break;
        case u'\\':
        case u'_':
        case u'*':
            // The character after one of these is shown, used as a width or repeated, not read as
            // a code: the d in 0\d makes no date.
            ++i;
            break;
        case u'[': {
            const qsizetype close = code.indexOf(u']', i);
            // A bracket that is never closed leaves the code undecided, and its cells count as
            // plain numbers.
            if (close < 0)
                return false;
            const QStringView inside = code.sliced(i + 1, close - i - 1);
            if (!inside.isEmpty() && (inside[0] == u'h' || inside[0] == u'H' || inside[0] == u'm' ||
                                      inside[0] == u'M' || inside[0] == u's' || inside[0] == u'S'))
                return true;
            // Jumps over the whole bracket; otherwise the d of [Red] would make [Red]0.0 a date.
            i = close;
            break;
        }
        case u'y':
        case u'Y':
        case u'm':
        case u'M':
        case u'd':
        case u'D':
        case u'h':
        case u'H':
        case u's':
        case u'S':
            return true;
        default:
            break;
        }
    }
    return false;
}

// Where the parts of the workbook lie in the zip. The paths set here hold unless a relationship
// names another for the strings or the styles; byId leads from a relationship's Id to its path,
// which is how a sheet finds its part.
struct Parts {
    QString workbook = u"xl/workbook.xml"_s;
    QString sharedStrings = u"xl/sharedStrings.xml"_s;
    QString styles = u"xl/styles.xml"_s;
    QHash<QString, QString> byId;
};

// An entry's target, as a relationship of xl/workbook.xml names it.
QString ResolvedTarget(QStringView target) {
    // A leading slash counts from the root of the package, anything else from the workbook's
    // folder: /xl/styles.xml and styles.xml both become xl/styles.xml, the form in which the zip
    // names its entries.
    if (target.startsWith(u'/'))
        return target.sliced(1).toString();
    return u"xl/"_s + target.toString();
}

std::optional<Parts> ReadRelationships(ZipContainer& container) {
    Parts parts;
    const std::optional<QByteArray> rels = container.readAll(u"xl/_rels/workbook.xml.rels"_s);
    if (!rels)
        return container.contains(parts.workbook) ? std::optional(parts) : std::nullopt;
    QXmlStreamReader xml(*rels);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString target = ResolvedTarget(attributes.value("Target"_L1));
        const QStringView type = attributes.value("Type"_L1);
        // Only the end of the type is compared, because the transitional and the strict format put
        // different namespaces before it.
        if (type.endsWith(u"/sharedStrings"))
            parts.sharedStrings = target;
        else if (type.endsWith(u"/styles"))
            parts.styles = target;
        parts.byId.insert(attributes.value("Id"_L1).toString(), target);
    }
    if (xml.hasError())
        return std::nullopt;
    return parts;
}

struct SheetEntry {
    QString name;
    // Empty when no relationship has the sheet's id.
    QString part;
};

std::optional<std::vector<SheetEntry>> ReadSheetList(ZipContainer& container, const Parts& parts) {
    const std::optional<QByteArray> workbook = container.readAll(parts.workbook);
    if (!workbook)
        return std::nullopt;
    std::vector<SheetEntry> sheets;
    QXmlStreamReader xml(*workbook);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"sheet")
            continue;
        SheetEntry entry;
        // The attributes are walked one by one because the id is told by having a namespace,
        // whatever prefix the file gives it.
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.name() == u"name")
                entry.name = attribute.value().toString();
            // r:id, in the transitional or the strict namespace.
            else if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
                entry.part = parts.byId.value(attribute.value().toString());
        }
        // A sheet without a known part is listed too, so that the positions match the workbook's
        // order, by which the caller chooses.
        sheets.push_back(std::move(entry));
    }
    // An empty list is refused here, so ReadXlsxSheet can fall back on index 0.
    if (xml.hasError() || sheets.empty())
        return std::nullopt;
    return sheets;
}

// The text of an <si> or <is>: its runs, without the phonetic guide (<rPh>)
// that Japanese Excel keeps beside a name.
QString ReadRichText(QXmlStreamReader& xml) {
    QString text;
    // The reader stands on the start tag of the si or is element, which counts as the first level;
    // the loop ends on its end tag.
    int depth = 1;
    bool inPhonetic = false;
    bool inText = false;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == u"rPh")
                inPhonetic = true;
            else if (xml.name() == u"t")
                inText = true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (xml.name() == u"rPh")
                inPhonetic = false;
            else if (xml.name() == u"t")
                inText = false;
            break;
        case QXmlStreamReader::Characters:
            // A phonetic guide has t elements of its own, so both flags are needed: inText leaves
            // out blanks between the elements, inPhonetic the reading beside a name.
            if (inText && !inPhonetic)
                text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

bool ReadSharedStrings(ZipContainer& container, const QString& part, QStringList& strings) {
    // A workbook without shared texts may lack this part; that is no failure, and the list stays
    // empty.
    if (!container.contains(part))
        return true;
    const std::unique_ptr<QIODevice> entry = container.open(part);
    if (!entry)
        return false;
    QXmlStreamReader xml(entry.get());
    while (!xml.atEnd()) {
        xml.readNext();
        // One entry for each si, even an empty one: cells point into the list by position, and a
        // gap would shift all texts after it.
        if (xml.isStartElement() && xml.name() == u"si")
            strings.append(ReadRichText(xml));
    }
    return !xml.hasError();
}

// Which cell styles (by index) write a date or a time.
bool ReadDateStyles(ZipContainer& container, const QString& part, std::vector<bool>& dateStyles) {
    // Without styles no cell counts as a date by its format.
    if (!container.contains(part))
        return true;
    const std::optional<QByteArray> styles = container.readAll(part);
    if (!styles)
        return false;
    QHash<int, bool> customDates;
    // The xf elements of cellStyleXfs look the same but are not what a cell's style index points
    // to; only those inside cellXfs may be counted.
    bool inCellFormats = false;
    QXmlStreamReader xml(*styles);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"cellXfs")
            inCellFormats = false;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"numFmt") {
            // The format defines its number formats ahead of cellXfs, so they are known by the
            // time the cell styles look them up.
            customDates.insert(attributes.value("numFmtId"_L1).toInt(),
                               IsDateFormatCode(attributes.value("formatCode"_L1)));
        } else if (xml.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (inCellFormats && xml.name() == u"xf") {
            const int id = attributes.value("numFmtId"_L1).toInt();
            // The file's own definition of an id goes before the built-in meaning: id 14 is a date
            // unless the file defines it otherwise. Each xf adds one entry, a date or not, to keep
            // the index right.
            dateStyles.push_back(customDates.contains(id) ? customDates.value(id)
                                                          : IsBuiltInDateFormat(id));
        }
    }
    return !xml.hasError();
}

// Refers to objects of ReadXlsxSheet and is good only while that call runs.
struct CellContext {
    const QStringList& sharedStrings;
    const std::vector<bool>& dateStyles;
    ColumnCollector& collector;
};

// One <c>: its place, its type and its value (<v>, or <is> for an inline
// string); a formula's <f> is passed over, its cached <v> counts.
void ReadCell(QXmlStreamReader& xml, const CellContext& context, int row, int& column) {
    const QXmlStreamAttributes attributes = xml.attributes();
    // Only the column is taken from the reference; the row comes from the row element. A cell
    // without a readable reference stays at the column counted so far.
    if (const std::optional<CellPosition> position = ParseCellReference(attributes.value("r"_L1)))
        column = position->column;
    const QStringView type = attributes.value("t"_L1);
    const int style = attributes.value("s"_L1).toInt();
    QString value;
    QString inlineText;
    bool hasInline = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v") {
            value = xml.readElementText();
        } else if (xml.name() == u"is") {
            inlineText = ReadRichText(xml);
            hasInline = true;
        } else {
            xml.skipCurrentElement();
        }
    }

    // An inline text wins over whatever type the cell states.
    if (type == u"inlineStr" || hasInline) {
        context.collector.add(row, column, {SheetCell::Kind::Text, inlineText, 0});
    } else if (type == u"s") {
        bool ok = false;
        // The value of such a cell is a position in the shared strings; one outside the list adds
        // no cell.
        const int index = value.toInt(&ok);
        if (ok && index >= 0 && index < context.sharedStrings.size())
            context.collector.add(row, column,
                                  {SheetCell::Kind::Text, context.sharedStrings[index], 0});
    } else if (type == u"str" || type == u"e" || type == u"b") {
        // A formula's text, an error such as #DIV/0! or TRUE/FALSE: a text.
        if (type == u"b")
            value = value == u"1" ? u"TRUE"_s : u"FALSE"_s;
        context.collector.add(row, column, {SheetCell::Kind::Text, value, 0});
    } else if (type == u"d") {
        context.collector.add(row, column, {SheetCell::Kind::DateTime, value, 0});
    } else if (!value.isEmpty()) {
        // A missing style attribute reads as 0, the first style; an index beyond the table means
        // no date.
        const bool isDate = style >= 0 && std::size_t(style) < context.dateStyles.size() &&
                            context.dateStyles[style];
        // A date keeps its serial number beside its stored text: 45000 in a date style goes out as
        // a DateTime with number 45000. A value that is no number goes out as a text.
        if (const std::optional<double> number = SheetNumber(value))
            context.collector.add(
                row, column,
                {isDate ? SheetCell::Kind::DateTime : SheetCell::Kind::Number, value, *number});
        else
            context.collector.add(row, column, {SheetCell::Kind::Text, value, 0});
    }
    // Sets the place of a following cell without a reference: after C5, which is column 2, it is
    // column 3.
    ++column;
}

bool ReadSheetCells(ZipContainer& container, const QString& part, const CellContext& context) {
    const std::unique_ptr<QIODevice> entry = container.open(part);
    if (!entry)
        return false;
    QXmlStreamReader xml(entry.get());
    // Starts before the first row, so that a first row without a number becomes row 0.
    int row = -1;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"row") {
            bool ok = false;
            const int number = xml.attributes().value("r"_L1).toInt(&ok);
            // Rows left out of the file are jumped by the number: r of 5 gives row 4, and a next
            // row without a number gives 5.
            row = ok && number > 0 ? number - 1 : row + 1;
            column = 0;
        } else if (name == u"c") {
            // A cell ahead of any row element counts for row 0. The column is passed by reference,
            // so ReadCell moves it on for the next cell.
            ReadCell(xml, context, std::max(row, 0), column);
        }
    }
    return !xml.hasError();
}

} // namespace

WorkbookRead ReadXlsxSheet(ZipContainer& container, int sheet, ColumnCollector& collector) {
    WorkbookRead read;
    const auto failed = [&] {
        read.outcome = container.overBudget() ? Outcome::TooLarge : Outcome::NotThisFormat;
        return read;
    };
    const std::optional<Parts> parts = ReadRelationships(container);
    if (!parts)
        return failed();
    const std::optional<std::vector<SheetEntry>> sheets = ReadSheetList(container, *parts);
    if (!sheets)
        return failed();
    // Taken before any cell is read, so a failure further on still returns the names.
    for (const SheetEntry& entry : *sheets)
        read.sheetNames.append(entry.name);
    const SheetEntry& chosen =
        (*sheets)[sheet >= 0 && std::size_t(sheet) < sheets->size() ? std::size_t(sheet) : 0];

    QStringList sharedStrings;
    std::vector<bool> dateStyles;
    if (!ReadSharedStrings(container, parts->sharedStrings, sharedStrings) ||
        !ReadDateStyles(container, parts->styles, dateStyles))
        return failed();
    // Cells are handed on while the part is being parsed, so the collector may have been given
    // some when this fails; only the outcome tells the caller.
    if (!ReadSheetCells(container, chosen.part, {sharedStrings, dateStyles, collector}))
        return failed();
    read.outcome = Outcome::Read;
    return read;
}
