#pragma once

#include "messagebox.h"

// The real message box: application-modal over the active window, with the
// text, the title and an OK button, and no icon.
class ModalMessageBox final : public MessageBox {
public:
    void show(const QString& text, const QString& title) override;
    bool ask(const QString& question, const QString& title) override;
};
