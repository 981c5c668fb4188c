#pragma once

#include <QString>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "mibtoolprogram.h"
#include "tmibtoolform.h"

class TempDir;

enum class SnmpVersion { V1, V2c, V3 };
const char* VersionName(SnmpVersion version);
inline void PrintTo(SnmpVersion version, std::ostream* out) { *out << VersionName(version); }

// An SNMPv3 user of the agent, with the protocol codes as the station's
// file counts them (from 0: 1 MD5, 2 SHA; 1 DES).
struct StationUser {
    std::string Name;
    int AuthProtocol = 0;
    std::string AuthPassword;
    int PrivProtocol = 0;
    std::string PrivPassword;
};

// The station's side of a tool start on the agent at 127.0.0.1: the
// settings store naming a directory, and there the station's file for the
// address with the agent's port, the version and the SNMPv3 user; and the
// command line that the module hands over for a page.
class Station {
public:
    Station(const TempDir& dir, int port, SnmpVersion version, const StationUser& user);
    ~Station();
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    // The module's hand-over for a page name such as "/TMIB_IFTable".
    std::vector<std::string> HandOver(const std::string& page) const;
    // The read community of the hand-overs ("public" unless set).
    void SetReadCommunity(const std::string& community) { readCommunity_ = community; }
    // "MIB" for "/TMIB_IFTable": the program the module starts.
    static std::string ToolOf(const std::string& page);

private:
    int port_;
    SnmpVersion version_;
    StationUser user_;
    std::string readCommunity_ = "public";
};

// A tool page opened in-process, as the tool opens it from the hand-over,
// shown, and read tab by tab until every section has its values.
class OpenedPage {
public:
    OpenedPage(const Station& station, const std::string& page);

    // The program's status: 0 when the window opened.
    int Status() const { return status_; }
    TMibToolForm* Window() const { return program_->Window(); }
    const TMibToolForm::Section& Section(int index) const { return Window()->Sections[index]; }
    // Shows the window and reads every section; whether all reads ended in time.
    bool ReadAll();
    // Reads a section again, as its interval does.
    bool ReadAgain(int section);

private:
    std::unique_ptr<MibToolProgram> program_;
    int status_;
};

// What a section shows.
int Rows(const TMibToolForm::Section& section);
int ColumnOf(const TMibToolForm::Section& section, const QString& title);
QString Cell(const TMibToolForm::Section& section, const QString& column, int row);
// A scalar group's value by its caption, as its control shows it.
QString Value(const TMibToolForm::Section& section, const QString& caption);
QWidget* ValueControl(const TMibToolForm::Section& section, const QString& caption);
QString LastStatus(const TMibToolForm::Section& section);
bool ReadOk(const TMibToolForm::Section& section);
