#include "datafileeditor.h"

#include "datafile.h"
#include "platformservices.h"

void EditDataFile(const PlatformServices& services) {
    const QString path = DataFilePath(services.programFolder);

    if (!services.fileSystem.FileExists(path)) {
        // A file that appears between the test and the creation is the
        // pupil's own and is opened as it is, untouched.
        if (services.fileSystem.CreateEmptyFile(path) == FileSystem::CreateResult::Failed) {
            services.messageBox.Show(DataFileMessages::kCannotCreate,
                                     DataFileMessages::kNoticeTitle);
            return;
        }
    }

    // A folder (or anything else that is not a file) of that name is in the
    // way: no file can be made there, and the editor could not show it.
    if (!services.fileSystem.IsFile(path)) {
        services.messageBox.Show(DataFileMessages::kCannotCreate, DataFileMessages::kNoticeTitle);
        return;
    }

    // Once started, what the open action does is the desktop's business; only
    // an action that cannot start at all would otherwise go unnoticed.
    if (!services.desktopOpener.Open(path, services.programFolder))
        services.messageBox.Show(DataFileMessages::kCannotOpen, DataFileMessages::kNoticeTitle);
}
