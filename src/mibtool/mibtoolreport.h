#pragma once

#include <QString>

#include <string>

class TMibToolForm;

// For scripts and tests that check an installation: with the environment
// variable TQ2400G_MIBTOOL_REPORT naming a file, the tool runs without
// anybody at the screen. Every message box is written to the file instead
// of waiting for a click; once the window is shown and every section of
// it has been read, the window's caption and what each section shows are
// written, and the tool ends.
class MibToolReport {
public:
    static constexpr const char* Variable = "TQ2400G_MIBTOOL_REPORT";
    // How long the reads may take before the report is written anyway.
    static constexpr int ReadLimitMs = 60000;

    // Active when the variable names a file; then message boxes go there.
    MibToolReport();
    ~MibToolReport();
    MibToolReport(const MibToolReport&) = delete;
    MibToolReport& operator=(const MibToolReport&) = delete;

    bool Active() const { return !path_.isEmpty(); }
    // Once every section of the window has been read: the report, then the window closes.
    void WatchWindow(TMibToolForm* window);

private:
    void Write(const QString& line) const;
    void WriteWindow(const TMibToolForm& window) const;

    QString path_;
};
