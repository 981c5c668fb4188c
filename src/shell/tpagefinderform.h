#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <string>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;

// A small box that finds a page by any part of its caption or menu path and
// opens it by triggering its menu entry, so that it opens exactly as from the
// menu. It offers only what the menus offer at that moment: entries that are
// hidden or disabled, or that lie in a hidden or disabled menu, are left out.
// The box adds its own entry, "Find Page..." with Ctrl+K, at the end of the
// menu bar's "Help" menu.
class TPageFinderForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int BoxWidth = 620;
    static constexpr int BoxHeight = 300;

    TPageFinderForm(QWidget* owner, QMenuBar* menuBar);

    // Collects the reachable entries, empties the edit, lists every entry
    // and shows the box with the focus in its edit.
    void Open();
    // Hides the box and triggers the selected match, or the first one.
    void OpenSelected();

    QAction* FindPageAction = nullptr;
    QLineEdit* SearchEdit;
    QListWidget* MatchList;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QAction> Action;
        QStringList Path;
    };

    void CollectEntries(const QList<QAction*>& actions, const QStringList& above);
    void ShowMatches();

    QMenuBar* menuBar_;
    QList<Entry> entries_;
    std::vector<std::vector<std::string>> paths_;  // the entries' paths, for the ranking
    QList<QPointer<QAction>> shown_;
};
