#pragma once

#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ovsnmpcodes.h"
#include "skiprule.h"
#include "tincludechecks.h"
#include "treadyflag.h"
#include "tstatusdialog.h"

class ListView;
class OvAccessGuard;
class OvSNMPRequest2Controls;
class OvSNMPRequest2Edits;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TPortPage;
class TPortPageTabs;
struct OvSNMPError;
struct OvSNMPVarDef;

// The dialog of one table that the generic pages cannot lay out: a list
// view of the whole table, entry controls bound to its columns, the
// commands Refresh, Add, (Edit,) Delete and, where wanted, a count label of
// the rows, over a status bar whose first panel takes the binding's status
// lines and the messages of failed reads and writes.
//
// A dialog of this kind builds its entry controls from a table of Entry
// records with AddEntries, or one by one with AddKeyEdit, AddEntryEdit and
// AddEntryCombo (each placed in the entry grid with its column's caption
// beside it, or an include check box of that caption), its port-list
// columns with AddPortPage, implements AddButtonClick (and EditButtonClick
// when it has Edit), and calls FormCreate as the last step of its
// constructor. Writes go through WriteRow, which leaves out the items the
// dialog names and puts every item's access back afterwards.
//
// The table's key columns come first; its row status, with the options
// "createAndGo" and "destroy", is the last column unless the layout names
// another.
//
// A dialog whose table is long or whose switch is slow reads and writes in
// the background (Layout::InBackground), so that it stays usable meanwhile:
// its ready flag then tells whether a read or write it started is under
// way, a command that comes meanwhile ends that one first or is refused (as
// the layout says), "Stop" ends a running read, the table is read again once
// a write has ended well, and the dialog widens to the columns of its first
// rows. Such a dialog hooks the ends of its reads and writes through GetDone
// and SetDone, never through its bindings' OnGetDone and OnSetDone.
class TTableDialog : public TStatusDialog {
    Q_OBJECT
public:
    // What a command does that comes while a read or write of the dialog runs in the background.
    enum class WhileRunning : uint8_t {
        EndIt,   // the running one ends, with the answer in flight, and the command goes ahead
        Refuse,  // the command is refused: with the layout's "not complete" text, or quietly without one
    };

    struct Layout {
        const OvSNMPVarDef* Table;  // the columns, ended by a null record
        int KeyCount;
        bool HasEdit;                  // the Edit command
        bool HasCountLabel;            // the number of rows beside the commands
        bool HasCheckButtons = false;  // "Check All" and "Clear Checks" for the include check boxes
        int RowStatusItem = -1;        // -1: the last item
        // The binding of the dialog, made with the dialog as its owner
        // (nullptr: a plain OvSNMPRequest2Edits). A binding derived from it
        // shows and collects some items its own way.
        OvSNMPRequest2Edits* (*NewBinding)(QWidget* owner) = nullptr;
        uint8_t ItemType = MVT_UMV;   // the list's item type (MVT_UMV or MVT_FMV)
        bool HasMemo = false;         // status lines and failures in a memo in place of the status bar
        bool HasCloseButton = false;  // "Close" after the other commands
        bool InBackground = false;    // reads and writes run asynchronously
        bool HasStop = false;         // "Stop" after the other commands: ends a running read
        WhileRunning RefreshWhileRunning = WhileRunning::EndIt;
        const char* RefreshNotComplete = nullptr;  // Refresh refused: this text, nullptr quietly
        WhileRunning WriteWhileRunning = WhileRunning::EndIt;
        const char* WriteNotComplete = nullptr;  // a write refused: this text, nullptr quietly
        bool EmptyWithoutSelection = false;      // the entries are emptied once no row is selected
    };

    // One entry control of a column, in a table of them (AddEntries).
    struct Entry {
        enum Kind : uint8_t { Edit, Combo };
        int Item;  // -1: a cell of the grid left empty
        Kind Control;
        const char* Format = "";  // Edit: its input rule ("%s{l32}"), "" for none
        int Initial = -1;         // Combo: the choice it starts with, -1 for none
        bool Included = false;    // an include check box in place of the caption
    };

    ListView* ListView1;
    QWidget* EntryPanel;
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QPushButton* CheckButton;    // "Check All"
    QPushButton* UncheckButton;  // "Clear Checks"
    QPushButton* CloseButton;
    QPushButton* StopButton = nullptr;  // nullptr without HasStop
    QLabel* CountLabel;
    // Owned by the dialog, synchronous unless it reads in the background,
    // status lines in panel 0 (or the memo).
    OvSNMPRequest2Edits* Binding;
    // In the background: over the table and every further binding (AddBinding).
    TReadyFlag Ready;
    // The edit of the first key column (nullptr until AddKeyEdit), and those of every key column.
    QLineEdit* KeyEdit = nullptr;
    std::vector<QLineEdit*> KeyEdits;
    // The combo box of the row-status column (nullptr until AddEntryCombo of the last item).
    QComboBox* RowStatusBox = nullptr;

    // Closes while the parts of the dialog that completions reach still live.
    ~TTableDialog() override;

