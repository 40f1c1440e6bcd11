#pragma once

#include "messagebox.h"

#include <functional>
#include <QList>
#include <QString>

// Remembers every message instead of showing it. An optional hook runs while
// the "box is open", so a test can check what the action has or has not done
// before the pupil closes it.
class RecordingMessageBox final : public MessageBox {
public:
    struct Message {
        QString text;
        QString title;
        friend bool operator==(const Message&, const Message&) = default;
    };

    void show(const QString& text, const QString& title) override {
        messages.append({text, title});
        if (whileOpen)
            whileOpen();
    }

    // A question is noted among the messages and answered with answer.
    bool ask(const QString& question, const QString& title) override {
        messages.append({question, title});
        if (whileOpen)
            whileOpen();
        return answer;
    }

    QList<Message> messages;
    bool answer = true;
    std::function<void()> whileOpen;
};
