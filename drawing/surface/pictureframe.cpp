#include "pictureframe.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

PictureFrame::PictureFrame(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorderWidth);
    // In the window's Tab order like the other controls, with no focus mark.
    setFocusPolicy(Qt::TabFocus);
}

QPoint PictureFrame::keyMenuPlace() const {
    return mapToGlobal(contentsRect().topLeft() + QPoint(16, 16));
}

void PictureFrame::contextMenuEvent(QContextMenuEvent* event) {
    // For the menu key Qt gives the mouse's place, which may lie anywhere on
    // the screen; that menu opens on the drawing instead.
    emit contextMenuRequested(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                          : keyMenuPlace());
    event->accept();
}

void PictureFrame::keyPressEvent(QKeyEvent* event) {
    // X11 makes a context-menu event of the menu key only.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        emit contextMenuRequested(keyMenuPlace());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}
