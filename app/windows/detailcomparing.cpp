// The 「くわしく調べる」 window's compared groups: where they come from, their
// names, and taking them out.

#include "columnchoicedialog.h"
#include "datafile.h"
#include "datafileloader.h"
#include "detailboxplottab.h"
#include "detailwindow.h"
#include "groupsourcemessages.h"
#include "groupsourcereading.h"
#include "headerlabels.h"
#include "sheetchoicedialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString kStopQuestion = u"比べている資料をすべて外しますか。"_s;

ValueGroup GroupOf(const CandidateGroup& candidate) {
    return ValueGroup(std::span(candidate.values.constData(), candidate.values.size()),
                      candidate.name);
}

// 「身長(cm)」 gives (cm), as the header of 1.txt does.
QString UnitOf(const CandidateGroup& candidate) {
    return SplitHeaderLine(candidate.heading).VariableUnit;
}

} // namespace

bool DetailWindow::mayCompare() const {
    return loaded_ && !groups_.isEmpty() && !groups_.groups().front().isEmpty();
}

void DetailWindow::readSourcesAgain() {
    const DetailSources::ReadAgain again = sources_.readAgain(services_.fileSystem);
    for (const int gone : again.gone) {
        groups_.remove(gone + 1);
        units_.erase(units_.begin() + gone + 1);
    }
    for (const int changed : again.changed) {
        const CandidateGroup& candidate = sources_.group(changed);
        groups_.replace(changed + 1, GroupOf(candidate));
        units_[std::size_t(changed) + 1] = UnitOf(candidate);
    }
    if (!again.notice.isEmpty())
        services_.messageBox.show(again.notice, MessageBox::kNoticeTitle);
}

void DetailWindow::chooseSource() {
    if (!mayCompare() || groups_.room() == 0)
        return;
    const QString path = services_.dataFileChooser.chooseDataFile(
        DataFolderForAction(services_).path, GroupSourceMessages::kFileDialogFilter);
    if (path.isEmpty())
        return;
    // Before reading: a save while it is read shows at the next load.
    std::optional<FileSystem::FileStamp> stamp = services_.fileSystem.fileStamp(path);
    GroupSourceRead read = ReadGroupSource(path, services_.fileSystem);
    if (read.groups.isEmpty()) {
        services_.messageBox.show(read.message, MessageBox::kNoticeTitle);
        return;
    }
    if (read.sheetNames.size() > 1) {
        SheetChoiceDialog dialog(SourceName(path), read.sheetNames, read.sheet, this);
        if (runDialog_(dialog) != QDialog::Accepted)
            return;
        if (dialog.chosenSheet() != read.sheet) {
            stamp = services_.fileSystem.fileStamp(path);
            read = ReadGroupSource(path, services_.fileSystem, dialog.chosenSheet());
            if (read.groups.isEmpty()) {
                services_.messageBox.show(read.message, MessageBox::kNoticeTitle);
                return;
            }
        }
    }
    takeGroups(path, read.sheet, stamp, read);
}

void DetailWindow::pasteCells() {
    if (!mayCompare() || groups_.room() == 0)
        return;
    const GroupSourceRead read = ReadPastedCells(QApplication::clipboard()->text());
    if (read.groups.isEmpty()) {
        services_.messageBox.show(read.message, MessageBox::kNoticeTitle);
        return;
    }
    takeGroups(QString(), 0, std::nullopt, read);
}

void DetailWindow::takeGroups(const QString& path, int sheet,
                              const std::optional<FileSystem::FileStamp>& stamp,
                              const GroupSourceRead& read) {
    QList<int> chosen{0};
    if (read.groups.size() > 1) {
        ColumnChoiceDialog dialog(SourceName(path), read.groups, groups_.room(), this);
        if (runDialog_(dialog) != QDialog::Accepted)
            return;
        chosen = dialog.chosenGroups();
    }
    // Never past eight, whatever a dialog gives.
    chosen = chosen.first(std::min<qsizetype>(chosen.size(), groups_.room()));
    // A data file whose every value is too large to count: the notice names
    // them, and there is nothing to compare.
    if (chosen.isEmpty() || read.groups[chosen.front()].values.isEmpty()) {
        if (!chosen.isEmpty() && !read.message.isEmpty())
            services_.messageBox.show(read.message, MessageBox::kNoticeTitle);
        return;
    }
    const QString notice = sources_.add({path, sheet, stamp, read, chosen});
    for (const int index : chosen) {
        groups_.add(GroupOf(read.groups[index]));
        units_.push_back(UnitOf(read.groups[index]));
    }
    if (!notice.isEmpty())
        services_.messageBox.show(notice, MessageBox::kNoticeTitle);
    nameGroups();
    updateCompareControls();
    setFields(FieldsForGroups(fieldTexts(), groups()));
}

void DetailWindow::removeGroup(int index) {
    if (index < 1 || index >= groups_.size())
        return;
    groups_.remove(index);
    sources_.remove(index - 1);
    units_.erase(units_.begin() + index);
    groupsChanged();
}

void DetailWindow::stopComparing() {
    if (groups_.size() < 2)
        return;
    // Typed names are the teacher's work; the sources can be read again.
    if (groups_.hasTypedNames() &&
        !services_.messageBox.ask(kStopQuestion, MessageBox::kNoticeTitle))
        return;
    while (groups_.size() > 1)
        groups_.remove(groups_.size() - 1);
    sources_.clear();
    units_.resize(1);
    groupsChanged();
}

void DetailWindow::groupsChanged() {
    totalsDiffered_ = false;
    nameGroups();
    updateCompareControls();
    // Drawn once: with the fields' classes, or the last good ones while the
    // fields cannot be used, now without the groups taken out.
    readFields();
    updateDrawings();
}

QStringList DetailWindow::groupNames() const {
    return groups_.shownNames();
}

void DetailWindow::nameGroups() {
    // Every change of the groups or their names comes through here.
    boxPlotsStale_ = true;
    const QStringList names = groups_.shownNames();
    for (qsizetype i = 0; i < names.size() && i < qsizetype(nameFields_.size()); ++i) {
        // Not while the teacher types, so that emptying a field leaves it empty.
        if (!nameFields_[std::size_t(i)]->hasFocus())
            nameFields_[std::size_t(i)]->setText(names[i]);
        // The drawings may cut a long name; here it stays whole.
        nameFields_[std::size_t(i)]->setToolTip(names[i]);
    }
    setWindowTitle(DetailWindowTitle(labels_, names.size() > 1 ? names : QStringList()));
}

QString DetailWindow::unitLine() const {
    const bool differ = std::any_of(units_.begin(), units_.end(),
                                    [&](const QString& unit) { return unit != units_.front(); });
    if (!differ)
        return {};
    return units_.size() == 2 ? u"2つの資料の単位がちがいます。"_s
                              : u"単位のちがう資料があります。"_s;
}

void DetailWindow::updateCompareControls() {
    const bool comparing = groups_.size() > 1;
    const bool room = mayCompare() && groups_.room() > 0;
    compare_->setEnabled(room);
    paste_->setEnabled(room);
    stopComparing_->setEnabled(comparing);
    names_->setVisible(comparing);
    compareLines_->setVisible(comparing);
    columnChoices_->setVisible(groups_.size() >= kGroupsChoosingColumns);
    unitLine_->setText(comparing ? unitLine() : QString());
    if (!comparing)
        relativeLine_->clear();
}
