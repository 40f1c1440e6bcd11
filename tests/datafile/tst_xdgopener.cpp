#include "xdgopener.h"

#include <csignal>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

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
    void reportsTheExitStatus_data();
    void reportsTheExitStatus();
    void leavesARunningActionAndItsEditorAlone();

private:
    bool installStandIn();
    bool installScript(const QByteArray& body);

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

bool XdgOpenerTest::installScript(const QByteArray& body) {
    QFile file(QDir(bin_.path()).filePath(u"xdg-open"_s));
    const QByteArray script = "#!/bin/sh\n" + body;
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner) &&
           qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + savedPath_);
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
    std::optional<int> exitStatus;
    QVERIFY(opener.open(file, folder, [&](int status) { exitStatus = status; }));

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
    QTRY_COMPARE(exitStatus, std::optional<int>(0));
}

void XdgOpenerTest::reportsADesktopWithoutXdgOpen() {
    QVERIFY(qputenv("PATH", QFile::encodeName(bin_.path())));
    XdgOpener opener;
    bool reported = false;
    QVERIFY(!opener.open(work_.filePath(u"1.txt"_s), work_.path(), [&](int) { reported = true; }));
    QTest::qWait(100);
    QVERIFY(!reported);
}

void XdgOpenerTest::reportsTheExitStatus_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("exitStatus");

    QTest::newRow("opened") << "exit 0\n"_ba << 0;
    // What xdg-open answers on a desktop with no application for text files.
    QTest::newRow("no application") << "exit 3\n"_ba << 3;
    QTest::newRow("killed") << "kill -KILL $$\n"_ba << 128 + SIGKILL;
    // The editor in the foreground: the answer comes when it ends.
    QTest::newRow("late answer") << "sleep 0.3; exit 4\n"_ba << 4;
}

void XdgOpenerTest::reportsTheExitStatus() {
    QFETCH(QByteArray, body);
    QFETCH(int, exitStatus);
    QVERIFY(installScript(body));

    XdgOpener opener;
    QList<int> reports;
    QVERIFY(opener.open(work_.filePath(u"1.txt"_s), work_.path(),
                        [&](int status) { reports.append(status); }));
    // Reported through the event loop, never inside the call.
    QVERIFY(reports.isEmpty());
    QTRY_COMPARE(reports, QList<int>{exitStatus});
    QTest::qWait(50);
    QCOMPARE(reports, QList<int>{exitStatus});
}

void XdgOpenerTest::leavesARunningActionAndItsEditorAlone() {
    // The stand-in starts an "editor" in the background and stays, as
    // xdg-open does when it runs the editor in its place.
    const QByteArray pids = QFile::encodeName(work_.filePath(u"pids"_s));
    QVERIFY(installScript("sleep 60 & echo $$ $! > '" + pids + ".part' && mv '" + pids +
                          ".part' '" + pids + "'\nwait\n"));

    bool reported = false;
    {
        XdgOpener opener;
        QVERIFY(
            opener.open(work_.filePath(u"1.txt"_s), work_.path(), [&](int) { reported = true; }));
        QTRY_VERIFY(QFileInfo::exists(QString::fromLocal8Bit(pids)));
    }
    QFile file(QString::fromLocal8Bit(pids));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> numbers = file.readAll().simplified().split(' ');
    QCOMPARE(numbers.size(), 2);
    const pid_t action = numbers[0].toInt();
    const pid_t editor = numbers[1].toInt();
    QVERIFY(action > 0 && editor > 0);

    QTest::qWait(200);
    const bool actionAlive = ::kill(action, 0) == 0;
    const bool editorAlive = ::kill(editor, 0) == 0;
    // A session of its own: the terminal the program ran in hangs up neither.
    const bool ownSession = ::getsid(action) == action;
    ::kill(editor, SIGKILL);
    ::kill(action, SIGKILL);
    QVERIFY(actionAlive);
    QVERIFY(editorAlive);
    QVERIFY(ownSession);
    QVERIFY(!reported);
}

QTEST_GUILESS_MAIN(XdgOpenerTest)
#include "tst_xdgopener.moc"
