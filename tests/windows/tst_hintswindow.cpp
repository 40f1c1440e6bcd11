/*
 * Builds a fresh hints window for each test and compares what it shows and how it reacts with
 * fixed expected values: place, texts, fonts, colours, focus, ways of closing and the picture. The
 * tests reach the controls by object name, so renaming one breaks the lookups here. They share one
 * guarded pointer to the window, which turns null when the window is destroyed; the closing tests
 * wait for that, and the clean-up relies on it.
 */
#include "hintswindow.h"
#include "japanesefont.h"

#include <cstdlib>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each channel is compared on its own, the limit is inclusive and alpha is ignored. With a
// tolerance of 2, the face colour (255, 192, 128) matches (253, 194, 126) but not (252, 192, 128).
bool CloseTo(const QColor& actual, const QColor& expected, int tolerance) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

class HintsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, while init() and cleanup() surround every
    // test and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void windowOpensAtItsPlaceWithItsCaption();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void coloursAreShownOverTheWholeFace();
    void onlyTheCloseButtonTakesTheFocus();
    void keysOnTheCloseButtonCloseTheWindow_data();
    void keysOnTheCloseButtonCloseTheWindow();
    void clickingCloseDestroysTheWindow();
    void closingTheFrameDestroysTheWindow();
    void enlargingShowsWhiteAndLeavesThePictureUnscaled();
    void pictureIsTheEmbeddedOne();

private:
    QPointer<HintsWindow> window_;
};

void HintsWindowTest::initTestCase() {
    // The program paints its colours through Fusion; so do the tests.
    QApplication::setStyle(u"Fusion"_s);
}

void HintsWindowTest::init() {
    window_ = new HintsWindow;
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Key events and focus checks need an active window, so no test body starts before this has
    // succeeded.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void HintsWindowTest::cleanup() {
    // After a closing test the pointer is already null, and deleting null does nothing.
    delete window_.data();
}

void HintsWindowTest::windowOpensAtItsPlaceWithItsCaption() {
    QCOMPARE(window_->objectName(), u"Form2"_s);
    QCOMPARE(window_->windowTitle(), u"資料の作成のヒント Tavimor"_s);
    QVERIFY(window_->isWindow());
    QCOMPARE(window_->parentWidget(), nullptr);
    QCOMPARE(window_->size(), QSize(675, 526));
    // Polled, because a window manager may place the window after it is shown. The point is the
    // corner of the client area, not of the frame.
    QTRY_COMPARE(window_->mapToGlobal(QPoint(0, 0)), QPoint(168, 156));
    QVERIFY(!window_->windowIcon().isNull());
}

void HintsWindowTest::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    QTest::newRow("heading") << u"Label1"_s << QRect(8, 8, 307, 27)
                             << u"資料〔 1.txt 〕作成のヒント"_s << 20.25 << true;
    QTest::newRow("close button") << u"Command1"_s << QRect(560, 8, 105, 25) << u"閉じる"_s << 12.0
                                  << false;
}

void HintsWindowTest::controlsStandWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);

    // The rows name both a label and a button, so the lookup uses their common base and the text
    // is read as a property.
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->property("text").toString(), text);
    QVERIFY(!control->accessibleName().isEmpty());
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().families(), JapaneseGothicFamilies());

    auto* image = window_->findChild<QLabel*>(u"Image1"_s);
    QVERIFY(image);
    QCOMPARE(image->geometry(), QRect(8, 40, 661, 479));
}

