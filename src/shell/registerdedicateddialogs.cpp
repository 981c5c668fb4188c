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
#include "tfrmaccserverctrl.h"
#include "tradiusserverform.h"
#include "tserverinformationform.h"
// Entry tables.
// LLDP.
// Monitors and bridge settings.
// Multicast.
// Port lists.
// Service commands.
#include "tcertificatefileform.h"
#include "tprtsecdelctrlform.h"
#include "tsafeguardctrlform.h"
#include "tsmtpcontrolform.h"
#include "tsslmanagementform.h"
// Time settings.
#include "tfrmnetwroktime.h"
#include "tfrmsummertime.h"
#include "ttimerangeform.h"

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
    {"TRadiusServerForm", Create<TRadiusServerForm>},
    {"TServerInformationForm", Create<TServerInformationForm>},
    {"TfrmACCServerCtrl", Create<TfrmACCServerCtrl>},
    // Entry tables.
    // LLDP.
    // Monitors and bridge settings.
    // Multicast.
    // Port lists.
    // Service commands.
    {"TCertificateFileForm", Create<TCertificateFileForm>},
    {"TPrtSecDelCtrlForm", Create<TPrtSecDelCtrlForm>},
    {"TSMTPControlForm", Create<TSMTPControlForm>},
    {"TSSLManagementForm", Create<TSSLManagementForm>},
    {"TSafeguardCtrlForm", Create<TSafeguardCtrlForm>},
    // Time settings.
    {"TTimeRangeForm", Create<TTimeRangeForm>},
    {"TfrmNetwroktime", Create<TfrmNetwroktime>},
    {"TfrmSummerTime", Create<TfrmSummerTime>},
};

}  // namespace

void RegisterDedicatedDialogs() {
    for (const Registration& dialog : kDialogs) DedicatedDialogs::Register(dialog.ClassName, dialog.Create);
}
