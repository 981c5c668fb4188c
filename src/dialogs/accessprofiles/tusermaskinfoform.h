#pragma once

#include "tusermaskform.h"

// The packet-content masks of forwarded traffic.
class TUserMaskInfoForm : public TUserMaskForm {
    Q_OBJECT
public:
    explicit TUserMaskInfoForm(QWidget* owner);
};
