#pragma once

#include <QList>
#include <QString>

struct PlatformServices;

// Where the data file lies, and what its actions answer the pupil with.

// The folder in which an action reads, creates and opens 1.txt. A copy of the
// program the pupil can write beside (in the home folder, on a USB stick, the
// build folder) keeps it in its own folder. An installed program keeps it in
// 「度数分布」 inside the pupil's documents folder: the program lies in the
// binary folder it was built to be installed in, or its folder holds no 1.txt
// and takes no new file from the pupil.
struct DataFolder {
    QString path;
    // True for the documents folder, which may not exist yet: the edit action
    // creates it when it first needs it, and nothing else does.
    bool inDocuments = false;
};

// Decided anew for each action and used for all of that action, so that one
// click never reads in one place and creates in another.
DataFolder DataFolderForAction(const PlatformServices& services);

// The binary folder of the install prefix the program was built for.
QString InstalledProgramFolder();

// The data file's full path: the folder with "/1.txt" appended by plain
// joining, so a program in "/" reads "//1.txt".
QString DataFilePath(const QString& folder);

// Lines are joined by CR, as the message box expects; each is shown under
// MessageBox::kNoticeTitle.
namespace DataFileMessages {

// What is said about a data file, named by its file name (「1.txt」,
// 「2組.txt」 for a file the pupil chose to compare).
inline QString FileMissing(const QString& fileName) {
    return QStringLiteral("資料【 ") + fileName + QStringLiteral(" 】がありません。");
}
inline QString Unreadable(const QString& fileName) {
    return QStringLiteral("資料【 ") + fileName + QStringLiteral(" 】を読み込めませんでした。");
}
inline QString NoValues(const QString& fileName) {
    return QStringLiteral("資料【 ") + fileName +
           QStringLiteral(" 】に値がありません。2行目から、1行に1つずつ値を書きましょう。");
}
inline QString TooLong(const QString& fileName) {
    return QStringLiteral("資料【 ") + fileName +
           QStringLiteral(" 】が大きすぎるので、はじめの部分だけを読み込みました。");
}

inline const QString kMissing =
    FileMissing(QStringLiteral("1.txt")) + QStringLiteral("\r"
                                                          "そのファイルを同じフォルダに入れるか\r"
                                                          "下のボタンから作成しましょう。");
inline const QString kUnreadable = Unreadable(QStringLiteral("1.txt"));
inline const QString kTooManyValues = QStringLiteral("資料の値が多すぎます。\r"
                                                     "最初の199個の値だけを読み込みました。");
inline const QString kTooLong = TooLong(QStringLiteral("1.txt"));
inline const QString kNoValues = NoValues(QStringLiteral("1.txt"));
inline const QString kCannotCreate = QStringLiteral("資料【 1.txt 】を作成できませんでした。");
inline const QString kCannotOpen = QStringLiteral("資料【 1.txt 】を開くことができませんでした。");

// The missing-file message for this folder: as kMissing for the program's own
// folder; for the documents folder its second line names the folder, with the
// home folder written as 「～」.
QString Missing(const DataFolder& folder, const QString& homeFolder);

// A value line the pupil should look at: its number in the file as an editor
// counts lines (from 1, empty lines included) and its text.
struct FileLine {
    int number = 0;
    QString text;
};

// 「数として読めない行があります（5行目「l50」）。0 として数えます。」 and
// 「大きすぎて数えられない値があります（7行目「1e400」）。」. At most three lines
// are named; with more, the list ends in 「など」. Long lines are shortened.
QString NotNumbers(const QList<FileLine>& lines);
QString TooLargeToCount(const QList<FileLine>& lines);

// The same three for a file the pupil chose to compare, which the pupil hears
// of beside 1.txt, so each names it: 「資料【 2組.txt 】の値が多すぎます。…」,
// 「資料【 2組.txt 】に、数として読めない行があります（…）。…」.
QString TooManyValuesIn(const QString& fileName);
QString NotNumbersIn(const QString& fileName, const QList<FileLine>& lines);
QString TooLargeToCountIn(const QString& fileName, const QList<FileLine>& lines);

// How many lines the two lists above name.
inline constexpr int kNamedLines = 3;

} // namespace DataFileMessages
