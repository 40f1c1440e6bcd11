#include "localfilesystem.h"
#include "mainwindow.h"
#include "modalmessagebox.h"
#include "programlook.h"
#include "xdgopener.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The window's X11 class is the application's name, which otherwise
    // follows the name the program was started by; the desktop entry's
    // StartupWMClass groups the window with its entry only if they agree.
    QCoreApplication::setApplicationName(u"dosubunpu"_s);
    QGuiApplication::setDesktopFileName(u"dosubunpu"_s);
    ApplyProgramLook();

    LocalFileSystem fileSystem;
    ModalMessageBox messageBox;
    XdgOpener desktopOpener;
    MainWindow window(
        {QCoreApplication::applicationDirPath(), fileSystem, messageBox, desktopOpener});
    window.show();
    return QApplication::exec();
}
