// The rows of the block-object records of the three blocks (ids 181 to
// 216): twelve read-only fields each, described by constants alone. Within a
// block the ids do not follow the record order; the record commands list the
// fields in record order.
#include "items/SharedLists.h"
#include "items/block/BlockTables.h"

namespace dtm {

namespace {

// clang-format off

// The field labels; the physical block has Spanish texts of its own for the
// number of parameters and of views.
constexpr const char kReserved[] =
    "|en|RESERVED|de|RESERVED|es|RESERVADO|it|RESERVED|nl|RESERVED|fr|RESERVE";
// Used by the three BLOCK_OBJECT rows, a one-byte field in each block. Their defaults differ per
// block: 2 for the analog-input block, 3 for the transducer block and 1 for the physical block.
// The range is 0 to 255, the same as every other one-byte field here.
constexpr const char kBlockObject[] =
    "|en|BLOCK_OBJECT|de|BLOCK_OBJECT|es|BLOQUE OBJETO|it|BLOCK_OBJECT|nl|BLOCK_OBJECT|fr|OBJET BLOC";
// Used by the PARENT_CLASS row of each block. All three rows default to 1, are one byte wide and
// use the edit format "3u", so the edit form shows at most three unsigned digits.
constexpr const char kParentClass[] =
    "|en|PARENT_CLASS|de|PARENT_CLASS|es|PARENT CLASS|it|PARENT_CLASS|nl|PARENT_CLASS|fr|CLASSE PARENT";
// Used by the CLASS row of each block. The one-byte defaults are 1 for the analog-input block, 7
// for the transducer block and 250 for the physical block. Changing one block's default leaves the
// other two unchanged.
constexpr const char kClass[] =
    "|en|CLASS|de|CLASS|es|CLASE|it|CLASS|nl|CLASS|fr|CLASSE";
// Used by the three four-byte DD_REFERENCE rows. Each defaults to 0, gives its maximum as
// integer(-1) and uses the edit format "5u", the same as the two-byte fields.
constexpr const char kDdReference[] =
    "|en|DD_REFERENCE|de|DD_REFERENCE|es|REFERENCIA DD|it|DD_REFERENCE|nl|DD_REFERENCE|fr|REFERENCE DD";
// Like the other labels, this string pairs each language tag with its text between bars, six
// languages in a fixed order. Here the es text holds an escaped byte, so keep the escape as
// written when editing. The DD_REVISION rows are two bytes wide and default to 0.
constexpr const char kDdRevision[] =
    "|en|DD_REVISION|de|DD_REVISION|es|REVISI\xD3N DD|it|DD_REVISION|nl|DD_REVISION|fr|REVISION DD";
// Used by the PROFILE rows. These rows name no formats or range, because checkFormats rejects
// formats on a type that is not numeric. They still compile only if the catalogue types the item
// as enumerated, since they carry an enumerator list. Their default 16385 is the first entry of
// kProfiles.
constexpr const char kProfile[] =
    "|en|PROFILE|de|PROFILE|es|PERFIL|it|PROFILE|nl|PROFILE|fr|PROFIL";
// Used by the PROFILE_REVISION rows, which are enumerated like PROFILE. They take the shared
// lists::kProfileRevisions list instead of kProfiles, and each defaults to 768.
constexpr const char kProfileRevision[] =
    "|en|PROFILE_REVISION|de|PROFILE_REVISION|es|REVISI\xD3N PERFIL|it|PROFILE_REVISION|nl|PROFILE_REVISION|fr|REVISION PROFIL";
// Used by the EXECUTION_TIME row of each block: one byte, range 0 to 255 and default 0 in all
// three blocks.
constexpr const char kExecutionTime[] =
    "|en|EXECUTION_TIME|de|EXECUTION_TIME|es|TIEMPO TRABAJO|it|EXECUTION_TIME|nl|EXECUTION_TIME|fr|TEMPS EXECUTION";
// Label of the analog-input and transducer NUMBER_OF_PARAMETERS rows. These are two-byte fields
// with range 0 to 65535 and defaults of 45 and 187. The physical block's row takes the label below
// instead.
constexpr const char kNumberOfParameters[] =
    "|en|NUM_OF_PARAMETER|de|NUM_OF_PARAMETER|es|N\xDAM DE PAR\xC1METR.|it|NUM_OF_PARAMETER|nl|NUM_OF_PARAMETER|fr|NBRE DE PARAMET.";
// Differs from the label above only in its es text. It is used by the physical block's row, which
// defaults to 95.
constexpr const char kNumberOfParametersPhysical[] =
    "|en|NUM_OF_PARAMETER|de|NUM_OF_PARAMETER|es|NUM. DE PAR\xC1METR|it|NUM_OF_PARAMETER|nl|NUM_OF_PARAMETER|fr|NBRE DE PARAMET.";
// Used by the ADDR_OF_VIEW_1 row of each block. Each is a two-byte field with range 0 to 65535,
// format "5u" and default 111 in all three blocks.
constexpr const char kAddressOfView1[] =
    "|en|ADDR_OF_VIEW_1|de|ADDR_OF_VIEW_1|es|ADDR OF VIEW 1|it|ADDR_OF_VIEW_1|nl|ADDR_OF_VIEW_1|fr|ADRESSE VUE 1";
// Used by the analog-input and transducer NUMBER_OF_VIEWS rows, both one byte wide with default 1.
constexpr const char kNumberOfViews[] =
    "|en|NUM_OF_VIEWS|de|NUM_OF_VIEWS|es|N\xDAM. DE VISTAS|it|NUM_OF_VIEWS|nl|NUM_OF_VIEWS|fr|NBRE DE VUES";
// Differs from kNumberOfViews only in its es text. It is used by the physical block's row, which
// also defaults to 1.
constexpr const char kNumberOfViewsPhysical[] =
    "|en|NUM_OF_VIEWS|de|NUM_OF_VIEWS|es|N\xDAMERO DE VISTAS|it|NUM_OF_VIEWS|nl|NUM_OF_VIEWS|fr|NBRE DE VUES";

// The profiles a block may follow, and the profile revision.
constexpr EnumeratorRow kProfiles[] = {
    {16385, "PA, Compact Class A"},
    {16386, "PA, Compact Class B"},
    {16513, "PA, Simple Class A"},
    {16514, "PA, Simple Class B"},
};
// Every row is read-only and sets help to "" instead of leaving it null, so a help text is still
// set, only empty. Each row also keeps the default LabelForm::Twice, so its label is set as "" and
// then the text. The numeric rows use edit-then-display with the format matching their size: "3u"
// with 0 to 255 for one byte, and "5u" for two and four bytes. The static_assert below checks
// every row against its catalogue type. It also rejects a second row for any item, so each block's
// twelve items must stay distinct.
constexpr VariableRow kRows[] = {
    // Analog-input block.
    {.item = item::PaAiBlockObjectReserved, .label = kReserved, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(250)},
    {.item = item::PaAiBlockObjectBlockObject, .label = kBlockObject, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(2)},
    {.item = item::PaAiBlockObjectNumberOfParameters, .label = kNumberOfParameters, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(45)},
    {.item = item::PaAiBlockObjectAddressOfView1, .label = kAddressOfView1, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(111)},
    {.item = item::PaAiBlockObjectProfile, .label = kProfile, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(16385), .maxEnumIndex = 0, .enumeratorList = kProfiles},
    {.item = item::PaAiBlockObjectProfileRevision, .label = kProfileRevision, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(768), .maxEnumIndex = 0, .enumeratorList = lists::kProfileRevisions},
    {.item = item::PaAiBlockObjectExecutionTime, .label = kExecutionTime, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},
    {.item = item::PaAiBlockObjectNumberOfViews, .label = kNumberOfViews, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(1)},
    {.item = item::PaAiBlockObjectParentClass, .label = kParentClass, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(1)},
    {.item = item::PaAiBlockObjectClass, .label = kClass, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(1)},
    {.item = item::PaAiBlockObjectDdReference, .label = kDdReference, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 4, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(-1)), .defaultValue = integer(0)},
    {.item = item::PaAiBlockObjectDdRevision, .label = kDdRevision, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},

