#include "registerdedicateddialogs.h"

#include "dedicateddialogs.h"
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
    {"TEnableMethodForm", Create<TEnableMethodForm>},
    {"TLoginMethodListForm", Create<TLoginMethodListForm>},
};

}  // namespace

void RegisterDedicatedDialogs() {
    for (const Registration& dialog : kDialogs) DedicatedDialogs::Register(dialog.ClassName, dialog.Create);
}
