/*
 * Drives the closer-look window through its fields, keys, check boxes and menus, and checks what
 * it shows, copies, saves and prints. A test makes its own DetailFixture, loads a small data file,
 * often runs the main window's classes, and reads back the window's field texts, message line,
 * table and laid-out shapes. Expected numbers come either from the test's rows or from the library
 * functions, called on the main window's state apart from the window. State runs one way: loads
 * and accepted runs change the detail window, while its own fields change only its own drawing. A
 * refused entry leaves the last good drawing standing, so many tests keep the table's texts
 * beforehand and compare them afterwards.
 */
#include "analysisstate.h"
#include "closerlook.h"
#include "detailfixture.h"
#include "detailpicturefaults.h"
#include "groupink.h"
#include "htmltables.h"
#include "textinkquery.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The numbers the closer look gives for these fields on the main window's
// values, worked out apart from the window.
std::optional<DetailedTable> LibraryTable(const AnalysisState& state, const QString& first,
                                          const QString& width, RelativeDecimals decimals) {
    // One group made from the main window's state, the same shape of input the tests use for
    // SuggestClasses. The result depends on the values loaded at the time of the call, so call
    // this after the load it is meant for.
    const std::vector<ValueGroup> groups{ValueGroup(state)};
    const FieldReading reading = ReadClassFields(first, width, groups);
    // Fields that give no classes yield no table. Callers check the result before they dereference
    // it, so a refused pair of texts fails the test there.
    if (!reading.classes)
        return std::nullopt;
    return MakeDetailedTable(*reading.classes, groups, decimals);
}

// Key by key, as a pupil types; full-width characters arrive as an input
// method hands them over, one text per key.
void TypeInto(QWidget* field, const QString& text) {
    // The key code is unknown on purpose: the field has to take the character from the event's
    // text, as there is no key code for a full-width digit. An empty text sends nothing, which
    // leaves a field that was cleared before empty.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

} // namespace

// Qt Test runs the private slots as tests. A slot with the ending _data fills a table first, and
// the slot of the same name then runs once for each row, fetching the columns by name; a column
// renamed in one place has to be renamed in the other.
class DetailWindowTest : public QObject {
    Q_OBJECT

private slots:
    void notMadeAtStartUp();
    void opensFromBothMenus_data();
    void opensFromBothMenus();
    void atMostOneWindow();
    void closesWithTheMainWindow_data();
    void closesWithTheMainWindow();
    void laidOutAnewForEverySize_data();
    void laidOutAnewForEverySize();
    void saysWhatIsMissingWithoutAMessageBox();
    void followsLoadsAndAcceptedRuns();
    void typingRedrawsAtOnce_data();
    void typingRedrawsAtOnce();
    void saysANumberIsTooLarge_data();
    void saysANumberIsTooLarge();
    void refusesBoundsItCannotWriteWhole_data();
    void refusesBoundsItCannotWriteWhole();
    void histogramScaleCoversTheClasses_data();
    void histogramScaleCoversTheClasses();
    void takesAPasteOfAnyLength_data();
    void takesAPasteOfAnyLength();
    void titleNamesNothingBeforeALoad();
    void upAndDownStep_data();
    void upAndDownStep();
    void stepsStopAtTheEndsOfTheRange_data();
    void stepsStopAtTheEndsOfTheRange();
    void holdingAKeyStopsAtTheLastUsableValue_data();
    void holdingAKeyStopsAtTheLastUsableValue();
    void typingChangesOnlyTheWindow();
    void countsAreTheMainWindows();
    void tableShowsTheLibrarysNumbers();
    void graphDrawsBarsPolygonAndMarkers();
    void choicesRedraw();
    void copyIsTheLibrarysText();
    void copyForDocumentsIsAnHtmlTable();
    void saveEntries_data();
    void saveEntries();
    void printedPageCarriesItsLine();
    void closedLastClassWhereItApplies_data();
    void closedLastClassWhereItApplies();

private:
    // Not among the slots, so Qt Test does not take it for a test of its own.
    void openLoaded(DetailFixture& f, const QByteArray& file);
};

// Loads first and opens afterwards, so the window meets its values as it opens. Tests of a window
// that is already open when a load arrives call openDetail and load themselves, in the other
// order.
void DetailWindowTest::openLoaded(DetailFixture& f, const QByteArray& file) {
    f.load(file);
    f.openDetail();
    QVERIFY(f.detail());
}

// The window is made when it is first asked for. Neither starting, nor loading, nor an accepted
// run may make one, hence the second look after both.
void DetailWindowTest::notMadeAtStartUp() {
    DetailFixture f;
    QVERIFY(f.detailWindows().isEmpty());
    f.load(SevenTemperatures());
    f.run(u"2"_s, u"0.5"_s);
    QVERIFY(f.detailWindows().isEmpty());
}

void DetailWindowTest::opensFromBothMenus_data() {
    QTest::addColumn<QString>("menu");
    QTest::newRow("the table's menu") << u"Picture1Menu"_s;
    QTest::newRow("the histogram's menu") << u"Picture2Menu"_s;
}

void DetailWindowTest::opensFromBothMenus() {
    QFETCH(QString, menu);
    DetailFixture f;
    f.load(FortyHeights());
    f.openDetail(menu);
    DetailWindow* detail = f.detail();
    QVERIFY(detail);
    QVERIFY(detail->isVisible());
    QVERIFY(detail->isWindow());
    // The main window is its parent, yet it is a window of its own. Being a child, it is also
    // deleted together with the main window.
    QCOMPARE(detail->parentWidget(), f.window.get());
    QCOMPARE(detail->windowTitle(), u"くわしく調べる ― 身長"_s);
    QCOMPARE(detail->size(), QSize(1000, 700));
    QCOMPARE(detail->minimumSize(), QSize(800, 560));
    QVERIFY(!detail->isModal());
    // The main window stays usable: its buttons still run.
    f.run(u"135"_s, u"5"_s);
    // This reads the detail window's field, not the main window's: the run both worked beside the
    // open window and reached it.
    QCOMPARE(f.firstValue()->text(), u"135"_s);
}

void DetailWindowTest::atMostOneWindow() {
    DetailFixture f;
    f.openDetail(u"Picture1Menu"_s);
    // The pointer is kept so that later openings can be compared with it. A count of one alone
    // would also hold if the old window were deleted and a new one made.
    DetailWindow* first = f.detail();
    f.openDetail(u"Picture2Menu"_s);
    f.openDetail(u"Picture1Menu"_s);
    QCOMPARE(f.detailWindows().size(), 1);
    QCOMPARE(f.detail(), first);
    // Closed and asked for again: the same window, shown again.
    first->close();
    QVERIFY(!first->isVisible());
    f.openDetail();
    QCOMPARE(f.detailWindows().size(), 1);
    QVERIFY(first->isVisible());
}

void DetailWindowTest::closesWithTheMainWindow_data() {
    QTest::addColumn<bool>("byQuit");
    QTest::newRow("終了") << true;
    QTest::newRow("the frame") << false;
}

void DetailWindowTest::closesWithTheMainWindow() {
    QFETCH(bool, byQuit);
    DetailFixture f;
    // Shown here, so that being hidden at the end is the effect of closing and not the state the
    // window started in.
    f.window->show();
    f.openDetail();
    QVERIFY(f.detail()->isVisible());
    if (byQuit)
        f.child<QPushButton>(u"Command2"_s)->click();
    else
        f.window->close();
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.detail()->isVisible());
}

