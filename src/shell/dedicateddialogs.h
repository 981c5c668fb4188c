#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QDialog;
class QWidget;

// The dialogs of their own that some menu entries open, found by class name.
// RegisterDedicatedDialogs fills it before the menus are built; an entry
// whose dialog is not registered stays disabled in the menu.
class DedicatedDialogs {
public:
    using Factory = std::function<QDialog*(QWidget* owner)>;

    // A second registration of a name replaces the first.
    static void Register(std::string_view className, Factory factory);
    static void Unregister(std::string_view className);
    // nullptr when no dialog of that name is registered.
    static const Factory* Find(std::string_view className);
    // Every registered name, in alphabetical order.
    static std::vector<std::string> Names();
};
