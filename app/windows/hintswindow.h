#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Form2: a fixed picture of hints on how to write 1.txt, with a heading and a
// close button. A top-level window with no owner, destroyed when it closes,
// so every opening starts afresh.
class HintsWindow final : public QWidget {
    Q_OBJECT

public:
    HintsWindow();

    void CloseHints();

private:
    QLabel* label1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel* image1_ = nullptr;
};
