#pragma once

// Registers every dedicated dialog under the class name that its catalogue
// entries give (DedicatedDialogs). main and the tests' fixtures call it
// before a main window builds its menus; an entry whose class is missing
// from the list stays disabled.
void RegisterDedicatedDialogs();
