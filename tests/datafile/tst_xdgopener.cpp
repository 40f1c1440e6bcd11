#include "xdgopener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Puts a stand-in xdg-open first on PATH that writes down what it was given,
// so the real desktop is never asked to open anything.
class XdgOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void passesThePathAloneInTheProgramFolder_data();
    void passesThePathAloneInTheProgramFolder();
    void reportsADesktopWithoutXdgOpen();

private:
    bool installStandIn();

    QByteArray savedPath_;
    QTemporaryDir bin_;
    QTemporaryDir work_;
};

void XdgOpenerTest::init() {
    savedPath_ = qgetenv("PATH");
    QVERIFY(bin_.isValid());
    QVERIFY(work_.isValid());
}

void XdgOpenerTest::cleanup() {
    qputenv("PATH", savedPath_);
    QDir(bin_.path()).removeRecursively();
    QDir().mkpath(bin_.path());
    QDir(work_.path()).removeRecursively();
    QDir().mkpath(work_.path());
}

bool XdgOpenerTest::installStandIn() {
    // Written to a side file and renamed, so the test never reads half of it.
    const QString record = work_.filePath(u"record"_s);
    const QByteArray script = "#!/bin/sh\n"
                              "{ printf '%s\\n' \"$#\" \"$1\"; pwd -P; } > '" +
                              QFile::encodeName(record) + ".part' && mv '" +
                              QFile::encodeName(record) + ".part' '" + QFile::encodeName(record) +
                              "'\n";
    QFile file(QDir(bin_.path()).filePath(u"xdg-open"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return false;
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
}

void XdgOpenerTest::passesThePathAloneInTheProgramFolder_data() {
    QTest::addColumn<QString>("folderName");

    QTest::newRow("plain folder") << u"dosubunpu"_s;
    QTest::newRow("spaces and Japanese") << u"度数 分布"_s;
    // A shell would run the substitution and split on the semicolon.
    QTest::newRow("shell syntax") << u"a'b; touch injected $(touch injected)"_s;
}

void XdgOpenerTest::passesThePathAloneInTheProgramFolder() {
    QFETCH(QString, folderName);
    QVERIFY(installStandIn());
    // Found before the real one; the rest of PATH serves the stand-in itself.
    QVERIFY(qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + savedPath_));
    const QString folder = work_.filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + u"/1.txt"_s;

    XdgOpener opener;
    QVERIFY(opener.open(file, folder));

    const QString record = work_.filePath(u"record"_s);
    QTRY_VERIFY(QFileInfo::exists(record));
    QFile recorded(record);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromLocal8Bit(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList expected{u"1"_s, file, QFileInfo(folder).canonicalFilePath()};
    QCOMPARE(lines, expected);
    QVERIFY(!QFileInfo::exists(work_.filePath(u"injected"_s)));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(u"injected"_s)));
}

void XdgOpenerTest::reportsADesktopWithoutXdgOpen() {
    QVERIFY(qputenv("PATH", QFile::encodeName(bin_.path())));
    XdgOpener opener;
    QVERIFY(!opener.open(work_.filePath(u"1.txt"_s), work_.path()));
}

QTEST_GUILESS_MAIN(XdgOpenerTest)
#include "tst_xdgopener.moc"
