#pragma once

#include <QApplication>

#include <cstdlib>

#include "messagebox.h"

// The application object of the entry points that build widgets, made at the
// first input on the offscreen platform; message boxes answer themselves.
inline void FuzzEnsureApplication() {
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "ovfuzz";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        MessageBox::SetResponder([](const MessageBox::Request&) { return MessageBox::Answer::Ok; });
        return created;
    }();
    (void)app;
}
