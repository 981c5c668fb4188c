#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "messageboxrecorder.h"
#include "simsessiontest.h"

class ListView;
class QComboBox;
class QDialog;
class QPushButton;
class QWidget;

// An LLDP dialog open on the simulated switch, shown and active beside a
// main window captioned with the switch's address, driven through its
// widgets; what reached the switch is read back from its journal as
// "OID TYPE VALUE" varbinds.
class LldpTest : public SimSessionTest {
protected:
    using Writes = std::vector<std::vector<std::string>>;

    void SetUp() override;
    void TearDown() override;

    // Takes the dialog, shows it and, once its first read has ended (busy
    // tells whether a read still runs), empties the journal.
    template <typename Form>
    Form& Open(Form* form) {
        OpenForm(form);
        return *form;
    }

    // The varbinds of every SET since the journal was last cleared, one list per PDU.
    Writes Written() const;
    // The reads (GET, GETNEXT, GETBULK) since the journal was last cleared.
    int Reads() const;
    // "OID TYPE VALUE" of the LLDP-MIB object below 1.0.8802.1.1.2.1 ("1.6.1.2.12").
    static std::string Lldp(const std::string& suffix, const std::string& typeAndValue);

    // As a user does.
    static void Click(QWidget* widget);
    static void Choose(QComboBox* box, const QString& option);
    // Clicks the row whose first cells read keys.
    static void ClickRow(ListView* list, const QStringList& keys);
    // The cells of the row whose first cells read keys; empty when there is none.
    static QStringList RowCells(const ListView* list, const QStringList& keys);

    // Runs the command and expects exactly one OK box with refusal and nothing written.
    void ExpectRefusal(QPushButton* command, const QString& refusal);

    std::unique_ptr<QMainWindow> main_;
    std::unique_ptr<QDialog> form_;
    // Answers any box no step expected, so that none can block; the test fails on it.
    std::unique_ptr<MessageBoxRecorder> unexpected_;

private:
    void OpenForm(QDialog* form);
};
