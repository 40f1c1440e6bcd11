/*
 * Drives a ComparedGroups through scripted steps and checks the names it shows, its limit on
 * groups and the text GroupListText makes from a list of names. names() hands the steps of a row
 * one by one to Apply, which changes the same ComparedGroups, and compares what that holds at the
 * end. An index in a step means the position at that moment, so the order of the steps matters.
 * The later tests also call the class directly where they have to look between two changes.
 */
#include "analysisstate.h"
#include "comparedgroups.h"
#include "countingstate.h"

#include <memory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The state is gone when this returns, so the group has to manage without it. A caller that gives
// no lines gets a group with the single value 1.
ValueGroup Group(const QString& name, const QStringList& lines = {u"1"_s}) {
    const auto state = std::make_unique<AnalysisState>();
    LoadValues(*state, lines);
    return ValueGroup(*state, name);
}

// What happens to the groups, one step a letter-coded text: 「+A」 adds a group
// its source names A, 「-1」 takes out the second, 「=1:x」 types x over the
// second's name, 「=1:」 empties it again, 「~1:B」 reads the second anew from
// a source that now names it B.
void Apply(ComparedGroups& groups, const QString& step) {
    // For 「=1:x」 rest is 「1:x」, colon is 1, index is 1 and the text from position 2 on is 「x」.
    // Without a colon indexOf gives -1, and left(-1) is the whole of rest; for 「+A」 that makes
    // index 0, which the 「+」 case does not use.
    const QString rest = step.mid(1);
    const int colon = rest.indexOf(u':');
    const int index = rest.left(colon).toInt();
    switch (step.front().unicode()) {
    case u'+':
        // A failed QVERIFY returns from Apply alone, not from the test that called it: the test is
        // marked as failed, but its remaining steps still run.
        QVERIFY(groups.add(Group(rest)));
        break;
    case u'-':
        groups.remove(rest.toInt());
        break;
    case u'=':
        groups.rename(index, rest.mid(colon + 1));
        break;
    case u'~':
        // The values 2 and 3 differ from the default 1, so a test can tell the second reading from
        // the first.
        groups.replace(index, Group(rest.mid(colon + 1), {u"2"_s, u"3"_s}));
        break;
    default:
        QFAIL("unknown step");
    }
}

} // namespace

class ComparedGroupsTest : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void eightAtMost();
    void readAgainKeepsPlaceAndTypedName();
    void typedNames();
    void groupList_data();
    void groupList();
};

void ComparedGroupsTest::names_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two files") << QStringList{u"+1"_s, u"+2組"_s} << QStringList{u"1"_s, u"2組"_s};
    QTest::newRow("1.txt compared with itself")
        << QStringList{u"+1"_s, u"+1"_s} << QStringList{u"1"_s, u"1（2）"_s};
    QTest::newRow("three columns of one heading")
        << QStringList{u"+A列"_s, u"+A列"_s, u"+A列"_s}
        << QStringList{u"A列"_s, u"A列（2）"_s, u"A列（3）"_s};
    QTest::newRow("a typed name is the teacher's, repeated or not")
        << QStringList{u"+1組"_s, u"+2組"_s, u"=1:1組"_s} << QStringList{u"1組"_s, u"1組"_s};
    // 「1組」 is taken by the first group and 「1組（2）」 by the typed name, so the third group has to go
    // on to （3）.
    QTest::newRow("a source's name steps past a typed one")
        << QStringList{u"+1組"_s, u"+2組"_s, u"=1:1組（2）"_s, u"+1組"_s}
        << QStringList{u"1組"_s, u"1組（2）"_s, u"1組（3）"_s};
    QTest::newRow("an emptied field gives the source's name back")
        << QStringList{u"+1"_s, u"+1"_s, u"=1:春"_s, u"=1:"_s} << QStringList{u"1"_s, u"1（2）"_s};
    QTest::newRow("taking out the first frees its name")
        << QStringList{u"+1"_s, u"+1"_s, u"-0"_s} << QStringList{u"1"_s};
    // The name is typed at index 2; once index 1 is taken out it must be found at index 1, so
    // typed names have to move with their groups.
    QTest::newRow("taking one out keeps the others' order and names")
        << QStringList{u"+1組"_s, u"+2組"_s, u"+3組"_s, u"=2:三組"_s, u"-1"_s}
        << QStringList{u"1組"_s, u"三組"_s};
}

