#pragma once

#include <QLineEdit>

// A number field of the detail window: Up and Down ask for the next value
// above or below; what that is, is the window's.
class StepField final : public QLineEdit {
    Q_OBJECT

public:
    explicit StepField(QWidget* parent = nullptr);

    // Marks the field as one that cannot be used, saying why to a screen
    // reader; an empty reason clears the mark.
    void setProblem(const QString& reason);
    bool hasProblem() const { return !problem_.isEmpty(); }

signals:
    void stepUp();
    void stepDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString problem_;
};
