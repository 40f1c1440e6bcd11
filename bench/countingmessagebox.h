#pragma once

#include "messagebox.h"

// Counts the messages a benchmarked action would show, showing none.
class CountingMessageBox final : public MessageBox {
public:
    void show(const QString&, const QString&) override { ++shown; }
    bool ask(const QString&, const QString&) override {
        ++shown;
        return true;
    }
    int shown = 0;
};