void DetailWindowTest::laidOutAnewForEverySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("the smallest") << QSize(800, 560);
    QTest::newRow("a projector's screen") << QSize(1024, 768);
    QTest::newRow("a large screen") << QSize(1600, 1000);
}

void DetailWindowTest::laidOutAnewForEverySize() {
    QFETCH(QSize, size);
    DetailFixture f;
    openLoaded(f, FortyHeights());
    f.detail()->resize(size);
    QApplication::processEvents();
    // The table and the graph are both checked after the events of the resize have run. The
    // layout, the picture and the area on screen must agree in size; a layout kept from the old
    // size would differ from the new area.
    for (const DetailSurface* surface : {f.tableSurface(), f.graphSurface()}) {
        // Never stretched: the layout is for the size the picture has.
        QCOMPARE(surface->laidOut().size, QSizeF(surface->areaSize()));
        QCOMPARE(surface->picture().areaSize(), surface->areaSize());
        QVERIFY(!surface->laidOut().texts.empty());
    }
    // The splitting of the width leaves the graph at least a quarter: 200 pixels of the smallest
    // window, 400 of one 1600 wide.
    QVERIFY(f.graphSurface()->width() >= size.width() / 4);
    // Asked for less than the minimum, the window stops at the minimum, so the sizes in the rows
    // start at the smallest one it can have.
    f.detail()->resize(400, 300);
    QCOMPARE(f.detail()->size(), QSize(800, 560));
}

void DetailWindowTest::saysWhatIsMissingWithoutAMessageBox() {
    DetailFixture f;
    f.openDetail();
    // The whole list is compared, so the hint stands alone, without headings or empty cells around
    // it.
    QCOMPARE(f.tableTexts(), QStringList{u"資料を読み込みましょう。"_s});
    QVERIFY(f.graphSurface()->laidOut().texts.empty());
    QCOMPARE(f.firstValue()->text(), QString());

    // A heading and no values: this is a different state from nothing loaded, with a hint of its
    // own, and the message line under the fields stays empty.
    f.load("身長(cm) 人数(人)\n");
    QCOMPARE(f.tableTexts(), QStringList{u"資料に値がありません。"_s});
    QCOMPARE(f.line(), QString());
    // Whatever the main window's load says, the detail window adds nothing.
    DetailFixture alone;
    // The same file in a fixture whose detail window is never opened gives the messages of the
    // main window by itself, the measure for the comparison that follows.
    alone.load("身長(cm) 人数(人)\n");
    QCOMPARE(f.platform.messageBox.messages, alone.platform.messageBox.messages);

    f.load(FortyHeights());
    QVERIFY(f.tableTexts().contains(u"合計"_s));
}

void DetailWindowTest::followsLoadsAndAcceptedRuns() {
    DetailFixture f;
    f.openDetail();
    // A load before any run: the suggestion.
    f.load(FortyHeights());
    // The suggestion is worked out from the loaded state rather than written here as numbers, so
    // the test holds the window to the library's answer, whatever that is for these values.
    const std::vector<ValueGroup> heights{ValueGroup(f.window->state())};
    const FieldTexts suggested = SuggestClasses(heights);
    QCOMPARE(f.firstValue()->text(), suggested.firstValue);
    QCOMPARE(f.classWidth()->text(), suggested.classWidth);

    f.run(u"135"_s, u"5"_s);
    QCOMPARE(f.firstValue()->text(), u"135"_s);
    QCOMPARE(f.classWidth()->text(), u"5"_s);
    // Seven classes of 5 from 135 reach up to 170.
    QCOMPARE(f.detail()->table()->classes.classCount, 7);

    // A refused run leaves the window as it was.
    f.run(u"130"_s, u"0"_s);
    // The one message is the main window's refusal of a width of 0. The fields of the detail
    // window still show 135 and 5, the last accepted run.
    QCOMPARE(f.platform.messageBox.messages.size(), 1);
    QCOMPARE(f.firstValue()->text(), u"135"_s);
    QCOMPARE(f.classWidth()->text(), u"5"_s);

    // The table alone is a run too.
    f.child<QLineEdit>(u"Text1"_s)->setText(u"１３０"_s);
    f.child<QLineEdit>(u"Text2"_s)->setText(u"10"_s);
    f.child<QPushButton>(u"Command4"_s)->click();
    // The main window was given full-width digits, and the detail window shows the number in plain
    // ones: the value is handed over and written anew, not the text.
    QCOMPARE(f.firstValue()->text(), u"130"_s);
    QCOMPARE(f.classWidth()->text(), u"10"_s);

    // A new load keeps the last accepted run while it holds the new values.
    f.load(SevenTemperatures());
    QCOMPARE(f.detail()->windowTitle(), u"くわしく調べる ― 気温"_s);
    // The last run was 130 by 10, and the new values go from 2.1 to 5.5, all below 130. It cannot
    // hold them, so the window falls back on a suggestion.
    const std::vector<ValueGroup> temperatures{ValueGroup(f.window->state())};
    const FieldTexts again = SuggestClasses(temperatures);
    QCOMPARE(f.firstValue()->text(), again.firstValue);
    QCOMPARE(f.classWidth()->text(), again.classWidth);
    // From 2 by 0.5 holds these values, so loading them again keeps the run instead of suggesting.
    f.run(u"2"_s, u"0.5"_s);
    f.load(SevenTemperatures());
    QCOMPARE(f.firstValue()->text(), u"2"_s);
    QCOMPARE(f.classWidth()->text(), u"0.5"_s);
}

void DetailWindowTest::typingRedrawsAtOnce_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marked");
    // The classes still drawn once both texts are in. Where a field is marked they are those of
    // the run, 2 and 0.5, since a refused entry draws nothing new; otherwise they are the numbers
    // typed.
    QTest::addColumn<double>("drawnFirst");
    QTest::addColumn<double>("drawnWidth");

    // From 2 / 0.5 on the values 2.1 to 5.5.
    QTest::newRow("a first value that is no number")
        << u"abc"_s << u"0.5"_s << u"最初の値を数で書きましょう。"_s << u"first"_s << 2.0 << 0.5;
    QTest::newRow("an empty first value")
        << QString() << u"0.5"_s << u"最初の値を数で書きましょう。"_s << u"first"_s << 2.0 << 0.5;
    QTest::newRow("a first value above every value")
        << u"6"_s << u"0.5"_s << u"最初の値を 2.1 以下にしましょう。"_s << u"first"_s << 2.0 << 0.5;
    QTest::newRow("a zero width") << u"2"_s << u"0"_s
                                  << u"階級の幅は 0 より大きい数にしましょう。"_s << u"width"_s
                                  << 2.0 << 0.5;
    // From 2 by 0.01, the value 5.5 lies 350 widths up and would fall in class 351.
    QTest::newRow("more than 40 classes")
        << u"2"_s << u"0.01"_s << u"階級が 40 をこえます。階級の幅を大きくしましょう。"_s
        << u"width"_s << 2.0 << 0.5;
    // Both texts are unusable, but only one line can show: the first value is judged before the
    // width, and only its field is marked.
    QTest::newRow("the first value before the width")
        << u"x"_s << u"0"_s << u"最初の値を数で書きましょう。"_s << u"first"_s << 2.0 << 0.5;
    // A line without a mark: leaving out 2.1 is allowed, so the classes from 3 are drawn and the
    // line only tells how many values are missing.
    QTest::newRow("values below the first value")
        << u"3"_s << u"0.5"_s << u"最初の値より小さい資料が 1 個あります。"_s << QString() << 3.0
        << 0.5;
    QTest::newRow("full-width forms")
        << u"１．５"_s << u"１"_s << QString() << QString() << 1.5 << 1.0;
}

