#pragma once

#include <cstdint>
#include <functional>

#include "treadyflag.h"
#include "ttabledialog.h"

class OvSNMPRequest2Controls;
class QPlainTextEdit;

// A table dialog whose reads and writes run in the background, so that it
// stays usable while a long table streams in or the switch is slow to
// answer. Its ready flag keeps a command from starting a read or a write
// beside one still running; "Stop", where the dialog has it, ends a running
// read. Status lines and the failures of commands go to status panel 0 or
// to a memo under the commands.
//
// Further bindings, of scalars shown beside the table, come from
// AddBinding: they report to the same place and are read with the table.
class TAsyncTableDialog : public TTableDialog {
    Q_OBJECT
public:
    enum StatusPlace : uint8_t { InStatusBar, InMemo };
    struct Background {
        StatusPlace Status;
        bool HasStop;
        // Refresh while not ready: this refusal, or nullptr to wait without a word.
        const char* RefreshNotComplete;
        // A write while not ready.
        const char* WriteNotComplete;
    };

    QPlainTextEdit* Memo = nullptr;     // InMemo only
    QPushButton* StopButton = nullptr;  // HasStop only
    // Over the table and every further binding.
    TReadyFlag Ready{this};

    // Closes while the parts of the dialog that completions reach still live.
    ~TAsyncTableDialog() override;

    // Refresh: once ready, reads the table and every further binding, and
    // empties the entries.
    void GetButtonClick() override;
    // Delete: once ready, destroy alone at the selected row.
    void DeleteButtonClick() override;
    // Without a row the entries and the port pages are emptied.
    void ListView1Click() override;
    // The running read ends with the answer in flight.
    void StopButtonClick();

protected:
    TAsyncTableDialog(QWidget* owner, const Layout& layout, const Background& background);

    // A binding of a scalar group of the switch, read with the table.
    OvSNMPRequest2Edits* AddBinding(const OvSNMPVarDef* scalars);
    // Ready to write, or refused with the dialog's not-complete text.
    bool CheckWriteReady();
    // Writes the row the controls show, leaving out what skip names, and
    // empties the entries; once the write has ended well the table is read
    // again. Access is back on every item when this returns.
    void WriteRowInBackground(const std::function<void(OvAccessGuard& guard)>& skip);
    // A failed command in the status place.
    void ShowMessage(const QString& text);
    // A binding's read has ended, well or not; the flag is set already.
    virtual void GetDone(OvSNMPRequest2Controls& binding);

private:
    void Watch(OvSNMPRequest2Controls& binding);
    void ReportTo(OvSNMPRequest2Controls& binding) const;
    void StartReads();

    const Background background_;
    bool widened_ = false;
};
