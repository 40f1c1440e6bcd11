/*
 * Drives the detail window with mouse and keys and checks what its graph, table, tooltips, menu
 * and sorted list show in answer. A new fixture is made for each data row; open loads a file, sets
 * the classes from 140 by 5 and brings the detail window to the front, which has to happen before
 * anything is pointed at or typed. Marking is checked by comparing pictures: a plain one is copied
 * first, and the shapes and texts whose colours differ afterwards are the marked ones. Figures
 * must therefore be switched on before the plain copy is taken.
 */
#include "detailfixture.h"
#include "detailgraphpointer.h"
#include "detailsortedlist.h"

#include <functional>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// 20 heights in five classes from 140 by 5: 2, 4, 5, 6 and 3 values, two of
// them 152.3 in the middle class.
QByteArray TwentyHeights() {
    return "身長(cm) 人数(人)\n"
           "143.2\n144.0\n"
           "145.8\n147.0\n148.5\n149.9\n"
           "150.2\n152.3\n152.3\n153.0\n154.6\n"
           "155.1\n156.0\n157.7\n158.4\n159.0\n159.5\n"
           "160.2\n161.7\n163.4\n";
}

// The twenty and 28 more of 152.3: too high a stack for the smallest dots
// in the default window, so that one dot stands for two values.
QByteArray TallStack() {
    // The result has 48 values, 30 of them 152.3.
    QByteArray file = TwentyHeights();
    for (int i = 0; i < 28; ++i)
        file += "152.3\n";
    return file;
}

// The colour a shape lying inside area is drawn in; invalid for none.
QColor ColourInside(const DetailPicture& picture, const QRectF& area) {
    // Half a unit of slack on each side keeps a shape that touches the area's edge from being
    // missed through rounding. The first shape that fits decides, in drawing order.
    const QRectF room = area.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const auto& shape : picture.shapes) {
        if (const auto* box = std::get_if<PictureBox>(&shape)) {
            if (room.contains(box->box.normalized()))
                return box->color;
        } else {
            // A shape is either a box or a line, so what is not a box can be taken as a line
            // without asking.
            const auto& line = std::get<PictureLine>(shape);
            if (room.contains(line.from) && room.contains(line.to))
                return line.color;
        }
    }
    return {};
}

// The colour of class k's bar: the box that spans its area across.
QColor BarColour(const DetailPicture& picture, std::size_t k) {
    // A bar is known by its left edge and width, not its height, which depends on the class's
    // count. Boxes without height are passed over, so a class without a bar gives an invalid
    // colour, which equals the invalid colour of the plain picture and does not count as changed.
    const QRectF& area = picture.classAreas.at(k);
    for (const auto& shape : picture.shapes)
        if (const auto* box = std::get_if<PictureBox>(&shape))
            if (qAbs(box->box.left() - area.left()) < 0.5 &&
                qAbs(box->box.width() - area.width()) < 0.5 && box->box.height() > 0)
                return box->color;
    return {};
}

// The classes whose bars, the dots whose colour, the texts whose colour
// differ from the same picture with nothing marked.
std::set<std::size_t> ChangedBars(const DetailPicture& picture, const DetailPicture& plain) {
    std::set<std::size_t> changed;
    for (std::size_t k = 0; k < picture.classAreas.size(); ++k)
        if (BarColour(picture, k) != BarColour(plain, k))
            changed.insert(k);
    return changed;
}

// Dots are paired by index, so both pictures must hold the same dots in the same order. The values
// keep that order and their repeats: two marked dots of 152.3 give 152.3 twice.
std::vector<double> ChangedDotValues(const DetailPicture& picture, const DetailPicture& plain) {
    std::vector<double> changed;
    for (std::size_t i = 0; i < picture.dots.size(); ++i)
        if (ColourInside(picture, picture.dots[i].area) != ColourInside(plain, plain.dots[i].area))
            changed.push_back(picture.dots[i].value);
    return changed;
}

// Texts are paired by index too, and the result keeps their order, so a marked table row comes out
// cell by cell from its lower bound on.
QStringList ChangedTexts(const DetailPicture& picture, const DetailPicture& plain) {
    QStringList changed;
    for (std::size_t i = 0; i < picture.texts.size() && i < plain.texts.size(); ++i)
        if (picture.texts[i].color != plain.texts[i].color)
            changed.append(picture.texts[i].text);
    return changed;
}

