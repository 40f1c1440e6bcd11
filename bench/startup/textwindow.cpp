// A second yardstick: the same empty window with one 36-point Japanese label,
// as large as the program's title. Drawing any text makes Qt load the
// system's font configuration and a font engine, which the empty window never
// does, so this is the least a window with Japanese words costs.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1000, 700);
    QLabel label(QStringLiteral("度数分布"), &window);
    label.setFont(QFont(QStringLiteral("IPAPGothic"), 36));
    label.move(8, 8);
    window.show();
    return QApplication::exec();
}
