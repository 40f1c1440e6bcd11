/*
 * Keeps values and names in two vectors in which one index means one group, so whatever adds or
 * removes a group changes both. Adding, replacing, removing and renaming all end in nameGroups,
 * which works out every shown name afresh and writes it into the groups. The functions that take
 * an index need one from 0 to size() - 1.
 */
#include "comparedgroups.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString NameOnOneLine(const QString& name) {
    QString line;
    line.reserve(name.size());
    bool inRun = false;
    for (const QChar character : name) {
        const QChar::Category category = character.category();
        const bool control = category == QChar::Other_Control ||
                             category == QChar::Separator_Line ||
                             category == QChar::Separator_Paragraph;
        if (!control)
            line.append(character);
        else if (!inRun)
            line.append(u' ');
        // A line end of two characters thus gives one space, while ordinary spaces are kept as
        // they are.
        inRun = control;
    }
    return line;
}

bool ComparedGroups::add(ValueGroup group) {
    if (size() >= kMaxGroups)
        return false;
    // The source's name is stored before the group is moved from, and apart from it, because
    // nameGroups overwrites the group's own name.
    entries_.push_back({NameOnOneLine(group.name()), QString()});
    groups_.push_back(std::move(group));
    nameGroups();
    return true;
}

void ComparedGroups::replace(int index, ValueGroup group) {
    entries_[std::size_t(index)].sourceName = NameOnOneLine(group.name());
    groups_[std::size_t(index)] = std::move(group);
    nameGroups();
}

void ComparedGroups::remove(int index) {
    groups_.erase(groups_.begin() + index);
    entries_.erase(entries_.begin() + index);
    // Removing a group can free its name: of two groups from 1.txt, the second loses its 「（2）」
    // when the first goes.
    nameGroups();
}

void ComparedGroups::clear() {
    groups_.clear();
    entries_.clear();
}

void ComparedGroups::rename(int index, const QString& typedName) {
    entries_[std::size_t(index)].typedName = NameOnOneLine(typedName);
    nameGroups();
}

bool ComparedGroups::hasTypedNames() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& entry) { return !entry.typedName.isEmpty(); });
}

QStringList ComparedGroups::shownNames() const {
    QStringList names;
    for (const ValueGroup& group : groups_)
        names.append(group.name());
    return names;
}

void ComparedGroups::nameGroups() {
    QStringList shown;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const Entry& entry = entries_[i];
        QString name = entry.typedName;
        // A name the teacher typed is the teacher's, repeated or not.
        if (name.isEmpty()) {
            name = entry.sourceName;
            // Only earlier groups are in shown, so the first keeps the bare name; three groups
            // from 1.txt become 「1.txt」, 「1.txt（2）」 and 「1.txt（3）」.
            for (int n = 2; shown.contains(name); ++n)
                name = entry.sourceName + u"（"_s + QString::number(n) + u"）"_s;
        }
        groups_[i].setName(name);
        shown.append(name);
    }
}

QString GroupListText(const QStringList& names) {
    if (names.size() < 2)
        return {};
    QString list;
    if (names.size() <= kGroupsListedByName) {
        list = names.first(names.size() - 1).join(u"、"_s) + u" と "_s + names.last();
    } else {
        // Five names give the first three and 「ほか 2 つ」.
        list = names.first(kGroupsListedByName).join(u"、"_s) + u" ほか "_s +
               QString::number(names.size() - kGroupsListedByName) + u" つ"_s;
    }
    return u"（"_s + list + u"）"_s;
}