void DetailWindowTest::saysANumberIsTooLarge_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marked");
    // Numbers written in digits beyond what a double holds.
    QTest::newRow("a width of 2e308")
        << u"2"_s << u"2e308"_s << u"階級の幅が大きすぎます。"_s << u"width"_s;
    // A 2 and 309 zeros is 2e309 written out, while a double ends near 1.8e308. It must be called
    // too large, not be taken for a text that is no number.
    QTest::newRow("a width of 310 digits")
        << u"2"_s << u"2"_s + QString(309, u'0') << u"階級の幅が大きすぎます。"_s << u"width"_s;
    QTest::newRow("a first value of 1e400")
        << u"1e400"_s << u"0.5"_s << u"最初の値が大きすぎます。"_s << u"first"_s;
    QTest::newRow("full-width forms")
        << u"１ｅ４００"_s << u"0.5"_s << u"最初の値が大きすぎます。"_s << u"first"_s;
    // The first value is read first, and a width below 0 is not too large.
    QTest::newRow("a width too large, a first value that is no number")
        << u"x"_s << u"1e400"_s << u"最初の値を数で書きましょう。"_s << u"first"_s;
    QTest::newRow("a width of -1e400")
        << u"2"_s << u"-1e400"_s << u"階級の幅は 0 より大きい数にしましょう。"_s << u"width"_s;
}

// Pasted whole over both fields.
void DetailWindowTest::saysANumberIsTooLarge() {
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(QString, line);
    QFETCH(QString, marked);
    DetailFixture f;
    openLoaded(f, SevenTemperatures());
    f.run(u"2"_s, u"0.5"_s);
    const QStringList before = f.tableTexts();

    // The width goes in first, so for a moment the new width stands beside the old first value 2.
    // The line is read only after both are in.
    f.classWidth()->setText(width);
    f.firstValue()->setText(first);
    QCOMPARE(f.line(), line);
    // Which field is marked decides which one must stay clear, so a row fails both when the mark
    // is absent and when it stands on the wrong field.
    StepField* markedField = marked == u"first"_s ? f.firstValue() : f.classWidth();
    StepField* other = marked == u"first"_s ? f.classWidth() : f.firstValue();
    QVERIFY(markedField->hasProblem());
    // The reason is given to assistive technology on the marked field itself, in the same words as
    // the line.
    QCOMPARE(markedField->accessibleDescription(), line);
    QVERIFY(!other->hasProblem());
    QCOMPARE(f.tableTexts(), before);
}

void DetailWindowTest::refusesBoundsItCannotWriteWhole_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    const QByteArray nearTheLargest = "H\n1e308\n1.7e308\n"_ba;
    const QByteArray near1e15 = "H\n1000000000000000\n1000000000000010\n"_ba;
    // The classes must start at 2 and end at 2 + 1e308, a bound that needs far more than 15
    // digits. The width alone is a usable double; it is the sum that cannot be written.
    QTest::newRow("a width of 1e308") << SevenTemperatures() << u"2"_s << u"1e308"_s;
    QTest::newRow("a width of 1e15 from 2") << SevenTemperatures() << u"2"_s << u"1e15"_s;
    // These two once crashed the window: the upper bound was an infinity.
    QTest::newRow("the last bound beyond the doubles")
        << nearTheLargest << u"1.7e308"_s << u"1e307"_s;
    // The value 1.7e308 lies in the first class, but that class would end at 2e308, above the
    // largest double of about 1.8e308.
    QTest::newRow("one class beyond the doubles") << nearTheLargest << u"1e308"_s << u"1e308"_s;
    // At 15 digits 1e15 + 0.5 is written like 1e15, so the class would seem to begin and end at
    // the same number.
    QTest::newRow("bounds that meet at 15 digits") << near1e15 << u"1e15"_s << u"0.5"_s;
    // 1e15 + 1 is 1000000000000001, one digit more than the window writes. A width of 10 from the
    // same start can be written, as 1e15 + 10 ends in a zero.
    QTest::newRow("a bound of 16 digits") << near1e15 << u"1e15"_s << u"1"_s;
}

// Pasted whole over both fields; the last good drawing stays.
void DetailWindowTest::refusesBoundsItCannotWriteWhole() {
    QFETCH(QByteArray, file);
    QFETCH(QString, first);
    QFETCH(QString, width);
    const QString line = u"階級の区切りの値を 15 けたで書けません。階級の幅を変えましょう。"_s;
    DetailFixture f;
    openLoaded(f, file);
    // Opened on these values, the window suggests classes it can draw.
    QVERIFY(f.detail()->table());
    // Values this large must still get a usable suggestion, or there would be no good drawing to
    // come back to in the checks below.
    QVERIFY(!f.firstValue()->hasProblem() && !f.classWidth()->hasProblem());
    const QStringList before = f.tableTexts();
    QVERIFY(!before.isEmpty());

    // Between these two calls the new width stands beside the suggested first value. Had that pair
    // been drawn, its table would have stayed after the refusal and differed from the one kept
    // above, so the last comparison covers this moment too.
    f.classWidth()->setText(width);
    f.firstValue()->setText(first);
    QCOMPARE(f.line(), line);
    // The mark is on the width even though the first value has a part in the sum: the line asks
    // for another width.
    QVERIFY(f.classWidth()->hasProblem());
    QCOMPARE(f.classWidth()->accessibleDescription(), line);
    QVERIFY(!f.firstValue()->hasProblem());
    QCOMPARE(f.tableTexts(), before);
}

void DetailWindowTest::histogramScaleCoversTheClasses_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    // Written over the box plot's left end, where its whisker is cut; empty
    // when nothing is.
    QTest::addColumn<QString>("cutValue");
    // One value near 1.2e14 and thirty from 1e15 to 1e15 + 29. Drawn to a scale that reached the
    // far value, three classes of 10 would shrink to nothing.
    QByteArray far = "記録(m) 人数(人)\n123456789012345.6\n"_ba;
    for (int i = 0; i < 30; ++i)
        far += QByteArray::number(1000000000000000 + i) + '\n';
    QTest::newRow("every value in the classes")
        << FortyHeights() << u"135"_s << u"5"_s << QString();
    // The smallest height is 138.4, below the first class at 150, so the whisker of the box plot
    // would run out of the scale.
    QTest::newRow("values below the first value")
        << FortyHeights() << u"150"_s << u"5"_s << u"138.4"_s;
    QTest::newRow("the first value 5 on the example's values")
        << SevenTemperatures() << u"5"_s << u"0.5"_s << u"2.1"_s;
    // The table was right, and the graph showed no bar and no label.
    QTest::newRow("one value far below the rest")
        << far << u"1e15"_s << u"10"_s << u"123456789012346"_s;
}

