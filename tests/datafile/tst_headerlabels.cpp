/*
 * Checks how a chart's header line is divided into a variable name with its unit and a frequency
 * label with its unit. The table-driven test hands each row's line to SplitHeaderLine and compares
 * the four strings it returns. The last test goes through an AnalysisState instead:
 * SplitHeaderLabels reads the header from the state's lines and writes the four labels back into
 * its fields. Qt Test runs the _data slot before its partner, and the column names there must
 * match the QFETCH names.
 */
#include "analysisstate.h"
#include "headerlabels.h"

#include <QTest>

using namespace Qt::StringLiterals;

class HeaderLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void splitHeaderLine_data();
    void splitHeaderLine();
    void splitHeaderLabelsWritesAllFourFromTheHeaderLine();
};

void HeaderLabelsTest::splitHeaderLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("variableName");
    QTest::addColumn<QString>("variableUnit");
    QTest::addColumn<QString>("frequencyLabel");
    QTest::addColumn<QString>("frequencyUnit");

    // A half without an opening parenthesis gets this unit. That is not the same as a half whose
    // unit comes out empty, which keeps the empty string.
    const QString defaultUnit = u"（　）"_s; // U+FF08 U+3000 U+FF09

    // The header of the hints picture and its variants.
    QTest::newRow("hints header, half-width space")
        << u"年ごとの１２月の気温(℃) 1901年～1950年(回)"_s << u"年ごとの１２月の気温"_s << u"(℃)"_s
        << u"1901年～1950年"_s << u"(回)"_s;
    QTest::newRow("hints header, full-width space")
        << u"年ごとの１２月の気温(℃)　1901年～1950年(回)"_s << u"年ごとの１２月の気温"_s << u"(℃)"_s
        << u"1901年～1950年"_s << u"(回)"_s;
    // Only a space divides the line. Without one, everything from the first parenthesis on belongs
    // to the variable's unit, and the frequency falls back to 度数 with the default unit.
    QTest::newRow("hints header, no space: default second half")
        << u"年ごとの１２月の気温(℃)1901年～1950年(回)"_s << u"年ごとの１２月の気温"_s
        << u"(℃)1901年～1950年(回)"_s << u"度数"_s << defaultUnit;
    QTest::newRow("earlier full-width space wins")
        << u"年ごとの　１２月の気温(℃) 1901年～1950年(回)"_s << u"年ごとの"_s << defaultUnit
        << u"１２月の気温"_s << u"(℃) 1901年～1950年(回)"_s;
    // A full-width space takes precedence wherever it stands. Here the half-width one comes first
    // and still ends up inside the variable's unit, while the second half starts at its
    // parenthesis and so has an empty label.
    QTest::newRow("later full-width space wins")
        << u"年ごとの１２月の気温(℃) 1901年～1950年　(回)"_s << u"年ごとの１２月の気温"_s
        << u"(℃) 1901年～1950年"_s << QString() << u"(回)"_s;
    QTest::newRow("second half-width space stays in the label")
        << u"気温(℃) 19 世紀(回)"_s << u"気温"_s << u"(℃)"_s << u"19 世紀"_s << u"(回)"_s;
    QTest::newRow("second half-width space stays in the unit")
        << u"気温(℃) 度数(回 数)"_s << u"気温"_s << u"(℃)"_s << u"度数"_s << u"(回 数)"_s;
    QTest::newRow("second full-width space stays in the second half")
        << u"気温　度数（回　数）"_s << u"気温"_s << defaultUnit << u"度数"_s << u"（回　数）"_s;

    // Every kind of half, in the first half and in the second.
    QTest::newRow("first half without parenthesis")
        << u"気温 度数(回)"_s << u"気温"_s << defaultUnit << u"度数"_s << u"(回)"_s;
    QTest::newRow("second half without parenthesis")
        << u"気温(℃) 度数"_s << u"気温"_s << u"(℃)"_s << u"度数"_s << defaultUnit;
    QTest::newRow("full-width unit in the first half")
        << u"気温（℃） 度数(回)"_s << u"気温"_s << u"（℃）"_s << u"度数"_s << u"(回)"_s;
    QTest::newRow("full-width unit in the second half")
        << u"気温(℃) 度数（回）"_s << u"気温"_s << u"(℃)"_s << u"度数"_s << u"（回）"_s;
    QTest::newRow("full-width before half-width, first half")
        << u"気温（℃）(平年) 度数"_s << u"気温"_s << u"（℃）"_s << u"度数"_s << defaultUnit;
    QTest::newRow("full-width before half-width, second half")
        << u"気温 度数（回）(年)"_s << u"気温"_s << defaultUnit << u"度数"_s << u"（回）"_s;
    // The name ends at whichever parenthesis comes first, but the unit depends on their order. A
    // full-width unit stops before a following half-width parenthesis, so （℃）(平年) gives （℃）; the
    // other way round the unit is empty, not the default.
    QTest::newRow("half-width before full-width, first half: empty unit")
        << u"気温(℃)（平年） 度数"_s << u"気温"_s << QString() << u"度数"_s << defaultUnit;
    QTest::newRow("half-width before full-width, second half: empty unit")
        << u"気温 度数(回)（年）"_s << u"気温"_s << defaultUnit << u"度数"_s << QString();
    QTest::newRow("half-width right before full-width")
        << u"気温(（ 度数"_s << u"気温"_s << QString() << u"度数"_s << defaultUnit;
    QTest::newRow("full-width right before half-width")
        << u"気温（( 度数"_s << u"気温"_s << u"（"_s << u"度数"_s << defaultUnit;

    // Ends and beginnings.
    QTest::newRow("half begins with its parenthesis")
        << u"(℃) 度数"_s << QString() << u"(℃)"_s << u"度数"_s << defaultUnit;
    QTest::newRow("unit without its closing parenthesis")
        << u"気温(℃ 度数(回"_s << u"気温"_s << u"(℃"_s << u"度数"_s << u"(回"_s;
    QTest::newRow("closing parenthesis alone is no unit")
        << u"気温℃) 度数"_s << u"気温℃)"_s << defaultUnit << u"度数"_s << defaultUnit;
    // A space at the end still divides the line. The second half is then empty but present, so its
    // label is the empty string and not 度数.
    QTest::newRow("line ends with its space")
        << u"気温(℃) "_s << u"気温"_s << u"(℃)"_s << QString() << defaultUnit;
    QTest::newRow("line begins with its space")
        << u" 度数(回)"_s << QString() << defaultUnit << u"度数"_s << u"(回)"_s;
    QTest::newRow("line ends with a full-width space")
        << u"気温(℃)　"_s << u"気温"_s << u"(℃)"_s << QString() << defaultUnit;
    QTest::newRow("space alone") << u" "_s << QString() << defaultUnit << QString() << defaultUnit;
    // With no space there is no second half at all, which is why 度数 appears here and not in the
    // row above.
    QTest::newRow("empty line") << QString() << QString() << defaultUnit << u"度数"_s
                                << defaultUnit;
    // These small parentheses turn into ordinary ones under compatibility normalisation, so
    // normalising the line first would find a unit here.
    QTest::newRow("parentheses are compared exactly, not folded")
        << u"気温﹙℃﹚ 度数"_s << u"気温﹙℃﹚"_s << defaultUnit << u"度数"_s << defaultUnit;
    // 𝑥 takes two UTF-16 code units; positions counted in characters would cut the name and unit
    // in the wrong place.
    QTest::newRow("character beyond U+FFFF before the unit")
        << u"𝑥(m) 𝑦（回）"_s << u"𝑥"_s << u"(m)"_s << u"𝑦"_s << u"（回）"_s;
}