// A place over class k's bar, low enough to miss every dot.
QPoint OverBar(DetailSurface* graph, std::size_t k) {
    const QRectF& area = graph->laidOut().classAreas.at(k);
    // Places in the picture count from the corner of the surface's contents, while mouse events
    // count from the widget's corner, so the former has to be added.
    return graph->contentsRect().topLeft() +
           QPointF(area.center().x(), area.bottom() - 3).toPoint();
}

// Moves the pointer to a place of widget, and on by a pixel and back, until
// done() holds: a window that the window manager moves under a still pointer
// is told it is entered, not moved over.
bool PointAt(QWidget* widget, QPoint at, const std::function<bool()>& done) {
    // The place alternates between at and one pixel to its right, so each try is a real movement.
    // With 20 tries of up to 100 ms each, it gives up after about two seconds.
    for (int i = 0; i < 20; ++i) {
        QTest::mouseMove(widget, at + QPoint(i % 2, 0));
        if (QTest::qWaitFor(done, 100))
            return true;
    }
    return false;
}

QPoint OverDot(DetailSurface* graph, const DetailPicture::Dot& dot) {
    return graph->contentsRect().topLeft() + dot.area.center().toPoint();
}

} // namespace

// Hover, focus and the keys need a real X server and a window manager: this
// test runs under openbox.
class DetailFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pointingAtABarMarksItsDotsAndRow_data();
    void pointingAtABarMarksItsDotsAndRow();
    void leftAndRightStepThroughTheClasses_data();
    void leftAndRightStepThroughTheClasses();
    void pointingAtADotShowsItsValue_data();
    void pointingAtADotShowsItsValue();
    void everyFigureIsReachedFromTheKeyboard_data();
    void everyFigureIsReachedFromTheKeyboard();
    void theSortedListIsReachedAndCopiedFromTheKeyboard();

private:
    // Returns null when a window does not become active in time, so callers wrap it in QVERIFY.
    DetailWindow* open(const QByteArray& file);
    void tick(const QString& entry);
    // Opens 「図を加える」 with Space and walks down its menu to entry, then
    // takes it with Return, as a pupil without a mouse would.
    void chooseByKeys(const QString& entry);
    // Looked up on each call as a child of the graph, so no pointer is kept that could outlive the
    // fixture.
    DetailGraphPointer* pointer() const {
        return f_->graphSurface()->findChild<DetailGraphPointer*>();
    }

    // Made in init and dropped in cleanup, which Qt Test runs around each data row, so no row sees
    // the windows of another.
    std::unique_ptr<DetailFixture> f_;
};

void DetailFiguresTest::init() {
    // The tooltip belongs to the whole application. One left from an earlier row would end a wait
    // for QToolTip::isVisible() too early.
    QToolTip::hideText();
    f_ = std::make_unique<DetailFixture>();
}

void DetailFiguresTest::cleanup() {
    f_.reset();
    QToolTip::hideText();
    // The pointer away from where the next window will be.
    QCursor::setPos(0, 0);
}

DetailWindow* DetailFiguresTest::open(const QByteArray& file) {
    f_->load(file);
    f_->run(u"140"_s, u"5"_s);
    // The main window has to be active before the detail window is opened from it, so that the
    // second wait is for the detail window alone.
    f_->window->show();
    if (!QTest::qWaitForWindowActive(f_->window.get()))
        return nullptr;
    f_->openDetail(u"Picture2Menu"_s);
    DetailWindow* detail = f_->detail();
    if (!QTest::qWaitForWindowActive(detail))
        return nullptr;
    // The graph's picture for the window's size, not the one of its first layout.
    QCoreApplication::processEvents();
    return detail;
}

// Here entry is the action's object name, such as DotPlot; chooseByKeys takes the text shown in
// the menu instead.
void DetailFiguresTest::tick(const QString& entry) {
    auto* action = f_->detail()->findChild<QAction*>(entry);
    QVERIFY(action);
    action->setChecked(true);
}

