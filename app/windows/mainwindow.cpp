/*
 * Builds the main window by hand and sends each button, menu entry and key press to an action on
 * one shared AnalysisState and two drawing surfaces. An action runs to its end first and the
 * detail window is told afterwards, so that window reads the state the action left behind.
 * histogramChoice_ follows what the histogram picture shows rather than the latest input, because
 * the printed title is made from it.
 */
#include "mainwindow.h"

#include "applicationicon.h"
#include "controls.h"
#include "datafileeditor.h"
#include "datafileloader.h"
#include "detailwindow.h"
#include "drawingsurface.h"
#include "frequencyactions.h"
#include "frequencytabledrawing.h"
#include "hintswindow.h"
#include "histogramdrawing.h"
#include "pictureexport.h"
#include "picturemenu.h"
#include "programlook.h"
#include "solidbuttonstyle.h"
#include "surfacelook.h"

#include <functional>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr QColor kWindowGreen(0x00, 0x80, 0x00);
constexpr QColor kBrightGreen(0x00, 0xFF, 0x00);
constexpr QColor kWhite(0xFF, 0xFF, 0xFF);
constexpr QColor kTitleBlue(0x00, 0x00, 0xFF);

DrawingSurface* NewSurface(const SurfaceLook& look, QWidget* parent) {
    return new DrawingSurface(look.areaSize, look.background, look.foreColor, look.fontPoints,
                              parent);
}

} // namespace

// The order matters: buttons, text boxes and surfaces must exist before the tab order is chained
// through them, and state_ must be cleared before the first drawing reads it.
MainWindow::MainWindow(const PlatformServices& services, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , quit_([] { QCoreApplication::quit(); }) {
    setObjectName(u"Form1"_s);
    setWindowTitle(u"資料の整理と活用  by Tavimor"_s);
    setWindowIcon(ApplicationIcon());
    setFont(ProgramBaseFont());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowGreen);
    setPalette(palette);
    // A top-level's geometry is its client area; the frame is the desktop's.
    // The controls are placed by hand, so they keep their places on resizing.
    setGeometry(8, 30, 1000, 700);

    addLabels();
    const QHash<QString, QPushButton*> button = addButtons();
    // The two load and edit buttons share a caption; their labels tell them apart.
    button[u"Command1"_s]->setAccessibleDescription(u"資料の読込"_s);
    button[u"Command6"_s]->setAccessibleDescription(u"資料の表示 作成・修正"_s);

    text1_ = AddTextBox(this, u"Text1"_s, u"最初の値"_s, {24, 304, 105, 25});
    text2_ = AddTextBox(this, u"Text2"_s, u"階級の幅"_s, {24, 376, 105, 25});

    picture1_ = NewSurface(kTableSurfaceLook, this);
    SetNames(picture1_, u"Picture1"_s, u"度数分布表"_s);
    picture1_->move(144, 64);
    picture2_ = NewSurface(kHistogramSurfaceLook, this);
    SetNames(picture2_, u"Picture2"_s, u"ヒストグラム"_s);
    picture2_->move(480, 64);

    // setTabOrder links one pair at a time, so the ten widgets are chained front to back by nine
    // calls. In another order a later call could break a link made earlier.
    QWidget* const tabOrder[] = {picture1_,
                                 button[u"Command1"_s],
                                 button[u"Command2"_s],
                                 button[u"Command4"_s],
                                 button[u"Command5"_s],
                                 picture2_,
                                 text1_,
                                 text2_,
                                 button[u"Command6"_s],
                                 button[u"Command3"_s]};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    // A button would pass the focus along on an arrow key, so that one stray
    // key and Enter could press 終了; the text boxes keep theirs for the cursor.
    for (QWidget* widget : tabOrder)
        if (widget != text1_ && widget != text2_)
            widget->installEventFilter(this);

    // Start-up: both pictures are drawn before the window is first shown and
    // stay visible because the surfaces keep their image.
    state_.DataLoaded = 0;
    state_.ClassCount = 0;
    DrawFrequencyTable(state_, *picture1_);
    DrawHistogram(state_, *picture2_);
    // The window is not shown yet; Qt remembers the widget and gives it the focus once the window
    // becomes active.
    picture1_->setFocus();

    addPictureMenu(picture1_, u"Picture1Menu"_s, &MainWindow::copyTablePicture,
                   &MainWindow::saveTablePicture);
    addPictureMenu(picture2_, u"Picture2Menu"_s, &MainWindow::copyHistogramPicture,
                   &MainWindow::saveHistogramPicture);
}