void HintsWindowTest::coloursAreShownOverTheWholeFace() {
    const QImage shot = window_->grab().toImage();
    // Nothing covers the strip left of the picture, nor the heading's end.
    QCOMPARE(shot.pixelColor(3, 300), QColor(Qt::white));
    // This point lies inside the label, which spans x 8 to 314 and y 8 to 34, so it checks the
    // label's own background.
    QCOMPARE(shot.pixelColor(312, 30), QColor(Qt::white));

    auto* label = window_->findChild<QLabel*>(u"Label1"_s);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Just inside the edge at every side and corner, and beside the caption:
    // one colour, not a gradient.
    const QColor face(0xFF, 0xC0, 0x80);
    auto* button = window_->findChild<QPushButton*>(u"Command1"_s);
    const QImage buttonShot = button->grab().toImage();
    // The button is 105 by 25, so its last pixel is (104, 24) and these points stay at least two
    // pixels inside.
    for (const QPoint point : {QPoint(2, 2), QPoint(102, 22), QPoint(2, 22), QPoint(102, 2),
                               QPoint(4, 12), QPoint(100, 12), QPoint(52, 2), QPoint(52, 22)}) {
        const QColor pixel = buttonShot.pixelColor(point);
        QVERIFY2(CloseTo(pixel, face, 2),
                 qPrintable(u"(%1, %2) is %3"_s.arg(point.x()).arg(point.y()).arg(pixel.name())));
    }
}

void HintsWindowTest::onlyTheCloseButtonTakesTheFocus() {
    auto* button = window_->findChild<QPushButton*>(u"Command1"_s);
    QTRY_COMPARE(QApplication::focusWidget(), button);
    // A focused push button answers Enter only if it is an auto-default or default button; space
    // works regardless.
    QVERIFY(button->autoDefault());

    // With a single stop in the tab chain, moving either way wraps round to the same button.
    QTest::keyClick(window_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(window_, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button);
}

void HintsWindowTest::keysOnTheCloseButtonCloseTheWindow_data() {
    QTest::addColumn<int>("key");

    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void HintsWindowTest::keysOnTheCloseButtonCloseTheWindow() {
    QFETCH(int, key);
    auto* button = window_->findChild<QPushButton*>(u"Command1"_s);
    QTRY_COMPARE(QApplication::focusWidget(), button);

    // Pressed where the pupil presses it: on the window that has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    // Polling runs the event loop, so a deletion deferred until after the key event is seen too.
    QTRY_VERIFY(window_.isNull());
}

void HintsWindowTest::clickingCloseDestroysTheWindow() {
    auto* button = window_->findChild<QPushButton*>(u"Command1"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(window_.isNull());
}

void HintsWindowTest::closingTheFrameDestroysTheWindow() {
    // A true result only says that the close was accepted; destruction is checked separately.
    QVERIFY(window_->close());
    QTRY_VERIFY(window_.isNull());
}

void HintsWindowTest::enlargingShowsWhiteAndLeavesThePictureUnscaled() {
    window_->resize(900, 700);
    QTRY_COMPARE(window_->size(), QSize(900, 700));

    auto* image = window_->findChild<QLabel*>(u"Image1"_s);
    QCOMPARE(image->geometry(), QRect(8, 40, 661, 479));
    QCOMPARE(window_->findChild<QWidget*>(u"Command1"_s)->geometry(), QRect(560, 8, 105, 25));
    const QImage shot = window_->grab().toImage();
    QCOMPARE(shot.pixelColor(850, 650), QColor(Qt::white));
    // The unscaled picture ends at x 668, so a stretched one could reach this point.
    QCOMPARE(shot.pixelColor(700, 300), QColor(Qt::white));
}

void HintsWindowTest::pictureIsTheEmbeddedOne() {
    auto* image = window_->findChild<QLabel*>(u"Image1"_s);
    const QImage expected(u":/hintspicture.jpg"_s);
    QCOMPARE(expected.size(), QSize(661, 479));
    QCOMPARE(image->pixmap().size(), QSize(661, 479));
    QVERIFY(!image->hasScaledContents());
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);

    // Shown from its first pixel, unscaled and without a frame.
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(661, 479));
    // Images in different formats never compare equal, so both sides are converted first.
    QCOMPARE(shown, expected.convertToFormat(QImage::Format_RGB32));
}

// Supplies main() with a QApplication, which widgets need.
QTEST_MAIN(HintsWindowTest)
#include "tst_hintswindow.moc"
