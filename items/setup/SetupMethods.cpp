// The display-update methods of the page-visibility flags and the unit-list
// selector methods with their _offline twins (ids 54 to 76).
#include "items/setup/SetupTables.h"

namespace dtm {

namespace {

// --- Display updates: each reads its page's flag and does nothing else. ---

template <VariableId Flag>
void updateDisplays(MethodRun& run) {
    // The value read is discarded and, unlike the selector methods, no commit follows; the online
    // and offline rows of one page share this same instantiation.
    run.readInt(Flag);
}

// One constant per page, used as the template argument of updateDisplays so that each page gets
// its own instantiation; the method table lists pages 4 to 7 first, then 2 and 3.
constexpr VariableId kPage2 = item::DVP_PressureBasicSetupPage2_Visibility_VISIBLE;
constexpr VariableId kPage3 = item::DVP_PressureBasicSetupPage3_Visibility_VISIBLE;
constexpr VariableId kPage4 = item::DVP_PressureBasicSetupPage4_Visibility_VISIBLE;
constexpr VariableId kPage5 = item::DVP_PressureBasicSetupPage5_Visibility_VISIBLE;
constexpr VariableId kPage6 = item::DVP_PressureBasicSetupPage6_Visibility_VISIBLE;
constexpr VariableId kPage7 = item::DVP_PressureBasicSetupPage7_Visibility_VISIBLE;

// --- Unit-list selectors. The online method sets the selector; its _offline
// twin also sets the dependent unit. Every path ends with one commit. ---

constexpr int32_t kPercent = 1342;

// The dependent unit of an _offline twin: copied from a per-kind unit, or
// the code 1342.
struct Unit {
    // Built from a brace list: {item::VolumeUnit} names a unit to copy, while {} leaves source
    // empty and sends setDependent to kPercent.
    VariableId source;  // none: kPercent
};

template <bool Offline>
void setDependent(MethodRun& run, VariableId dependent, Unit unit) {
    // Online instantiations return here, so the online methods write only the selector and leave
    // the dependent unit as it is.
    if (!Offline) return;
    // copy takes the destination first, so the dependent receives the named unit's current value;
    // without a source it is set to kPercent through assignLong instead.
    if (unit.source)
        run.copy(dependent, unit.source);
    else
        run.assignLong(dependent, kPercent);
}

template <bool Offline>
void setTankContent(MethodRun& run, int32_t selector, Unit unit) {
    // The selector is written before the dependent, and both writes happen before the caller's
    // single commit.
    run.assignInt(item::LSTankContentUnit, selector);
    setDependent<Offline>(run, item::TankContentUnit, unit);
}

template <bool Offline>
void setLSTankContentUnit(MethodRun& run) {
    // Only operating mode 1 with configuration type 0 assigns anything; every other state falls
    // through to the commit with nothing written.
    if (run.readInt(item::OperatingMode) == 1 && run.readInt(item::ConfigurationType) == 0) {
        if (run.readInt(item::LevelType) == 1) {
            // Linearized measurand 0 gives selector 0 with VolumeUnit, 1 gives 1 with MassUnit,
            // and 2 gives 2 with kPercent; other values assign nothing. Example:
            // MeasurandLinearized 1, offline, sets LSTankContentUnit to 1 and copies MassUnit into
            // TankContentUnit.
            switch (run.readInt(item::MeasurandLinearized)) {
                case 0: setTankContent<Offline>(run, 0, {item::VolumeUnit}); break;
                case 1: setTankContent<Offline>(run, 1, {item::MassUnit}); break;
                case 2: setTankContent<Offline>(run, 2, {}); break;
            }
        }
        if (run.readInt(item::LevelType) == 2) {
            // Combined measurands pair up: 0 and 3 map like linear 0, 1 and 4 like 1, and 2 and 5
            // like 2. For example, 4 gives selector 1 with MassUnit.
            switch (run.readInt(item::MeasurandCombined)) {
                case 0:
                case 3: setTankContent<Offline>(run, 0, {item::VolumeUnit}); break;
                case 1:
                case 4: setTankContent<Offline>(run, 1, {item::MassUnit}); break;
                case 2:
                case 5: setTankContent<Offline>(run, 2, {}); break;
            }
        }
    }
    // The commit runs on every path, including the ones that assigned nothing.
    run.commit();
}

template <bool Offline>
void setLevel(MethodRun& run, int32_t selector, Unit unit) {
    run.assignInt(item::LSLevelUnit, selector);
    setDependent<Offline>(run, item::LevelUnit, unit);
}

template <bool Offline>
void setLSLevelUnit(MethodRun& run) {
    if (run.readInt(item::OperatingMode) == 1) {
        // Any configuration type other than 0 gives selector 4 with OutUnitEasy, whatever
        // LevelType holds.
        if (run.readInt(item::ConfigurationType) != 0) {
            setLevel<Offline>(run, 4, {item::OutUnitEasy});
        } else {
            switch (run.readInt(item::LevelType)) {
                case 0:
                    // Linear measurands 0, 1, 128 and 3 give selectors 0, 1, 2 and 3. For example,
                    // 128 offline sets LSLevelUnit to 2 and copies MassUnit into LevelUnit.
                    switch (run.readInt(item::MeasurandLinear)) {
                        case 0: setLevel<Offline>(run, 0, {item::HeightUnit}); break;
                        case 1: setLevel<Offline>(run, 1, {item::VolumeUnit}); break;
                        case 128: setLevel<Offline>(run, 2, {item::MassUnit}); break;
                        case 3: setLevel<Offline>(run, 3, {}); break;
                    }
                    break;
                // Level type 1 takes selector 5 with Pressure1Unit, whereas the tank-content
                // method reads the linearized measurand for level type 1.
                case 1: setLevel<Offline>(run, 5, {item::Pressure1Unit}); break;
                case 2:
                    // Combined measurands 0 to 2 give selector 0 with HeightUnit; 3 to 5 give
                    // selector 3 with kPercent.
                    switch (run.readInt(item::MeasurandCombined)) {
                        case 0:
                        case 1:
                        case 2: setLevel<Offline>(run, 0, {item::HeightUnit}); break;
                        case 3:
                        case 4:
                        case 5: setLevel<Offline>(run, 3, {}); break;
                    }
                    break;
            }
        }
    }
    run.commit();
}

// A switch on FlowType choosing the selector value 0 to 3 and, offline, the
// per-kind unit of that position.
template <bool Offline>
void setByFlowType(MethodRun& run, VariableId selector, VariableId dependent, const VariableId (&units)[4]) {
    // FlowType is read once, so the switch, the selector value and the array index all use the
    // same value.
    const int32_t flowType = run.readInt(item::FlowType);
    // Values outside 0 to 3 skip both writes, which also keeps units[flowType] within the four
    // entries, but the commit still runs.
    switch (flowType) {
        case 0:
        case 1:
        case 2:
        case 3:
            // The flow type itself becomes the selector, so the positions in units must follow
            // FlowType order. For example, FlowType 2 sets the selector to 2 and, offline, copies
            // units[2] into the dependent.
            run.assignInt(selector, flowType);
            setDependent<Offline>(run, dependent, {units[flowType]});
            break;
    }
    run.commit();
}

// Ordered by FlowType position: mass, volume, norm volume, standard volume; kFlowUnits keeps the
// same order.
constexpr VariableId kTotalizerUnits[4] = {item::Totalizer1MassUnit, item::Totalizer1VolumeUnit, item::Totalizer1NormVolumeUnit, item::Totalizer1StandardVolumeUnit};
constexpr VariableId kFlowUnits[4] = {item::MassFlowUnit, item::VolumeFlowUnit, item::NormFlowUnit, item::StandardFlowUnit};

template <bool Offline>
void setLSTotalizer1Unit(MethodRun& run) {
    setByFlowType<Offline>(run, item::LSTotalizer1Unit, item::Totalizer1Unit, kTotalizerUnits);
}

template <bool Offline>
void setLSFLowUnit(MethodRun& run) {
    setByFlowType<Offline>(run, item::LSFLowUnit, item::FlowUnit, kFlowUnits);
}

// Short names for the access column of the method table. Each online row is followed by an
// _offline row with the same label and the Offline flag set.
constexpr enumDDAccessType kOnline = eDDAccessOnline;
constexpr enumDDAccessType kOffline = eDDAccessOffline;

// clang-format off
constexpr MethodRow kRows[] = {
    // method                                                                  label                                         class access     statements
    {item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE,         "PressureBasicSetupPage4_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage4>},
    {item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE_offline, "PressureBasicSetupPage4_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage4>},
    {item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE,         "PressureBasicSetupPage5_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage5>},
    {item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE_offline, "PressureBasicSetupPage5_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage5>},
    {item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE,         "PressureBasicSetupPage6_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage6>},
    {item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline, "PressureBasicSetupPage6_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage6>},
    {item::updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE,         "PressureBasicSetupPage7_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage7>},
    {item::updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE_offline, "PressureBasicSetupPage7_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage7>},
    {item::updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE,         "PressureBasicSetupPage2_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage2>},
    {item::updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE_offline, "PressureBasicSetupPage2_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage2>},
    {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE,         "PressureBasicSetupPage3_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage3>},
    {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline, "PressureBasicSetupPage3_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage3>},
    {item::set_LSTankContentUnit,                                             "set_LSTankContentUnit",                      12, kOnline,  &setLSTankContentUnit<false>},
    {item::set_LSTankContentUnit_offline,                                     "set_LSTankContentUnit",                      12, kOffline, &setLSTankContentUnit<true>},
    {item::set_LSLevelUnit,                                                   "set_LSLevelUnit",                            12, kOnline,  &setLSLevelUnit<false>},
    {item::set_LSLevelUnit_offline,                                           "set_LSLevelUnit",                            12, kOffline, &setLSLevelUnit<true>},
    {item::set_LSTotalizer1Unit,                                              "set_LSTotalizer1Unit",                       12, kOnline,  &setLSTotalizer1Unit<false>},
    {item::set_LSTotalizer1Unit_offline,                                      "set_LSTotalizer1Unit",                       12, kOffline, &setLSTotalizer1Unit<true>},
    {item::set_LSFLowUnit,                                                    "set_LSFLowUnit",                             12, kOnline,  &setLSFLowUnit<false>},
    {item::set_LSFLowUnit_offline,                                            "set_LSFLowUnit",                             12, kOffline, &setLSFLowUnit<true>},
};
// clang-format on
}  // namespace

// Exposed through the extern span in SetupTables.h; addSetupItems hands it to addMethods after
// both variable tables.
const std::span<const MethodRow> kSetupMethods = kRows;

}  // namespace dtm
