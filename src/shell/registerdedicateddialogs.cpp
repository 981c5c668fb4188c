#include "registerdedicateddialogs.h"

#include "dedicateddialogs.h"
// Access profiles: masks and rules.
#include "tcpuethernetinformationform.h"
#include "tcpuethernetinformationruleform.h"
#include "tcpuipmaskinformationform.h"
#include "tcpuipruleform.h"
#include "tcpuusermaskinfoform.h"
#include "tcpuusermaskruleform.h"
#include "tethernetinformationruleform.h"
#include "tethernetmaskinformationform.h"
#include "tipmaskinformationform.h"
#include "tipruleform.h"
#include "tuserdefinedinformationruleform.h"
#include "tusermaskinfoform.h"
// Authentication method lists.
#include "tenablemethodform.h"
#include "tloginmethodlistform.h"
// Authentication servers.
// Entry tables.
// LLDP.
// Monitors and bridge settings.
// Multicast.
// Port lists.
#include "tguestvlanform.h"
#include "tigmprouterportsform.h"
#include "tmulticastfilterinformationform.h"
#include "tportmirrorform.h"
#include "tporttrunkform.h"
#include "ttrafficsegmentationform.h"
#include "tunicastfilterinformationform.h"
#include "tvlancurrenttableform.h"
#include "tvlanstaticform.h"
// Service commands.
// Time settings.

namespace {

template <typename Dialog>
QDialog* Create(QWidget* owner) {
    return new Dialog(owner);
}

struct Registration {
    const char* ClassName;
    QDialog* (*Create)(QWidget* owner);
};

// One line per dialog class.
constexpr Registration kDialogs[] = {
    // Access profiles: masks and rules.
    {"TCPUEthernetInformationForm", Create<TCPUEthernetInformationForm>},
    {"TCPUEthernetInformationRuleForm", Create<TCPUEthernetInformationRuleForm>},
    {"TCPUIPMaskInformationForm", Create<TCPUIPMaskInformationForm>},
    {"TCPUIPRuleForm", Create<TCPUIPRuleForm>},
    {"TCPUUserMaskInfoForm", Create<TCPUUserMaskInfoForm>},
    {"TCPUUserMaskRuleForm", Create<TCPUUserMaskRuleForm>},
    {"TEthernetInformationRuleForm", Create<TEthernetInformationRuleForm>},
    {"TEthernetMaskInformationForm", Create<TEthernetMaskInformationForm>},
    {"TIPMaskInformationForm", Create<TIPMaskInformationForm>},
    {"TIPRuleForm", Create<TIPRuleForm>},
    {"TUserDefinedInformationRuleForm", Create<TUserDefinedInformationRuleForm>},
    {"TUserMaskInfoForm", Create<TUserMaskInfoForm>},
    // Authentication method lists.
    {"TEnableMethodForm", Create<TEnableMethodForm>},
    {"TLoginMethodListForm", Create<TLoginMethodListForm>},
    // Authentication servers.
    // Entry tables.
    // LLDP.
    // Monitors and bridge settings.
    // Multicast.
    // Port lists.
    {"TGuestVlanForm", Create<TGuestVlanForm>},
    {"TIGMPRouterPortsForm", Create<TIGMPRouterPortsForm>},
    // TMLD_SnoopingRouterPortsForm waits: its menu entry is hidden, and a hidden entry cannot be chosen.
    {"TMulticastFilterInformationForm", Create<TMulticastFilterInformationForm>},
    {"TPortMirrorForm", Create<TPortMirrorForm>},
    {"TPortTrunkForm", Create<TPortTrunkForm>},
    {"TTrafficSegmentationForm", Create<TTrafficSegmentationForm>},
    {"TUnicastFilterInformationForm", Create<TUnicastFilterInformationForm>},
    {"TVLanCurrentTableForm", Create<TVLanCurrentTableForm>},
    {"TVlanStaticForm", Create<TVlanStaticForm>},
    // Service commands.
    // Time settings.
};

}  // namespace

void RegisterDedicatedDialogs() {
    for (const Registration& dialog : kDialogs) DedicatedDialogs::Register(dialog.ClassName, dialog.Create);
}
