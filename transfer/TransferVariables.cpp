// The service variables: the data-handling copies and the tag shadow, the
// meta device type and the trimmed-value shadow, the service-tool strings
// and memory-module code tables, the online flag and the communication
// settings.
#include "items/SharedLists.h"
#include "transfer/TransferTables.h"

namespace dtm {

namespace {

// clang-format off

// Memory-module event codes.
constexpr EnumeratorRow kEventIds[] = {
    {5, "|en|RESET PERFORMED|de|RESET DURCHGEF\xDCHRT|es|RESET REALIZADO|it|ESEGUITO RESET|nl|RESET UITGEVOERD|fr|RESET EFFECTUE :"},
    {6, "|en|ALARM SET|de|ALARM KOMMEND|es|APARICI\xD3N ALARMA|it|APPARIZIONE ALLARME|nl|ALARM BIJ|fr|DISPARITION\xA0" "D\xC9" "FAUT"},
    {7, "|en|ALARM CLEARED|de|ALARM GEHEND|es|DESAPARICI\xD3N ALARMA|it|SPARIZIONE ALLARME|nl|GEEN ALARM|fr|APPARITION\xA0" "D\xC9" "FAUT"},
    {8, "|en|PEAKHOLD RESET|de|SCHLEPPZEIGER\xA0ZUR\xDC" "CKGESETZT|es|DESCARGA DEL\xA0REGISTRADO|it|CONT.PICCHI RESET|nl|PEAKHOLD RESET|fr|EFFACEMENT\xA0" "ENREGISTREUR"},
    {9, "|en|OVERPRESSURE\xA0" "COUNTER|de|\xDC" "BERDRUCK\xA0Z\xC4HLER|es|CONTADOR\xA0SOBRE PRESI\xD3N|it|CONTATORE\xA0SOVRAPRESSIONI|nl|OVERDRUK TELLER|fr|COMPTEUR DE\xA0SURPRESSION CELLULE"},
    {10, "|en|UNDERPRESSURE\xA0" "COUNTER|de|UNTERDRUCK\xA0Z\xC4HLER|es|CONTADOR\xA0PRESI\xD3N POR\xA0" "DEBAJO M\xCDNIMO|it|CONTATORE\xA0" "DEPRESSIONI|nl|ONDERDRUK\xA0TELLER|fr|COMPTEUR DE\xA0" "DEPRESSION CELLULE"},
    {11, "|en|OVERTEMPERATURE\xA0" "COUNTER|de|\xDC" "BERTEMPERATUR\xA0Z\xC4HLER|es|CONTADOR\xA0SOBRE TEMPERTURA|it|CONTATORE\xA0SOVRATEMPERATURE|nl|OVERTEMPERATUUR\xA0TELLER|fr|COMPTEUR DE\xA0" "DEPASSEMENT\xA0T\xB0 HAUTE"},
    {12, "|en|UNDERTEMPERATURE\xA0" "COUNTER|de|UNTERTEMPERATUR\xA0Z\xC4HLER|es|CONTADOR\xA0TEMPERATURA POR\xA0" "DEBAJO M\xCDNIMO|it|CONTATORE\xA0SOTTOTEMPERATURE|nl|LAAGTEMPERATUUR\xA0" "COUNTER|fr|COMPTEUR DE\xA0" "DEPASSEMENT\xA0T\xB0 BASSE"},
    {13, "|en|Pmax WINDOW\xA0" "EXCEEDED|de|Pmax PROZESS\xA0\xDC" "BERSCHRITTEN|es|Pmax DE LA VENTANA\xA0" "EXCEDIDA|it|Pmax WINDOW\xA0SUPERATA|nl|Pmax INGESTELD\xA0OVERSCHREDEN|fr|DEPASSEMENT LIMITE\xA0UTILISATEUR\xA0PRESSION HAUTE"},
    {14, "|en|Pmin WINDOW\xA0" "EXCEEDED|de|Pmin PROZESS\xA0UNTERSCHRITTEN|es|Pmin DE LA VENTANA\xA0" "EXCEDIDA|it|Pmin WINDOW\xA0SUPERATA|nl|Pmin INGESTELD\xA0ONDERSCHREDEN|fr|DEPASSEMENT LIMITE\xA0UTILISATEUR\xA0PRESSION BASSE"},
    {15, "|en|Tmax WINDOW\xA0" "EXCEEDED|de|Tmax PROZESS\xA0\xDC" "BERSCHRITTEN|es|Tmax DE LA VENTANA\xA0" "EXCEDIDA|it|Tmax WINDOW\xA0SUPERATA|nl|Tmax INGESTELD\xA0OVERSCHREDEN|fr|DEPASSEMENT LIMITE\xA0UTILISATEUR\xA0TEMPERATURE"},
    {16, "|en|Tmin WINDOW\xA0" "EXCEEDED|de|Tmin PROZESS\xA0UNTERSCHRITTEN|es|Tmax DE LA VENTANA\xA0" "EXCEDIDA|it|Tmin WINDOW\xA0SUPERATA|nl|Tmin INGESTELD\xA0ONDERSCHREDEN|fr|DEPASSEMENT LIMITE\xA0UTILISATEUR\xA0TEMPERATURE"},
    {17, "|en|CONFIGURATION\xA0" "CHANGED|de|KONFIGURATIONS -\xA0\xC4NDERUNG|es|CONFIGURACI\xD3N\xA0" "CAMBIADA|it|CONFIGURAZIONE\xA0MODIFICATA|nl|CONFIGURATIE IS\xA0GEWIJZIGD|fr|MODIFICATION DE LA\xA0" "CONFIGURATION"},
    {18, "|en|DOWNLOAD COMPLETED|de|DOWNLOAD\xA0" "BEENDET|es|DESCARGA\xA0" "FINALIZADA|it|DOWNLOWAD TERMINATO|nl|DOWNLOAD KLAAR|fr|DOWNLOAD EFFECTU\xC9"},
    {19, "|en|DOWNLOAD Tessaly\xA0" "COMPLETED|de|DOWNLOAD Tessaly\xA0" "BEENDET|es|DESCARGA DEL\xA0Tessaly\xA0" "FINALIZADA|it|DOWNLOAD Tessaly\xA0TERMINATO|nl|DOWNLOAD Tessaly\xA0KLAAR|fr|DOWNLOAD Tessaly\xA0" "EFFECTUE"},
    {20, "|en|UPLOAD Tessaly\xA0" "COMPLETED|de|UPLOAD Tessaly\xA0" "BEENDET|es|CARGA DEL Tessaly\xA0" "FINALIZADA|it|UPLOAD Tessaly\xA0TERMINATO|nl|UPLOAD Tessaly\xA0KLAAR|fr|SAUVEGARDE\xA0" "CONFIGURATION\xA0" "DANS L'Tessaly"},
    {21, "|en|ELECTRONICS CHANGED|de|ELEKTRONIKTAUSCH|es|ELECTRONICA\xA0" "CAMBIADA|it|ELETTRONICA SOST.|nl|ELEKTRONICA DEEL\xA0GEWISSELD|fr|NOUVELLE\xA0" "ELECTRONIQUE\xA0" "DETECT\xC9" "E"},
    {22, "|en|SENSOR CHANGED|de|SENSORTAUSCH|es|SENSOR CAMBIADO|it|SOSTITUITO SENSORE|nl|SENSOR GEWISSELD|fr|NOUVELLE\xA0" "CELLULE\xA0" "DETECT\xC9" "E"},
    {23, "|en|HARDWARE WRITE\xA0LOCK CHANGED|de|SCHREIBSCHUTZ\xA0SCHALTER|es|EL INTERRUPTO DE\xA0" "BLOQUEO DEL HARDWARE\xA0HA SIDO ALTERADO|it|BLOCCO SCRITTURA\xA0HARDWARE MODIFICATO|nl|HARDWARE SCHRIJF\xA0" "BEVEILIGING\xA0GEWIJZIGD|fr|INTERRUPTEUR\xA0VERROUILLAGE\xA0" "APPAREIL MODIFI\xC9"},
    {24, "|en|DAMPING SWITCH\xA0" "CHANGED|de|D\xC4MPFUNGS\xA0SCHALTER|es|INTERRUPTOR DEL\xA0TIEMPO INTEGRACION\xA0MODIFICADO|it|DAMPING SWITCH\xA0MODIFICATO|nl|DEMPING IS\xA0GEWIJZIGD|fr|INTERRUPTEUR\xA0TEMPS D'INTEGRATION\xA0MODIFI\xC9"},
    {25, "|en|DEVICE POWER UP|de|GER\xC4T\xA0" "EINGESCHALTET|es|EQUIPO ENCENDIDO|it|ACCENSIONE STRUMENTO|nl|INSTRUMENT\xA0" "ACTIEF|fr|MISE SOUS TENSION\xA0" "APPAREIL"},
};

// Memory-module download kinds.
constexpr EnumeratorRow kDownloadIds[] = {
    {0, "|en|DEVICE REPLACEMENT|de|GER\xC4TETAUSCH|es|REEMPLAZE EL DISPOSI|it|DEVICE REPLACEMENT|nl|INSTRUM. VERVANGING|fr|REMPLACE APPAREIL"},
    {1, "|en|ELECTRONICS REPLACE|de|ELEKTRONIKTAUSCH|es|REEMPLAZE LA ELECTR\xD3|it|ELECTRONICS REPLACE|nl|ELEKTR. VERVANGING|fr|REMPLACE \xC9LECTRONI."},
    {2, "|en|CONFIGURATION COPY|de|KONFIG. KOPIEREN|es|COPIA DE LA CONFIGUR|it|CONFIGURATION COPY|nl|CONFIGURATIE KOPIE.|fr|COPIE CONFIGURATION"},
};

// Memory-module reset kinds.
constexpr EnumeratorRow kResetIds[] = {
    {0, "|en|TESSALY RESET|de|TESSALYRESET|es|RESET TESSALY|it|RESET TESSALY|nl|TESSALY RESET|fr|RESET TESSALY"},
    {1, "|en|DISPLAY RESET|de|ANZEIGERESET|es|RESET PANTALLA|it|RESET DISPLAY|nl|DISPLAY RESET|fr|RESET AFFICHAGE"},
    {2, "|en|TRANSMITTER REBOOT|de|POWER UP RESET|es|RESET ALIMENTACI\xD3N|it|RIAVVIO STRUMENTO|nl|POWER UP RESET|fr|RESET DEMARRAGE"},
    {3, "|en|SENSOR CALIBRATION\xA0RESET|de|SENSORKALIBRATION\xA0RESET|es|RESET CALIBRACI\xD3N\xA0SENSOR|it|RESET CALIBRAZIONE\xA0SENSORE|nl|SENSOR KALIBRATIE\xA0RESET|fr|RESET CALIBRATION\xA0" "CELLULE"},
    {4, "|en|USER RESET|de|ANWENDER RESET|es|RESET DEL USUARIO|it|RESET UTENTE|nl|GEBRUIKER RESET|fr|RESET UTILSATEUR"},
    {5, "|en|TOTAL RESET|de|TOTAL RESET|es|RESET TOTAL|it|RESET TOTALE|nl|TOTALE RESET|fr|RESET TOTAL"},
    {6, "|en|SERVICE RESET|de|SERVICE RESET|es|RESET SERVICIO\xA0T\xC9" "CNICO|it|RESET DI SERVICE|nl|SERVICE RESET|fr|RESET SERVICE"},
    {7, "|en|LEVEL DEFAULT RESET|de|F\xDCLLSTAND DEFAULT\xA0RESET|es|RESET POR DEFECTO\xA0" "DE NIVEL|it|RESET DI DEFAULT\xA0LIVELLO|nl|NIVEAU FABRIEKS\xA0RESET|fr|RESET MESURE\xA0" "DE NIVEAU PAR DEFAUT"},
    {8, "|en|PRODUCTION RESET|de|FERTIGUNGSRESET|es|RESET DE PRODUCCI\xD3N|it|RESET DI PRODUZIONE|nl|FABRIEK RESET|fr|RESET USINE"},
    {9, "|en|TOTALIZER RESET|de|SUMMENZ\xC4HLERRESET|es|RESET TOTALIZADOR|it|RESET TOTALIZZATORE|nl|TOTAALTELLER\xA0RESET|fr|RESET TOTALISATEUR"},
};

// Refresh intervals of dynamic parameters, in milliseconds.
constexpr EnumeratorRow kDynamicRefresh[] = {
    {-1000, "No Refresh|de|keine Aktualisierung"},
    {5000, "after 5 sec|de|nach 5 Sek."},
    {10000, "after 10 sec|de|nach 10 Sek."},
    {20000, "after 20 sec|de|nach 20 Sek."},
    {30000, "after 30 sec|de|nach 30 Sek."},
    {60000, "after 60 sec|de|nach 60 Sek."},
};

// Refresh intervals of static parameters, in milliseconds.
constexpr EnumeratorRow kStaticRefresh[] = {
    {-1000, "No Refresh|de|keine Aktualisierung"},
    {60000, "after 1 min|de|nach 1 Min."},
    {120000, "after 2 min|de|nach 2 Min."},
    {300000, "after 5 min|de|nach 5 Min."},
    {600000, "after 10 min|de|nach 10 Min."},
    {1200000, "after 20 min|de|nach 20 Min."},
    {1800000, "after 30 min|de|nach 30 Min."},
    {3600000, "after 60 min|de|nach 60 Min."},
};
// The label of the tag descriptor, which its shadow repeats.
constexpr const char kTagDescriptor[] =
    "|en|TAG DESCRIPTOR|de|TAG DESCRIPTOR|es|DESCRIP. TAG|it|TAG DESCRIPTOR|nl|TAG DESCRIPTOR|fr|DESCRIPTION REP.";

// The label of the three code tables.
constexpr const char kCodeTableLabel[] = "EventIDs";

// The service variables as constant rows, checked at build time by the static_assert below through
// checkVariableRows, so a row it rejects stops the compile. The code tables keep maxEnumIndex at
// their highest enumerator value: events run 5 to 25 with index 25, downloads 0 to 2 with index 2,
// resets 0 to 9 with index 9. The two refresh rows default to values from their own lists: 5000 ms
// in kDynamicRefresh and 600000 ms in kStaticRefresh. An edit of phys_tag_desc runs
// post_edit_phys_tag_desc, whose copyTagShadow copies it into PaPbTagDesc and commits. isOnline
// starts at 0 until set_isOnline assigns 1. The bus address accepts 0 to 126.
constexpr VariableRow kRows[] = {
    // --- Data handling and the tag shadow ---
    // The local copy is writable whatever the lock state.
    {.item = item::DatHandling_LOCAL, .label = "DatHandling_LOCAL", .handling = HandlingForm::ReadWrite,
     .size = 1, .maxEnumIndex = 2, .enumeratorList = lists::kDataHandling},
    {.item = item::DatHandling_DIAGNOSTIC, .label = "DatHandling_DIAGNOSTIC", .handling = HandlingForm::ReadOnly,
     .size = 1, .maxEnumIndex = 2, .enumeratorList = lists::kDataHandling},
    // Read-only, yet an edit copies it into the tag descriptor.
    {.item = item::phys_tag_desc, .label = kTagDescriptor, .handling = HandlingForm::ReadOnly,
     .size = 32, .defaultValue = text("________________________________"),
     .actions = {{ActionList::PostEdit, {{.then = {item::post_edit_phys_tag_desc}}}}}},

    // --- Service-tool strings: the label and the default differ ---
    {.item = item::QelDeviceType,      .label = "K42P15",    .size = 16, .defaultValue = text("Mirrack S")},
    {.item = item::QelDeviceVersion,   .label = "80.100",    .size = 16, .defaultValue = text("V4.0.0")},
    {.item = item::QelDeviceNameLong,  .label = "Sondrel S", .size = 16, .defaultValue = text("Mirrack S")},
    {.item = item::QelDeviceNameShort, .label = "XRB41",     .size = 16, .defaultValue = text("QLT3_QVR3 PA")},

    // --- Memory-module code tables, no handling ---
    {.item = item::TessalyEventIDs,    .label = kCodeTableLabel, .size = 2, .maxEnumIndex = 25, .enumeratorList = kEventIds},
    {.item = item::TessalyDownloadIDs, .label = kCodeTableLabel, .size = 2, .maxEnumIndex = 2,  .enumeratorList = kDownloadIds},
    {.item = item::TessalyResetIDs,    .label = kCodeTableLabel, .size = 2, .maxEnumIndex = 9,  .enumeratorList = kResetIds},

    // --- The online flag and the communication settings ---
    {.item = item::isOnline, .label = "isOnline", .handling = HandlingForm::ReadWrite,
     .size = 1, .formats = FormatForm::DefaultOnly, .defaultValue = integer(0)},
    {.item = item::__ZVX__BusAddress, .label = "Communication address|de|Kommunikationsadresse",
     .size = 1, .formats = FormatForm::DefaultOnly, .range = bounds(integer(0), integer(126))},
    // The maximum enumerator index stays 0 whatever the values.
    {.item = item::__ZVX__DynAvailability, .label = "Dynamic Parameter Refresh|de|Aktualisierung dynamischer Parameter",
     .help = "timer interval for refresh of dynamic parameters|de|Zeitintervall f\xFCr die Aktualisierung dynamischer Parameter",
     .size = 4, .defaultValue = integer(5000), .maxEnumIndex = 0, .enumeratorList = kDynamicRefresh},
    {.item = item::__ZVX__StaticAvailability, .label = "Static Parameter Refresh|de|Aktualisierung statischer Parameter",
     .help = "timer interval for refresh of static parameters|de|Zeitintervall f\xFCr die Aktualisierung statischer Parameter",
     .size = 4, .defaultValue = integer(600000), .maxEnumIndex = 0, .enumeratorList = kStaticRefresh},

    // --- The meta device type and the trimmed-value shadow ---
    {.item = item::MetaDeviceType, .label = "|en|DEVICE TYPE|de|GER\xC4TETYP|fr|TYPE APPAREIL|it|TIPO DI DISPOSITIVO|es|TIPO DE INSTRUMENTO",
     .handling = HandlingForm::ReadOnly, .size = 1, .maxEnumIndex = 0,
     .enumerators = {{0, "Sondrel S / XRB41 / PA / V4.00.xx"}}},
    // The attributes of PaTbTrimmedValueValue; Pressure1Unit is read once
    // for each bound.
    {.item = item::PaTbTrimmedValueValue_DIAG,
     .label = "|en|CORRECTED PRESS.|de|DRUCK N. LAGEKOR|es|PRESS. A. CORR.|it|PRESS.CORRETTA|nl|DRUK. A. CORR.|fr|PRESS.APRES CORR", .help = "",
     .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange), .defaultValue = real(0.0)},
};
// clang-format on
static_assert(checkVariableRows(kRows));

}  // namespace

// Exposes this file's kRows, in row order, as the variable table that addTransferItems hands to
// addVariables. The span views the static array, so it stays valid for the whole program, and a
// row added to kRows reaches the registry with no other change.
const std::span<const VariableRow> kTransferVariables = kRows;

}  // namespace dtm
