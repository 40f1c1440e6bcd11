/*
 * Opens the message box for real and checks it from the inside, because show blocks until the box
 * is closed. Each test queues a zero-delay timer and then calls show. The box's event loop fires
 * the timer, whose lambda finds the box as the active modal widget, copies its state into locals
 * of the test and clicks OK, which lets show return. The comparisons then run on those copies. One
 * test looks at text, title, buttons and modality, the other at the OK button under two
 * application-wide styles.
 */
#include "modalmessagebox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Fusion as it answers where dialog buttons carry icons, as on X11.
class IconButtonsStyle final : public QProxyStyle {
public:
    IconButtonsStyle()
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Just this hint is forced; the rest goes on to Fusion, so the two styles differ in
        // nothing else.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Pixels of the check mark's olive green. Fusion's button face is grey-blue
// and its frame blue: green never leads there.
int GreenPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Green must lead both other channels by more than 8, so greys never count: (100, 110,
            // 90) is counted, (100, 108, 90) is not.
            if (pixel.green() > pixel.red() + 8 && pixel.green() > pixel.blue() + 8)
                ++count;
        }
    }
    return count;
}

} // namespace

class ModalMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsTextTitleAndOkOnly_data();
    void showsTextTitleAndOkOnly();
    void okButtonShowsItsTextOnly_data();
    void okButtonShowsItsTextOnly();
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
    // text() returns the string as it was set in either format, so it is the PlainText comparison
    // that shows the tags are not interpreted.
    QTest::newRow("markup stays text") << u"<b>1</b>"_s << u"お知らせ"_s << u"<b>1</b>"_s;
}

void ModalMessageBoxTest::showsTextTitleAndOkOnly() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, shown);

    QString seenTitle;
    QString seenText;
    // This and the values below start as ones the comparisons reject, so the test cannot pass
    // unless the lambda has filled them in.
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
        // The click ends the box's event loop, so all readings are taken before it.
        box->button(QMessageBox::Ok)->click();
    });

    ModalMessageBox messageBox;
    messageBox.show(text, title); // returns only once the box is closed

    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, shown);
    QCOMPARE(buttons, 1);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(modal);
    QVERIFY(!QApplication::activeModalWidget());
}

void ModalMessageBoxTest::okButtonShowsItsTextOnly_data() {
    QTest::addColumn<bool>("styleGivesIcons");

    QTest::newRow("Fusion as the platform has it") << false;
    QTest::newRow("a style that gives dialog buttons icons") << true;
}

void ModalMessageBoxTest::okButtonShowsItsTextOnly() {
    QFETCH(bool, styleGivesIcons);
    // Set before the box is created, so that its button is built and drawn with this style. Both
    // rows set a style, so neither depends on what the other left behind.
    if (styleGivesIcons)
        QApplication::setStyle(new IconButtonsStyle);
    else
        QApplication::setStyle(u"Fusion"_s);
    // Offscreen, Fusion gives none; on X11 it does.
    if (styleGivesIcons)
        QVERIFY(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons));

    QString text;
    bool iconless = false;
    // A count is never negative, so 0 can only come from a real grab.
    int green = -1;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QVERIFY(ok);
        text = ok->text();
        iconless = ok->icon().isNull();
        // Rendering the button also catches a check mark that the style paints by itself, which
        // icon() would not reveal.
        green = GreenPixels(ok->grab().toImage());
        ok->click();
    });

    ModalMessageBox messageBox;
    messageBox.show(u"資料を読み込みましょう。"_s, u"お願い"_s);

    QCOMPARE(text, u"OK"_s);
    QCOMPARE(green, 0);
    QVERIFY(iconless);
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ModalMessageBoxTest)
#include "tst_modalmessagebox.moc"