void MainWindow::addLabels() {
    // clang-format off
    const LabelLook labels[] = {
        {u"Label1"_s,    u"度数分布"_s,   {8, 8, 192, 48},   kBrightGreen, kTitleBlue,   36, false},
        {u"Label2"_s,    u"資料の読込"_s, {24, 128, 85, 16}, kWindowGreen, kWhite,       12, true},
        {u"Label4"_s,    u"最初の値"_s,   {24, 280, 68, 16}, kWindowGreen, kWhite,       12, true},
        {u"Label6"_s,    u"階級の幅"_s,   {24, 352, 68, 16}, kWindowGreen, kWhite,       12, true},
        {u"Label10_0"_s, u"資料の表示"_s, {24, 536, 85, 16}, kWindowGreen, kBrightGreen, 12, true},
        {u"Label10_1"_s, u"作成・修正"_s, {32, 560, 77, 16}, kWindowGreen, kBrightGreen, 12, true},
    };
    // clang-format on
    for (const LabelLook& look : labels)
        AddLabel(this, look);
}

// The returned hash is how the constructor finds the buttons again. A name that is not in this
// table looks up as a null pointer there, so a renamed button must be renamed in both places.
QHash<QString, QPushButton*> MainWindow::addButtons() {
    // clang-format off
    const std::pair<ButtonLook, void (MainWindow::*)()> buttons[] = {
        {{u"Command4"_s, u"【度数分布表】作成"_s,   {240, 16, 169, 41}, QColor(0x80, 0xFF, 0xFF), 12},
         &MainWindow::MakeFrequencyTable},
        {{u"Command5"_s, u"【ヒストグラム】作成"_s, {624, 16, 185, 41}, QColor(0x80, 0xFF, 0x80), 12},
         &MainWindow::MakeHistogram},
        {{u"Command2"_s, u"終了"_s,                 {896, 16, 89, 41},  QColor(0xC0, 0xC0, 0xFF), 14.25},
         &MainWindow::QuitApplication},
        {{u"Command1"_s, u"資料〔 1.txt 〕"_s,      {16, 152, 113, 41}, QColor(0xFF, 0xC0, 0x80), 12},
         &MainWindow::LoadDataFile},
        {{u"Command6"_s, u"資料〔 1.txt 〕"_s,      {16, 584, 113, 41}, QColor(0xFF, 0x80, 0x00), 12},
         &MainWindow::EditDataFile},
        {{u"Command3"_s, u"作成のヒント"_s,         {56, 640, 73, 25},  kSurfaceBackground,       9},
         &MainWindow::ShowHints},
    };
    // clang-format on

    // Owned by the window, which outlives its buttons' use of it.
    auto* buttonStyle = new SolidButtonStyle;
    buttonStyle->setParent(this);
    QHash<QString, QPushButton*> button;
    for (const auto& [look, action] : buttons) {
        QPushButton* created = AddButton(this, buttonStyle, look);
        connect(created, &QPushButton::clicked, this, action);
        button.insert(look.name, created);
    }
    return button;
}

// The two member pointers are the only difference between the menus; the other three entries do
// the same from either surface. copy is bound twice, once for its menu entry and once for Ctrl+C.
void MainWindow::addPictureMenu(DrawingSurface* surface, const QString& name,
                                void (MainWindow::*copy)(), void (MainWindow::*save)()) {
    AddPictureMenu(
        this, surface, name,
        {{u"くわしく調べる…"_s, std::bind_front(&MainWindow::showDetail, this)},
         {u"図をコピー"_s, std::bind_front(copy, this)},
         {u"図を保存…"_s, std::bind_front(save, this)},
         {u"表とヒストグラムを保存…"_s, std::bind_front(&MainWindow::saveBothPictures, this)},
         {u"印刷…"_s, std::bind_front(&MainWindow::printBothPictures, this)}},
        std::bind_front(copy, this));
}

// The widgets' positions include their borders, so the border width is added to reach the corner
// of the picture itself. The last rectangle is the smallest one around both widgets, borders
// included.
WindowPictures MainWindow::pictures() const {
    const QPoint inside(DrawingSurface::kBorderWidth, DrawingSurface::kBorderWidth);
    return {picture1_->picture(),
            picture2_->picture(),
            picture1_->pos() + inside,
            picture2_->pos() + inside,
            DrawingSurface::kBorderWidth,
            picture1_->palette(),
            palette().color(QPalette::Window),
            picture1_->geometry() | picture2_->geometry()};
}