// A row lists the cells of one class: bounds, class value, count, relative, cumulative and
// cumulative relative frequency. For the middle class 5 of 20 values give 0.25, and 2 + 4 + 5 = 11
// values up to its end give 0.55.
void DetailFiguresTest::pointingAtABarMarksItsDotsAndRow_data() {
    QTest::addColumn<bool>("click");
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<std::vector<double>>("dots");
    QTest::newRow("hover over the middle class")
        << false << 2 << QStringList{u"150"_s, u"～"_s,   u"155"_s, u"152.5"_s,
                                     u"5"_s,   u"0.25"_s, u"11"_s,  u"0.55"_s}
        << std::vector<double>{150.2, 152.3, 152.3, 153, 154.6};
    QTest::newRow("click on the first class")
        << true << 0 << QStringList{u"140"_s, u"～"_s,   u"145"_s, u"142.5"_s,
                                    u"2"_s,   u"0.10"_s, u"2"_s,   u"0.10"_s}
        << std::vector<double>{143.2, 144};
}

void DetailFiguresTest::pointingAtABarMarksItsDotsAndRow() {
    QFETCH(bool, click);
    QFETCH(int, classIndex);
    QFETCH(QStringList, row);
    QFETCH(std::vector<double>, dots);
    QVERIFY(open(TwentyHeights()));
    tick(u"DotPlot"_s);
    DetailSurface* graph = f_->graphSurface();
    // One dot for each of the 20 values, so a changed dot can be read as one value.
    QCOMPARE(graph->laidOut().dots.size(), std::size_t(20));
    QCOMPARE(pointer()->markedClass(), -1);
    // Copies, not references: the surfaces show other pictures once a class is marked.
    const DetailPicture plainGraph = graph->laidOut();
    const DetailPicture plainTable = f_->tableSurface()->laidOut();

    const auto k = static_cast<std::size_t>(classIndex);
    // A click is delivered at once, whereas hovering has to be repeated until the window notices
    // it, hence PointAt.
    if (click)
        QTest::mouseClick(graph, Qt::LeftButton, {}, OverBar(graph, k));
    else
        QVERIFY(PointAt(graph, OverBar(graph, k),
                        [&] { return pointer()->markedClass() == classIndex; }));
    QCOMPARE(pointer()->markedClass(), classIndex);
    // A set with k alone also shows that no neighbouring bar changed its colour.
    QCOMPARE(ChangedBars(graph->laidOut(), plainGraph), std::set<std::size_t>{k});
    QCOMPARE(ChangedDotValues(graph->laidOut(), plainGraph), dots);
    QCOMPARE(ChangedTexts(f_->tableSurface()->laidOut(), plainTable), row);

    // Off the graph: a hovered class lets go, a clicked one stays.
    QVERIFY(PointAt(f_->firstValue(), f_->firstValue()->rect().center(),
                    [&] { return !graph->underMouse(); }));
    QTRY_COMPARE(pointer()->markedClass(), click ? classIndex : -1);
    QCOMPARE(ChangedTexts(f_->tableSurface()->laidOut(), plainTable), click ? row : QStringList());
    QCOMPARE(ChangedDotValues(graph->laidOut(), plainGraph), click ? dots : std::vector<double>());
}

// With nothing marked, Right goes to class 0 and Left to class 4. Three times Right and once Left
// pass 0, 1 and 2 and end on 1. At either end a further key changes nothing: Left, Right stays on
// 4, and Right, Right, Left, Left, Left goes 0, 1, 0, 0, 0.
void DetailFiguresTest::leftAndRightStepThroughTheClasses_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("Right starts at the first class")
        << QList<int>{Qt::Key_Right} << 0 << u"140 ～ 145：2 個（143.2、144）"_s;
    QTest::newRow("Left starts at the last class")
        << QList<int>{Qt::Key_Left} << 4 << u"160 ～ 165：3 個（160.2、161.7、163.4）"_s;
    QTest::newRow("three right, one back")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 1
        << u"145 ～ 150：4 個（145.8、147、148.5、149.9）"_s;
    QTest::newRow("no further than the last class") << QList<int>{Qt::Key_Left, Qt::Key_Right} << 4
                                                    << u"160 ～ 165：3 個（160.2、161.7、163.4）"_s;
    QTest::newRow("no further than the first class")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left} << 0
        << u"140 ～ 145：2 個（143.2、144）"_s;
}

