#pragma once

#include <QString>

// The modal message box the actions answer the pupil with: a text, a title and
// an OK button (or a question's two), no icon. show() returns once the pupil has closed the box.
// Lines of the text are joined by CR, as the messages are written.
class MessageBox {
public:
    // The title of a box that tells the pupil what became of the click.
    static inline const QString kNoticeTitle = QStringLiteral("お知らせ");

    virtual ~MessageBox() = default;
    virtual void show(const QString& text, const QString& title) = 0;
    // A question with the buttons はい and いいえ, いいえ the default so that a
    // stray Enter changes nothing; true for はい.
    virtual bool ask(const QString& question, const QString& title) = 0;

protected:
    MessageBox() = default;
    MessageBox(const MessageBox&) = default;
    MessageBox& operator=(const MessageBox&) = default;
};
