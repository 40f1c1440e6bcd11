#include "stepfield.h"

#include <limits>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

StepField::StepField(QWidget* parent)
    : QLineEdit(parent) {
    // What the main window's boxes take, a paste of any length, whole.
    setMaxLength(std::numeric_limits<int>::max());
}

void StepField::setProblem(const QString& reason) {
    if (reason == problem_)
        return;
    problem_ = reason;
    setAccessibleDescription(reason);
    // A red frame that a projector still shows; the frame's width keeps the
    // text where it was.
    setStyleSheet(reason.isEmpty() ? QString() : u"QLineEdit { border: 2px solid #D00000; }"_s);
}

void StepField::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up) {
            emit stepUp();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Down) {
            emit stepDown();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
