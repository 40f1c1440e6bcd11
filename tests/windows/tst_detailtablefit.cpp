#include "analysisstate.h"
#include "closerlook.h"
#include "countingstate.h"
#include "detailpicturefaults.h"
#include "detailsurface.h"
#include "detailtablelayout.h"
#include "detailwindow.h"
#include "fakeplatform.h"
#include "localfilesystem.h"
#include "stepfield.h"
#include "tempprogramfolder.h"

#include <cmath>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Whole scores from 12 to 99, most near the middle: with the first value 0
// and the width 2.5, 40 classes, the most the window counts.
QStringList Scores(int count, quint32 seed) {
    QRandomGenerator random(seed);
    QStringList lines{u"数学のテストの得点(点) 人数(人)"_s};
    lines << u"12"_s << u"99"_s;
    for (int i = 2; i < count; ++i) {
        double sum = 0;
        for (int k = 0; k < 3; ++k)
            sum += random.generateDouble();
        lines.append(QString::number(12 + std::lround(sum / 3 * 87)));
    }
    return lines;
}

bool SameRow(const QRectF& a, const QRectF& b) {
    return a.top() < b.bottom() && b.top() < a.bottom();
}

// The rightmost of the table's rules.
double TableRight(const DetailPicture& picture) {
    double right = 0;
    for (const auto& shape : picture.shapes)
        right = std::max(right, ShapePixels(shape).right());
    return right;
}

// The table's texts on the row of the given ink, left to right.
QList<const PictureText*> RowOf(const DetailPicture& picture, const QRectF& ink) {
    QList<const PictureText*> row;
    const double right = TableRight(picture);
    for (const PictureText& text : picture.texts)
        if (SameRow(text.ink, ink) && text.ink.right() < right)
            row.append(&text);
    std::sort(row.begin(), row.end(), [](const PictureText* a, const PictureText* b) {
        return a->ink.left() < b->ink.left();
    });
    return row;
}

} // namespace

// The detail window's table with the most classes, at the window's default
// and smallest sizes, with one group and with two: nothing left out.
class DetailTableFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyClassShownWhole_data();
    void everyClassShownWhole();
};

void DetailTableFitTest::everyClassShownWhole_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("compare");
    QTest::addColumn<bool>("threeDecimals");
    // Two groups' 40 classes are too many rows for the smallest window even
    // at the least size: what fits, whole, and a line saying there is more.
    QTest::addColumn<bool>("whole");
    const QSize smallest = DetailWindow::kSmallestSize;
    const QSize standard = DetailWindow::kDefaultSize;
    QTest::newRow("one group, smallest window") << smallest << false << false << true;
    QTest::newRow("one group, default window") << standard << false << false << true;
    QTest::newRow("one group, three decimals, smallest") << smallest << false << true << true;
    QTest::newRow("two groups, smallest window") << smallest << true << false << false;
    QTest::newRow("two groups, default window") << standard << true << false << true;
    QTest::newRow("two groups, three decimals, smallest") << smallest << true << true << false;
}

