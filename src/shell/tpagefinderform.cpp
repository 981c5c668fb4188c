/*
 * Builds the find-page box, which gathers the menu bar's reachable leaf entries with their caption
 * paths each time it opens, ranks them against the edit's text on every change, and opens a choice
 * by triggering its menu action. Open fills entries_ and paths_, so ShowMatches has nothing to
 * rank before it runs. entries_ and paths_ share indexes through the ranking, and shown_ matches
 * the list's rows one for one. A filter on the edit lets arrow and page keys move the list and
 * Enter open its current row while the focus stays in the edit.
 */
#include "tpagefinderform.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>

#include "mainwindowcentre.h"
#include "ovlatin1.h"
#include "pagefinderranking.h"

namespace {

const char* const kHelpMenu = "Help";
const char* const kShownLevelSeparator = " > ";

// Null when no top-level entry with a submenu has exactly this caption; the Find Page entry is
// then put in no menu.
QMenu* TopLevelMenu(QMenuBar* menuBar, const QString& caption) {
    for (QAction* action : menuBar->actions())
        if (action->menu() && action->text() == caption) return action->menu();
    return nullptr;
}

bool MovesInTheList(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

bool OpensTheMatch(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TPageFinderForm::TPageFinderForm(QWidget* owner, QMenuBar* menuBar) : QDialog(owner), menuBar_(menuBar) {
    setWindowTitle(QStringLiteral("Find Page"));
    resize(BoxWidth, BoxHeight);
    SearchEdit = new QLineEdit(this);
    SearchEdit->setPlaceholderText(QStringLiteral("Type a part of a page's caption or menu path"));
    SearchEdit->installEventFilter(this);
    MatchList = new QListWidget(this);
    // The keys stay in the edit; the list follows them.
    MatchList->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SearchEdit);
    layout->addWidget(MatchList, 1);
    connect(SearchEdit, &QLineEdit::textChanged, this, &TPageFinderForm::ShowMatches);
    connect(MatchList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        MatchList->setCurrentItem(item);
        OpenSelected();
    });

    FindPageAction = new QAction(QStringLiteral("Find Page..."), this);
    FindPageAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(FindPageAction, &QAction::triggered, this, &TPageFinderForm::Open);
    if (QMenu* help = TopLevelMenu(menuBar_, QString::fromLatin1(kHelpMenu))) help->addAction(FindPageAction);
}

void TPageFinderForm::Open() {
    // The entries are rebuilt on each opening so that they follow the menus' current visibility
    // and enabled state; paths_ follows entries_ index for index, so a ranked index addresses
    // both.
    entries_.clear();
    CollectEntries(menuBar_->actions(), {});
    paths_.clear();
    for (const Entry& entry : entries_) {
        std::vector<std::string> path;
        for (const QString& caption : entry.Path) path.push_back(FromQt(caption));
        paths_.push_back(std::move(path));
    }
    SearchEdit->clear();
    ShowMatches();
    CentreOnMainWindow(this);
    show();
    raise();
    activateWindow();
    SearchEdit->setFocus();
}

void TPageFinderForm::CollectEntries(const QList<QAction*>& actions, const QStringList& above) {
    for (QAction* action : actions) {
        // Skipping a hidden or disabled submenu's action also skips everything beneath it.
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled() || action == FindPageAction) continue;
        const QStringList path = above + QStringList{action->text()};
        if (QMenu* menu = action->menu())
            CollectEntries(menu->actions(), path);
        else
            entries_.append({action, path});
    }
}

void TPageFinderForm::ShowMatches() {
    MatchList->clear();
    shown_.clear();
    for (const std::size_t index : RankPageMatches(FromQt(SearchEdit->text()), paths_)) {
        const Entry& entry = entries_[static_cast<qsizetype>(index)];
        MatchList->addItem(entry.Path.join(QString::fromLatin1(kShownLevelSeparator)));
        shown_.append(entry.Action);
    }
    // The first match is made current so that Enter opens it at once.
    if (MatchList->count() > 0) MatchList->setCurrentRow(0);
}

void TPageFinderForm::OpenSelected() {
    // With no current row, row 0 is used; an empty match list returns and leaves the box open.
    const int row = std::max(MatchList->currentRow(), 0);
    if (row >= shown_.size()) return;
    // The box is accepted before the trigger, so it is closed when the page opens; the QPointer
    // skips the trigger if the action has been destroyed.
    const QPointer<QAction> action = shown_[row];
    accept();
    if (action) action->trigger();
}

bool TPageFinderForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SearchEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (MovesInTheList(key)) {
            // Forwarding to the list moves its current row; returning true keeps the key from the
            // edit.
            QCoreApplication::sendEvent(MatchList, event);
            return true;
        }
        if (OpensTheMatch(key)) {
            OpenSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
