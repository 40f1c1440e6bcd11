#pragma once

#include "detailpicture.h"

#include <functional>
#include <QObject>
#include <QString>

class DetailSurface;
class QPoint;

// What the pointer, or the keyboard, picks in the detail graph: the class
// under the pointer while it is there (hover), else the one last clicked or
// stepped to with Left and Right while the graph has the focus; a dot shows
// its value in a tooltip, a class stepped to from the keyboard its own.
class DetailGraphPointer final : public QObject {
    Q_OBJECT

public:
    explicit DetailGraphPointer(DetailSurface* graph);

    // -1 for none.
    int markedClass() const { return hovered_ >= 0 ? hovered_ : chosen_; }
    // A new drawing whose classes differ: nothing stays chosen.
    void forget();

    // What the tooltips say of a dot and of a class.
    std::function<QString(const DetailPicture::Dot&)> dotText;
    std::function<QString(int classIndex)> classText;

signals:
    void markedClassChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // In the picture's coordinates.
    int classAt(QPointF place) const;
    const DetailPicture::Dot* dotAt(QPointF place) const;
    QPointF placeOf(QPoint widgetPosition) const;
    void pointAt(QPoint widgetPosition, QPoint globalPosition);
    void setHovered(int classIndex);
    void choose(int classIndex);
    void step(int by);

    DetailSurface* graph_;
    int hovered_ = -1;
    int chosen_ = -1;
};
