#include "desktopdialogs.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "modalmessagebox.h"
#include "programlook.h"
#include "qttranslations.h"
#include "xdgopener.h"

#include <QApplication>
#include <QTranslator>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The window's X11 class is the application's name, which otherwise
    // follows the name the program was started by; the desktop entry's
    // StartupWMClass groups the window with its entry only if they agree.
    QCoreApplication::setApplicationName(u"dosubunpu"_s);
    QGuiApplication::setDesktopFileName(u"dosubunpu"_s);
    ApplyProgramLook();
    QTranslator qtTexts;
    if (LoadQtJapaneseTranslations(qtTexts))
        QCoreApplication::installTranslator(&qtTexts);

    LocalFileSystem fileSystem;
    ModalMessageBox messageBox;
    XdgOpener desktopOpener;
    SaveFileDialog saveDialog;
    PrintDialog printDialog;
    OpenDataFileDialog openDialog;
    MainWindow window({QCoreApplication::applicationDirPath(), fileSystem, messageBox,
                       desktopOpener, saveDialog, printDialog, openDialog});
    window.show();
    return QApplication::exec();
}
