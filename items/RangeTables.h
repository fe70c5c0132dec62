#pragma once
// Unit range tables shared by the variables whose range follows a unit.
#include "items/VariableFamily.h"

namespace dtm {

// Over the 21 positions of Pressure1Unit's enumerator list.
extern const UnitRangeTable kPressureRange;
// Over the positions of TemperatureUnit's enumerator list.
extern const UnitRangeTable kTemperatureRange;

// Over the positions of OutUnitEasy's enumerator list.
extern const UnitRangeTable kOutUnitEasyRange;

}  // namespace dtm