// The scale is the classes and the empty class on either side: every bar
// the same width, a far value cut off at the axis' end and written there.
void DetailWindowTest::histogramScaleCoversTheClasses() {
    QFETCH(QByteArray, file);
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(QString, cutValue);
    DetailFixture f;
    openLoaded(f, file);
    // Typed into the window's own fields, not run in the main window. Values below the first class
    // are allowed here, so neither field may be marked.
    f.firstValue()->setText(first);
    f.classWidth()->setText(width);
    QVERIFY(!f.classWidth()->hasProblem() && !f.firstValue()->hasProblem());
    const DetailPicture graph = f.graphSurface()->laidOut();
    QCOMPARE(PictureTextFaults(graph), QString());

    // The grid runs across the plot, from its left end to its right.
    double plotLeft = 0, plotRight = 0;
    // The grid lines are known by their colour alone. Each one found overwrites the ends, which
    // does no harm as they all run across the same plot; with none found both ends stay 0 and the
    // next check fails.
    for (const auto& shape : graph.shapes)
        if (const auto* line = std::get_if<PictureLine>(&shape);
            line && line->color == QColor(0xC8, 0xC8, 0x90)) {
            plotLeft = line->from.x();
            plotRight = line->to.x();
        }
    QVERIFY(plotRight > plotLeft);
    const int classes = f.detail()->table()->classes.classCount;
    // The width of one class on screen, with the two empty ones counted: seven classes share the
    // plot in ninths. The bars are measured against this.
    const double slot = (plotRight - plotLeft) / (classes + 2);
    TextInkQuery measure;
    const double digit = measure.ink(u"0"_s, 12).width();
    // A class must be at least as wide as one digit at size 12. This catches a scale stretched by
    // a far value, where the slots would be next to nothing.
    QVERIFY(slot >= digit);
    const QList<int>& counts = f.detail()->table()->groups[0].frequencies;
    QList<double> lefts;
    for (const auto& shape : graph.shapes)
        if (const auto* box = std::get_if<PictureBox>(&shape);
            box && box->color == QColor(0xFF, 0x80, 0x00)) {
            QVERIFY2(std::abs(box->box.width() - slot) <= 1,
                     qPrintable(u"a bar %1 px wide of %2"_s.arg(box->box.width()).arg(slot)));
            lefts.append(box->box.left());
        }
    // A class with no values has no bar, so the bars are as many as the classes less the empty
    // ones.
    QCOMPARE(lefts.size(), counts.size() - counts.count(0));
    // The first class one empty class in from the axis' left end.
    if (counts.front() > 0)
        QVERIFY(std::abs(lefts.front() - (plotLeft + slot)) <= 1);

    // In the graph of a single group, the ink of the first group is used in a text only for the
    // value written at a cut whisker. With nothing cut the list must be empty, so a value written
    // without need fails as well.
    QStringList inGroupInk;
    for (const PictureText& text : graph.texts)
        if (text.color == kFirstGroupInk.line)
            inGroupInk.append(text.text);
    QCOMPARE(inGroupInk, cutValue.isEmpty() ? QStringList() : QStringList{cutValue});
}

