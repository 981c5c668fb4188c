#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every file dialog of the module goes through this service, so that tests
// can choose a file without a modal loop: with a responder installed, the
// responder answers in place of the user and no window is shown.
class FileDialog {
public:
    struct Request {
        QWidget* parent;
        QString caption;
        QString filter;         // "CSV files (*.csv)"
        QString defaultSuffix;  // added to a name the user gives without one
    };
    // The chosen path, or "" for a cancelled dialog.
    using Responder = std::function<QString(const Request&)>;

    // Asks for the name of a file to save to; "" when the user cancels.
    static QString SaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                const QString& defaultSuffix);

    // Installs a responder (an empty one restores the real dialogs); returns
    // the one it replaces.
    static Responder SetResponder(Responder responder);
};
