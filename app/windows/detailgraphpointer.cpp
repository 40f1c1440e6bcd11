/*
 * Watches a graph widget's mouse and key events through an event filter and keeps two class
 * indexes, one hovered and one chosen, of which the hovered one wins. Moves and clicks are turned
 * into picture coordinates and looked up in the current layout; arrow keys step the choice
 * directly. Changes to the marked class are announced by a signal, and tooltips come from two
 * callbacks that may be left unset.
 */
#include "detailgraphpointer.h"

#include "detailsurface.h"

#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

DetailGraphPointer::DetailGraphPointer(DetailSurface* graph)
    : QObject(graph)
    , graph_(graph) {
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    graph_->setMouseTracking(true);
    graph_->installEventFilter(this);
}

// Emits no signal, unlike the other changes of these indexes.
void DetailGraphPointer::forget() {
    hovered_ = -1;
    chosen_ = -1;
}

QPointF DetailGraphPointer::placeOf(QPoint widgetPosition) const {
    return QPointF(widgetPosition - graph_->contentsRect().topLeft());
}

int DetailGraphPointer::classAt(QPointF place) const {
    const std::vector<QRectF>& areas = graph_->laidOut().classAreas;
    for (std::size_t k = 0; k < areas.size(); ++k)
        if (areas[k].contains(place))
            return static_cast<int>(k);
    return -1;
}

const DetailPicture::Dot* DetailGraphPointer::dotAt(QPointF place) const {
    // A pixel of slack around a dot of 3 px, so that it can be hit.
    for (const DetailPicture::Dot& dot : graph_->laidOut().dots)
        if (dot.area.adjusted(-1, -1, 1, 1).contains(place))
            return &dot;
    return nullptr;
}

void DetailGraphPointer::pointAt(QPoint widgetPosition, QPoint globalPosition) {
    const QPointF place = placeOf(widgetPosition);
    const DetailPicture::Dot* dot = dotAt(place);
    if (dot && dotText)
        QToolTip::showText(globalPosition, dotText(*dot), graph_);
    else
        QToolTip::hideText();
    setHovered(classAt(place));
}

// Moves within one class stop here, so the signal isn't sent for every pixel.
void DetailGraphPointer::setHovered(int classIndex) {
    if (classIndex == hovered_)
        return;
    hovered_ = classIndex;
    emit markedClassChanged();
}

// A click outside every class arrives as -1 and clears the choice.
void DetailGraphPointer::choose(int classIndex) {
    // A second click on the chosen class lets it go.
    chosen_ = classIndex == chosen_ ? -1 : classIndex;
    emit markedClassChanged();
}

void DetailGraphPointer::step(int by) {
    const int classes = static_cast<int>(graph_->laidOut().classAreas.size());
    if (classes == 0)
        return;
    // With 5 classes and none chosen, Right starts at 0 and Left at 4; after that the ends hold
    // instead of wrapping round.
    chosen_ = chosen_ < 0 ? (by > 0 ? 0 : classes - 1) : std::clamp(chosen_ + by, 0, classes - 1);
    // A resting pointer would otherwise keep its class marked and hide the step.
    hovered_ = -1;
    emit markedClassChanged();
    if (!classText)
        return;
    const QRectF area = graph_->laidOut().classAreas[static_cast<std::size_t>(chosen_)];
    const QPoint at =
        graph_->mapToGlobal(graph_->contentsRect().topLeft() + area.center().toPoint());
    QToolTip::showText(at, classText(chosen_), graph_);
}

bool DetailGraphPointer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != graph_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        pointAt(move->position().toPoint(), move->globalPosition().toPoint());
        break;
    }
    case QEvent::Leave:
        QToolTip::hideText();
        setHovered(-1);
        break;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            choose(classAt(placeOf(press->position().toPoint())));
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys may carry the keypad modifier, as on macOS; other modifiers leave the key to
        // the widget.
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            break;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            step(key->key() == Qt::Key_Left ? -1 : 1);
            // The arrows are consumed here, while mouse events still reach the widget.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