void DetailTableFitTest::everyClassShownWhole() {
    QFETCH(QSize, size);
    QFETCH(bool, compare);
    QFETCH(bool, threeDecimals);
    QFETCH(bool, whole);
    const TempProgramFolder folder;
    const QString second = folder.path() + u"/2組.txt"_s;
    QFile file(second);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Scores(150, 2).join(u'\n').toUtf8() + '\n');
    file.close();
    LocalFileSystem fileSystem;
    FakePlatform platform(folder.path(), fileSystem);
    platform.dataFileChooser.answer = second;
    DetailWindow window(platform.services, nullptr);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    AnalysisState state;
    const QStringList lines = Scores(199, 1);
    for (qsizetype i = 0; i < lines.size(); ++i)
        state.DataLines[int(i)] = lines[i];
    state.LineCount = int(lines.size());
    state.DataLoaded = 1;
    ReadValueLines(state);
    window.followLoad(state);
    window.findChild<StepField*>(u"FirstValueField"_s)->setText(u"0"_s);
    window.findChild<StepField*>(u"ClassWidthField"_s)->setText(u"2.5"_s);
    window.findChild<QCheckBox*>(u"ThreeDecimals"_s)->setChecked(threeDecimals);
    if (compare)
        window.findChild<QPushButton*>(u"CompareButton"_s)->click();
    QVERIFY(window.table());
    const DetailedTable& table = *window.table();
    QCOMPARE(table.classes.classCount, 40);
    QCOMPARE(table.groups.size(), compare ? 2 : 1);
    const DetailPicture& picture = window.findChild<DetailSurface*>(u"DetailTable"_s)->laidOut();

    // Legible, every text inside the picture, none below the least size.
    const QString faults = PictureTextFaults(picture);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    for (const PictureText& text : picture.texts)
        QVERIFY2(text.points >= kDetailLeastPoints, qPrintable(DescribeText(text)));

    // Each class on its own row, in order, with all its cells: bounds, 「～」,
    // 階級値 and each group's 度数, 相対度数, 累積相対度数 (and 累積度数 alone).
    const qsizetype cells = 3 + 1 + (compare ? 3 * 2 : 4);
    double previous = -1;
    int shown = 0;
    for (; shown < table.classes.classCount; ++shown) {
        const int c = shown;
        const PictureText* found = nullptr;
        for (const PictureText& text : picture.texts)
            if (text.text == table.lowerBounds[c] && text.ink.top() > previous) {
                const auto row = RowOf(picture, text.ink);
                if (row.size() > 2 && row[0] == &text && row[2]->text == table.upperBounds[c]) {
                    found = &text;
                    break;
                }
            }
        if (!found && !whole)
            break;
        QVERIFY2(found, qPrintable(u"class %1 「%2 ～ %3」 not shown"_s.arg(c).arg(
                            table.lowerBounds[c], table.upperBounds[c])));
        QCOMPARE(RowOf(picture, found->ink).size(), cells);
        QCOMPARE(RowOf(picture, found->ink)[1]->text, u"～"_s);
        previous = found->ink.bottom();
    }
    QStringList texts;
    for (const PictureText& text : picture.texts)
        texts.append(text.text);
    QCOMPARE(texts.contains(kDetailTableCut), !whole);
    if (!whole) {
        // The first classes, as many as fit, and the line at the foot under
        // all of them: no later class, no 合計 without the rows before it.
        QVERIFY2(shown > 20, qPrintable(QString::number(shown)));
        QVERIFY(!texts.contains(u"合計"_s));
        const PictureText& cut = picture.texts.back();
        QCOMPARE(cut.text, kDetailTableCut);
        for (const PictureText& text : picture.texts)
            QVERIFY(&text == &cut || text.ink.bottom() < cut.ink.top());
        return;
    }

    // The 合計 row under the classes, with each group's 合計 and 相対度数.
    const auto total = std::find_if(picture.texts.begin(), picture.texts.end(),
                                    [](const PictureText& text) { return text.text == u"合計"_s; });
    QVERIFY(total != picture.texts.end());
    QVERIFY(total->ink.top() > previous);
    QStringList totalRow;
    for (const PictureText* text : RowOf(picture, total->ink))
        totalRow.append(text->text);
    QStringList expected{u"合計"_s};
    for (const GroupColumns& group : table.groups)
        expected << QString::number(group.total) << (threeDecimals ? u"1.000"_s : u"1.00"_s);
    QCOMPARE(totalRow, expected);

    // The bottom rule under it, across the table, every column's rule down
    // to it, all inside the picture.
    const QRectF inside(QPointF(), picture.size);
    double bottomRule = -1, left = 1e9, right = -1;
    int uprights = 0;
    for (const auto& shape : picture.shapes) {
        const auto* line = std::get_if<PictureLine>(&shape);
        QVERIFY(line);
        QVERIFY(inside.contains(LinePixels(*line)));
        if (line->from.y() == line->to.y()) {
            bottomRule = std::max(bottomRule, line->from.y());
        } else {
            ++uprights;
            left = std::min(left, line->from.x());
            right = std::max(right, line->from.x());
        }
    }
    QVERIFY(bottomRule > total->ink.bottom());
    QCOMPARE(uprights, cells - 1);
    for (const auto& shape : picture.shapes) {
        const auto& line = std::get<PictureLine>(shape);
        if (line.from.y() == line.to.y() && line.from.y() == bottomRule)
            QVERIFY(line.from.x() == left && line.to.x() == right);
        if (line.from.x() == line.to.x())
            QCOMPARE(line.to.y(), bottomRule);
    }

    // Every representative value.
    const QStringList copy = window.tableCopyText().split(u'\n');
    for (qsizetype i = copy.indexOf(QString()) + 1; i < copy.size(); ++i) {
        const QStringList fields = copy[i].split(u'\t');
        for (const QString& field : fields)
            for (const QString& piece : field.split(u'、', Qt::SkipEmptyParts))
                QVERIFY2(texts.join(u'\n').contains(piece), qPrintable(piece));
    }
}

QTEST_MAIN(DetailTableFitTest)
#include "tst_detailtablefit.moc"
