#include "localfilesystem.h"
#include "mainwindow.h"
#include "modalmessagebox.h"
#include "programlook.h"
#include "xdgopener.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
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
