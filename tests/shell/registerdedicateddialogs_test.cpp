#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dedicateddialogs.h"
#include "pagecatalog.h"
#include "registerdedicateddialogs.h"

namespace {

// A name that no entry gives would register a dialog nobody can open.
TEST(RegisterDedicatedDialogs, EveryRegisteredClassIsADialogOfTheCatalogue) {
    std::set<std::string> dialogs;
    for (const PageEntry& entry : PageCatalog())
        if (entry.Form == PageForm::Dialog) dialogs.insert(entry.Target);
    RegisterDedicatedDialogs();
    const auto names = DedicatedDialogs::Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(dialogs.count(name)) << name;
}

}  // namespace