void DetailWindowTest::takesAPasteOfAnyLength_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<double>("drawnFirst");
    QTest::addColumn<double>("drawnWidth");
    // Cut at 32,767 characters, both would read as 0.
    QTest::newRow("the first value") << u"first"_s << QString(99'999, u'0') + u'3' << 3.0 << 0.5;
    // 99,997 zeros and the three characters of 2.5 make 100,000. The leading zeros change nothing,
    // so the width drawn is 2.5; any cut before the end would lose it.
    QTest::newRow("the width") << u"width"_s << QString(99'997, u'0') + u"2.5"_s << 2.0 << 2.5;
}

void DetailWindowTest::takesAPasteOfAnyLength() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(double, drawnFirst);
    QFETCH(double, drawnWidth);
    QCOMPARE(pasted.size(), 100'000);
    DetailFixture f;
    openLoaded(f, SevenTemperatures());
    f.run(u"2"_s, u"0.5"_s);
    StepField* target = field == u"width"_s ? f.classWidth() : f.firstValue();
    // Through the clipboard and the paste key, as the field's own handling of a paste is what is
    // tried here. Everything is selected first, so the paste replaces the old text and does not
    // add to it.
    QApplication::clipboard()->setText(pasted);
    target->setFocus();
    target->selectAll();
    QTest::keySequence(target, QKeySequence::Paste);
    QCOMPARE(target->text(), pasted);
    QVERIFY(!target->hasProblem());
    QCOMPARE(f.detail()->table()->classes.firstValue, drawnFirst);
    QCOMPARE(f.detail()->table()->classes.classWidth, drawnWidth);
}

void DetailWindowTest::titleNamesNothingBeforeALoad() {
    DetailFixture f;
    f.openDetail();
    // Without a load there is no name to give, so the title ends before the dash as well.
    QCOMPARE(f.detail()->windowTitle(), u"くわしく調べる"_s);
    f.load(SevenTemperatures());
    QCOMPARE(f.detail()->windowTitle(), u"くわしく調べる ― 気温"_s);
}

void DetailWindowTest::typingRedrawsAtOnce() {
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(QString, line);
    QFETCH(QString, marked);
    QFETCH(double, drawnFirst);
    QFETCH(double, drawnWidth);

    DetailFixture f;
    openLoaded(f, SevenTemperatures());
    f.run(u"2"_s, u"0.5"_s);
    const QStringList before = f.tableTexts();

    // Typed key by key into the window's own fields, the width first.
    f.classWidth()->selectAll();
    // Typing passes through texts that are not usable yet: a width of 0.5 starts as 0, which is
    // refused, so the drawing of 2 by 0.5 stands until the last key.
    QTest::keyClick(f.classWidth(), Qt::Key_Backspace);
    TypeInto(f.classWidth(), width);
    f.firstValue()->selectAll();
    QTest::keyClick(f.firstValue(), Qt::Key_Backspace);
    TypeInto(f.firstValue(), first);

    QCOMPARE(f.line(), line);
    QCOMPARE(f.firstValue()->hasProblem(), marked == u"first"_s);
    QCOMPARE(f.classWidth()->hasProblem(), marked == u"width"_s);
    // Rows that mark nothing give null here, and the description is then not looked at. The two
    // checks above have already held both fields to being clear.
    const StepField* markedField = marked == u"first"_s   ? f.firstValue()
                                   : marked == u"width"_s ? f.classWidth()
                                                          : nullptr;
    if (markedField)
        QCOMPARE(markedField->accessibleDescription(), line);
    QCOMPARE(f.detail()->table()->classes.firstValue, drawnFirst);
    QCOMPARE(f.detail()->table()->classes.classWidth, drawnWidth);
    if (!marked.isEmpty())
        QCOMPARE(f.tableTexts(), before);
    // Once usable again, the mark goes.
    f.firstValue()->setText(u"2"_s);
    f.classWidth()->setText(u"0.5"_s);
    QVERIFY(!f.firstValue()->hasProblem() && !f.classWidth()->hasProblem());
    QCOMPARE(f.line(), QString());
    // The table is the same as before the typing, down to its texts: the drawing depends on the
    // values and the two fields, not on what was typed in between.
    QCOMPARE(f.tableTexts(), before);
}

void DetailWindowTest::upAndDownStep_data() {
    QTest::addColumn<QString>("startFirst");
    QTest::addColumn<QString>("startWidth");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marked");
    // The width drawn after the step. It differs from the width in the field only where the step
    // ends on a refused value: 0.05 from 2 would put 5.5 in class 71, so 0.1 stays drawn.
    QTest::addColumn<double>("drawnWidth");
    // On the values 2.1 to 5.5.
    QTest::newRow("width up") << u"2"_s << u"0.5"_s << u"width"_s << int(Qt::Key_Up) << u"2"_s
                              << u"1"_s << QString() << QString() << 1.0;
    // Widths go along 1, 2, 5 and their tenfolds: 0.5 goes down to 0.2 and up to 1, and 0.1 goes
    // down to 0.05.
    QTest::newRow("width down") << u"2"_s << u"0.5"_s << u"width"_s << int(Qt::Key_Down) << u"2"_s
                                << u"0.2"_s << QString() << QString() << 0.2;
    // The first value moves by one class width, here from 2 to 2.5. That leaves 2.1 out, which is
    // told in the line but is not refused.
    QTest::newRow("first value up")
        << u"2"_s << u"0.5"_s << u"first"_s << int(Qt::Key_Up) << u"2.5"_s << u"0.5"_s
        << u"最初の値より小さい資料が 1 個あります。"_s << QString() << 0.5;
    QTest::newRow("first value down") << u"2"_s << u"0.5"_s << u"first"_s << int(Qt::Key_Down)
                                      << u"1.5"_s << u"0.5"_s << QString() << QString() << 0.5;
    // A smaller width is refused for its own reason, which the line gives.
    QTest::newRow("width down into more than 40 classes")
        << u"2"_s << u"0.1"_s << u"width"_s << int(Qt::Key_Down) << u"2"_s << u"0.05"_s
        << u"階級が 40 をこえます。階級の幅を大きくしましょう。"_s << u"width"_s << 0.1;
    // From a value the window refuses, towards those it can use.
    QTest::newRow("first value down from above every value")
        << u"6"_s << u"0.5"_s << u"first"_s << int(Qt::Key_Down) << u"5.5"_s << u"0.5"_s
        << u"最初の値より小さい資料が 6 個あります。"_s << QString() << 0.5;
    // The result 6 is still refused, yet the step is taken, because it goes towards the values
    // that can be used. Otherwise the key could not lead out of a refused entry several widths
    // away.
    QTest::newRow("first value down, still above every value")
        << u"6.5"_s << u"0.5"_s << u"first"_s << int(Qt::Key_Down) << u"6"_s << u"0.5"_s
        << u"最初の値を 2.1 以下にしましょう。"_s << u"first"_s << 0.5;
    // From 1.5 by 0.1, 5.5 is 40 widths up and starts class 41, one too many. From 1.6 it is 39
    // widths up and lies in class 40, the last one allowed.
    QTest::newRow("first value up from more than 40 classes")
        << u"1.5"_s << u"0.1"_s << u"first"_s << int(Qt::Key_Up) << u"1.6"_s << u"0.1"_s
        << QString() << QString() << 0.1;
}

void DetailWindowTest::upAndDownStep() {
    QFETCH(QString, startFirst);
    QFETCH(QString, startWidth);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(QString, line);
    QFETCH(QString, marked);
    QFETCH(double, drawnWidth);
    DetailFixture f;
    openLoaded(f, SevenTemperatures());
    // Set in the fields directly, as some starts are refused ones, which a run of the main window
    // might not bring here.
    f.firstValue()->setText(startFirst);
    f.classWidth()->setText(startWidth);
    StepField* target = field == u"width"_s ? f.classWidth() : f.firstValue();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(f.firstValue()->text(), first);
    QCOMPARE(f.classWidth()->text(), width);
    QCOMPARE(f.line(), line);
    QCOMPARE(f.firstValue()->hasProblem(), marked == u"first"_s);
    QCOMPARE(f.classWidth()->hasProblem(), marked == u"width"_s);
    QCOMPARE(f.detail()->table()->classes.classWidth, drawnWidth);
}

void DetailWindowTest::stepsStopAtTheEndsOfTheRange_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("startFirst");
    QTest::addColumn<QString>("startWidth");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("line");

    const QByteArray temperatures = SevenTemperatures();
    // There are two kinds of stop. The first three lines are for a step that would leave the range
    // of usable values; the last is for a step whose result is lost to rounding, so that the field
    // has no next value to show.
    const QString noLargerWidth = u"これより大きい階級の幅は使えません。"_s;
    const QString noLargerFirst = u"これより大きい最初の値は使えません。"_s;
    const QString noSmallerFirst = u"これより小さい最初の値は使えません。"_s;
    const QString cannotChange = u"この値では、これ以上変えられません。"_s;
    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    // On the values 2.1 to 5.5: 5.5 is the largest first value, and with a
    // width of 0.1 1.6 the smallest that gives at most 40 classes.
    QTest::newRow("first value up at the largest value")
        << temperatures << u"5.5"_s << u"0.5"_s << u"first"_s << up << noLargerFirst;
    // The start is refused already, and going up leads further from the usable values, so the key
    // does nothing. Down from the same 6 is a step that is taken.
    QTest::newRow("first value up from above every value")
        << temperatures << u"6"_s << u"0.5"_s << u"first"_s << up << noLargerFirst;
    QTest::newRow("first value down at 40 classes")
        << temperatures << u"1.6"_s << u"0.1"_s << u"first"_s << down << noSmallerFirst;
    // Down would add yet another class to a number that is too high already, so it stops here too,
    // although the field's value is not the smallest usable one.
    QTest::newRow("first value down from more than 40 classes")
        << temperatures << u"1.5"_s << u"0.1"_s << u"first"_s << down << noSmallerFirst;
    // The next width, 2e308, is no number a double holds.
    QTest::newRow("width up at 1e308")
        << temperatures << u"2"_s << u"1e308"_s << u"width"_s << up << noLargerWidth;
    // 1.7e308 + 1e307 is 1.8e308, just above the largest double. The sum is an infinity and must
    // not reach the field.
    QTest::newRow("first value up past the largest double")
        << "H\n1e308\n1.1e308\n"_ba << u"1.7e308"_s << u"1e307"_s << u"first"_s << up
        << noLargerFirst;
    QTest::newRow("first value down past the smallest double")
        << "H\n-1.7e308\n-1e308\n"_ba << u"-1.7e308"_s << u"1e307"_s << u"first"_s << down
        << noSmallerFirst;
    // 1e20 ± 0.5 rounds back to 1e20 at 15 digits.
    QTest::newRow("first value up by a width too small for it")
        << "H\n1e20\n2e20\n"_ba << u"1e20"_s << u"0.5"_s << u"first"_s << up << cannotChange;
    QTest::newRow("first value down by a width too small for it")
        << "H\n1e20\n2e20\n"_ba << u"1e20"_s << u"0.5"_s << u"first"_s << down << cannotChange;
    // Below the smallest double: 2e-324 would read as 0, 5e-324 as 4.94…e-324.
    QTest::newRow("width down from the smallest double")
        << temperatures << u"2"_s << u"4.9e-324"_s << u"width"_s << down << cannotChange;
    // Upwards the next number, 5e-324, is read as the very double the field holds, so the step
    // would change the text but not the width.
    QTest::newRow("width up from the smallest double")
        << temperatures << u"2"_s << u"4.9e-324"_s << u"width"_s << up << cannotChange;
}

// Up or Down that cannot go on leaves both fields, their marks and the
// drawing as they were, and says why.
void DetailWindowTest::stepsStopAtTheEndsOfTheRange() {
    QFETCH(QByteArray, file);
    QFETCH(QString, startFirst);
    QFETCH(QString, startWidth);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, line);
    DetailFixture f;
    openLoaded(f, file);
    f.firstValue()->setText(startFirst);
    f.classWidth()->setText(startWidth);
    const QStringList drawn = f.tableTexts();
    // Some rows start from a refused entry, so a mark may be there already. The marks are kept and
    // compared, not expected to be absent.
    const bool firstMarked = f.firstValue()->hasProblem();
    const bool widthMarked = f.classWidth()->hasProblem();

    StepField* target = field == u"width"_s ? f.classWidth() : f.firstValue();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(f.firstValue()->text(), startFirst);
    QCOMPARE(f.classWidth()->text(), startWidth);
    // Only the line changes: it now gives the reason for the stop, also where a refused start had
    // put another one there.
    QCOMPARE(f.line(), line);
    QCOMPARE(f.firstValue()->hasProblem(), firstMarked);
    QCOMPARE(f.classWidth()->hasProblem(), widthMarked);
    QCOMPARE(f.tableTexts(), drawn);
}

