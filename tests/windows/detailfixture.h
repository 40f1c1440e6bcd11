/*
 * Builds a MainWindow on a temporary folder and a fake platform and works it through its own
 * widgets. A test usually calls load, run and openDetail in that order, then reads the detail
 * window through the accessors. Those that reach into the detail window use what they find without
 * a check, so it must be open by then. Two sample data files follow.
 */
#pragma once

#include "detailsurface.h"
#include "detailwindow.h"
#include "fakeplatform.h"
#include "localfilesystem.h"
#include "mainwindow.h"
#include "stepfield.h"
#include "tempprogramfolder.h"

#include <memory>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// The main window on a temporary program folder with the real file system
// and recording fakes, and the ways a pupil reaches the detail window.
class DetailFixture {
public:
    DetailFixture() {
        window = std::make_unique<MainWindow>(platform.services);
        // Quitting does nothing here, so a test that sets it off keeps running.
        window->setQuitAction([] {});
    }

    template <typename T> T* child(const QString& name) const {
        // Only direct children count, so a widget of the same name inside the detail window is not
        // picked up. An unknown name gives null.
        return window->findChild<T*>(name, Qt::FindDirectChildrenOnly);
    }

    // Writes 1.txt and presses 資料の読込.
    void load(const QByteArray& file) {
        // A failing QVERIFY leaves this helper only; the test that called it goes on.
        QVERIFY(folder.writeDataFile(file));
        child<QPushButton>(QStringLiteral("Command1"))->click();
    }
    // Types into the main window's boxes and presses 【ヒストグラム】作成.
    void run(const QString& firstValue, const QString& classWidth) {
        child<QLineEdit>(QStringLiteral("Text1"))->setText(firstValue);
        child<QLineEdit>(QStringLiteral("Text2"))->setText(classWidth);
        child<QPushButton>(QStringLiteral("Command5"))->click();
    }
    // The first entry of a surface's context menu.
    void openDetail(const QString& menu = QStringLiteral("Picture1Menu")) {
        // value(0) gives null for an empty menu, which the next line reports; the text is then
        // checked so that no other entry is triggered.
        QAction* entry = child<QMenu>(menu)->actions().value(0);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("くわしく調べる…"));
        entry->trigger();
    }

    // Null while no detail window exists. With several open it gives just one, so count them with
    // detailWindows.
    DetailWindow* detail() const { return window->findChild<DetailWindow*>(); }
    QList<DetailWindow*> detailWindows() const { return window->findChildren<DetailWindow*>(); }
    StepField* firstValue() const {
        return detail()->findChild<StepField*>(QStringLiteral("FirstValueField"));
    }
    StepField* classWidth() const {
        return detail()->findChild<StepField*>(QStringLiteral("ClassWidthField"));
    }
    QString line() const {
        return detail()->findChild<QLabel*>(QStringLiteral("FieldLine"))->text();
    }
    DetailSurface* tableSurface() const {
        return detail()->findChild<DetailSurface*>(QStringLiteral("DetailTable"));
    }
    DetailSurface* graphSurface() const {
        return detail()->findChild<DetailSurface*>(QStringLiteral("DetailGraph"));
    }
    static QStringList texts(const DetailPicture& picture) {
        QStringList strings;
        for (const PictureText& text : picture.texts)
            strings.append(text.text);
        return strings;
    }
    QStringList tableTexts() const { return texts(tableSurface()->laidOut()); }

    // The order matters: platform needs folder and fileSystem, and window needs platform's
    // services. Destruction runs backwards, so the window goes first and the folder is removed
    // last.
    TempProgramFolder folder;
    LocalFileSystem fileSystem;
    FakePlatform platform{folder.path(), fileSystem};
    std::unique_ptr<MainWindow> window;
};

// 40 heights with one decimal, from 138.4 to 167.2.
inline QByteArray FortyHeights() {
    QByteArray file = "身長(cm) 人数(人)\n";
    for (int i = 0; i < 40; ++i)
        file += QByteArray::number(138.4 + (i * 7 % 40) * 0.72, 'f', 1) + '\n';
    return file;
}

// Seven temperatures from 2.1 to 5.5.
inline QByteArray SevenTemperatures() {
    // Lines end in \r\n here but in \n in the heights, so the two files cover both endings.
    return "気温(℃) 年数(回)\r\n2.1\r\n3.4\r\n3.6\r\n4.2\r\n4.4\r\n4.9\r\n5.5\r\n";
}
