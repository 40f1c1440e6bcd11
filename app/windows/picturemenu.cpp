/*
 * Builds a drawing's context menu and connects the drawing's signals to it, with the window as
 * context for the actions, so that none of them runs after the window is gone.
 */
#include "picturemenu.h"

#include "pictureframe.h"
#include "programlook.h"

#include <QMenu>

QMenu* AddPictureMenu(QWidget* window, PictureFrame* drawing, const QString& name,
                      const QList<PictureMenuEntry>& entries, const std::function<void()>& copy) {
    auto* menu = new QMenu(window);
    menu->setObjectName(name);
    menu->setFont(ProgramBaseFont());
    for (const PictureMenuEntry& entry : entries)
        QObject::connect(menu->addAction(entry.text), &QAction::triggered, window, entry.action);
    // popup() returns at once, unlike exec().
    QObject::connect(drawing, &PictureFrame::contextMenuRequested, menu,
                     [menu](const QPoint& place) { menu->popup(place); });
    QObject::connect(drawing, &PictureFrame::copyRequested, window, copy);
    return menu;
}
