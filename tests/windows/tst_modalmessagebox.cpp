#include "modalmessagebox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class ModalMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsTextTitleAndOkOnly_data();
    void showsTextTitleAndOkOnly();
};

void ModalMessageBoxTest::showsTextTitleAndOkOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one line") << u"資料を読み込みましょう。"_s << u"お願い"_s
                              << u"資料を読み込みましょう。"_s;
    QTest::newRow("lines joined by CR")
        << u"資料【 1.txt 】がありません。\rそのファイルを同じフォルダに入れるか\r下のボタンから作成しましょう。"_s
        << u"お知らせ"_s
        << u"資料【 1.txt 】がありません。\nそのファイルを同じフォルダに入れるか\n下のボタンから作成しましょう。"_s;
    QTest::newRow("markup stays text") << u"<b>1</b>"_s << u"お知らせ"_s << u"<b>1</b>"_s;
}

void ModalMessageBoxTest::showsTextTitleAndOkOnly() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, shown);

    QString seenTitle;
    QString seenText;
    int buttons = -1;
    QMessageBox::Icon icon = QMessageBox::Critical;
    Qt::TextFormat format = Qt::RichText;
    bool modal = false;
    // The box is modal: inspect and close it from inside its own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenTitle = box->windowTitle();
        seenText = box->text();
        buttons = int(box->buttons().size());
        icon = box->icon();
        format = box->textFormat();
        modal = box->isModal();
        QVERIFY(box->button(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });

    ModalMessageBox messageBox;
    messageBox.Show(text, title); // returns only once the box is closed

    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, shown);
    QCOMPARE(buttons, 1);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(modal);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(ModalMessageBoxTest)
#include "tst_modalmessagebox.moc"
