#pragma once

#include <functional>
#include <QList>
#include <QString>

class PictureFrame;
class QMenu;
class QWidget;

struct PictureMenuEntry {
    QString text;
    std::function<void()> action;
};

// The context menu of a drawing, owned by its window: these entries in this
// order, opened where the drawing asks. Ctrl+C on the drawing runs copy.
QMenu* AddPictureMenu(QWidget* window, PictureFrame* drawing, const QString& name,
                      const QList<PictureMenuEntry>& entries, const std::function<void()>& copy);