// The table goes out as text as well as a picture, and the text is made from state_ at the moment
// of copying.
void MainWindow::copyTablePicture() {
    CopyPicture(picture1_->picture(), FrequencyTableText(state_));
}

void MainWindow::copyHistogramPicture() {
    CopyPicture(picture2_->picture());
}

void MainWindow::saveTablePicture() {
    SaveTablePicture(picture1_->picture(), services_);
}

void MainWindow::saveHistogramPicture() {
    SaveHistogramPicture(picture2_->picture(), services_);
}

void MainWindow::saveBothPictures() {
    SaveBothPictures(pictures(), services_);
}

// The date comes in from the caller, so the same line can be made for any day; printing passes
// today's.
QString MainWindow::printedTitleLine(QDate date) const {
    return PrintedTitleLine(state_, histogramChoice_, date);
}

void MainWindow::printBothPictures() {
    ::PrintBothPictures(pictures(), printedTitleLine(QDate::currentDate()), services_);
}

// hints_ is null once that window has been destroyed, and deleting null does nothing. The detail
// window is a child of this one and needs no line here.
MainWindow::~MainWindow() {
    // The hints window has no owner; one still open when the run ends goes too.
    delete hints_.data();
}

// The :: reaches the free function, which the member of the same name would otherwise hide. That
// function gets no surface, so both pictures and histogramChoice_ stay as they were. The detail
// window is told whatever came of the load.
void MainWindow::LoadDataFile() {
    ::LoadDataFile(state_, services_);
    tellDetailOfLoad();
}

// state_ is not handed over, so an edited file changes nothing in the analysis until it is loaded
// again.
void MainWindow::EditDataFile() {
    ::EditDataFile(services_);
}

void MainWindow::MakeFrequencyTable() {
    // This button redraws the histogram only when it refuses, as an empty frame.
    const QImage histogram = picture2_->image();
    ::MakeFrequencyTable(state_, text1_->text(), text2_->text(), services_, *picture1_, *picture2_);
    // The QImage taken before the call shares its pixels only until the surface is painted on, so
    // it still holds the old picture here. The comparison is by content: a histogram left alone
    // keeps its choice, a changed one loses it.
    if (picture2_->image() != histogram)
        histogramChoice_.reset();
    tellDetailOfRun();
}

void MainWindow::MakeHistogram() {
    ::MakeHistogram(state_, text1_->text(), text2_->text(), services_, *picture1_, *picture2_);
    // Read after the action, because the choice is taken from the state the action leaves.
    histogramChoice_ = ShownClassChoice(state_);
    tellDetailOfRun();
}

// hints_ is a QPointer and turns null when the window is destroyed on closing, so the next call
// makes a new one. While it is open, the same window is brought forward instead of a second one
// being made.
void MainWindow::ShowHints() {
    if (!hints_)
        hints_ = new HintsWindow;
    // show() leaves a minimised window iconic. Clearing the minimised flag
    // alone keeps a maximised window maximised.
    if (hints_->isMinimized())
        hints_->setWindowState(hints_->windowState() & ~Qt::WindowMinimized);
    // Shown first, since raising and activating take effect on a visible window.
    hints_->show();
    hints_->raise();
    hints_->activateWindow();
}

// The hints window has no parent to close it, so it is closed here. close() takes the detail
// window along through closeEvent, and quit_ runs last, whatever close() returned.
void MainWindow::QuitApplication() {
    if (hints_)
        hints_->close();
    close();
    quit_();
}

// A new detail window has missed every earlier load, so it is given the current state once. One
// that already exists has been told of each load and run as it happened and only needs to be
// brought forward.
void MainWindow::showDetail() {
    if (!detail_) {
        detail_ = new DetailWindow(services_, this);
        detail_->followLoad(state_);
    }
    if (detail_->isMinimized())
        detail_->setWindowState(detail_->windowState() & ~Qt::WindowMinimized);
    detail_->show();
    detail_->raise();
    detail_->activateWindow();
}

void MainWindow::tellDetailOfLoad() {
    if (detail_)
        detail_->followLoad(state_);
}

void MainWindow::tellDetailOfRun() {
    if (detail_)
        detail_->followRun(state_);
}

// Returning true ends the key press before the widget sees it. The filter sits on the six buttons
// and the two pictures, and it looks at the key alone, so an arrow with Shift or Ctrl is swallowed
// too. Other keys, such as Ctrl+C on a picture, go through.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The detail window belongs to this one and closes with it.
    if (detail_)
        detail_->close();
    QWidget::closeEvent(event);
}