void DetailWindowTest::holdingAKeyStopsAtTheLastUsableValue_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("drawnFirst");
    QTest::addColumn<double>("drawnWidth");
    // From 2 / 0.5 on the values 2.1 to 5.5.
    // 2 + 5e14 is written in 15 digits, 2 + 1e15 would take 16.
    QTest::newRow("width up") << u"width"_s << int(Qt::Key_Up) << u"2"_s << u"500000000000000"_s
                              << u"これより大きい階級の幅は使えません。"_s << 2.0 << 5e14;
    QTest::newRow("first value up") << u"first"_s << int(Qt::Key_Up) << u"5.5"_s << u"0.5"_s
                                    << u"これより大きい最初の値は使えません。"_s << 5.5 << 0.5;
    // -14 gives 40 classes up to 5.5, -14.5 would give 41.
    QTest::newRow("first value down") << u"first"_s << int(Qt::Key_Down) << u"-14"_s << u"0.5"_s
                                      << u"これより小さい最初の値は使えません。"_s << -14.0 << 0.5;
}

// As a key held down repeats, far beyond the last value that can be used.
void DetailWindowTest::holdingAKeyStopsAtTheLastUsableValue() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(QString, line);
    QFETCH(double, drawnFirst);
    QFETCH(double, drawnWidth);
    DetailFixture f;
    openLoaded(f, SevenTemperatures());
    f.firstValue()->setText(u"2"_s);
    f.classWidth()->setText(u"0.5"_s);
    StepField* target = field == u"width"_s ? f.classWidth() : f.firstValue();
    // The last usable values are near: 45 steps of the width from 0.5 to 5e14, 7 first values up
    // to 5.5, 32 down to -14. The presses after them must change nothing, neither by creeping on
    // nor by turning back.
    for (int i = 0; i < 1200; ++i) {
        // The first press is a fresh one and the others carry the flag of an automatic repeat,
        // with no release between them, as a held key sends them.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(target, &press);
    }
    QCOMPARE(f.firstValue()->text(), first);
    QCOMPARE(f.classWidth()->text(), width);
    QCOMPARE(f.line(), line);
    // Holding a key never ends on a marked field: the steps stop before the first value that would
    // be refused, unlike a single step of the width into too many classes.
    QVERIFY(!f.firstValue()->hasProblem() && !f.classWidth()->hasProblem());
    QCOMPARE(f.detail()->table()->classes.firstValue, drawnFirst);
    QCOMPARE(f.detail()->table()->classes.classWidth, drawnWidth);
}

void DetailWindowTest::typingChangesOnlyTheWindow() {
    DetailFixture f;
    openLoaded(f, SevenTemperatures());
    f.run(u"2"_s, u"0.5"_s);
    // A copy, taken before the fields change. The state read afterwards is a reference to the live
    // one; were this a reference too, the two would be the same object and the comparisons would
    // say nothing.
    const AnalysisState before = f.window->state();
    f.firstValue()->setText(u"1"_s);
    f.classWidth()->setText(u"0.2"_s);
    f.detail()->findChild<QCheckBox*>(u"RelativeAxis"_s)->click();
    const AnalysisState& after = f.window->state();
    QCOMPARE(after.FirstValue, before.FirstValue);
    QCOMPARE(after.ClassWidth, before.ClassWidth);
    QCOMPARE(after.ClassCount, before.ClassCount);
    QVERIFY(after.Frequencies == before.Frequencies);
    QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), u"2"_s);
    QCOMPARE(f.child<QLineEdit>(u"Text2"_s)->text(), u"0.5"_s);
}

void DetailWindowTest::countsAreTheMainWindows() {
    DetailFixture f;
    openLoaded(f, FortyHeights());
    f.run(u"135"_s, u"5"_s);
    const AnalysisState& state = f.window->state();
    const QList<int>& counts = f.detail()->table()->groups.front().frequencies;
    // The sizes are compared first, so that the loop covers every class and reads the main
    // window's frequencies only up to its class count.
    QCOMPARE(counts.size(), static_cast<qsizetype>(state.ClassCount));
    for (qsizetype k = 0; k < counts.size(); ++k)
        QCOMPARE(counts[k], state.Frequencies[static_cast<std::size_t>(k)]);
    QCOMPARE(f.detail()->table()->groups.front().total, state.TotalCount);
}

void DetailWindowTest::tableShowsTheLibrarysNumbers() {
    DetailFixture f;
    openLoaded(f, FortyHeights());
    f.run(u"135"_s, u"5"_s);
    const auto expected = LibraryTable(f.window->state(), u"135"_s, u"5"_s, RelativeDecimals::Two);
    QVERIFY(expected);
    const GroupColumns& group = expected->groups.front();
    // Row by row, left to right, as the library writes every cell.
    QStringList cells;
    // Eight texts to a row, the sign between the bounds among them. Seven classes and the three
    // texts of the total make 59, which must follow one another in the table without a gap.
    for (int k = 0; k < expected->classes.classCount; ++k)
        cells << expected->lowerBounds[k] << u"～"_s << expected->upperBounds[k]
              << expected->classMarks[k] << QString::number(group.frequencies[k])
              << group.relativeFrequencies[k] << QString::number(group.cumulativeFrequencies[k])
              << group.cumulativeRelativeFrequencies[k];
    cells << u"合計"_s << QString::number(group.total) << group.totalRelativeFrequency;
    const QStringList texts = f.tableTexts();
    // The first lower bound marks where the rows begin. The headings before it are left out, so
    // their wording can change without touching this test.
    qsizetype from = texts.indexOf(expected->lowerBounds.front());
    QVERIFY(from >= 0);
    QCOMPARE(texts.mid(from, cells.size()), cells);
    for (const RepresentativeValue& value : group.representativeValues) {
        const qsizetype name = texts.indexOf(value.name);
        QVERIFY2(name >= 0, qPrintable(value.name));
        // The value must come directly after its name. A name standing last gives an empty text
        // here, which fails the comparison and does not read past the end.
        QCOMPARE(texts.value(name + 1), value.text);
    }
}

