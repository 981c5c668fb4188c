#pragma once

#include <QList>

#include <cstdint>

#include "tbindingdialog.h"

class OvOptionList;
class OvSNMPRequest2Edits;
class TSNMPEditorPanel;
class TSNMPListViewPanel;

// The dialog of one generic page: it hosts an editor or a table panel for
// the binding it is given, reads the page once it is shown, and closes its
// bindings as every binding dialog does.
class TConfigForm : public TBindingDialog {
    Q_OBJECT
public:
    enum : uint8_t { NotSetUp = 0, EditorPage = 1, TablePage = 2 };

    explicit TConfigForm(QWidget* owner);
    ~TConfigForm() override;

    // The form owns binding from now on.
    TSNMPEditorPanel* SetupEditor(OvSNMPRequest2Edits* binding);
    // addValue / deleteValue: nullptr for a table without that row-status use.
    TSNMPListViewPanel* SetupListView(OvSNMPRequest2Edits* binding, int addItem, const char* addValue, int deleteItem,
                                      const char* deleteValue);
    void RefreshPage();

    uint8_t FormType = NotSetUp;
    // The bindings handed to the form, in order; the form owns them.
    QList<OvSNMPRequest2Edits*> Bindings;
    OvSNMPRequest2Edits* CurrentBinding = nullptr;

    // The option lists that some static tables point to.
    static const OvOptionList& OptionList(int number);

protected:
    void showEvent(QShowEvent* event) override;
    void OnFormClose() override;

private:
    void AdoptPageBinding(OvSNMPRequest2Edits* binding);
    void GrowTo(const QWidget* panel);
    bool shown_ = false;
};

// The dialog some page handlers keep while it is open.
extern TConfigForm* ConfigForm;
