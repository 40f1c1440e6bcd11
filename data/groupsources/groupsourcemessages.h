#pragma once

#include "candidategroups.h"

#include <QList>
#include <QString>

// What is said about a source of groups, named by its file name (「記録.xlsx」)
// or, for cells from the clipboard, by kPastedCellsName.
namespace GroupSourceMessages {

// The file dialog's filter for a source of groups.
inline const QString kFileDialogFilter =
    QStringLiteral("資料のファイル (*.txt *.csv *.tsv *.xlsx *.ods)");

inline const QString kPastedCellsName = QStringLiteral("貼り付けたセル");

inline QString Encrypted(const QString& name) {
    return QStringLiteral("資料【 ") + name +
           QStringLiteral(" 】はパスワードで守られているので読めません。");
}
inline QString UnreadableFormat(const QString& name) {
    return QStringLiteral("資料【 ") + name +
           QStringLiteral(" 】は読めない形式です。Excel で「Excel ブック (*.xlsx)」か「CSV "
                          "UTF-8」の形式で保存し直しましょう。");
}
inline QString NoNumericColumn(const QString& name) {
    return QStringLiteral("資料【 ") + name + QStringLiteral(" 】に、数の列がありません。");
}
inline QString FileTooLarge(const QString& name) {
    return QStringLiteral("資料【 ") + name +
           QStringLiteral(" 】は大きすぎるので読めません。使う列だけを新しいファイルに写して、"
                          "保存し直しましょう。");
}
inline QString ContentTooLarge(const QString& name) {
    return QStringLiteral("資料【 ") + name +
           QStringLiteral(" 】は中身が大きすぎるので読めません。使う列だけを新しいファイルに"
                          "写して、保存し直しましょう。");
}
inline QString TooManyValues(const QString& name) {
    return QStringLiteral("資料【 ") + name +
           QStringLiteral(" 】の値が多すぎます。\r1つの列の最初の100000個の値だけを読み込み"
                          "ました。");
}

// 「資料【 記録.xlsx 】に、数として読めないセルが 5 個あります（B12「欠席」、C3「-」
// など）。これらはふくめずに数えます。」 for the cells the groups leave out, named
// in the groups' order; empty when they leave none out.
QString LeftOutCells(const QString& name, const QList<CandidateGroup>& groups);

// How many cells the notice above names.
inline constexpr int kNamedCells = 2;

} // namespace GroupSourceMessages
