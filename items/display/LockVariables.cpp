// The rows of the lock state and the items beside it (configuration counter,
// message, download selection, switch status) and of the memory-module and
// SIL lock items.
#include "items/display/DisplayLists.h"
#include "items/display/DisplayTables.h"

namespace dtm {

namespace {

using display::kUnlocked;

// The rows use designated initialisers, so any field a row leaves out keeps VariableRow's default.
// Only two rows here carry actions: TessalyAvailable starts one after a read, and DatHandling
// after a write. Reading or editing any other row starts nothing further. ConfigurationCounter's
// numbers agree with one another: with size 2, its upper bound 65535 is 2^16 − 1, and the format
// 5u leaves room for all five digits. StatusLocking defaults to 3, the Unlocked entry of its own
// table. DownloadOverwriteSelection defaults to 1, Device replacement. Every Conditional row here
// names kUnlocked as its write condition.
constexpr VariableRow kRows[] = {
    // The device's lock state: its table of fourteen states, of which only 3
    // and 4 open write access to the parameters that follow the lock rules.
    {.item = item::StatusLocking,
     .label = "|en|LOCKSTATE|de|VERR.STATUS|es|ESTADO BLOQ.|it|STATO BLOCCO|nl|LOCKSTATE|fr|ETAT VERROU",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 1, .defaultValue = integer(3), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Switch locked|de|HW verriegelt|es|Switch bloqueado|it|Switch locked|nl|Switch locked|fr|Verrou commutateur"},
         {1, "Reserved 1"},
         {2, "|en|SW Locked|de|Software verriegelt|es|SW locked|it|SW locked|nl|SW locked|fr|Verrou code"},
         {3, "|en|Unlocked|de|Entriegelt|es|Desbloqueado|it|Sbloccato|nl|Vrij|fr|Deverrouill\xE9"},
         {4, "|en|Service unlocked|de|Service entriegelt|es|Service unlocked|it|Service unlocked|nl|Service unlocked|fr|D\xE9" "bloqu\xE9 Service"},
         {5, "|en|Production unlocked|de|Produkt. entriegelt|es|Production unlocked|it|Production unlocked|nl|Production unlocked|fr|D\xE9" "bloqu\xE9 Production"},
         {6, "Reserved 2"},
         {7, "|en|SIL Locked|de|Sil verriegelt|es|SIL Locked|it|SIL locked|nl|SIL locked|fr|Verrouill\xE9 SIL"},
         {8, "Reserved 3"},
         {9, "Reserved 4"},
         {10, "Reserved 5"},
         {11, "Reserved 6"},
         {12, "|en|Upload Active|de|Upload aktiv|es|Upload active|it|Upload active|nl|Upload active|fr|Upload actif"},
         {13, "|en|Download Active|de|Downl. aktiv|es|Download active|it|Download active|nl|Download active|fr|Download actif"},
     }},
    {.item = item::ConfigurationCounter,
     .label = "|en|CONFIG RECORDER|de|KONFIG Z\xC4HLER|es|CONF. CONTADOR|it|NUMERI DI CONFIG|nl|CONFIG. TELLER|fr|CONFIG. COMPTEUR",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .formats = FormatForm::EditThenDisplay,
     .format = "5u", .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    // Default: 32 underscores, the variable's size.
    {.item = item::Message,
     .label = "|en|MESSAGE|de|NACHRICHT|es|MENSAJE|it|MESSAGE|nl|MELDINGEN|fr|MESSAGE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 32,
     .defaultValue = text("________________________________")},
    {.item = item::DownloadOverwriteSelection,
     .label = "|en|DOWNLOAD SELECT.|de|DOWNLOAD FUNCT.|es|DOWNLOAD SELECT.|it|DOWNLOAD SELEZ.|nl|DOWNLOAD SELEKT.|fr|SELECT. DOWNLOAD",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(1), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Configuration copy|de|Konfig. kopieren|es|Configuration copy|it|Configuration copy|nl|Configuratie kopie.|fr|Copie configuration"},
         {1, "|en|Device replacement|de|Ger\xE4tetausch|es|Device replacement|it|Device replacement|nl|Instrum. Vervanging|fr|Remplace appareil"},
         {2, "|en|Electronics replace|de|Elektroniktausch|es|Electronics replace|it|Electronics replace|nl|Elektr. Vervanging|fr|Remplace \xE9lectroni."},
     }},
    // No command transfers it.
    {.item = item::SwitchStatus2,
     .label = "", .help = "", .handling = HandlingForm::ReadOnly, .size = 1, .formats = FormatForm::EditThenDisplay,
     .format = "3u", .range = bounds(integer(0), integer(1)), .defaultValue = integer(1)},

    // Memory module: its presence names the method that takes its data
    // handling over after a read; the data handling, the one after a write.
    {.item = item::TessalyAvailable,
     .label = "|en|Tessaly AVAIL.|de|Tessaly VORHND.|es|DISPON. Tessaly|it|Disp.Tessaly|nl|Tessaly AANW.|fr|DISPO. Tessaly",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kNoYes,
     .actions = {{ActionList::PostRead, {{.then = {item::post_read_TessalyAvailable}}}}}},
    {.item = item::DatHandling,
     .label = "|en|Tessaly CONTROL|de|Tessaly FUNKT.|es|CONTROL Tessaly|it|CONTROL.Tessaly|nl|Tessaly BED.|fr|GESTION Tessaly",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kDataHandling,
     .actions = {{ActionList::PostWrite, {{.then = {item::post_write_DatHandling}}}}}},
    // No command transfers it.
    {.item = item::SilLockStatus,
     .label = "", .help = "", .handling = HandlingForm::ReadOnly, .size = 1, .defaultValue = integer(0),
     .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Unlocked|de|Entriegelt|es|Desbloqueado|it|Sbloccato|nl|Vrij|fr|Deverrouill\xE9"},
         {1, "|en|Locked|de|Verriegelt|es|Bloqueado|it|Bloccato|nl|Geblokkeerd|fr|Verrouill\xE9"},
     }},
};

// checkVariableRows is evaluated while the module compiles. If it rejects any row in kRows, the
// build stops, and the table never reaches the display code at run time. Any row that is added
// here, or any field that is edited, must therefore keep this check passing.
static_assert(checkVariableRows(kRows));

}  // namespace

// This publishes the eight rows above as display::kLockVariables. The span is a view over the
// array, not a copy. Its length comes from the array, so adding or removing a row needs no change
// here. The array has static storage and the span is built from a constant expression, so the span
// is constant-initialised and stays valid for the whole run.
const std::span<const VariableRow> display::kLockVariables = kRows;

}  // namespace dtm
