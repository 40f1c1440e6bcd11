// A second yardstick: the same empty window with one line of text. Drawing
// any text makes Qt load the system's font configuration, which the empty
// window never does, so this is the least a window with words costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1000, 700);
    QLabel label(QStringLiteral("度数分布"), &window);
    label.move(8, 8);
    window.show();
    return QApplication::exec();
}
