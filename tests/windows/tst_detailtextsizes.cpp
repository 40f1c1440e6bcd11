#include "closerlook.h"
#include "detailfixture.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The sizes every text of this set has in the picture; empty when none is there.
QSet<double> SizesOf(const DetailPicture& picture, const QSet<QString>& texts) {
    QSet<double> sizes;
    for (const PictureText& text : picture.texts)
        if (texts.contains(text.text))
            sizes.insert(text.points);
    return sizes;
}

} // namespace

// On one offscreen screen of 1920 × 1080, as a classroom's projector has it.
class DetailTextSizesTest : public QObject {
    Q_OBJECT

private slots:
    void textsGrowWithTheWindowInOneProportion();
};

// The table's digits and the graph's labels at the window's first size and
// at full screen: larger there, enough to read from the back of a room,
// both by the same factor.
void DetailTextSizesTest::textsGrowWithTheWindowInOneProportion() {
    DetailFixture f;
    f.load(FortyHeights());
    // 136 to 168 in steps of 4.
    f.run(u"136"_s, u"4"_s);
    f.openDetail();
    DetailWindow* detail = f.detail();
    QVERIFY(detail);
    QVERIFY(QTest::qWaitForWindowExposed(detail));
    QCOMPARE(detail->size(), DetailWindow::kDefaultSize);
    QVERIFY(detail->table());
    QCOMPARE(detail->table()->classes.classCount, 8);

    const DetailedTable& table = *detail->table();
    QSet<QString> tableDigits;
    for (const QStringList* column : {&table.lowerBounds, &table.upperBounds, &table.classMarks})
        for (const QString& text : *column)
            tableDigits.insert(text);
    QSet<QString> graphLabels(table.lowerBounds.begin(), table.lowerBounds.end());
    graphLabels.insert(table.upperBounds.last());

    const QSet<double> tableAtFirst = SizesOf(f.tableSurface()->laidOut(), tableDigits);
    const QSet<double> graphAtFirst = SizesOf(f.graphSurface()->laidOut(), graphLabels);
    QCOMPARE(tableAtFirst.size(), 1);
    QCOMPARE(graphAtFirst.size(), 1);

    QTest::keyClick(f.firstValue(), Qt::Key_F11);
    QTRY_VERIFY(detail->isFullScreen());
    QTRY_COMPARE(detail->size(), QSize(1920, 1080));
    QTRY_COMPARE(f.graphSurface()->width(), f.graphSurface()->laidOut().size.width() + 4);
    const QSet<double> tableAtFull = SizesOf(f.tableSurface()->laidOut(), tableDigits);
    const QSet<double> graphAtFull = SizesOf(f.graphSurface()->laidOut(), graphLabels);
    QCOMPARE(tableAtFull.size(), 1);
    QCOMPARE(graphAtFull.size(), 1);

    const double table1 = *tableAtFirst.begin(), table2 = *tableAtFull.begin();
    const double graph1 = *graphAtFirst.begin(), graph2 = *graphAtFull.begin();
    QVERIFY2(table2 >= 18, qPrintable(QString::number(table2)));
    QVERIFY2(graph2 >= 16, qPrintable(QString::number(graph2)));
    QVERIFY2(std::abs(table2 / table1 - graph2 / graph1) < 0.03,
             qPrintable(u"table %1 → %2, graph %3 → %4"_s.arg(table1).arg(table2).arg(graph1).arg(
                 graph2)));
    // And back.
    QTest::keyClick(f.firstValue(), Qt::Key_F11);
    QTRY_COMPARE(detail->size(), DetailWindow::kDefaultSize);
    QTRY_COMPARE(SizesOf(f.tableSurface()->laidOut(), tableDigits), tableAtFirst);
    QCOMPARE(SizesOf(f.graphSurface()->laidOut(), graphLabels), graphAtFirst);
}

int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    const QString config = folder.filePath(u"screens.json"_s);
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "projector", "x": 0, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication application(argc, argv);
    DetailTextSizesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_detailtextsizes.moc"
