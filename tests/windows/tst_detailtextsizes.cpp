#include "closerlook.h"
#include "detailfixture.h"
#include "detailpicturefaults.h"
#include "samplingtab.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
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

// The largest size of the picture's texts: their size before any is fitted
// smaller.
double LargestPoints(const DetailPicture& picture) {
    double largest = 0;
    for (const PictureText& text : picture.texts)
        largest = std::max(largest, text.points);
    return largest;
}

// The size of the dot plot's key 「● 1 個 = n 個の資料」, 0 when there is none.
double KeyPoints(const DetailPicture& picture) {
    for (const PictureText& text : picture.texts)
        if (text.text.startsWith(u"● 1 個 = "_s))
            return text.points;
    return 0;
}

// 190 scores of a 10-point test, too many equal ones for a dot each.
QByteArray ScoresOfAYear() {
    const int counts[] = {0, 0, 2, 3, 22, 35, 57, 37, 22, 9, 3};
    QByteArray file = "得点(点) 人数(人)\n";
    for (int score = 0; score <= 10; ++score)
        for (int i = 0; i < counts[score]; ++i)
            file += QByteArray::number(score) + '\n';
    return file;
}

enum class Growth { FullScreen, Maximised, Resized };

} // namespace

Q_DECLARE_METATYPE(Growth)

// On one offscreen screen of 1920 × 1080, as a classroom's projector has it.
class DetailTextSizesTest : public QObject {
    Q_OBJECT

private slots:
    void textsGrowWithTheWindowInOneProportion();
    void everyTabsTextsGrowWithTheGraphs_data();
    void everyTabsTextsGrowWithTheGraphs();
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

void DetailTextSizesTest::everyTabsTextsGrowWithTheGraphs_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Growth>("growth");
    QTest::addColumn<QSize>("size");
    const QSize screen(1920, 1080);
    const QSize smaller(1600, 1000);
    QTest::newRow("度数分布, full screen") << 0 << Growth::FullScreen << screen;
    QTest::newRow("度数分布, resized to 1600 × 1000") << 0 << Growth::Resized << smaller;
    QTest::newRow("箱ひげ図, full screen") << 1 << Growth::FullScreen << screen;
    QTest::newRow("箱ひげ図, maximised") << 1 << Growth::Maximised << screen;
    QTest::newRow("標本調査, full screen") << 2 << Growth::FullScreen << screen;
    QTest::newRow("標本調査, maximised") << 2 << Growth::Maximised << screen;
    QTest::newRow("標本調査, resized to 1600 × 1000") << 2 << Growth::Resized << smaller;
}

// Whichever tab shows as the window grows, its pictures' texts grow by the
// graph's proportion, the dot plot's key with the graph's other texts, and
// every text stays clear of the rest.
void DetailTextSizesTest::everyTabsTextsGrowWithTheGraphs() {
    QFETCH(int, tab);
    QFETCH(Growth, growth);
    QFETCH(QSize, size);
    DetailFixture f;
    f.load(ScoresOfAYear());
    f.run(u"0"_s, u"2"_s);
    f.openDetail();
    DetailWindow* detail = f.detail();
    QVERIFY(detail);
    QVERIFY(QTest::qWaitForWindowExposed(detail));
    QCOMPARE(detail->size(), DetailWindow::kDefaultSize);
    auto* dotPlot = detail->findChild<QAction*>(u"DotPlot"_s);
    QVERIFY(dotPlot);
    dotPlot->setChecked(true);
    auto* tabs = detail->findChild<QTabWidget*>(u"DetailTabs"_s);
    QVERIFY(tabs);
    auto* sampling = qobject_cast<SamplingTab*>(tabs->widget(2));
    QVERIFY(sampling);

    // Samples drawn, so that each of the tab's pictures has its texts.
    tabs->setCurrentIndex(2);
    auto* seed = sampling->findChild<StepField*>(u"SeedField"_s);
    seed->setText(u"7"_s);
    seed->textEdited(u"7"_s);
    sampling->findChild<StepField*>(u"RepetitionsField"_s)->setText(u"50"_s);
    sampling->findChild<QCheckBox*>(u"SampleDotPlot"_s)->setChecked(true);
    sampling->drawOneSample();
    QSignalSpy shown(sampling, &SamplingTab::samplesShown);
    sampling->drawManySamples();
    QVERIFY(shown.wait(10000));

    std::vector<DetailSurface*> pictures;
    if (tab == 0)
        pictures = {f.graphSurface()};
    else if (tab == 1)
        pictures = {detail->findChild<DetailSurface*>(u"BoxPlotPicture"_s)};
    else
        for (const QString& name :
             {u"SamplingPopulation"_s, u"SamplingSample"_s, u"SamplingFigures"_s})
            pictures.push_back(sampling->findChild<DetailSurface*>(name));
    for (DetailSurface* picture : pictures)
        QVERIFY(picture);
    const auto laidOutAtItsSize = [](const DetailSurface* picture) {
        return picture->laidOut().size == QSizeF(picture->areaSize());
    };

    // Each tab seen at the first size, the graph last.
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(2);
    tabs->setCurrentIndex(0);
    QTRY_VERIFY(laidOutAtItsSize(f.graphSurface()));
    const double graphAtFirst = LargestPoints(f.graphSurface()->laidOut());
    QCOMPARE(KeyPoints(f.graphSurface()->laidOut()), graphAtFirst);
    tabs->setCurrentIndex(tab);
    std::vector<double> atFirst;
    for (DetailSurface* picture : pictures) {
        QTRY_VERIFY(laidOutAtItsSize(picture));
        atFirst.push_back(LargestPoints(picture->laidOut()));
        QVERIFY2(atFirst.back() > 0, qPrintable(picture->objectName()));
    }

    switch (growth) {
    case Growth::FullScreen:
        QTest::keyClick(f.firstValue(), Qt::Key_F11);
        QTRY_VERIFY(detail->isFullScreen());
        break;
    case Growth::Maximised:
        detail->showMaximized();
        QTRY_VERIFY(detail->isMaximized());
        break;
    case Growth::Resized:
        detail->resize(size);
        break;
    }
    // Maximised, the window's frame fills the screen.
    QTRY_COMPARE(growth == Growth::Maximised ? detail->frameGeometry().size() : detail->size(),
                 size);
    // Read before the graph's tab shows again: the tab that showed as the
    // window grew has to have grown its texts by then.
    std::vector<DetailPicture> grown;
    for (DetailSurface* picture : pictures) {
        QTRY_VERIFY(laidOutAtItsSize(picture));
        grown.push_back(picture->laidOut());
    }
    tabs->setCurrentIndex(0);
    QTRY_VERIFY(laidOutAtItsSize(f.graphSurface()));
    const DetailPicture& graph = f.graphSurface()->laidOut();
    const double graphGrown = LargestPoints(graph);
    QVERIFY2(graphGrown >= 16, qPrintable(QString::number(graphGrown)));
    QCOMPARE(KeyPoints(graph), graphGrown);
    const double proportion = graphGrown / graphAtFirst;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QString name = pictures[i]->objectName();
        const double grownPoints = LargestPoints(grown[i]);
        QVERIFY2(std::abs(grownPoints / atFirst[i] - proportion) < 0.03,
                 qPrintable(u"%1: %2 → %3, the graph %4 → %5"_s.arg(name)
                                .arg(atFirst[i])
                                .arg(grownPoints)
                                .arg(graphAtFirst)
                                .arg(graphGrown)));
        const QString fault = PictureTextFaults(grown[i]);
        QVERIFY2(fault.isEmpty(), qPrintable(name + u": "_s + fault));
    }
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
