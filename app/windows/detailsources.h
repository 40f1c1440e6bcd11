#pragma once

#include "candidategroups.h"
#include "filesystem.h"

#include <optional>
#include <QList>
#include <QString>
#include <vector>

// Where the 「くわしく調べる」 window's compared groups come from: files (data
// files, CSV, workbooks) and pasted cells, each with the columns the teacher
// chose from it, in the order the groups were added. Each 資料の読込 of the
// main window reads every file again, so that the groups show the files as
// they are; a file whose size, times and inode are those of the last reading
// is the same file and is not read again (a workbook of 800,000 cells takes
// about 0.6 s to read, seven of them would keep the teacher waiting).
class DetailSources {
public:
    // What the groups were taken from, as read the first time.
    struct Taken {
        // Empty for pasted cells.
        QString path;
        int sheet = 0;
        std::optional<FileSystem::FileStamp> stamp;
        GroupSourceRead read;
        // Indexes into read.groups, from the left.
        QList<int> chosen;
    };

    // Adds the chosen groups after the others; gives the notice for them
    // (their cells left out, a column cut at 100,000 values, a file cut at
    // 64 MiB), empty when there is nothing to say.
    QString add(const Taken& taken);

    int groupCount() const { return static_cast<int>(groups_.size()); }
    // In the order added.
    const CandidateGroup& group(int index) const { return groups_[std::size_t(index)].group; }
    void remove(int index);
    void clear();

    // What reading the files again changed.
    struct ReadAgain {
        // No longer there: the file cannot be read, or the column holds no
        // number any more. Their indexes before the reading, highest first;
        // already taken out.
        QList<int> gone;
        // Read anew: the group now in group(index), counted after the gone
        // ones were taken out.
        QList<int> changed;
        // One notice for every source, sentences joined by CR.
        QString notice;
    };
    ReadAgain readAgain(const FileSystem& fileSystem);

private:
    struct Source {
        QString path;
        QString name;
        int sheet = 0;
        std::optional<FileSystem::FileStamp> stamp;
        // What the last reading said of the chosen groups.
        QString notice;
    };
    struct Group {
        std::size_t source = 0;
        CandidateGroup group;
    };

    void dropUnusedSources();

    std::vector<Source> sources_;
    std::vector<Group> groups_;
};

// The name a source's messages use: 「記録.xlsx」, or 「貼り付けたセル」.
QString SourceName(const QString& path);

// The notice of a reading for the chosen groups only: the cells they leave
// out, whether one of them was cut, and anything said of the whole file.
QString NoticeForChosen(const GroupSourceRead& read, const QString& path,
                        const QList<CandidateGroup>& chosen);
