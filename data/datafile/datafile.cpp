#include "datafile.h"

#include "platformservices.h"

#include <QDir>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString kDataFileName = u"1.txt"_s;
const QString kDocumentsSubfolder = u"度数分布"_s;

bool SameFolder(const QString& a, const QString& b) {
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The folder as the pupil knows it: 「～/ドキュメント/度数分布」 rather than
// the full path of the home folder.
QString ShownFolder(const QString& folder, const QString& homeFolder) {
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString cleanHome = QDir::cleanPath(homeFolder);
    if (cleanHome.isEmpty() || cleanHome == u"/"_s)
        return cleanFolder;
    if (cleanFolder == cleanHome)
        return u"～"_s;
    if (cleanFolder.startsWith(cleanHome + u'/'))
        return u"～"_s + cleanFolder.mid(cleanHome.size());
    return cleanFolder;
}

// Enough to find the line in the editor; a line of kilobytes would fill the
// box.
constexpr qsizetype kShownLineLength = 20;

QString NamedLines(const QList<DataFileMessages::FileLine>& lines) {
    QStringList named;
    for (qsizetype i = 0; i < lines.size() && i < DataFileMessages::kNamedLines; ++i) {
        const QString& text = lines[i].text;
        const QString shown =
            text.size() > kShownLineLength ? text.left(kShownLineLength) + u"…"_s : text;
        named.append(u"%1行目「%2」"_s.arg(lines[i].number).arg(shown));
    }
    return named.join(u"、"_s) + (lines.size() > DataFileMessages::kNamedLines ? u"など"_s : u""_s);
}

} // namespace

DataFolder DataFolderForAction(const PlatformServices& services) {
    const QString& programFolder = services.programFolder;
    // Root may write the binary folder, so the folder alone decides there:
    // `sudo dosubunpu` must not leave a 1.txt among the system's programs.
    // Elsewhere a folder that cannot take the file is as good as installed; a
    // 1.txt already there is read, even from a folder the pupil cannot write.
    const bool installed = SameFolder(programFolder, InstalledProgramFolder()) ||
                           (!services.fileSystem.mayCreateFilesIn(programFolder) &&
                            !services.fileSystem.FileExists(DataFilePath(programFolder)));
    if (!installed)
        return {programFolder, false};
    return {QDir::cleanPath(services.fileSystem.documentsFolder() + u'/' + kDocumentsSubfolder),
            true};
}

QString InstalledProgramFolder() {
    return QStringLiteral(DOSUBUNPU_INSTALLED_PROGRAM_FOLDER);
}

QString DataFilePath(const QString& folder) {
    return folder + u'/' + kDataFileName;
}

QString DataFileMessages::Missing(const DataFolder& folder, const QString& homeFolder) {
    if (!folder.inDocuments)
        return kMissing;
    return FileMissing(kDataFileName) + u"\rそのファイルを「"_s +
           ShownFolder(folder.path, homeFolder) + u"」に入れるか\r"_s +
           u"下のボタンから作成しましょう。"_s;
}

QString DataFileMessages::NotNumbers(const QList<FileLine>& lines) {
    return u"数として読めない行があります（"_s + NamedLines(lines) + u"）。0 として数えます。"_s;
}

QString DataFileMessages::TooLargeToCount(const QList<FileLine>& lines) {
    return u"大きすぎて数えられない値があります（"_s + NamedLines(lines) + u"）。"_s;
}

QString DataFileMessages::TooManyValuesIn(const QString& fileName) {
    return u"資料【 "_s + fileName +
           u" 】の値が多すぎます。最初の199個の値だけを読み込みました。"_s;
}

QString DataFileMessages::NotNumbersIn(const QString& fileName, const QList<FileLine>& lines) {
    return u"資料【 "_s + fileName + u" 】に、"_s + NotNumbers(lines);
}

QString DataFileMessages::TooLargeToCountIn(const QString& fileName, const QList<FileLine>& lines) {
    return u"資料【 "_s + fileName + u" 】に、"_s + TooLargeToCount(lines);
}
