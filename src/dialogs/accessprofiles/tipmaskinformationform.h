/*
 * Declares the forwarded-traffic IP mask form. Item numbers its fields in the order of the table's
 * columns and entries, so reordering one means reordering all of them.
 */
#pragma once

#include "tipmaskform.h"

// The IP masks of forwarded traffic.
class TIPMaskInformationForm : public TIPMaskForm {
    Q_OBJECT
public:
    enum Item {
        ProfileId,
        UseVlan,
        State,
        SourceMask,
        DestinationMask,
        UseDscp,
        Protocol,
        TcpOption,
        UdpOption,
        SourcePortMask,
        DestinationPortMask,
        FlagBit,
        FlagMask,
        ProtocolIdOption,
        ProtocolId,
        RowStatus,
    };

    explicit TIPMaskInformationForm(QWidget* owner);
};
