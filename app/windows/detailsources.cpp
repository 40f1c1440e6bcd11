/*
 * Holds the groups taken from files and pasted cells, and refreshes them when the files may have
 * changed. Two vectors belong together: each entry of groups_ names its source by index into
 * sources_, so whatever erases a source must renumber the groups behind it, which
 * dropUnusedSources does. Adding appends to both; removing and reading again take groups out and
 * then drop the sources left without one. Each source also keeps its last notice, which is
 * repeated while its file is unchanged.
 */
#include "detailsources.h"

#include "datafile.h"
#include "groupsourcemessages.h"
#include "groupsourcereading.h"

#include <algorithm>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// 「資料【 記録.xlsx 】の B列に数がないので、比べる資料から外しました。」
QString ColumnGone(const QString& name, const QString& column) {
    return u"資料【 "_s + name + u" 】の "_s + column +
           u"列に数がないので、比べる資料から外しました。"_s;
}

QString Joined(const QStringList& sentences) {
    QStringList present;
    for (const QString& sentence : sentences) {
        if (!sentence.isEmpty())
            present.append(sentence);
    }
    return present.join(u'\r');
}

} // namespace

QString SourceName(const QString& path) {
    return path.isEmpty() ? GroupSourceMessages::kPastedCellsName : QFileInfo(path).fileName();
}

QString NoticeForChosen(const GroupSourceRead& read, const QString& path,
                        const QList<CandidateGroup>& chosen) {
    const QString name = SourceName(path);
    // A data file is one group, and its notice is the loader's own.
    if (read.groups.size() == 1 && read.groups.front().column.isEmpty())
        return read.message;
    QStringList sentences;
    // read.message may speak of columns that were not chosen, so only the sentence about the whole
    // file is taken from it, found by its exact text; the rest is built anew from chosen.
    if (read.message.contains(DataFileMessages::TooLong(name)))
        sentences.append(DataFileMessages::TooLong(name));
    if (std::any_of(chosen.begin(), chosen.end(),
                    [](const CandidateGroup& group) { return group.cut; }))
        sentences.append(GroupSourceMessages::TooManyValues(name));
    sentences.append(GroupSourceMessages::LeftOutCells(name, chosen));
    return Joined(sentences);
}

QString DetailSources::add(const Taken& taken) {
    Source source{taken.path, SourceName(taken.path), taken.sheet, taken.stamp, {}};
    QList<CandidateGroup> chosen;
    for (const int index : taken.chosen)
        chosen.append(taken.read.groups[index]);
    source.notice = NoticeForChosen(taken.read, taken.path, chosen);
    sources_.push_back(source);
    // The source was pushed just before, so its index is size() - 1: with two sources already
    // there, the new groups get 2.
    for (const CandidateGroup& group : chosen)
        groups_.push_back({sources_.size() - 1, group});
    return source.notice;
}

void DetailSources::remove(int index) {
    groups_.erase(groups_.begin() + index);
    dropUnusedSources();
}

void DetailSources::clear() {
    groups_.clear();
    sources_.clear();
}

void DetailSources::dropUnusedSources() {
    // Runs from the last source down, so an erase shifts only sources already checked. With
    // sources 0, 1, 2 and groups on 0 and 2, source 1 goes and the group on 2 is set to 1.
    for (std::size_t s = sources_.size(); s-- > 0;) {
        const bool used = std::any_of(groups_.begin(), groups_.end(),
                                      [s](const Group& group) { return group.source == s; });
        if (used)
            continue;
        sources_.erase(sources_.begin() + std::ptrdiff_t(s));
        for (Group& group : groups_) {
            if (group.source > s)
                --group.source;
        }
    }
}

DetailSources::ReadAgain DetailSources::readAgain(const FileSystem& fileSystem) {
    ReadAgain result;
    QStringList sentences;
    // Groups are only marked during the loop, so that the indexes g and s keep their meaning until
    // every source is done.
    std::vector<bool> gone(groups_.size(), false);
    for (std::size_t s = 0; s < sources_.size(); ++s) {
        Source& source = sources_[s];
        // Pasted cells are what they were; an unchanged file too.
        const std::optional<FileSystem::FileStamp> stamp =
            source.path.isEmpty() ? std::nullopt : fileSystem.fileStamp(source.path);
        // A missing stamp does not count as unchanged, so such a file goes on to ReadGroupSource.
        if (source.path.isEmpty() || (stamp && stamp == source.stamp)) {
            sentences.append(source.notice);
            continue;
        }
        // Stamped before reading: a save during the reading is read next time.
        source.stamp = stamp;
        const GroupSourceRead read = ReadGroupSource(source.path, fileSystem, source.sheet);
        QList<CandidateGroup> kept;
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            if (groups_[g].source != s)
                continue;
            const QString& column = groups_[g].group.column;
            const auto found =
                std::find_if(read.groups.begin(), read.groups.end(),
                             [&](const CandidateGroup& group) { return group.column == column; });
            if (found == read.groups.end() || found->values.isEmpty()) {
                gone[g] = true;
                // A file that cannot be read says why, once, as does a data
                // file without a value; a column says itself.
                if (!read.groups.isEmpty() && !column.isEmpty())
                    sentences.append(ColumnGone(source.name, column));
                continue;
            }
            groups_[g].group = *found;
            kept.append(*found);
            result.changed.append(int(g));
        }
        source.notice =
            read.groups.isEmpty() ? read.message : NoticeForChosen(read, source.path, kept);
        sentences.append(source.notice);
        if (read.groups.isEmpty())
            source.notice.clear();
    }
    // From the highest index down, so that each erase leaves the indexes still to be visited as
    // they were.
    for (std::size_t g = groups_.size(); g-- > 0;) {
        if (!gone[g])
            continue;
        result.gone.append(int(g));
        groups_.erase(groups_.begin() + std::ptrdiff_t(g));
    }
    // The changed indexes were counted before the removals.
    for (int& index : result.changed) {
        // Example: changed is 0, 2, 4 and gone is 3, 1. Index 2 has one removal below it and
        // becomes 1, index 4 has two and becomes 2. The lambda holds a copy of index, the number
        // before the subtraction.
        index -= int(std::count_if(result.gone.begin(), result.gone.end(),
                                   [index](int removed) { return removed < index; }));
    }
    dropUnusedSources();
    result.notice = Joined(sentences);
    return result;
}
