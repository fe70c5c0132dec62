// The diagnosis, sensor-limit and limit-alarm items into the registry.
#include "items/diagnosis/DiagnosisItems.h"

#include "items/ItemFamilies.h"
#include "items/diagnosis/DiagnosisTables.h"

namespace dtm {

void addDiagnosisItems(ItemRegistry& registry) {
    addVariables(kMeasuredValueVariables, registry);
    addVariables(kSensorDataVariables, registry);
    addVariables(kAlarmRecordVariables, registry);
}

}  // namespace dtm
