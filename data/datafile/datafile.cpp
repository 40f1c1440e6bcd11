#include "datafile.h"

#include "platformservices.h"

#include <QDir>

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
