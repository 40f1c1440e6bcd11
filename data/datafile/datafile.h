#pragma once

#include <QString>

// Where the data file lies, and what its actions answer the pupil with.

// The data file's full path: the program's folder with "/1.txt" appended by
// plain joining, so a program in "/" reads "//1.txt".
QString DataFilePath(const QString& programFolder);

// Lines are joined by CR, as the message box expects.
namespace DataFileMessages {

inline const QString kNoticeTitle = QStringLiteral("お知らせ");

inline const QString kMissing = QStringLiteral("資料【 1.txt 】がありません。\r"
                                               "そのファイルを同じフォルダに入れるか\r"
                                               "下のボタンから作成しましょう。");
inline const QString kUnreadable = QStringLiteral("資料【 1.txt 】を読み込めませんでした。");
inline const QString kTooManyValues = QStringLiteral("資料の値が多すぎます。\r"
                                                     "最初の199個の値だけを読み込みました。");
inline const QString kCannotCreate = QStringLiteral("資料【 1.txt 】を作成できませんでした。");
inline const QString kCannotOpen = QStringLiteral("資料【 1.txt 】を開くことができませんでした。");

} // namespace DataFileMessages
