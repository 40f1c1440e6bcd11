#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A fresh folder standing in for the program's own folder.
class TempProgramFolder {
public:
    TempProgramFolder() { QVERIFY2(dir_.isValid(), "cannot create a temporary folder"); }

    QString path() const { return dir_.path(); }
    QString dataFilePath() const { return dir_.path() + QStringLiteral("/1.txt"); }

    // Writes 1.txt with exactly these bytes.
    bool writeDataFile(const QByteArray& bytes) const {
        QFile file(dataFilePath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir dir_;
};
