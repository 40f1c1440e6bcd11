#pragma once

#include "closerlook.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

// The groups the 「くわしく調べる」 window compares, in the order they were
// added: the loaded file's first, then up to seven more from files or pasted
// cells. Each keeps the name its source gave it and the one the teacher typed
// over it; a shown name is the typed one, or the source's, with 「（2）」,
// 「（3）」 ... when an earlier group already shows it (1.txt compared with
// itself), so that no two columns or box plots carry one name unasked. Both
// are taken on one line (NameOnOneLine).
class ComparedGroups {
public:
    static constexpr int kMaxGroups = 8;

    int size() const { return static_cast<int>(groups_.size()); }
    bool isEmpty() const { return groups_.empty(); }
    // How many more groups can be added.
    int room() const { return kMaxGroups - size(); }

    // Adds at the end, named by its source; false, and nothing added, when full.
    bool add(ValueGroup group);
    // The group at index read anew, keeping its place and its typed name.
    void replace(int index, ValueGroup group);
    void remove(int index);
    void clear();

    // An empty text gives the group back its source's name.
    void rename(int index, const QString& typedName);
    const QString& typedName(int index) const { return entries_[std::size_t(index)].typedName; }
    bool hasTypedNames() const;

    // The groups under their shown names, for the numbers and drawings.
    std::span<const ValueGroup> groups() const { return groups_; }
    QStringList shownNames() const;

private:
    struct Entry {
        QString sourceName;
        QString typedName;
    };

    void nameGroups();

    std::vector<ValueGroup> groups_;
    std::vector<Entry> entries_;
};

// A file's name or a cell may hold a line end or a tab. Each run of control
// characters becomes one space, so that the field, the table and the title
// show one and the same name on one line.
QString NameOnOneLine(const QString& name);

// The groups as the window's title lists them: nothing for one group,
// 「（1組 と 2組）」, 「（1組、2組 と 3組）」, and beyond three names the first
// three and how many more, 「（1組、2組、3組 ほか 2 つ）」, so that the title stays
// short enough for the title bar.
QString GroupListText(const QStringList& names);
inline constexpr qsizetype kGroupsListedByName = 3;