void ComparedGroupsTest::names() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    ComparedGroups groups;
    for (const QString& step : steps)
        Apply(groups, step);
    QCOMPARE(groups.shownNames(), names);
    QCOMPARE(groups.size(), names.size());
    for (int i = 0; i < groups.size(); ++i)
        QCOMPARE(groups.groups()[std::size_t(i)].name(), names[i]);
}

void ComparedGroupsTest::eightAtMost() {
    ComparedGroups groups;
    for (int i = 0; i < ComparedGroups::kMaxGroups; ++i) {
        QCOMPARE(groups.room(), ComparedGroups::kMaxGroups - i);
        QVERIFY(groups.add(Group(QString::number(i + 1) + u"組"_s)));
    }
    QCOMPARE(groups.room(), 0);
    // A refused group must leave no trace: the size stays 8 and the last name is still 8組. The
    // literal 8 also pins the value of kMaxGroups.
    QVERIFY(!groups.add(Group(u"9組"_s)));
    QCOMPARE(groups.size(), 8);
    QCOMPARE(groups.shownNames().last(), u"8組"_s);
    groups.remove(7);
    QCOMPARE(groups.room(), 1);
    QVERIFY(groups.add(Group(u"9組"_s)));
    QCOMPARE(groups.shownNames().last(), u"9組"_s);
}

void ComparedGroupsTest::readAgainKeepsPlaceAndTypedName() {
    ComparedGroups groups;
    for (const QString& step :
         {u"+1"_s, u"+2組"_s, u"+3組"_s, u"=1:春"_s, u"~1:2組"_s, u"~2:4組"_s})
        Apply(groups, step);
    QCOMPARE(groups.shownNames(), (QStringList{u"1"_s, u"春"_s, u"4組"_s}));
    QCOMPARE(groups.groups()[1].sortedValues(), (QList<double>{2, 3}));
    groups.rename(1, QString());
    QCOMPARE(groups.shownNames()[1], u"2組"_s);
}

void ComparedGroupsTest::typedNames() {
    ComparedGroups groups;
    QVERIFY(!groups.hasTypedNames());
    Apply(groups, u"+1"_s);
    Apply(groups, u"+2"_s);
    QVERIFY(!groups.hasTypedNames());
    groups.rename(1, u"2組"_s);
    QVERIFY(groups.hasTypedNames());
    QCOMPARE(groups.typedName(1), u"2組"_s);
    groups.rename(1, QString());
    QVERIFY(!groups.hasTypedNames());
    // The typed name belongs to the group at index 0 and has to go with it; left behind, it would
    // pass to the group that moves up.
    groups.rename(0, u"1組"_s);
    groups.remove(0);
    QVERIFY(!groups.hasTypedNames());
    groups.rename(0, u"x"_s);
    groups.clear();
    QVERIFY(groups.isEmpty());
    QVERIFY(!groups.hasTypedNames());
}

void ComparedGroupsTest::groupList_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("list");
    const QStringList classes{u"1組"_s, u"2組"_s, u"3組"_s, u"4組"_s,
                              u"5組"_s, u"6組"_s, u"7組"_s, u"8組"_s};
    QTest::newRow("one group names none") << classes.first(1) << QString();
    QTest::newRow("two") << classes.first(2) << u"（1組 と 2組）"_s;
    QTest::newRow("three") << classes.first(3) << u"（1組、2組 と 3組）"_s;
    // Up to three names are written out, with と before the last. From four on the first three
    // stand and the rest are counted: 4 - 3 = 1, and 8 - 3 = 5 in the last row.
    QTest::newRow("four") << classes.first(4) << u"（1組、2組、3組 ほか 1 つ）"_s;
    QTest::newRow("five") << classes.first(5) << u"（1組、2組、3組 ほか 2 つ）"_s;
    QTest::newRow("eight") << classes << u"（1組、2組、3組 ほか 5 つ）"_s;
}

void ComparedGroupsTest::groupList() {
    QFETCH(QStringList, names);
    QFETCH(QString, list);
    QCOMPARE(GroupListText(names), list);
}

QTEST_GUILESS_MAIN(ComparedGroupsTest)
#include "tst_comparedgroups.moc"
