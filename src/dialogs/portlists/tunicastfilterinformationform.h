#pragma once

#include "tstaticfilterform.h"

// The static unicast filters of 802.1Q: the one port a unicast address of a
// VLAN is allowed to go to (none: nowhere). Entries are added and deleted.
class TUnicastFilterInformationForm : public TStaticFilterForm {
    Q_OBJECT
public:
    explicit TUnicastFilterInformationForm(QWidget* owner);
};
