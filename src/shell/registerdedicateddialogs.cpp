#include "registerdedicateddialogs.h"

#include "dedicateddialogs.h"
// Access profiles: masks.
#include "tcpuethernetinformationform.h"
#include "tcpuipmaskinformationform.h"
#include "tcpuusermaskinfoform.h"
#include "tethernetmaskinformationform.h"
#include "tipmaskinformationform.h"
#include "tusermaskinfoform.h"
// Authentication method lists.
#include "tenablemethodform.h"
#include "tloginmethodlistform.h"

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
    // Access profiles: masks.
    {"TCPUEthernetInformationForm", Create<TCPUEthernetInformationForm>},
    {"TCPUIPMaskInformationForm", Create<TCPUIPMaskInformationForm>},
    {"TCPUUserMaskInfoForm", Create<TCPUUserMaskInfoForm>},
    {"TEthernetMaskInformationForm", Create<TEthernetMaskInformationForm>},
    {"TIPMaskInformationForm", Create<TIPMaskInformationForm>},
    {"TUserMaskInfoForm", Create<TUserMaskInfoForm>},
    // Authentication method lists.
    {"TEnableMethodForm", Create<TEnableMethodForm>},
    {"TLoginMethodListForm", Create<TLoginMethodListForm>},
};

}  // namespace

void RegisterDedicatedDialogs() {
    for (const Registration& dialog : kDialogs) DedicatedDialogs::Register(dialog.ClassName, dialog.Create);
}
