#pragma once

#include "tipmaskform.h"

// The IP masks of the CPU filter (traffic to the switch itself).
class TCPUIPMaskInformationForm : public TIPMaskForm {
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
        IcmpOption,
        IgmpOption,
        TcpOption,
        UdpOption,
        SourcePortMask,
        DestinationPortMask,
        FlagBit,
        FlagMask,
        ProtocolIdOption,
        ProtocolIdMask,
        UserMask,
        RowStatus,
    };

    explicit TCPUIPMaskInformationForm(QWidget* owner);
};