    // Transducer block.
    {.item = item::PaTbBlockObjectDdRevision, .label = kDdRevision, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaTbBlockObjectProfile, .label = kProfile, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(16385), .maxEnumIndex = 0, .enumeratorList = kProfiles},
    {.item = item::PaTbBlockObjectReserved, .label = kReserved, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(250)},
    {.item = item::PaTbBlockObjectBlockObject, .label = kBlockObject, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(3)},
    {.item = item::PaTbBlockObjectParentClass, .label = kParentClass, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(1)},
    {.item = item::PaTbBlockObjectClass, .label = kClass, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(7)},
    {.item = item::PaTbBlockObjectDdReference, .label = kDdReference, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 4, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(-1)), .defaultValue = integer(0)},
    {.item = item::PaTbBlockObjectProfileRevision, .label = kProfileRevision, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(768), .maxEnumIndex = 0, .enumeratorList = lists::kProfileRevisions},
    {.item = item::PaTbBlockObjectExecutionTime, .label = kExecutionTime, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},
    {.item = item::PaTbBlockObjectNumberOfParameters, .label = kNumberOfParameters, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(187)},
    {.item = item::PaTbBlockObjectAddressOfView1, .label = kAddressOfView1, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(111)},
    {.item = item::PaTbBlockObjectNumberOfViews, .label = kNumberOfViews, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(1)},

    // Physical block.
    {.item = item::PaPbBlockObjectAddressOfView1, .label = kAddressOfView1, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(111)},
    {.item = item::PaPbBlockObjectNumberOfViews, .label = kNumberOfViewsPhysical, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(1)},
    {.item = item::PaPbBlockObjectExecutionTime, .label = kExecutionTime, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},
    {.item = item::PaPbBlockObjectNumberOfParameters, .label = kNumberOfParametersPhysical, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(95)},
    {.item = item::PaPbBlockObjectProfileRevision, .label = kProfileRevision, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(768), .maxEnumIndex = 0, .enumeratorList = lists::kProfileRevisions},
    {.item = item::PaPbBlockObjectBlockObject, .label = kBlockObject, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(1)},
    {.item = item::PaPbBlockObjectParentClass, .label = kParentClass, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(1)},
    {.item = item::PaPbBlockObjectClass, .label = kClass, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(250)},
    {.item = item::PaPbBlockObjectDdReference, .label = kDdReference, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 4, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(-1)), .defaultValue = integer(0)},
    {.item = item::PaPbBlockObjectDdRevision, .label = kDdRevision, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaPbBlockObjectReserved, .label = kReserved, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(250)},
    {.item = item::PaPbBlockObjectProfile, .label = kProfile, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(16385), .maxEnumIndex = 0, .enumeratorList = kProfiles},
};

// clang-format on

static_assert(checkVariableRows(kRows));

}  // namespace

// This is the only name outside the file that reaches the rows. It is a view of kRows, which has
// static storage, so the span stays valid for the whole program. addBlockItems hands it to the
// registry before kBlockVariables.
const std::span<const VariableRow> kBlockObjectVariables = kRows;

}  // namespace dtm
