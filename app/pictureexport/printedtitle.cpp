#include "printedtitle.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "largestfitting.h"
#include "numberconversions.h"
#include "textfitting.h"

#include <algorithm>
#include <map>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kFullWidthSpace = u'\u3000';

// As the window's text boxes would read it back: the general form, 15
// significant digits.
QString NumberText(double value) {
    return FormatNumber(value, NumberPattern::Width2).trimmed();
}

QString ChoiceText(const ClassChoice& choice) {
    return u"最初の値 "_s + NumberText(choice.firstValue) + kFullWidthSpace + u"階級の幅 "_s +
           NumberText(choice.classWidth);
}

} // namespace

std::optional<ClassChoice> ShownClassChoice(const AnalysisState& state) {
    if (UsableClassCount(state.ClassCount) == 0)
        return std::nullopt;
    return ClassChoice{state.FirstValue, state.ClassWidth};
}

QString PrintedTitleLine(const AnalysisState& state, std::optional<ClassChoice> histogram,
                         QDate date) {
    QStringList parts;
    if (!state.VariableName.isEmpty())
        parts.append(state.VariableName);
    // One is taken off LineCount, so 11 prints 10; a LineCount of 0 prints 0, not -1.
    if (state.DataLoaded != 0)
        parts.append(u"資料の個数 "_s + QString::number(std::max(state.LineCount - 1, 0)));
    const std::optional<ClassChoice> table = ShownClassChoice(state);
    // A histogram without a table also differs here and is named alone; without a histogram the
    // table's choice stands unnamed below.
    if (histogram && histogram != table) {
        if (table)
            parts.append(u"度数分布表（"_s + ChoiceText(*table) + u'）');
        parts.append(u"ヒストグラム（"_s + ChoiceText(*histogram) + u'）');
    } else if (table) {
        parts.append(ChoiceText(*table));
    }
    parts.append(u"%1年%2月%3日"_s.arg(date.year()).arg(date.month()).arg(date.day()));
    return parts.join(kFullWidthSpace);
}

QString TitleLine::whole() const {
    QString text;
    for (const Piece& piece : pieces)
        text += piece.text;
    return text;
}

namespace {

// A name by its characters: where each one ends, as far as is ever measured.
struct CharacterEnds {
    explicit CharacterEnds(const QString& name)
        : name(name) {
        const QString measured = MeasuredPart(name);
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, measured);
        while (characters.toNextBoundary() > 0)
            ends.push_back(characters.position());
        whole = measured.size() == name.size();
    }
    // The first count characters and 「…」, or the name where that is all.
    QString shown(qsizetype count) const {
        if (whole && count >= qsizetype(ends.size()))
            return name;
        return name.first(ends[std::size_t(std::clamp<qsizetype>(count, 1, ends.size())) - 1]) +
               u"…"_s;
    }
    qsizetype count() const { return qsizetype(ends.size()); }

    QString name;
    std::vector<qsizetype> ends;
    bool whole = true;
};

// Each name with the characters it shows; the same name is cut alike.
struct CutName {
    CharacterEnds characters;
    qsizetype shown = 0;
};

QString LineWith(const TitleLine& line, const std::map<QString, CutName>& names) {
    QString text;
    for (const TitleLine::Piece& piece : line.pieces) {
        if (!piece.isName || piece.text.isEmpty()) {
            text += piece.text;
            continue;
        }
        const CutName& cut = names.at(piece.text);
        text += cut.characters.shown(cut.shown);
    }
    return text;
}

// The most characters of the name that fit room with 「…」, never fewer than
// the shortest cut; all of them where the whole name fits.
qsizetype CharactersWithin(const CharacterEnds& name, double room,
                           const std::function<double(const QString&)>& advance) {
    const qsizetype all = name.count();
    if (name.whole && advance(name.name) <= room)
        return all;
    const qsizetype shortest = std::min<qsizetype>(kShortestCutName, all);
    return LargestFitting<qsizetype>(
               shortest, name.whole ? all - 1 : all, 1,
               [&](qsizetype count) { return advance(name.shown(count)) <= room; })
        .value_or(shortest);
}

} // namespace

QString NamesCutToFit(const TitleLine& line, double width,
                      const std::function<double(const QString&)>& advance) {
    std::map<QString, CutName> names;
    for (const TitleLine::Piece& piece : line.pieces) {
        if (!piece.isName || piece.text.isEmpty() || names.contains(piece.text))
            continue;
        const CharacterEnds characters(piece.text);
        names.emplace(piece.text,
                      CutName{characters, CharactersWithin(characters, width / 5, advance)});
    }
    QString text = LineWith(line, names);
    while (advance(text) > width) {
        // The name showing most characters that can still give one up.
        CutName* longest = nullptr;
        for (auto& [name, cut] : names)
            if (cut.shown > kShortestCutName && (!longest || cut.shown > longest->shown))
                longest = &cut;
        if (!longest)
            break;
        --longest->shown;
        text = LineWith(line, names);
    }
    return text;
}
