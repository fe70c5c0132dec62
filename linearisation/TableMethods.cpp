// The methods that move the whole linearisation table: the table read and
// write of the table editor with their abort methods, the table write after a
// download and the table read before an upload. Each reports its course in
// the table status (StatusCallback_00) and the number of points moved so far
// (ProgressCallback_00), committing after each assignment or group.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/Codes.h"
#include "items/SharedLists.h"
#include "linearisation/LinearisationTables.h"
#include "linearisation/TablePoints.h"
#include "transfer/TableState.h"

namespace dtm {

namespace {

constexpr VariableId kStatus = item::StatusCallback_00;
constexpr VariableId kProgress = item::ProgressCallback_00;

// The table status codes and the restore of selection and mode.
using namespace table;

// Table selection 1 (Editor Table) and table mode 0 (Manual): the state the
// device must confirm before the points are written.
constexpr int32_t kEditorTable = 1;
constexpr int32_t kManual = 0;

// --- Conditions: an OR of AND-terms over enumerated variables. Every
// comparison asks the runtime afresh (getIntValue); a term stops at its first
// false comparison, the OR at its first true term. ---

// The reported code equals `value`; with `positions`, the code's position in
// that list does (a code the list lacks has none and equals no position).
struct Equals {
    VariableId item;
    int32_t value;
    EnumeratorList positions = {};
};
using Term = std::initializer_list<Equals>;

bool holds(MethodRun& run, const Equals& test) {
    const int32_t code = run.readInt(test.item);
    return (test.positions.empty() ? code : positionOf(code, test.positions)) == test.value;
}

bool allHold(MethodRun& run, Term term) {
    for (const Equals& test : term)
        if (!holds(run, test)) return false;
    return true;
}

// The unit is the user unit (code 1995): position 0 of its unit list.
constexpr Equals userUnit(VariableId unit, EnumeratorList units) { return {unit, 0, units}; }
static_assert(lists::kMassUnits[0].value == 1995 && lists::kVolumeUnits[0].value == 1995 &&
              lists::kHeightUnits[0].value == 1995 && lists::kPressureUnits[0].value == 1995);

// Each term is `prefix` followed by one of `rests`.
bool anyTerm(MethodRun& run, Term prefix, std::initializer_list<Term> rests) {
    for (Term rest : rests)
        if (allHold(run, prefix) && allHold(run, rest)) return true;
    return false;
}

constexpr Term kLevelStandard = {{item::OperatingMode, 1}, {item::ConfigurationType, 0}};
// The linearised level types, each after kLevelStandard.
constexpr std::initializer_list<Term> kLinearised = {{{item::LevelType, 1}}, {{item::LevelType, 2}}};

// A unit the table read brings along: the unit when the measurand calls for
// it (an OR of four terms, each kLevelStandard followed by one of `terms`),
// its scale and text too when the unit is the user unit, the same terms
// tested again after the unit test `unitFirst`.
struct UnitRead {
    Term unitFirst;
    std::initializer_list<Term> terms;
    CommandId unit;
    CommandId scale;
    CommandId text;
};

// clang-format off
constexpr UnitRead kUnitReads[] = {
    {{userUnit(item::MassUnit, lists::kMassUnits), {item::ConfigurationType, 0}, {item::OperatingMode, 1}},
     {{{item::LevelType, 0}, {item::MeasurandLinear, 128}},
      {{item::LevelType, 1}, {item::MeasurandLinearized, 1}},
      {{item::LevelType, 2}, {item::MeasurandCombined, 1}},
      {{item::LevelType, 2}, {item::MeasurandCombined, 4}}},
     item::read_MassUnit, item::read_MassUnitScale, item::read_MassUnitText},
    {{userUnit(item::VolumeUnit, lists::kVolumeUnits), {item::OperatingMode, 1}, {item::ConfigurationType, 0}},
     {{{item::LevelType, 0}, {item::MeasurandLinear, 1}},
      {{item::LevelType, 1}, {item::MeasurandLinearized, 0}},
      {{item::LevelType, 2}, {item::MeasurandCombined, 0}},
      {{item::LevelType, 2}, {item::MeasurandCombined, 3}}},
     item::read_VolumeUnit, item::read_VolumeUnitScale, item::read_VolumeUnitText},
    {{userUnit(item::HeightUnit, lists::kHeightUnits), {item::OperatingMode, 1}, {item::ConfigurationType, 0}},
     {{{item::LevelType, 0}, {item::MeasurandLinear, 0}},
      {{item::LevelType, 0}, {item::MeasurandLinear, 3}, {item::LevelAdjustMode, 1}},
      {{item::LevelType, 2}, {item::MeasurandCombined, 0}},
      {{item::LevelType, 2}, {item::MeasurandCombined, 1}}},
     item::read_HeightUnit, item::read_HeightUnitScale, item::read_HeightUnitText},
    {{userUnit(item::HeightUnit, lists::kHeightUnits), {item::OperatingMode, 1}, {item::ConfigurationType, 0}},
     {{{item::LevelType, 2}, {item::MeasurandCombined, 2}},
      {{item::LevelType, 2}, {item::MeasurandCombined, 3}, {item::LevelAdjustMode, 1}},
      {{item::LevelType, 2}, {item::MeasurandCombined, 4}, {item::LevelAdjustMode, 1}},
      {{item::LevelType, 2}, {item::MeasurandCombined, 5}, {item::LevelAdjustMode, 1}}},
     item::read_HeightUnit, item::read_HeightUnitScale, item::read_HeightUnitText},
};
// clang-format on

void readUnit(MethodRun& run, const UnitRead& unit) {
    if (!anyTerm(run, kLevelStandard, unit.terms)) return;
    run.sendRead(unit.unit);
    if (anyTerm(run, unit.unitFirst, unit.terms)) {
        run.sendRead(unit.scale);
        run.sendRead(unit.text);
    }
}

// --- The point loops: point after point in ascending order, the progress
// the number of points moved so far. ---

void readPoints(MethodRun& run) {
    for (std::size_t n = 0; n < kTablePointCount; ++n) {
        run.sendRead(kTablePoints[n].read);
        run.assignLong(kProgress, static_cast<int32_t>(n + 1));
        run.commit();
    }
}

void writePoints(MethodRun& run) {
    for (std::size_t n = 0; n < kTablePointCount; ++n) {
        run.sendWrite(kTablePoints[n].write);
        run.assignLong(kProgress, static_cast<int32_t>(n + 1));
        run.commit();
    }
}

// --- Table read ---

void abortReadTable(MethodRun& run) {
    run.assignLong(kStatus, kInvalid);
    run.assignLong(kProgress, 0);
    run.commit();
}

// The configuration and units that give the table its meaning, then the
// points.
void readTable(MethodRun& run) {
    setStatus(run, kIdle);
    setStatus(run, kEntryReadTable);
    run.assignLong(kProgress, 0);
    run.commit();
    run.addAbortMethod(item::abort_ReadTableFromDevice_00);
    if (anyTerm(run, kLevelStandard, kLinearised)) run.sendRead(item::read_LevelTankDescription);
    if (allHold(run, {{item::OperatingMode, 1}, {item::ConfigurationType, 0}, {item::LevelType, 2}}))
        run.sendRead(item::read_MeasurandCombined);
    if (allHold(run, {{item::OperatingMode, 1}, {item::ConfigurationType, 0}, {item::LevelType, 1}}))
        run.sendRead(item::read_MeasurandLinearized);
    if (allHold(run, {{item::OperatingMode, 1}})) run.sendRead(item::read_LevelType);
    for (const UnitRead& unit : kUnitReads) readUnit(run, unit);
    run.sendRead(item::read_Pressure1Unit);
    if (allHold(run, {userUnit(item::Pressure1Unit, lists::kPressureUnits)})) {
        run.sendRead(item::read_Pressure1UnitScale);
        run.sendRead(item::read_Pressure1UnitText);
    }
    readPoints(run);
    run.removeAbortMethod(item::abort_ReadTableFromDevice_00);
    run.assignLong(kStatus, kExitReadTable);
    run.assignLong(kProgress, 0);
    run.commit();
}

// --- Table writes ---

// The lock code back from its copy, written; the local mirror follows.
void restoreLock(MethodRun& run, Write write = &MethodRun::sendWrite) {
    run.assignLong(item::SWLock, run.readLong(item::SWLock_BACKUP));
    run.commit();
    (run.*write)(item::write_SWLock);
    run.assignLong(item::SWLock_LOCAL, run.readLong(item::SWLock_BACKUP));
    run.commit();
}

// Saves the device's table selection and mode in their copies.
void saveSelectionAndMode(MethodRun& run) {
    run.sendRead(item::read_LinearizationTableSelection);
    run.copy(item::LinearizationTableSelection_BACKUP, item::LinearizationTableSelection);
    run.commit();
    run.sendRead(item::read_LinearisationTableMode);
    run.copy(item::LinMode, item::LinearisationTableMode);
    run.commit();
}

// Switches the device to the editor table in manual mode and reads both
// back; true when the device confirms the switch (the selection is read only
// when the mode is manual).
bool switchToEditorTable(MethodRun& run) {
    run.assignInt(item::LinearizationTableSelection, kEditorTable);
    run.commit();
    run.sendWrite(item::write_LinearizationTableSelection);
    run.assignInt(item::LinearisationTableMode, kManual);
    run.commit();
    run.sendWrite(item::write_LinearisationTableMode);
    run.sendRead(item::read_LinearizationTableSelection);
    run.sendRead(item::read_LinearisationTableMode);
    return run.readInt(item::LinearisationTableMode) == kManual &&
           run.readInt(item::LinearizationTableSelection) == kEditorTable;
}

// Run when the table write aborts: selection, mode and lock back from the
// copies, the table reported invalid. A failed write does not stop it, so
// that a selection or mode the device refuses does not leave it unlocked.
void abortWriteTable(MethodRun& run) {
    restoreSelectionAndMode(run, &MethodRun::sendWriteNoAbort);
    restoreLock(run, &MethodRun::sendWriteNoAbort);
    run.assignLong(kStatus, kInvalid);
    run.assignLong(kProgress, 0);
    run.commit();
}

// The write of the table editor: the tank description and the points, then
// the table activated. Around it the hardware switch is checked, the software
// lock opened with the unlock code and the device switched to the editor
// table; afterwards selection, mode and lock are put back.
//
// The abort method is registered from the unlock until selection, mode and
// lock are restored, so that an abort anywhere in between (a failed send of
// the unlock, the switch, the read-back, the points, the activation or the
// restore) puts the device back instead of leaving it unlocked in manual
// mode. Lock code, selection and mode are all saved before the unlock, so
// that the abort method restores them from copies this run has taken.
void writeTable(MethodRun& run) {
    run.assignLong(kStatus, kIdle);
    run.assignLong(kProgress, 0);
    run.commit();
    setStatus(run, kEntryWriteTable);

    run.sendRead(item::read_SwitchStatus);
    if (run.readLong(item::SwitchStatus) != 0) {
        setStatus(run, kDownloadCanceled);
        run.abort();
    }

    run.sendRead(item::read_SWLock_DIAGNOSTIC);
    run.assignLong(item::SWLock_BACKUP, run.readLong(item::SWLock_DIAGNOSTIC));
    run.commit();
    saveSelectionAndMode(run);

    run.addAbortMethod(item::abort_WriteTableToDevice_00);
    run.assignLong(item::SWLock_LOCAL, codes::kUnlock);
    run.commit();
    run.assignLong(item::SWLock, codes::kUnlock);
    run.commit();
    run.sendWrite(item::write_SWLock);
    run.sendRead(item::read_SWLock);

    if (switchToEditorTable(run)) {
        run.sendWrite(item::write_LevelTankDescription);
        writePoints(run);
        setStatus(run, kPreActivate);
        run.assignInt(item::ValidateLinearisationTable, 1);
        run.sendWrite(item::write_ValidateLinearisationTable);
        setStatus(run, kPostActivate);
        setStatus(run, kExitWriteTable);
        run.assignLong(kProgress, 0);
        run.commit();
    } else {
        setStatus(run, kDownloadCanceled);
    }

    restoreSelectionAndMode(run);
    restoreLock(run);
    run.removeAbortMethod(item::abort_WriteTableToDevice_00);
}

// After a download in a linearised level configuration: the points written
// again and the table activated. The download list opens and restores the
// lock around it.
//
// The abort method (which restores selection and mode) is registered from the
// switch to the editor table until both are restored, so that an abort
// anywhere in between puts them back; it is registered after the two are
// saved, so that it never writes copies this run has not taken.
void postDownload(MethodRun& run) {
    const int32_t operatingMode = run.readInt(item::OperatingMode);
    const int32_t configurationType = run.readInt(item::ConfigurationType);
    const int32_t levelType = run.readInt(item::LevelType);
    if (operatingMode != 1 || configurationType != 0 || (levelType != 1 && levelType != 2)) return;

    setStatus(run, kEntryPostDownload);
    saveSelectionAndMode(run);
    run.addAbortMethod(item::abort_method_post_download);
    if (switchToEditorTable(run)) {
        writePoints(run);
        run.assignLong(kProgress, 0);
        run.commit();
        // 19 and 20 are committed with the restore.
        run.assignLong(kStatus, kPreActivate);
        if (anyTerm(run, kLevelStandard, kLinearised)) {
            run.assignInt(item::ValidateLinearisationTable, 1);
            run.sendWrite(item::write_ValidateLinearisationTable);
        }
        run.assignLong(kStatus, kPostActivate);
    } else {
        setStatus(run, kDownloadCanceled);
    }

    restoreSelectionAndMode(run);
    run.removeAbortMethod(item::abort_method_post_download);
    setStatus(run, kExitPostDownload);
}

// Before an upload: the configuration and all points, whatever the
// configuration.
void preUpload(MethodRun& run) {
    setStatus(run, kIdle);
    setStatus(run, kEntryPreUpload);
    for (CommandId command : {item::read_OperatingMode, item::read_ConfigurationType, item::read_LevelType,
                              item::read_LevelTankDescription, item::read_MeasurandCombined,
                              item::read_MeasurandLinearized})
        run.sendRead(command);
    readPoints(run);
    setStatus(run, kExitPreUpload);
    setStatus(run, kEntryPostUpload);
    run.assignLong(kProgress, 0);
    run.commit();
}

constexpr enumDDAccessType kOnline = eDDAccessOnline;

// clang-format off
constexpr MethodRow kRows[] = {
    // method                               label                           class access    statements
    {item::abort_ReadTableFromDevice_00,    "abort_ReadTableFromDevice_00", 12,   kOnline,  &abortReadTable},
    {item::ReadTableFromDevice_00,          "ReadTableFromDevice_00",       12,   kOnline,  &readTable},
    {item::abort_WriteTableToDevice_00,     "abort_WriteTableToDevice_00",  12,   kOnline,  &abortWriteTable},
    {item::WriteTableToDevice_00,           "WriteTableToDevice_00",        12,   kOnline,  &writeTable},
    {item::method_post_download,            "method_post_download",         12,   kOnline,  &postDownload},
    {item::method_pre_upload,               "",                             14,   kOnline,  &preUpload},
};
// clang-format on

}  // namespace

const std::span<const MethodRow> kTableMethods = kRows;

}  // namespace dtm
