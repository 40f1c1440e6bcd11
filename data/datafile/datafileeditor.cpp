#include "datafileeditor.h"

#include "datafile.h"
#include "platformservices.h"

void EditDataFile(const PlatformServices& services) {
    const DataFolder folder = DataFolderForAction(services);
    const QString path = DataFilePath(folder.path);

    if (!services.fileSystem.FileExists(path)) {
        // The documents folder is made only now, when a file must go in it; a
        // folder that cannot be made means a file that cannot be made. A file
        // that appears between the test and the creation is the pupil's own
        // and is opened as it is, untouched.
        if ((folder.inDocuments && !services.fileSystem.createFolder(folder.path)) ||
            services.fileSystem.createEmptyFile(path) == FileSystem::CreateResult::Failed) {
            services.messageBox.show(DataFileMessages::kCannotCreate, MessageBox::kNoticeTitle);
            return;
        }
    }

    // A folder (or anything else that is not a file) of that name is in the
    // way: no file can be made there, and the editor could not show it.
    if (!services.fileSystem.isFile(path)) {
        services.messageBox.show(DataFileMessages::kCannotCreate, MessageBox::kNoticeTitle);
        return;
    }

    // Once started, what the open action does is the desktop's business; only
    // an action that cannot start at all would otherwise go unnoticed.
    if (!services.desktopOpener.open(path, folder.path))
        services.messageBox.show(DataFileMessages::kCannotOpen, MessageBox::kNoticeTitle);
}
