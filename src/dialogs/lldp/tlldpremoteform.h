#pragma once

#include "tlldpviewerform.h"

// The neighbours the switch has learned, with the capabilities each supports and has enabled.
class TLLDPRemoteForm : public TLldpViewerForm {
    Q_OBJECT
public:
    explicit TLLDPRemoteForm(QWidget* owner);
};
