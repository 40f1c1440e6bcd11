#include "datafileeditor.h"

#include "datafileaccess.h"
#include "datafilemessages.h"
#include "datafilepath.h"
#include "desktopopener.h"
#include "filesystem.h"
#include "messagebox.h"

void EditDataFile(const DataFileAccess& access, DesktopOpener& opener) {
    const QString path = DataFilePath(access.programFolder);

    if (!access.fileSystem.FileExists(path)) {
        // A file that appears between the test and the creation is the
        // pupil's own and is opened as it is, untouched.
        if (access.fileSystem.CreateEmptyFile(path) == FileSystem::CreateResult::Failed) {
            access.messageBox.Show(DataFileMessages::kCannotCreate, DataFileMessages::kNoticeTitle);
            return;
        }
    }

    // A folder (or anything else that is not a file) of that name is in the
    // way: no file can be made there, and the editor could not show it.
    if (!access.fileSystem.IsFile(path)) {
        access.messageBox.Show(DataFileMessages::kCannotCreate, DataFileMessages::kNoticeTitle);
        return;
    }

    // Once started, what the open action does is the desktop's business; only
    // an action that cannot start at all would otherwise go unnoticed.
    if (!opener.Open(path, access.programFolder))
        access.messageBox.Show(DataFileMessages::kCannotOpen, DataFileMessages::kNoticeTitle);
}
