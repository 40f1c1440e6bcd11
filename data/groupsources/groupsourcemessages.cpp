/*
 * Builds the notice on unreadable cells: it adds up all the groups' counts but quotes just the
 * first few cells, their text shortened by Shown().
 */
#include "groupsourcemessages.h"

namespace GroupSourceMessages {

namespace {

// Long enough for 「欠席」 or 「12cm」; a pasted paragraph is cut.
constexpr qsizetype kShownTextLength = 12;

QString Shown(const QString& text) {
    if (text.size() <= kShownTextLength)
        return text;
    return text.first(kShownTextLength) + u'…';
}

} // namespace

QString LeftOutCells(const QString& name, const QList<CandidateGroup>& groups) {
    qsizetype count = 0;
    QStringList named;
    for (const CandidateGroup& group : groups) {
        count += group.leftOutCount;
        for (const LeftOutCell& cell : group.leftOut) {
            if (named.size() < kNamedCells)
                named.append(cell.place + u'「' + Shown(cell.text) + u'」');
        }
    }
    if (count == 0)
        return {};
    QString list = named.join(u'、');
    // The total comes from leftOutCount, not from the lists, which stop early: with 5 cells left
    // out and 2 named, 5 > 2 adds the 「など」.
    if (count > named.size())
        list += QStringLiteral("など");
    return QStringLiteral("資料【 ") + name + QStringLiteral(" 】に、数として読めないセルが ") +
           QString::number(count) + QStringLiteral(" 個あります（") + list +
           QStringLiteral("）。これらはふくめずに数えます。");
}

} // namespace GroupSourceMessages