void DetailFiguresTest::leftAndRightStepThroughTheClasses() {
    QFETCH(QList<int>, keys);
    QFETCH(int, classIndex);
    QFETCH(QString, tooltip);
    QVERIFY(open(TwentyHeights()));
    tick(u"DotPlot"_s);
    DetailSurface* graph = f_->graphSurface();
    const DetailPicture plainTable = f_->tableSurface()->laidOut();
    graph->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), graph);
    // The keys go to whichever widget has the focus at that moment, so if one of them moved the
    // focus away, the later ones would miss the graph and the marked class would be wrong.
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(pointer()->markedClass(), classIndex);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tooltip);
    // The class's row in the table, its values among the dots.
    const QStringList changed = ChangedTexts(f_->tableSurface()->laidOut(), plainTable);
    // The bounds are cut out of the tooltip and compared with the row's first and third cells, as
    // the second is ～. In 145 ～ 150：4 個 the first part between spaces is 145, and the third is
    // 150：4, cut at the colon to 150. value() gives an empty string when nothing changed, so the
    // comparison fails instead of reading past the end.
    QCOMPARE(changed.value(0), tooltip.section(u' ', 0, 0));
    QCOMPARE(changed.value(2), tooltip.section(u' ', 2, 2).section(u'：', 0, 0));
    // The keys stay the graph's: the focus has not moved on.
    QCOMPARE(QApplication::focusWidget(), graph);
}

// An empty key means that the graph must not explain its dots, as each stands for one value. The
// tall stack must show the key, and its tooltip must name the two values behind the dot.
void DetailFiguresTest::pointingAtADotShowsItsValue_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("a dot a value") << TwentyHeights() << QString() << u"152.3"_s;
    QTest::newRow("a dot for two values")
        << TallStack() << u"● 1 個 = 2 個の資料"_s << u"152.3（2 個）"_s;
}

void DetailFiguresTest::pointingAtADotShowsItsValue() {
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, tooltip);
    QVERIFY(open(file));
    tick(u"DotPlot"_s);
    DetailSurface* graph = f_->graphSurface();
    const QStringList texts = DetailFixture::texts(graph->laidOut());
    if (key.isEmpty())
        QVERIFY(!texts.join(u'\n').contains(u"● 1 個"_s));
    else
        QVERIFY2(texts.contains(key), qPrintable(texts.join(u' ')));
    // The lowest dot of 152.3's stack.
    const DetailPicture::Dot* chosen = nullptr;
    // y grows downwards, so the lowest dot is the one with the largest bottom.
    for (const DetailPicture::Dot& dot : graph->laidOut().dots)
        if (dot.value == 152.3 && (!chosen || dot.area.bottom() > chosen->area.bottom()))
            chosen = &dot;
    QVERIFY(chosen);
    // Copied, because chosen points into the graph's picture, which may be laid out again as soon
    // as the pointer marks something.
    const DetailPicture::Dot dot = *chosen;
    QVERIFY(PointAt(graph, OverDot(graph, dot), [] { return QToolTip::isVisible(); }));
    QTRY_COMPARE(QToolTip::text(), tooltip);
    // Off the dot, over its bar: no value is shown.
    QVERIFY(PointAt(graph, OverBar(graph, 2), [&] { return pointer()->markedClass() == 2; }));
    QTRY_VERIFY(!QToolTip::isVisible());
    // The class stays marked although the value's tooltip is gone: class 2 runs from 150 to 155,
    // so the dot and the bar belong to it alike.
    QCOMPARE(pointer()->markedClass(), 2);
}

// The column shows holds a part of the text that the figure adds to the graph. The word dots is no
// such text but tells the test to count the dots instead.
void DetailFiguresTest::everyFigureIsReachedFromTheKeyboard_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("shows");
    QTest::newRow("累積相対度数折れ線")
        << QStringList{u"累積相対度数折れ線"_s} << u"累積相対度数"_s;
    // Offered with the polygon only.
    QTest::newRow("グラフから四分位数を読み取る")
        << QStringList{u"累積相対度数折れ線"_s, u"グラフから四分位数を読み取る"_s}
        << u"グラフから"_s;
    QTest::newRow("ドットプロット") << QStringList{u"ドットプロット"_s} << u"dots"_s;
}

