#pragma once

#include <QApplication>

#include <cstdlib>
#include <memory>

#include "messagebox.h"

// The application object of the entry points that build widgets, made at the
// first input on the offscreen platform and ended with the process; message
// boxes answer themselves.
inline void FuzzEnsureApplication() {
    static const std::unique_ptr<QApplication> app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "ovfuzz";
        static char* argv[] = {name, nullptr};
        auto created = std::make_unique<QApplication>(argc, argv);
        MessageBox::SetResponder([](const MessageBox::Request&) { return MessageBox::Answer::Ok; });
        return created;
    }();
}
