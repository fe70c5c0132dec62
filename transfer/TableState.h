#pragma once
// The state of the device's linearisation table that the transfer methods
// and the table methods share: the table status codes they report
// (StatusCallback_00), and table selection and mode put back from the copies
// saved before a table write.
#include <cstdint>

#include "items/ItemFamilies.h"

namespace dtm::table {

// The table status codes the methods assign.
enum Status : int32_t {
    kIdle = 0,
    kDownloadCanceled = 6,
    kEntryReadTable = 7,
    kExitReadTable = 8,
    kEntryWriteTable = 9,
    kExitWriteTable = 10,
    kEntryPreUpload = 11,
    kExitPreUpload = 12,
    kEntryPostUpload = 13,
    kExitPostUpload = 14,
    kEntryPreDownload = 15,
    kExitPreDownload = 16,
    kEntryPostDownload = 17,
    kExitPostDownload = 18,
    kPreActivate = 19,
    kPostActivate = 20,
    kInvalid = 21,
};

// Assigns the table status and commits it.
inline void setStatus(MethodRun& run, Status status) {
    run.assignLong(item::StatusCallback_00, status);
    run.commit();
}

// How a restore sends its writes: checked, or (in an abort method, which
// must restore all it can) reporting a failure and going on.
using Write = void (MethodRun::*)(CommandId);

// Table selection and mode back from their saved copies, each written.
inline void restoreSelectionAndMode(MethodRun& run, Write write = &MethodRun::sendWrite) {
    run.copy(item::LinearizationTableSelection, item::LinearizationTableSelection_BACKUP);
    run.commit();
    (run.*write)(item::write_LinearizationTableSelection);
    run.copy(item::LinearisationTableMode, item::LinMode);
    run.commit();
    (run.*write)(item::write_LinearisationTableMode);
}

}  // namespace dtm::table