// A failed check in here only leaves this method, not the test that called it, so the caller has
// to ask whether the test has failed.
void DetailFiguresTest::chooseByKeys(const QString& entry) {
    auto* button = f_->detail()->findChild<QToolButton*>(u"FiguresButton"_s);
    QVERIFY(button);
    // Tab from the last marker choice, as the window's order has it.
    auto* before = f_->detail()->findChild<QWidget*>(u"ModeMarker"_s);
    before->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), before);
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), button);

    // The menu runs its own loop from Space until it closes.
    QString active;
    bool walked = false;
    // The timer has to be set before Space is sent, because that key click does not return while
    // the menu is open. The lambda then runs inside the menu's loop. It holds local variables by
    // reference, so walked is waited for before this method ends.
    QTimer::singleShot(0, this, [&] {
        QMenu* menu = button->menu();
        for (int i = 0; i < 50 && !menu->isVisible(); ++i)
            QTest::qWait(20);
        // Leaves walked false, so the wait after the key click reports a menu that never opened.
        if (!menu->isVisible())
            return;
        // One press more than there are entries, so the walk ends even when the entry cannot be
        // reached.
        for (qsizetype i = 0; i <= menu->actions().size(); ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() && menu->activeAction()->text() == entry)
                break;
        }
        // Read before Return, since the menu closes on it and may no longer have an active entry.
        active = menu->activeAction() ? menu->activeAction()->text() : QString();
        walked = true;
        // When the walk missed the entry the menu is closed by hand; otherwise the Space click
        // would go on waiting.
        if (active == entry)
            QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
    QTest::keyClick(button, Qt::Key_Space);
    QTRY_VERIFY(walked);
    QCOMPARE(active, entry);
    QTRY_VERIFY(!button->menu()->isVisible());
}

void DetailFiguresTest::everyFigureIsReachedFromTheKeyboard() {
    QFETCH(QStringList, entries);
    QFETCH(QString, shows);
    DetailWindow* detail = open(TwentyHeights());
    QVERIFY(detail);
    auto* button = detail->findChild<QToolButton*>(u"FiguresButton"_s);
    QCOMPARE(button->accessibleName(), u"図を加える"_s);
    QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    // What a screen reader says of the menu's entries.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(button->menu());
    QVERIFY(menu);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i)
        names.append(menu->child(i)->text(QAccessible::Name));
    // All entries are there, in this order, before any of them has been taken.
    QCOMPARE(names, (QStringList{u"累積相対度数折れ線"_s, u"グラフから四分位数を読み取る"_s,
                                 u"ドットプロット"_s}));

    const QStringList before = DetailFixture::texts(f_->graphSurface()->laidOut());
    for (const QString& entry : entries) {
        chooseByKeys(entry);
        // Without this the loop would go on after a failed walk and report misleading errors
        // further down.
        if (QTest::currentTestFailed())
            return;
    }
    QAction* chosen = nullptr;
    for (QAction* action : button->menu()->actions())
        if (action->text() == entries.back())
            chosen = action;
    QVERIFY(chosen && chosen->isChecked());
    const QStringList after = DetailFixture::texts(f_->graphSurface()->laidOut());
    // Counts the texts that contain the part anywhere, so a longer title or label counts too.
    const auto containing = [](const QStringList& texts, const QString& part) {
        return texts.filter(part).size();
    };
    // Dots are drawn as shapes and add no text of their own to look for, so their number is
    // checked.
    if (shows == u"dots"_s) {
        QCOMPARE(f_->graphSurface()->laidOut().dots.size(), std::size_t(20));
    } else {
        // The text must be absent before the figure is chosen, or finding it afterwards would
        // prove nothing.
        QCOMPARE(containing(before, shows), 0);
        QVERIFY2(containing(after, shows) > 0, qPrintable(after.join(u' ')));
    }
    // Taken again by keys, the figure goes.
    chooseByKeys(entries.back());
    QVERIFY(!chosen->isChecked());
    // Only the last entry was taken back. When the quartiles are read from the polygon, the
    // polygon itself stays on, so the text looked for must be the quartiles' own.
    if (shows == u"dots"_s)
        QVERIFY(f_->graphSurface()->laidOut().dots.empty());
    else
        QCOMPARE(containing(DetailFixture::texts(f_->graphSurface()->laidOut()), shows), 0);
}

