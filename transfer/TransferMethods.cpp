// The methods of the transfers and the service items: the lock methods
// around a download and the end of an upload, the software-lock post-edit
// pair, the data-handling and tag-shadow copies, the unit updates and the
// online flag.
#include "core/Codes.h"
#include "transfer/TableState.h"
#include "transfer/TransferTables.h"

namespace dtm {

namespace {

// --- The lock methods of the transfers -----------------------------------

using table::setStatus;

// Ends in a method abort (without a command failure) while the hardware
// write protection is not off.
void checkHardwareLock(MethodRun& run) {
    run.sendRead(item::read_SwitchStatus);
    if (run.readLong(item::SwitchStatus) != 0) run.abort();
}

// Saves the code the device holds, read through the shadow of SWLock.
void backupLockingCode(MethodRun& run) {
    run.sendRead(item::read_SWLock_DIAGNOSTIC);
    run.assignLong(item::SWLock_BACKUP, run.readLong(item::SWLock_DIAGNOSTIC));
    run.commit();
}

void unlockBeforeWriting(MethodRun& run) {
    run.assignLong(item::SWLock_LOCAL, codes::kUnlock);
    run.commit();
    run.assignLong(item::SWLock, codes::kUnlock);
    run.commit();
    run.sendWrite(item::write_SWLock);
}

// The start of a download of a linearised level table. All three values
// are read before the test.
void preDownload(MethodRun& run) {
    const int32_t operatingMode = run.readInt(item::OperatingMode);
    const int32_t configurationType = run.readInt(item::ConfigurationType);
    const int32_t levelType = run.readInt(item::LevelType);
    if (operatingMode == 1 && configurationType == 0 && (levelType == 1 || levelType == 2)) {
        setStatus(run, table::kIdle);
        setStatus(run, table::kEntryPreDownload);
        setStatus(run, table::kExitPreDownload);
    }
}

void restoreLockingCode(MethodRun& run) {
    run.assignLong(item::SWLock, run.readLong(item::SWLock_BACKUP));
    run.commit();
    run.sendWrite(item::write_SWLock);
    run.sendRead(item::read_StatusLocking);
}

void postUpload(MethodRun& run) { setStatus(run, table::kExitPostUpload); }

// Puts the table selection and mode back from their saved copies and reports
// the table invalid. A failed write does not stop it, so that a selection the
// device refuses does not leave the mode unrestored.
void abortPostDownload(MethodRun& run) {
    table::restoreSelectionAndMode(run, &MethodRun::sendWriteNoAbort);
    setStatus(run, table::kInvalid);
}

// --- The software-lock post-edit pair ------------------------------------
// The unlock code, the service code, or any other code. Each test reads
// SWLock anew.

// Sends the code, any other than the two as 0.
void writeLockCode(MethodRun& run) {
    int32_t code = 0;
    if (run.readLong(item::SWLock) == codes::kUnlock)
        code = codes::kUnlock;
    else if (run.readLong(item::SWLock) == codes::kService)
        code = codes::kService;
    run.assignLong(item::SWLock, code);
    run.commit();
    run.sendWrite(item::write_SWLock);
}

// The lock state that goes with the code, without asking the device.
constexpr int32_t kSoftwareLocked = 2;
constexpr int32_t kUnlocked = 3;
constexpr int32_t kServiceUnlocked = 4;

void syncLockState(MethodRun& run) {
    int32_t state = kSoftwareLocked;
    if (run.readLong(item::SWLock) == codes::kUnlock)
        state = kUnlocked;
    else if (run.readLong(item::SWLock) == codes::kService)
        state = kServiceUnlocked;
    run.assignLong(item::StatusLocking, state);
    run.commit();
}

// --- Data handling and the tag shadow --------------------------------------

void copyTagShadow(MethodRun& run) {
    run.copy(item::PaPbTagDesc, item::phys_tag_desc);
    run.commit();
}

void noteDataHandling(MethodRun& run) {
    run.copy(item::DatHandling_LOCAL, item::DatHandling);
    run.commit();
}

// While a transfer is pending in the local copy, reads the device's data
// handling and, once the device reports 0, clears both copies.
void followDataHandling(MethodRun& run) {
    if (run.readInt(item::DatHandling_LOCAL) <= 0) return;
    run.sendRead(item::read_DatHandling);
    if (run.readInt(item::DatHandling) != 0) return;
    run.copy(item::DatHandling_LOCAL, item::DatHandling);
    run.copy(item::DatHandling_DIAGNOSTIC, item::DatHandling);
    run.commit();
}

// --- Unit updates ----------------------------------------------------------

// In level mode, writes the density unit of the configuration in use.
void writeDensityUnit(MethodRun& run) {
    if (run.readInt(item::OperatingMode) != 1) return;
    if (run.readInt(item::ConfigurationType) == 0)
        run.sendWrite(item::write_DensityUnit);
    else
        run.sendWrite(item::write_DensityUnitEasy);
}

// In level mode, moves the density of the level adjustment to the density
// unit in use.
void updateVirtualDensityUnit(MethodRun& run) {
    if (run.readInt(item::OperatingMode) != 1) return;
    if (run.readInt(item::ConfigurationType) == 0)
        run.copy(item::VirtualLevelUnitDensity, item::DensityUnit);
    else
        run.copy(item::VirtualLevelUnitDensity, item::DensityUnitEasy);
    run.commit();
    run.readFloat(item::VirtualLevelAdjustDensity);
    run.sendRead(item::read_VirtualLevelAdjustDensity);
}

void updateUnitToBus(MethodRun& run) {
    run.sendRead(item::read_PaTbPrimaryValueUnit);
    run.copy(item::PaAiOutScaleUnitsIndex, item::PaTbPrimaryValueUnit);
    run.commit();
    run.sendRead(item::read_PaAiOutScale);
}

void updateFlowUnits(MethodRun& run) { run.sendRead(item::read_FlowUnit); }

// A flow unit: written, then the flow unit and the primary value unit read
// again.
template <CommandId Write>
void updateFlowUnit(MethodRun& run) {
    run.sendWrite(Write);
    run.sendRead(item::read_FlowUnit);
    run.sendRead(item::read_PaTbPrimaryValueUnit);
}

// --- The online flag -------------------------------------------------------

void setOnline(MethodRun& run) {
    run.assignInt(item::isOnline, 1);
    run.commit();
}

constexpr enumDDAccessType kAccess0 = eDDAccessOnline;
constexpr enumDDAccessType kAccess1 = eDDAccessOffline;

// clang-format off
constexpr MethodRow kRows[] = {
    // method                                       label                                     class access    statements
    {item::post_edit_phys_tag_desc,                "",                                        14,   kAccess1, &copyTagShadow},
    {item::post_write_DatHandling,                 "post_write_DatHandling",                  12,   kAccess0, &noteDataHandling},
    {item::post_read_TessalyAvailable,             "post_read_TessalyAvailable",              12,   kAccess0, &followDataHandling},
    {item::method_Backup_Locking_Code,             "method_Backup_Locking_Code",              12,   kAccess0, &backupLockingCode},
    {item::method_Unlock_before_writing_to_device, "method_Unlock_before_writing_to_device",  12,   kAccess0, &unlockBeforeWriting},
    {item::method_Restore_Locking_Code,            "method_Restore_Locking_Code",             12,   kAccess0, &restoreLockingCode},
    {item::method_post_upload,                     "method_post_upload",                      12,   kAccess0, &postUpload},
    {item::method_Check_HW_Lock,                   "method_Check_HW_Lock",                    12,   kAccess0, &checkHardwareLock},
    {item::method_pre_download,                    "method_pre_download",                     12,   kAccess0, &preDownload},
    {item::abort_method_post_download,             "abort_method_post_download",              12,   kAccess0, &abortPostDownload},
    {item::Syn_SWLock_StatusLocking,               "Syn_SWLock_StatusLocking",                1,    kAccess1, &syncLockState},
    {item::write_SWLock_StatusLocking,             "write_SWLock_StatusLocking",              1,    kAccess1, &writeLockCode},
    {item::write_UnitDensity_DensityUnitEasy,      "write_UnitDensity_DensityUnitEasy",       1,    kAccess0, &writeDensityUnit},
    {item::update_VirtualLevelUnitDensity,         "update_VirtualLevelUnitDensity",          1,    kAccess0, &updateVirtualDensityUnit},
    {item::update_PaPbPaSetUnitToBus,              "update_PaPbPaSetUnitToBus",               1,    kAccess0, &updateUnitToBus},
    {item::update_FlowUnits,                       "update_FlowUnits",                        1,    kAccess0, &updateFlowUnits},
    {item::update_MassFlowUnit,                    "update_MassFlowUnit",                     1,    kAccess0, &updateFlowUnit<item::write_MassFlowUnit>},
    {item::update_NormFlowUnit,                    "update_NormFlowUnit",                     1,    kAccess0, &updateFlowUnit<item::write_NormFlowUnit>},
    {item::update_VolumeFlowUnit,                  "update_VolumeFlowUnit",                   1,    kAccess0, &updateFlowUnit<item::write_VolumeFlowUnit>},
    {item::update_StandardFlowUnit,                "update_StandardFlowUnit",                 1,    kAccess0, &updateFlowUnit<item::write_StandardFlowUnit>},
    {item::set_isOnline,                           "set_isOnline",                            14,   kAccess0, &setOnline},
};
// clang-format on

}  // namespace

const std::span<const MethodRow> kTransferMethods = kRows;

}  // namespace dtm
