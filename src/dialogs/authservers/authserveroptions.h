#pragma once

class OvOptionList;

// The protocols of the authentication servers, a key of the server table
// and of the server-group membership: 1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 radius.
extern const OvOptionList OptServerAuthProtocol;
