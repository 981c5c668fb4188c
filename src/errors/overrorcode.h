#pragma once

#include <cstdint>

// Every code the module raises of its own, in one place: the general codes of
// the common table, the library's own table (-501 to -531) and the codes
// outside every table. Codes of the agent, of SNMPv3 and of the SNMP library
// come from MapSnmpResult instead.
enum OvErrorCode : int32_t {
    OvOk = 0,

    // General codes: entry -code of the common table.
    OvBadLogicOperand = -1,
    OvBadConstraintSpecifier = -2,
    OvIndexOutOfRange = -12,
    // A file that is missing, cannot be read, is not a regular file or is
    // larger than a file of its kind may be.
    OvFileNotRead = -15,

    // The library's own table.
    OvVariablesFileUnreadable = -501,
    OvSessionNotCreated = -506,
    OvBootCounterNotLoaded = -507,
    OvBootCounterNotSaved = -508,
    OvBadAddress = -509,
    OvGetNextOnSingleValue = -510,
    OvBadSyntax = -511,
    OvNullInExpression = -512,
    OvBadSyntaxInExpression = -513,
    OvBadKeyCount = -514,
    OvBadItemType = -515,
    OvBadAssociatedItemType = -516,
    OvBadPartSyntax = -517,
    OvBadPartValue = -518,
    OvPartOutOfRange = -519,
    OvNoOptionList = -520,
    OvBadControlType = -521,
    OvNotEnoughControls = -522,
    OvNoStartTime = -523,
    OvUnknownCode = -528,
    // A table walk stopped by the agent's answers: a column's next OID that
    // does not follow the one asked for, or more rows than a walk may read.
    OvOidNotIncreasing = -529,
    OvTooManyRows = -530,
    // An SNMPv3 pass phrase from which the user-based security model makes
    // no key.
    OvPassPhraseTooShort = -531,

    // Outside every table.
    // A text that had to be a decimal number and is not.
    OvConversionError = -600,
    // A page built with settings its controls cannot take: a fault of the
    // page's definition, raised while the page is built.
    OvPageSetupError = -601,
    // A command line that the snapshot program or a MIB tool cannot take.
    OvBadCommandLine = -602,
    // A snapshot file that cannot be read, understood or written.
    OvSnapshotFileError = -603,
    // An SNMPv3 authentication or privacy protocol code that names no
    // protocol, or one the SNMP library was built without.
    OvUnsupportedProtocol = -604,
    // A built-in message that a message file cannot hold, or a message file
    // that cannot be written.
    OvMessageFileUnwritable = -605,
};
