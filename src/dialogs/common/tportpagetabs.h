#pragma once

#include <QTabWidget>

#include <vector>

class OvSNMPRequest2Edits;
class TPortPage;

// The port pages of the several port lists of one row (egress, forbidden
// and untagged ports; static, dynamic and forbidden router ports), each
// under a tab that names its list: the width of one panel however many
// lists the row has.
class TPortPageTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit TPortPageTabs(QWidget* parent);

    // A page bound to the port list of item, under a tab of title.
    TPortPage* AddPage(OvSNMPRequest2Edits& binding, int item, const QString& title);

    std::vector<TPortPage*> Pages;
};
