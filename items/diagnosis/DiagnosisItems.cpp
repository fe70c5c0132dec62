// Subsystem 6 into the registry.
#include "items/diagnosis/DiagnosisItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addDiagnosisItems(ItemRegistry&) {}

}  // namespace dtm
