/*
 * Fills the DedicatedDialogs registry from one constant table. Each row pairs a dialog class's
 * name with a factory stamped out from the Create template. RegisterDedicatedDialogs walks the
 * rows in table order and passes each pair to DedicatedDialogs::Register, and no other state is
 * kept here. To add a dialog, include its header and add one row: the string must equal the target
 * name that the page catalogue's entries carry, and the template argument must be the class
 * itself. The grouping comments mirror the include groups above and have no effect on the code.
 */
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
#include "tbootctrltableform.h"
#include "tfrmagentsupportedupdatefiles.h"
#include "tipmacbindingform.h"
#include "tmsinformationform.h"
#include "tsystemlogserverform.h"
// LLDP.
#include "tlldpconfigprotocolform.h"
#include "tlldpconfigprotocolvlanform.h"
#include "tlldpconfigvlannameform.h"
#include "tlldpdot3linkaggform.h"
#include "tlldpdot3portconfigform.h"
#include "tlldpdot3remotelinkaggform.h"
#include "tlldplocsysdataform.h"
#include "tlldpportconfigform.h"
#include "tlldpremoteform.h"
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
#include "tigmpmulticastvlanform.h"
#include "tigmpsnoopingcleardnyipmultform.h"
#include "tismvlanform.h"
#include "tmld_snoopinggroupform.h"
// Port lists.
#include "tguestvlanform.h"
#include "tigmprouterportsform.h"
#include "tmld_snoopingrouterportsform.h"
#include "tmulticastfilterinformationform.h"
#include "tportmirrorform.h"
#include "tporttrunkform.h"
#include "ttrafficsegmentationform.h"
#include "tunicastfilterinformationform.h"
#include "tvlancurrenttableform.h"
#include "tvlanstaticform.h"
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

// Each table row instantiates this template once, and the result is an ordinary function with no
// captures. Its address therefore converts to the plain function pointer in Registration, and the
// table can stay constexpr.
template <typename Dialog>
QDialog* Create(QWidget* owner) {
    // Dialog must be constructible from a lone QWidget*, so a class without such a constructor
    // fails to compile here rather than at run time. The new dialog takes owner as its Qt parent.
    // TMainForm::RunDialogPage also holds it in a unique_ptr, which deletes it once exec returns.
    return new Dialog(owner);
}

// One name and one factory, stored by value, so the whole table is a compile-time constant with no
// start-up construction.
struct Registration {
    // Lookup goes by this exact string, so a misspelled name still compiles but never matches its
    // catalogue entry. That menu item is then left disabled by TMainForm::BuildMenus.
    const char* ClassName;
    // It has the same signature as the Create template, which is what lets Create<Dialog> be
    // stored here without a cast.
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
    {"TBOOTCtrlTableForm", Create<TBOOTCtrlTableForm>},
    {"TfrmAgentSupportedUpdateFiles", Create<TfrmAgentSupportedUpdateFiles>},
    {"TIPMACBindingForm", Create<TIPMACBindingForm>},
    {"TMSInformationForm", Create<TMSInformationForm>},
    {"TSystemLogServerForm", Create<TSystemLogServerForm>},
    // LLDP.
    {"TLLDPConfigProtocolForm", Create<TLLDPConfigProtocolForm>},
    {"TLLDPConfigProtocolVLANForm", Create<TLLDPConfigProtocolVLANForm>},
    {"TLLDPConfigVLANNameForm", Create<TLLDPConfigVLANNameForm>},
    {"TLLDPDot3LinkAggForm", Create<TLLDPDot3LinkAggForm>},
    {"TLLDPDot3PortConfigForm", Create<TLLDPDot3PortConfigForm>},
    {"TLLDPDot3RemoteLinkAggForm", Create<TLLDPDot3RemoteLinkAggForm>},
    {"TLLDPLocSysDataForm", Create<TLLDPLocSysDataForm>},
    {"TLLDPPortConfigForm", Create<TLLDPPortConfigForm>},
    {"TLLDPRemoteForm", Create<TLLDPRemoteForm>},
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
    {"TIGMPMulticastVlanForm", Create<TIGMPMulticastVlanForm>},
    {"TIGMPSnoopingClearDnyIpMultForm", Create<TIGMPSnoopingClearDnyIpMultForm>},
    {"TISMVLANForm", Create<TISMVLANForm>},
    {"TMLD_SnoopingGroupForm", Create<TMLD_SnoopingGroupForm>},
    // Port lists.
    {"TGuestVlanForm", Create<TGuestVlanForm>},
    {"TIGMPRouterPortsForm", Create<TIGMPRouterPortsForm>},
    {"TMLD_SnoopingRouterPortsForm", Create<TMLD_SnoopingRouterPortsForm>},
    {"TMulticastFilterInformationForm", Create<TMulticastFilterInformationForm>},
    {"TPortMirrorForm", Create<TPortMirrorForm>},
    {"TPortTrunkForm", Create<TPortTrunkForm>},
    {"TTrafficSegmentationForm", Create<TTrafficSegmentationForm>},
    {"TUnicastFilterInformationForm", Create<TUnicastFilterInformationForm>},
    {"TVLanCurrentTableForm", Create<TVLanCurrentTableForm>},
    {"TVlanStaticForm", Create<TVlanStaticForm>},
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

// TMainForm::BuildMenus asks DedicatedDialogs::Find for each dialog entry once, and sets the
// action's enabled state at that moment. A registration made after the menus exist therefore does
// not enable the entry that was built earlier.
void RegisterDedicatedDialogs() {
    // A range-for over a built-in array reaches every row, and the array's length comes from its
    // initialiser, so adding or removing a row needs no separate count.
    for (const Registration& dialog : kDialogs) DedicatedDialogs::Register(dialog.ClassName, dialog.Create);
}
