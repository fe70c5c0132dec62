#pragma once
// The device-description object model shared by the module and the shell.
#include "ZVXPBE15StdLibCOM/CDDCommonVariant.h"
#include "ZVXPBE15StdLibCOM/CStrPP.h"
#include "ZVXPBE15StdLibCOM/DDEnums.h"
#include "ZVXPBE15StdLibCOM/DDObjects.h"