void DetailWindowTest::graphDrawsBarsPolygonAndMarkers() {
    DetailFixture f;
    openLoaded(f, FortyHeights());
    f.run(u"135"_s, u"5"_s);
    // Shapes are counted by colour, from the layout as it is at the time of the call. The same
    // function can therefore be asked again after a click has changed the graph.
    const auto boxesOf = [&](QColor color) {
        int count = 0;
        for (const auto& shape : f.graphSurface()->laidOut().shapes)
            if (const auto* box = std::get_if<PictureBox>(&shape); box && box->color == color)
                ++count;
        return count;
    };
    const auto linesOf = [&](QColor color) {
        QList<PictureLine> lines;
        for (const auto& shape : f.graphSurface()->laidOut().shapes)
            if (const auto* line = std::get_if<PictureLine>(&shape); line && line->color == color)
                lines.append(*line);
        return lines;
    };
    const QColor orange(0xFF, 0x80, 0x00);
    const QColor polygon(0x00, 0x30, 0xC0);
    const QList<int>& counts = f.detail()->table()->groups.front().frequencies;
    QCOMPARE(boxesOf(orange), static_cast<int>(counts.size() - counts.count(0)));
    // A point at every 階級値 and at the empty class on either side.
    QCOMPARE(boxesOf(polygon), static_cast<int>(counts.size()) + 2);
    // The polygon shows from the start, so one click takes it away, and with it the points counted
    // above.
    f.detail()->findChild<QCheckBox*>(u"Polygon"_s)->click();
    QCOMPARE(boxesOf(polygon), 0);

    // Each marker its own colour and dashes of its own lengths.
    for (const QString& marker : {u"MeanMarker"_s, u"MedianMarker"_s, u"ModeMarker"_s})
        f.detail()->findChild<QCheckBox*>(marker)->click();
    // The first four lengths of each marker's dashes go into a set. Two markers with the same
    // pattern would fall together and leave fewer than three, so they can be told apart without
    // their colours.
    QSet<QList<double>> patterns;
    for (const QColor color :
         {QColor(0xD0, 0x00, 0x00), QColor(0x80, 0x00, 0xB0), QColor(0x00, 0x70, 0x00)}) {
        const QList<PictureLine> dashes = linesOf(color);
        // More than ten dashes, so that the first four are there to be measured and none of them
        // is likely to be cut short by the end of the line.
        QVERIFY(dashes.size() > 10);
        QList<double> lengths;
        for (qsizetype i = 0; i < 4; ++i)
            lengths.append(dashes[i].to.y() - dashes[i].from.y());
        patterns.insert(lengths);
    }
    QCOMPARE(patterns.size(), 3);
}

void DetailWindowTest::choicesRedraw() {
    DetailFixture f;
    openLoaded(f, FortyHeights());
    f.run(u"135"_s, u"5"_s);
    // Read anew at every call, as the clicks below lay the graph out again.
    const auto graphTexts = [&] {
        return DetailFixture::texts(f.graphSurface()->laidOut());
    };
    QVERIFY(graphTexts().contains(u"度数(人)"_s));
    QVERIFY(!graphTexts().contains(u"平均値"_s));

    f.detail()->findChild<QCheckBox*>(u"RelativeAxis"_s)->click();
    QVERIFY(graphTexts().contains(u"相対度数"_s));
    for (const QString& marker : {u"MeanMarker"_s, u"MedianMarker"_s, u"ModeMarker"_s})
        f.detail()->findChild<QCheckBox*>(marker)->click();
    for (const QString& name : {u"平均値"_s, u"中央値"_s, u"最頻値"_s})
        QVERIFY2(graphTexts().contains(name), qPrintable(name));

    // The total's relative frequency shows which number of decimals is in use. The list is
    // searched for whole texts, so 1.00 is not found inside 1.000 and the second check after the
    // click means what it says.
    QVERIFY(f.tableTexts().contains(u"1.00"_s));
    f.detail()->findChild<QCheckBox*>(u"ThreeDecimals"_s)->click();
    QVERIFY(f.tableTexts().contains(u"1.000"_s));
    QVERIFY(!f.tableTexts().contains(u"1.00"_s));
}

void DetailWindowTest::copyIsTheLibrarysText() {
    DetailFixture f;
    openLoaded(f, FortyHeights());
    f.run(u"135"_s, u"5"_s);
    // Ticked before the copy: the copied text has to follow the decimals on show, and is compared
    // with the library's table of three.
    f.detail()->findChild<QCheckBox*>(u"ThreeDecimals"_s)->click();
    // Emptied first, so that what is found afterwards can only come from this entry.
    QGuiApplication::clipboard()->clear();
    QAction* copy = f.detail()->findChild<QMenu*>(u"DetailTableMenu"_s)->actions().value(0);
    QCOMPARE(copy->text(), u"図をコピー"_s);
    copy->trigger();
    const auto expected =
        LibraryTable(f.window->state(), u"135"_s, u"5"_s, RelativeDecimals::Three);
    QVERIFY(expected);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), TableCopyText(*expected));
    QVERIFY(
        data->text().startsWith(u"以上\t未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"_s));
    QVERIFY(data->hasImage());

    // The graph copies its picture alone.
    QGuiApplication::clipboard()->clear();
    f.detail()->findChild<QMenu*>(u"DetailGraphMenu"_s)->actions().value(0)->trigger();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
    // The graph's entry must leave no text on the clipboard. The table's text from the step before
    // was cleared away, so it cannot be taken for the graph's.
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
}

// 表をコピー（文書用）: an HTML table that pastes back into the table's cells,
// the headings with their units, beside the tab-separated text.
void DetailWindowTest::copyForDocumentsIsAnHtmlTable() {
    DetailFixture f;
    openLoaded(f, FortyHeights());
    f.run(u"135"_s, u"5"_s);
    QGuiApplication::clipboard()->clear();
    // The last entry of the table's menu. The graph's menu does not have it.
    QAction* entry = f.detail()->findChild<QMenu*>(u"DetailTableMenu"_s)->actions().last();
    QCOMPARE(entry->text(), u"表をコピー（文書用）"_s);
    entry->trigger();

    const auto expected = LibraryTable(f.window->state(), u"135"_s, u"5"_s, RelativeDecimals::Two);
    QVERIFY(expected);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasHtml() && data->hasText());
    QVERIFY(!data->hasImage());
    QCOMPARE(data->text(), TableCopyText(*expected));
    QString error;
    // The HTML is read back as tables of rows of cell texts, so the test holds whatever markup or
    // styling surrounds the cells.
    const QList<QList<QStringList>> tables = HtmlTables(data->html(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(tables.size(), 2);
    const QList<QStringList>& rows = tables[0];
    QCOMPARE(rows.first(),
             (QStringList{u"以上(cm)"_s, u"未満(cm)"_s, u"階級値(cm)"_s, u"度数(人)"_s,
                          u"相対度数"_s, u"累積度数(人)"_s, u"累積相対度数"_s}));
    // A heading row, one row for each class and the total: nine rows for seven classes. That is
    // why class k stands in row k + 1 below.
    QCOMPARE(rows.size(), expected->classes.classCount + 2);
    for (int k = 0; k < expected->classes.classCount; ++k) {
        const GroupColumns& group = expected->groups.front();
        QCOMPARE(rows[k + 1],
                 (QStringList{expected->lowerBounds[k], expected->upperBounds[k],
                              expected->classMarks[k], QString::number(group.frequencies[k]),
                              group.relativeFrequencies[k],
                              QString::number(group.cumulativeFrequencies[k]),
                              group.cumulativeRelativeFrequencies[k]}));
    }
    // The total has no upper bound and no class mark, but its row keeps the empty cells, so that
    // the 40 stays under the frequencies when pasted.
    QCOMPARE(rows.last().mid(0, 4), (QStringList{u"合計"_s, QString(), QString(), u"40"_s}));
    QCOMPARE(tables[1].first(), (QStringList{u"資料の個数"_s, u"40"_s}));
}

void DetailWindowTest::saveEntries_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    // The order counts beyond this test: other tests take the copy as entry 0, saving as 1 and
    // printing as 2. A new entry between them shifts those places.
    const QStringList both{u"図をコピー"_s, u"図を保存…"_s, u"印刷…"_s, u"ワークシートを保存…"_s,
                           u"ワークシートを印刷…"_s};
    QTest::newRow("the table") << u"DetailTableMenu"_s << u"くわしい度数分布表.png"_s
                               << both + QStringList{u"表をコピー（文書用）"_s};
    QTest::newRow("the graph") << u"DetailGraphMenu"_s << u"くわしいヒストグラム.png"_s << both;
}

