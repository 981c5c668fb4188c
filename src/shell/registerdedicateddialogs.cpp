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
#include "taggregatorporttableform.h"
#include "tdiagnosticsinformationform.h"
#include "tdot3controlform.h"
#include "tdot3pauseform.h"
#include "tmacstatistictableform.h"
#include "tportcapabilities8021dform.h"
#include "tspanningtreealgorithmform.h"
#include "tstp_info.h"
#include "tvlangeneralinfoform.h"
#include "tvlanportinfomationform.h"
// Multicast.
// Port lists.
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
    {"TAggregatorPortTableForm", Create<TAggregatorPortTableForm>},
    {"TDiagnosticsInformationForm", Create<TDiagnosticsInformationForm>},
    {"Tdot3ControlForm", Create<Tdot3ControlForm>},
    {"Tdot3PauseForm", Create<Tdot3PauseForm>},
    {"TMacStatisticTableForm", Create<TMacStatisticTableForm>},
    {"TPortCapabilities8021dForm", Create<TPortCapabilities8021dForm>},
    {"TSpanningTreeAlgorithmForm", Create<TSpanningTreeAlgorithmForm>},
    {"TSTP_Info", Create<TSTP_Info>},
    {"TVLanGeneralInfoForm", Create<TVLanGeneralInfoForm>},
    {"TVLanPortInfomationForm", Create<TVLanPortInfomationForm>},
    // Multicast.
    // Port lists.
    // Service commands.
    // Time settings.
};

}  // namespace

void RegisterDedicatedDialogs() {
    for (const Registration& dialog : kDialogs) DedicatedDialogs::Register(dialog.ClassName, dialog.Create);
}