// In the 箱ひげ図 tab: ticked, its group chosen and copied, all from the keys.
void DetailFiguresTest::theSortedListIsReachedAndCopiedFromTheKeyboard() {
    DetailWindow* detail = open(TwentyHeights());
    QVERIFY(detail);
    const QString second = f_->folder.path() + u"/2組.txt"_s;
    QFile file(second);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The values are out of order on purpose for this test: 170, 150, 160 must come out as 150,
    // 160, 170.
    QVERIFY(file.write("身長(cm) 人数(人)\n170.0\n150.0\n160.0\n") > 0);
    file.close();
    f_->platform.dataFileChooser.answer = second;
    detail->findChild<QPushButton*>(u"CompareButton"_s)->click();
    // The title names the second group once it has been read, so the steps that follow can rely on
    // both groups.
    QTRY_VERIFY(detail->windowTitle().contains(u"2組"_s));

    auto* tabs = detail->findChild<QTabWidget*>(u"DetailTabs"_s);
    f_->firstValue()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f_->firstValue());
    QTest::keyClick(f_->firstValue(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    // Presses Tab once and tells whether the focus landed on the named widget. The key is sent in
    // either case, so the calls have to follow the window's tab order.
    const auto tabTo = [](const QString& name) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget()->objectName() == name;
    };
    detail->findChild<QWidget*>(u"BoxPlotOutliers"_s)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), u"BoxPlotOutliers"_s);
    QVERIFY(tabTo(u"SortedValuesChoice"_s));
    auto* list = detail->findChild<DetailSortedList*>();
    // The list must be hidden first, so that its appearance can only come from Space on the
    // choice.
    QVERIFY(!list->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_VERIFY(list->isVisible());

    QVERIFY(tabTo(u"SortedGroupChoice"_s));
    QCOMPARE(QApplication::focusWidget()->accessibleName(), u"並べる組"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Groups count from 0, so 1 is the group from the second file.
    QCOMPARE(list->shownGroup(), 1);
    QVERIFY(tabTo(u"SortedValues"_s));
    QCOMPARE(QApplication::focusWidget()->accessibleName(), u"2組の資料を小さい順に"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // Each value has its place and a tab before it, then come an empty line and the quartiles, the
    // median first. With three values the median is the second, 160, and is left out of both
    // halves, so the quartiles are the single values 150 and 170.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"1\t150\n2\t160\n3\t170\n\n"
                                                   u"第2四分位数（中央値）\t2番目の値\t160\n"
                                                   u"第1四分位数\t1番目の値\t150\n"
                                                   u"第3四分位数\t3番目の値\t170\n"_s);

    // Back to the first group.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"SortedGroupChoice"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(tabTo(u"SortedValues"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // 20 values, the empty line, three quartiles and the empty piece that split gives after the
    // last line break make 25.
    QCOMPARE(lines.size(), 20 + 1 + 3 + 1);
    QCOMPARE(lines.front(), u"1\t143.2"_s);
    QCOMPARE(lines[1], u"2\t144"_s);
    QCOMPARE(lines[19], u"20\t163.4"_s);
    QCOMPARE(lines[20], QString());
    // With 20 values each quartile is a mean of two neighbours: (153.0 + 154.6) / 2 = 153.8,
    // (148.5 + 149.9) / 2 = 149.2 and (158.4 + 159.0) / 2 = 158.7.
    QCOMPARE(lines[21], u"第2四分位数（中央値）\t10番目と11番目の値の平均\t153.8"_s);
    QCOMPARE(lines[22], u"第1四分位数\t5番目と6番目の値の平均\t149.2"_s);
    QCOMPARE(lines[23], u"第3四分位数\t15番目と16番目の値の平均\t158.7"_s);
    QCOMPARE(lines.back(), QString());
    // Tab leaves the list for the picture, not for the list's next cell.
    QVERIFY(tabTo(u"BoxPlotPicture"_s));

    // The frequency table keeps its place in the other tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(f_->tableSurface()->isVisible());
}

QTEST_MAIN(DetailFiguresTest)
#include "tst_detailfigures.moc"