void DetailWindowTest::saveEntries() {
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    DetailFixture f;
    openLoaded(f, FortyHeights());
    const QList<QAction*> actions = f.detail()->findChild<QMenu*>(menu)->actions();
    QStringList texts;
    for (const QAction* entry : actions)
        texts.append(entry->text());
    QCOMPARE(texts, entries);

    const QString path = f.folder.path() + u"/saved.png"_s;
    // The chooser of the fixture answers with this path instead of asking, and keeps what it was
    // offered for the checks below.
    f.platform.savePathChooser.answer = path;
    actions[1]->trigger();
    // A list of exactly one proposal, so the entry asked once. The proposed name differs between
    // the two menus and lies in the fixture's folder.
    QCOMPARE(f.platform.savePathChooser.proposed, QStringList{f.folder.path() + u'/' + name});
    QCOMPARE(f.platform.savePathChooser.offeredTypes,
             (QList{PictureFileType::Png, PictureFileType::Svg}));
    QImageReader reader(path);
    const DetailSurface* surface =
        menu == u"DetailTableMenu"_s ? f.tableSurface() : f.graphSurface();
    QCOMPARE(reader.format(), QByteArray("png"));
    // Saved at three times the size on screen in both directions: an area of 400 by 300 becomes a
    // picture of 1200 by 900.
    QCOMPARE(reader.size(), surface->areaSize() * 3);

    // As SVG, its texts as texts: every one the picture shows.
    const QString svgPath = f.folder.path() + u"/saved.svg"_s;
    // The same entry once more: the ending of the chosen path is what differs, and the file
    // written is now an SVG.
    f.platform.savePathChooser.answer = svgPath;
    actions[1]->trigger();
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader svgReader(&svg);
    QString words;
    // Reading an element's text moves on to its end, and an element nested in it counts as an
    // error, which the check after the loop reports.
    while (!svgReader.atEnd())
        if (svgReader.readNext() == QXmlStreamReader::StartElement && svgReader.name() == u"text"_s)
            words += svgReader.readElementText();
    QVERIFY2(!svgReader.hasError(), qPrintable(svgReader.errorString()));
    // The texts are joined and compared as one, so a missing or doubled text fails, and so does
    // one in another place in the order.
    QCOMPARE(words, DetailFixture::texts(surface->laidOut()).join(QString()));
    QVERIFY(words.contains(menu == u"DetailTableMenu"_s ? u"合計"_s : u"度数(人)"_s));
    svg.close();
    QFile::remove(svgPath);

    // Cancelled: nothing written, nothing said.
    QFile::remove(path);
    // An empty answer stands for a cancelled choice. The file saved before was removed first, as
    // it would otherwise look like one written now.
    f.platform.savePathChooser.answer.clear();
    actions[1]->trigger();
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(f.platform.messageBox.messages.isEmpty());
}

void DetailWindowTest::printedPageCarriesItsLine() {
    DetailFixture f;
    openLoaded(f, FortyHeights());
    f.run(u"135"_s, u"5"_s);
    // A fixed day in place of the clock's, as the page's line ends with the date and has to be the
    // same on every run.
    f.detail()->setToday([] { return QDate(2026, 12, 22); });
    QCOMPARE(f.detail()->printedPageLine(),
             u"身長　最初の値 135　階級の幅 5　資料の個数 40　2026年12月22日"_s);

    f.platform.printerChooser.pdfPath = f.folder.path() + u"/page.pdf"_s;
    // Entry 2 prints. The chooser's path sends the page to a PDF file, so no printer is needed.
    f.detail()->findChild<QMenu*>(u"DetailGraphMenu"_s)->actions().value(2)->trigger();
    QCOMPARE(f.platform.printerChooser.asked, 1);
    // The layout is offered to the chooser already turned to landscape.
    QCOMPARE(f.platform.printerChooser.offeredLayout.orientation(), QPageLayout::Landscape);
    QFile page(f.platform.printerChooser.pdfPath);
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The five characters a PDF file starts with: something was written as a PDF, while the
    // contents of the page are not looked at here.
    QVERIFY(page.read(5) == "%PDF-");
}

void DetailWindowTest::closedLastClassWhereItApplies_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("width");
    // Whether the last class can be closed. By 10 from 0, the largest value 100 starts the class
    // 100 to 110; closed, the class 90 to 100 takes it in and that last one is not needed. From 5,
    // 100 lies inside 95 to 105 and there is nothing to close.
    QTest::addColumn<bool>("offered");
    QTest::newRow("0 by 10: 100 starts the last class") << u"0"_s << u"10"_s << true;
    QTest::newRow("0 by 20: 100 starts the last class") << u"0"_s << u"20"_s << true;
    QTest::newRow("5 by 10: 100 inside 95 to 105") << u"5"_s << u"10"_s << false;
    QTest::newRow("0 by 30: 100 inside 90 to 120") << u"0"_s << u"30"_s << false;
}

// Ticked, the window counts, draws and copies what the closer look gives for
// a closed last class where the largest value starts it, and the open
// classes elsewhere, its tick kept for the next classes.
void DetailWindowTest::closedLastClassWhereItApplies() {
    QFETCH(QString, first);
    QFETCH(QString, width);
    QFETCH(bool, offered);
    DetailFixture f;
    openLoaded(f, "点数(点) 人数(人)\n0\n48\n75\n90\n100\n100\n");
    auto* close = f.detail()->findChild<QCheckBox*>(u"CloseLastClass"_s);
    auto* words = f.detail()->findChild<QCheckBox*>(u"ClassesInWords"_s);
    QVERIFY(close && words);
    QCOMPARE(close->text(), u"最後の階級を「以下」にする"_s);
    f.firstValue()->setText(first);
    f.classWidth()->setText(width);
    close->setChecked(true);
    words->setChecked(true);
    // The box was ticked in every row. Where closing does not apply it is only disabled, and the
    // classes drawn stay open in spite of the tick.
    QCOMPARE(close->isEnabled(), offered);

    const std::vector<ValueGroup> groups{ValueGroup(f.window->state())};
    const FieldReading reading = ReadClassFields(first, width, groups);
    QVERIFY(reading.classes);
    // The closed class is asked for in every row, as in the window. The library decides itself
    // whether it applies, and the next two checks hold first its answer and then the window's to
    // the row.
    const DetailedTable expected = MakeDetailedTable(
        *reading.classes, groups, RelativeDecimals::Two, {true, ClassWriting::Words});
    QCOMPARE(expected.lastClassClosed, offered);
    QCOMPARE(f.detail()->table()->lastClassClosed, offered);
    QCOMPARE(f.detail()->tableCopyText(), TableCopyText(expected));
    QCOMPARE(f.tableTexts().contains(u"最後の階級は 100 をふくみます。"_s), offered);
    QCOMPARE(f.detail()->tableCopyText().contains(u"以上100以下\t"_s), offered);
    // In words, each bound says 以上 or 未満 (以下) itself, and no 「～」 stands between.
    const QStringList drawn = f.tableTexts();
    // The whole list of drawn texts is searched for the sign alone, since in words a bound carries
    // its own ending and the two need nothing between them.
    QVERIFY(!drawn.contains(u"～"_s));
    QVERIFY(drawn.contains(expected.classLabels.back().lower));
    QVERIFY(drawn.contains(expected.classLabels.back().upper));
    QCOMPARE(drawn.contains(u"100以下"_s), offered);
    QVERIFY(!drawn.contains(u"以上 ～ 未満"_s));
}

// Supplies the main function with its application object. The class with Q_OBJECT stands in this
// source file, so the moc output has to be included after it; without that the slots would have no
// meta-object to be found through.
QTEST_MAIN(DetailWindowTest)
#include "tst_detailwindow.moc"
