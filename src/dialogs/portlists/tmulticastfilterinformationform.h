#pragma once

#include "tstaticfilterform.h"

// The static multicast filters of 802.1Q: the ports a multicast address of
// a VLAN is forwarded to; the ports of an entry can be changed.
class TMulticastFilterInformationForm : public TStaticFilterForm {
    Q_OBJECT
public:
    explicit TMulticastFilterInformationForm(QWidget* owner);
};
