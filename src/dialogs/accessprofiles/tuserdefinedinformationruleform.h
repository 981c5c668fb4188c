#pragma once

#include "taccessruleform.h"

// The rules of packet-content access profiles for forwarded traffic: five
// groups of an offset, the profile's mask there (shown only) and the data
// to match, then the action.
class TUserDefinedInformationRuleForm : public TAccessRuleForm {
    Q_OBJECT
public:
    static constexpr int GroupCount = 5;
    enum Item {
        ProfileId,
        AccessId,
        Offset1,
        Mask1,
        Data1,
        EnablePriority = Offset1 + 3 * GroupCount,
        Priority,
        ReplacePriority,
        RxRate,
        Permit,
        Port,
        RowStatus,
    };
    static constexpr int OffsetItem(int group) { return Offset1 + 3 * group; }
    static constexpr int MaskItem(int group) { return Mask1 + 3 * group; }
    static constexpr int DataItem(int group) { return Data1 + 3 * group; }

    explicit TUserDefinedInformationRuleForm(QWidget* owner);

    // With a row selected the masks are its profile's, not to be typed over;
    // a rule that denies has no priority to give.
    void ListView1Click() override;
};
