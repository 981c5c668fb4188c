#pragma once

#include <QList>
#include <QString>

#include "tbindingdialog.h"

class QTabWidget;
class QTimer;
class TMibToolBinding;
class TRefreshIntervalBox;
class TSNMPEditorPanel;
struct MibToolPage;
struct MibToolSection;

// The window of one tool page: each section of the page (a table or a
// scalar group) as a generic page panel over its own binding, on a tab of
// its own when there are several. A section is read when it is first
// shown. A counter page shows each counter's rate beside it and reads its
// sections again at the interval chosen on them (scalar groups every 5 s
// from the start, tables only once an interval is chosen).
class TMibToolForm : public TBindingDialog {
    Q_OBJECT
public:
    static constexpr int ScalarRefreshMs = 5000;
    static constexpr int RateWidth = 80;
    static constexpr int RateGap = 8;

    struct Section {
        const MibToolSection* Source = nullptr;
        TMibToolBinding* Binding = nullptr;
        // A TSNMPListViewPanel for a table.
        TSNMPEditorPanel* Panel = nullptr;
        QWidget* Tab = nullptr;
        // Counter pages only.
        TRefreshIntervalBox* Interval = nullptr;
        QTimer* Timer = nullptr;
        bool Read = false;
    };

    // addressText: the agent's address as the command line gave it.
    TMibToolForm(const MibToolPage& page, const QString& addressText);

    const MibToolPage& Page;
    QTabWidget* Tabs;
    QList<Section> Sections;

    // Every section that was read has its values: no read runs or is about to.
    bool Settled() const;
    // Reads a section again, as its interval does: not while it reads or
    // one of its row dialogs is open, not before it was first shown.
    void Refresh(int section);

protected:
    void showEvent(QShowEvent* event) override;
    void OnFormClose() override;

private:
    void AddSection(const MibToolSection& source, const QString& caption);
    void AddInterval(Section& section, int index);
    void Read(int section);
    void FitToSections();
    bool shown_ = false;
};
