#pragma once

#include <QFrame>

// The sunken frame every drawing of the program stands in, and what the
// keyboard and the mouse ask of it: its context menu (a right click, the menu
// key, Shift+F10) and a copy (Ctrl+C) while it has the focus. What the menu
// and the copy do is the window's.
class PictureFrame : public QFrame {
    Q_OBJECT

public:
    static constexpr int kBorderWidth = 2;

    explicit PictureFrame(QWidget* parent = nullptr);

signals:
    void contextMenuRequested(const QPoint& globalPosition);
    void copyRequested();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where a menu opened from the keyboard appears, on the drawing.
    QPoint keyMenuPlace() const;
};
