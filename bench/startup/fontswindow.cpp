// The third yardstick: the same empty window with one label for each font
// the program's first frame draws in, each showing that font's words. The
// fonts are fixed by the program's look, so loading and rasterising them is
// the least the program itself can cost; what it takes beyond this window is
// its own.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

struct FontLabel {
    double points;
    bool bold;
    QString text;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1000, 700);
    // The title; the labels, buttons and text boxes beside the pictures; and
    // the empty table's total heading and its 以上 and 未満.
    const FontLabel fonts[] = {
        {36, false, u"度数分布"_s},
        {14.25, false, u"終了"_s},
        {12, false, u"【度数分布表】作成【ヒストグラム】作成資料〔 1.txt 〕"_s},
        {12, true, u"資料の読込最初の値階級の幅資料の表示作成・修正"_s},
        {9, false, u"作成のヒント"_s},
        {17.5, false, u"合 計"_s},
        {10, false, u"以上未満"_s},
    };
    int y = 8;
    for (const FontLabel& look : fonts) {
        auto* label = new QLabel(look.text, &window);
        QFont font(u"IPAPGothic"_s);
        font.setPointSizeF(look.points);
        font.setBold(look.bold);
        label->setFont(font);
        label->move(8, y);
        y += 64;
    }
    window.show();
    return QApplication::exec();
}
