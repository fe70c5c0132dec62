#pragma once
// Values typed on ddshell's command line, held in their variable's type as a
// shell holds them.
#include <stdexcept>
#include <string>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace refshell {

// Why a typed value was refused.
class ValueRefused : public std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The text typed (UTF-8) as a value of a variable of `type`:
// - enumerated: every code it lists, as listed, and any other whole number
//   in the unsigned range of its size (a code a device may report though
//   the list does not hold it) but one with the bytes of a listed negative
//   code (4294966296 for -1000 in 4 bytes); or one of its enumerators'
//   descriptions, whole or one language's text of it, exactly; a text two
//   enumerators share is ambiguous;
// - integer, unsigned, index, bit-enumerated: a whole number in the range of
//   its size and sign;
// - float and double: a number as std::from_chars reads it into the type
//   (inf and nan among them), rounded once to the nearest value, which must
//   not be infinite, nor zero for a text that is not zero;
// - string: the text in Windows-1252, of at most its size in characters.
// Integers and negative codes are held as int, the other whole numbers as
// unsigned, a float (4 bytes) as float. Throws ValueRefused saying why, but
// not what the type takes (see whatItTakes).
CDDCommonVariant typedValue(const std::string& typed, const CDDType& type);

// "enumerated (type code 4) of 1 byte, which takes ...": the type, its size
// and the values it takes; for an enumerated variable its codes with their
// English texts (the untagged ones where there is no English one).
std::string whatItTakes(const CDDType& type);

}  // namespace refshell
