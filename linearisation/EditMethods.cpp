// The edit actions around the table: the copies between the device's tank
// description and the editor's local copy, the pre-edit methods of the
// single-point entries, and the methods that count table modifications.
#include <cstdint>

#include "linearisation/LinearisationTables.h"

namespace dtm {

namespace {

void copyLocalToDevice(MethodRun& run) {
    run.copy(item::LevelTankDescription, item::LevelTankDescription_LOCAL);
    run.commit();
}

void copyDeviceToLocal(MethodRun& run) {
    run.copy(item::LevelTankDescription_LOCAL, item::LevelTankDescription);
    run.commit();
}

// The pre-edit methods of the single-point entries have no statements: a run
// begins and ends the method and changes nothing.
void noStatements(MethodRun&) {}

// One more modification. The counter is a trigger for the table editor: the
// largest value wraps round to the smallest, so that every run still changes
// it.
void countModification(MethodRun& run) {
    const int32_t count = run.readLong(item::parLocalTableModified);
    run.assignLong(item::parLocalTableModified, static_cast<int32_t>(static_cast<uint32_t>(count) + 1u));
    run.commit();
}

// Counts only when the editor-table choice is 1 (New Table).
void countNewTable(MethodRun& run) {
    if (run.readInt(item::LinearizationTablePreEdit) == 1) countModification(run);
}

constexpr enumDDAccessType kOnline = eDDAccessOnline;
constexpr enumDDAccessType kOffline = eDDAccessOffline;

// clang-format off
constexpr MethodRow kRows[] = {
    // method                                         label                                     class access    statements
    {item::m_CopyLocalToDevice_LevelTankDescription,  "CopyLocalToDevice_LevelTankDescription", 14,   kOffline, &copyLocalToDevice},
    {item::m_CopyDeviceToLocal_LevelTankDescription,  "CopyDeviceToLocal_LevelTankDescription", 14,   kOffline, &copyDeviceToLocal},
    {item::fncLinearisationTableXValue,               "fncLinearisationTableXValue",            1,    kOnline,  &noStatements},
    {item::fncLinearisationTableYValue,               "fncLinearisationTableYValue",            1,    kOnline,  &noStatements},
    {item::method_table_modified_lin,                 "method_table_modified_lin",              14,   kOnline,  &countNewTable},
    {item::method_table_modified,                     "method_table_modified",                  14,   kOnline,  &countModification},
};
// clang-format on

}  // namespace

const std::span<const MethodRow> kEditMethods = kRows;

}  // namespace dtm
