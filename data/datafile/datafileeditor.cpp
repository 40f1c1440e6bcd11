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

    // A desktop with no editor for text files answers only through the exit
    // status, which comes when the pupil may already be doing something else.
    MessageBox& messageBox = services.messageBox;
    const auto answer = [&messageBox](int exitStatus) {
        if (exitStatus != 0)
            messageBox.show(DataFileMessages::kCannotOpen, MessageBox::kNoticeTitle);
    };
    if (!services.desktopOpener.open(path, folder.path, answer))
        services.messageBox.show(DataFileMessages::kCannotOpen, MessageBox::kNoticeTitle);
}
