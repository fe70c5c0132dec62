/*
 * Holds the numeric codes used by the object-model classes: item kinds, variable types, handling
 * and operation kinds, data items, access, blocks and menu qualifiers. Each enum is pinned to
 * int32_t, so its size does not depend on the compiler's choice.
 */
#pragma once
// Numbers of the device-description object model. The values are fixed: they
// travel between the module and the shell.
#include <cstdint>

enum enumDDObjectKind : int32_t {
    eDDVariable = 0,
    eDDCommand = 1,
    eDDMenu = 2,
    eDDEditDisplay = 3,
    eDDMethod = 4,
    eDDRefresh = 5,
    eDDUnit = 6,
    eDDWriteAsOne = 7,
    eDDArray = 8,
    eDDCollection = 9,
    eDDItemArray = 10,
    eDDConnection = 11,
    eDDBlock = 12,
    eDDRecord = 13,
    // Kind numbers 14, 16 and 17 are left without a name here.
    eDDVariableList = 15,
    eDDResponseCodes = 18,
};

enum enumDDVariableType : int32_t {
    eDDFloat = 0,
    eDDDouble = 1,
    eDDInteger = 2,
    eDDUnsigned = 3,
    eDDEnumerated = 4,
    eDDBitEnumerated = 5,
    eDDIndex = 6,
    eDDString = 7,
};

enum enumDDVariableHandlingType : int32_t {
    eDDHandlingWrite = 0,
    eDDHandlingRead = 1,
};

enum enumDDCommandOperationType : int32_t {
    // Operation codes start at 2; 0 and 1 have no name in this enum.
    eDDOperationRead = 2,
    eDDOperationWrite = 3,
};

enum enumDDDataItemType : int32_t {
    eDDDataItemVariable = 1,
};

enum enumDDAccessType : int32_t {
    eDDAccessOnline = 0,
    eDDAccessOffline = 1,
};

enum enumDDBlockKind : int32_t {
    eDDBlockKindPhysical = 0,
};

enum enumDDBlockType : int32_t {
    eDDBlockTypePhysical = 0,
};

enum enumDDMenuItemQualificationType : int32_t {
    eDDMenuItemQualified = 1,
};

// Class numbers 0 to 18 of variables and methods.
using enumDDVariableClassType = int32_t;
using enumDDMethodClass = int32_t;
// Counts the class numbers 0 to 18, one more than the highest.
inline constexpr int32_t kDDClassCount = 19;
