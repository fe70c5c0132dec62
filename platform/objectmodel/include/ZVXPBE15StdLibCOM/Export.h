#pragma once
// Symbols of the object-model library are visible to the module and the shell.
#define ZVX_OM_API __attribute__((visibility("default")))
