#pragma once

#include "tscalardialog.h"

class QPushButton;

// The switch's network time client: on or off, two time servers and how
// often it asks them, and which source the clock follows now.
class TfrmNetwroktime : public TScalarDialog {
    Q_OBJECT
public:
    enum Item { StateItem, SourceItem, Server1Item, Server2Item, PollIntervalItem };

    explicit TfrmNetwroktime(QWidget* owner);

    QPushButton* Button_Refresh;
    QPushButton* Button_CheckAll;
    QPushButton* Button_ClearAll;
    QPushButton* Button_SetChecked;
    QPushButton* Button_Close;

    void Button_RefreshClick() { Refresh(); }
    void Button_SetCheckedClick();
    void Button_CheckAllClick() { Includes.CheckAll(); }
    void Button_ClearAllClick() { Includes.ClearChecks(); }
    void Button_CloseClick() { close(); }
};