void HeaderLabelsTest::splitHeaderLine() {
    QFETCH(QString, line);
    QFETCH(QString, variableName);
    QFETCH(QString, variableUnit);
    QFETCH(QString, frequencyLabel);
    QFETCH(QString, frequencyUnit);

    const HeaderLabels labels = SplitHeaderLine(line);
    QCOMPARE(labels.VariableName, variableName);
    QCOMPARE(labels.VariableUnit, variableUnit);
    QCOMPARE(labels.FrequencyLabel, frequencyLabel);
    QCOMPARE(labels.FrequencyUnit, frequencyUnit);
}

// Starts from four stale labels, so a field that is not written shows up. 気温 (回) divides into 気温,
// which gets the default unit, and (回), whose label is empty.
void HeaderLabelsTest::splitHeaderLabelsWritesAllFourFromTheHeaderLine() {
    AnalysisState state;
    state.DataLines[0] = u"気温 (回)"_s;
    // This line would divide just as well, into four different strings, so taking the header from
    // the wrong line fails the comparisons.
    state.DataLines[1] = u"身長(cm) 人数(人)"_s;
    state.LineCount = 2;
    state.VariableName = u"前の名前"_s;
    state.VariableUnit = u"(前)"_s;
    state.FrequencyLabel = u"前の見出し"_s;
    state.FrequencyUnit = u"(前の単位)"_s;

    SplitHeaderLabels(state);

    QCOMPARE(state.VariableName, u"気温"_s);
    QCOMPARE(state.VariableUnit, u"（　）"_s);
    // Null and empty QStrings compare equal, so either passes here.
    QCOMPARE(state.FrequencyLabel, QString());
    QCOMPARE(state.FrequencyUnit, u"(回)"_s);
    QCOMPARE(state.DataLines[0], u"気温 (回)"_s);
}

QTEST_APPLESS_MAIN(HeaderLabelsTest)
#include "tst_headerlabels.moc"