    // Reads the table, then the no-selection state. The last step of a
    // derived dialog's constructor, once its entry controls are bound.
    void FormCreate();
    // Refresh: reads the table and every further binding again, then the
    // no-selection state (in the background, unless refused).
    virtual void GetButtonClick();
    virtual void AddButtonClick() = 0;
    // Dialogs with the Edit command override it.
    virtual void EditButtonClick() {}
    // Writes destroy alone at the selected row.
    virtual void DeleteButtonClick();
    // The commands follow the selection: with a row, Edit and Delete; without, Add and the key edit.
    virtual void ListView1Click();
    // The running read ends with the answer in flight.
    void StopButtonClick();
    // The count label follows the rows of the list view.
    void ListView1Change();
    // Check All and Clear Checks: every include check box.
    void CheckButtonClick();
    void UncheckButtonClick();

    // The controls of an item (nullptr when it has none of that kind).
    QWidget* EntryControl(int item) const;
    QLineEdit* EntryEdit(int item) const;
    QComboBox* EntryCombo(int item) const;
    // The edit's text or the combo box's current text; "" without a control.
    QString EntryText(int item) const;
    TIncludeChecks Includes;
    std::vector<TPortPage*> PortPages;
    // The tabs of the titled port pages (nullptr until the first).
    TPortPageTabs* PortTabs = nullptr;

protected:
    TTableDialog(QWidget* owner, const Layout& layout);

    // Entry controls of one column each, at (row, column) of the entry grid
    // with a label of the column's caption (or of caption, when given) to
    // their left. format: the edit's input rule ("%s{l15}"), "" for none.
    QLineEdit* AddKeyEdit(const std::string& format, int row, int column, const QString& caption = {});
    QLineEdit* AddEntryEdit(int item, const std::string& format, int row, int column, const QString& caption = {});
    QComboBox* AddEntryCombo(int item, int row, int column, const QString& caption = {});
    // A control of no column of the table (an edit of the dialog's own, a
    // text of another binding) at (row, column) of the entry grid, with a
    // label of caption to its left.
    QWidget* AddEntryWidget(QWidget* control, int row, int column, const QString& caption);
    // The entries in their order, columns of them to a line of the grid;
    // an edit of a key column becomes the next key edit.
    void AddEntries(std::span<const Entry> entries, int columns);
    // The port page of a port-list item, below the entries.
    TPortPage* AddPortPage(int item);
    // A binding of a scalar group of the switch, read with the table (in
    // the background when the table is) and reporting where it does.
    OvSNMPRequest2Edits* AddBinding(const OvSNMPVarDef* scalars);
    // The port page of one of several port-list items of a row, under a tab
    // of title; all such pages share one tab widget below the entries.
    TPortPage* AddPortPage(int item, const QString& title);
    // The caption of a column of the table.
    QString ColumnCaption(int item) const;

    // The selected row may be deleted.
    virtual bool CanDeleteSelected() const { return true; }
    // Buttons as without a selection, the key and free-text edits emptied
    // (combo boxes keep their choice), the include check boxes and the port
    // pages cleared, the count label up to date.
    void NoSelectionState();
    void ResetEdits();

    // Save every item's access, leave out what skip names, write the row the
    // controls show, put the access back, read the table again, and go to
    // the no-selection state. A failure goes to status panel 0 (or the memo).
    // In the background the read still under way ends first, and the table
    // is read once the write has ended well.
    void WriteRow(const std::function<void(OvAccessGuard& guard)>& skip);
    // A write may start: always, unless the layout refuses writes while a
    // read or write runs and one does (a box with its text, or quietly).
    bool CheckWriteReady() const;
    // In the background: a binding's read or write has ended, well or not;
    // the ready flag is set already when nothing follows.
    virtual void GetDone(OvSNMPRequest2Controls& binding, const OvSNMPError& record);
    virtual void SetDone(OvSNMPRequest2Controls& binding, const OvSNMPError& record);
    // Leaves out every column but the keys and the row status.
    void SkipAllButKeysAndRowStatus(OvAccessGuard& guard) const;
    // Applies a table of skip steps to the texts of the entry controls.
    void SkipByRules(OvAccessGuard& guard, std::span<const SkipRule> rules) const;
    bool RowStatusIs(const QString& option) const;
    void SelectRowStatus(const QString& option);
    // A row of the list view whose first column reads text.
    bool HasRowCaptioned(const QString& text) const;
    // A row of the list view whose first columns read keys, in order.
    bool HasRowWithKeys(const QStringList& keys) const;
    // The texts of the key edits, in order.
    QStringList KeyTexts() const;
    bool HasSelection() const;
    // A column of the selected row; "" without a selection.
    QString SelectedCell(int column) const;
    // A refused command: an OK box with the text, then the focus to the control when one is given.
    void Refuse(const QString& text, QWidget* focus = nullptr);
    int RowStatusItem() const;

private:
    void BuildWindow(const Layout& layout);
    // Status lines to panel 0 or the memo; in the background, the ends of
    // its reads and writes to the ready flag and the hooks.
    void Attach(OvSNMPRequest2Controls& binding);
    bool CheckRefreshReady() const;
    QWidget* AddLabelled(QWidget* control, int item, int row, int column, const QString& caption);
    QWidget* AddIncluded(QWidget* control, int item, int row, int column);
    void PlaceControl(QWidget* control, int row, int column);
    QWidget* AddEntry(const Entry& entry, int row, int column);
    void BindEdit(int item, const std::string& format, QLineEdit* edit);
    void Remember(int item, QWidget* control);

    QGridLayout* entryGrid_;
    QHBoxLayout* portArea_;
    int rowStatusItem_;
    const Layout layout_;
    bool widened_ = false;
    std::vector<QLineEdit*> freeTextEdits_;
    std::vector<QWidget*> controls_;  // by item
};
