#include "japanesefont.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "modalmessagebox.h"
#include "xdgopener.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(u"dosubunpu"_s);
    // Every colour of the window is the program's own; Fusion paints the
    // palette's button colour over the whole face on every desktop.
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setFont(JapaneseGothicFont(9));

    LocalFileSystem fileSystem;
    ModalMessageBox messageBox;
    XdgOpener desktopOpener;
    MainWindow window(
        {QCoreApplication::applicationDirPath(), fileSystem, messageBox, desktopOpener});
    window.show();
    return QApplication::exec();
}
