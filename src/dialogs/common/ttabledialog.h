#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "tbindingdialog.h"

class ListView;
class OvAccessGuard;
class OvSNMPRequest2Edits;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class StatusBar;
struct OvSNMPVarDef;

// The dialog of one table that the generic pages cannot lay out: a list
// view of the whole table, entry controls bound to its columns, the
// commands Refresh, Add, (Edit,) Delete and, where wanted, a count label of
// the rows, over a status bar whose first panel takes the binding's status
// lines and the messages of failed reads and writes.
//
// A dialog of this kind builds its entry controls with AddKeyEdit,
// AddEntryEdit and AddEntryCombo (each placed in the entry grid with its
// column's caption beside it), implements AddButtonClick (and
// EditButtonClick when it has Edit), and calls FormCreate as the last step
// of its constructor. Writes go through WriteRow, which leaves out the
// items the dialog names and puts every item's access back afterwards.
//
// The table's last column is its row status, with the options
// "createAndGo" and "destroy"; its key columns come first.
class TTableDialog : public TBindingDialog {
    Q_OBJECT
public:
    struct Layout {
        const OvSNMPVarDef* Table;  // the columns, ended by a null record; read as item type "MVT_UMV"
        int KeyCount;
        bool HasEdit;        // the Edit command
        bool HasCountLabel;  // the number of rows beside the commands
    };

    ListView* ListView1;
    QWidget* EntryPanel;
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QLabel* CountLabel;
    StatusBar* StatusBar1;
    // Owned by the dialog, synchronous, status lines in panel 0.
    OvSNMPRequest2Edits* Binding;
    // The edit of the first key column (nullptr until AddKeyEdit).
    QLineEdit* KeyEdit = nullptr;
    // The combo box of the row-status column (nullptr until AddEntryCombo of the last item).
    QComboBox* RowStatusBox = nullptr;

    ~TTableDialog() override;

    // Reads the table, then the no-selection state. The last step of a
    // derived dialog's constructor, once its entry controls are bound.
    void FormCreate();
    // Refresh: reads the table again.
    virtual void GetButtonClick();
    virtual void AddButtonClick() = 0;
    // Dialogs with the Edit command override it.
    virtual void EditButtonClick() {}
    // Writes destroy alone at the selected row.
    virtual void DeleteButtonClick();
    // The commands follow the selection: with a row, Edit and Delete; without, Add and the key edit.
    virtual void ListView1Click();
    // The count label follows the rows of the list view.
    void ListView1Change();

protected:
    TTableDialog(QWidget* owner, const Layout& layout);

    // Entry controls of one column each, at (row, column) of the entry grid
    // with a label of the column's caption (or of caption, when given) to
    // their left. format: the edit's input rule ("%s{l15}"), "" for none.
    QLineEdit* AddKeyEdit(const std::string& format, int row, int column, const QString& caption = {});
    QLineEdit* AddEntryEdit(int item, const std::string& format, int row, int column, const QString& caption = {});
    QComboBox* AddEntryCombo(int item, int row, int column, const QString& caption = {});

    // The selected row may be deleted.
    virtual bool CanDeleteSelected() const { return true; }
    // Buttons as without a selection, the key and free-text edits emptied
    // (combo boxes keep their choice), the count label up to date.
    void NoSelectionState();
    void ResetEdits();

    // Save every item's access, leave out what skip names, write the row the
    // controls show, put the access back, read the table again, and go to
    // the no-selection state. A failure goes to status panel 0.
    void WriteRow(const std::function<void(OvAccessGuard& guard)>& skip);
    // Leaves out every column but the keys and the row status.
    void SkipAllButKeysAndRowStatus(OvAccessGuard& guard) const;
    bool RowStatusIs(const QString& option) const;
    void SelectRowStatus(const QString& option);
    // A row of the list view whose first column reads text.
    bool HasRowCaptioned(const QString& text) const;
    // A refused command: an OK box with the text.
    void Refuse(const QString& text);
    // The failure of a read or write in status panel 0.
    void ShowFailure(const std::exception& e);
    int RowStatusItem() const;

private:
    void BuildWindow(const Layout& layout);
    QWidget* AddLabelled(QWidget* control, int item, int row, int column, const QString& caption);

    QGridLayout* entryGrid_;
    std::vector<QLineEdit*> freeTextEdits_;
};
