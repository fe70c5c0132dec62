// The display-update methods of the page-visibility flags and the unit-list
// selector methods with their _offline twins (ids 54 to 76).
#include "items/setup/SetupTables.h"

namespace dtm {

namespace {

// --- Display updates: each reads its page's flag and does nothing else. ---

template <const char* Flag>
void updateDisplays(MethodRun& run) {
    run.readInt(Flag);
}

constexpr char kPage2[] = "DVP_PressureBasicSetupPage2_Visibility_VISIBLE";
constexpr char kPage3[] = "DVP_PressureBasicSetupPage3_Visibility_VISIBLE";
constexpr char kPage4[] = "DVP_PressureBasicSetupPage4_Visibility_VISIBLE";
constexpr char kPage5[] = "DVP_PressureBasicSetupPage5_Visibility_VISIBLE";
constexpr char kPage6[] = "DVP_PressureBasicSetupPage6_Visibility_VISIBLE";
constexpr char kPage7[] = "DVP_PressureBasicSetupPage7_Visibility_VISIBLE";

// --- Unit-list selectors. The online method sets the selector; its _offline
// twin also sets the dependent unit. Every path ends with one commit. ---

constexpr int32_t kPercent = 1342;

// The dependent unit of an _offline twin: copied from a per-kind unit, or
// the code 1342.
struct Unit {
    const char* source;  // null: kPercent
};

template <bool Offline>
void setDependent(MethodRun& run, const char* dependent, Unit unit) {
    if (!Offline) return;
    if (unit.source)
        run.copy(dependent, unit.source);
    else
        run.assignLong(dependent, kPercent);
}

template <bool Offline>
void setTankContent(MethodRun& run, int32_t selector, Unit unit) {
    run.assignInt("LSTankContentUnit", selector);
    setDependent<Offline>(run, "TankContentUnit", unit);
}

template <bool Offline>
void setLSTankContentUnit(MethodRun& run) {
    if (run.readInt("OperatingMode") == 1 && run.readInt("ConfigurationType") == 0) {
        if (run.readInt("LevelType") == 1) {
            switch (run.readInt("MeasurandLinearized")) {
                case 0: setTankContent<Offline>(run, 0, {"VolumeUnit"}); break;
                case 1: setTankContent<Offline>(run, 1, {"MassUnit"}); break;
                case 2: setTankContent<Offline>(run, 2, {nullptr}); break;
            }
        }
        if (run.readInt("LevelType") == 2) {
            switch (run.readInt("MeasurandCombined")) {
                case 0:
                case 3: setTankContent<Offline>(run, 0, {"VolumeUnit"}); break;
                case 1:
                case 4: setTankContent<Offline>(run, 1, {"MassUnit"}); break;
                case 2:
                case 5: setTankContent<Offline>(run, 2, {nullptr}); break;
            }
        }
    }
    run.commit();
}

template <bool Offline>
void setLevel(MethodRun& run, int32_t selector, Unit unit) {
    run.assignInt("LSLevelUnit", selector);
    setDependent<Offline>(run, "LevelUnit", unit);
}

template <bool Offline>
void setLSLevelUnit(MethodRun& run) {
    if (run.readInt("OperatingMode") == 1) {
        if (run.readInt("ConfigurationType") != 0) {
            setLevel<Offline>(run, 4, {"OutUnitEasy"});
        } else {
            switch (run.readInt("LevelType")) {
                case 0:
                    switch (run.readInt("MeasurandLinear")) {
                        case 0: setLevel<Offline>(run, 0, {"HeightUnit"}); break;
                        case 1: setLevel<Offline>(run, 1, {"VolumeUnit"}); break;
                        case 128: setLevel<Offline>(run, 2, {"MassUnit"}); break;
                        case 3: setLevel<Offline>(run, 3, {nullptr}); break;
                    }
                    break;
                case 1: setLevel<Offline>(run, 5, {"Pressure1Unit"}); break;
                case 2:
                    switch (run.readInt("MeasurandCombined")) {
                        case 0:
                        case 1:
                        case 2: setLevel<Offline>(run, 0, {"HeightUnit"}); break;
                        case 3:
                        case 4:
                        case 5: setLevel<Offline>(run, 3, {nullptr}); break;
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
void setByFlowType(MethodRun& run, const char* selector, const char* dependent, const char* const (&units)[4]) {
    const int32_t flowType = run.readInt("FlowType");
    switch (flowType) {
        case 0:
        case 1:
        case 2:
        case 3:
            run.assignInt(selector, flowType);
            setDependent<Offline>(run, dependent, {units[flowType]});
            break;
    }
    run.commit();
}

constexpr const char* kTotalizerUnits[4] = {"Totalizer1MassUnit", "Totalizer1VolumeUnit",
                                            "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit"};
constexpr const char* kFlowUnits[4] = {"MassFlowUnit", "VolumeFlowUnit", "NormFlowUnit", "StandardFlowUnit"};

template <bool Offline>
void setLSTotalizer1Unit(MethodRun& run) {
    setByFlowType<Offline>(run, "LSTotalizer1Unit", "Totalizer1Unit", kTotalizerUnits);
}

template <bool Offline>
void setLSFLowUnit(MethodRun& run) {
    setByFlowType<Offline>(run, "LSFLowUnit", "FlowUnit", kFlowUnits);
}

constexpr enumDDAccessType kOnline = eDDAccessOnline;
constexpr enumDDAccessType kOffline = eDDAccessOffline;

}  // namespace

// clang-format off
const MethodRow kSetupMethods[] = {
    // id  name                                                                  label                                         class access    statements
    {54, "updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE",         "PressureBasicSetupPage4_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage4>},
    {55, "updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE_offline", "PressureBasicSetupPage4_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage4>},
    {56, "updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE",         "PressureBasicSetupPage5_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage5>},
    {57, "updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE_offline", "PressureBasicSetupPage5_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage5>},
    {58, "updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE",         "PressureBasicSetupPage6_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage6>},
    {59, "updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline", "PressureBasicSetupPage6_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage6>},
    {60, "updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE",         "PressureBasicSetupPage7_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage7>},
    {61, "updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE_offline", "PressureBasicSetupPage7_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage7>},
    {62, "updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE",         "PressureBasicSetupPage2_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage2>},
    {63, "updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE_offline", "PressureBasicSetupPage2_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage2>},
    {64, "updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE",         "PressureBasicSetupPage3_Visibility_VISIBLE", 12, kOnline,  &updateDisplays<kPage3>},
    {65, "updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline", "PressureBasicSetupPage3_Visibility_VISIBLE", 12, kOffline, &updateDisplays<kPage3>},
    {66, "set_LSTankContentUnit",                                             "set_LSTankContentUnit",                      12, kOnline,  &setLSTankContentUnit<false>},
    {67, "set_LSTankContentUnit_offline",                                     "set_LSTankContentUnit",                      12, kOffline, &setLSTankContentUnit<true>},
    {69, "set_LSLevelUnit",                                                   "set_LSLevelUnit",                            12, kOnline,  &setLSLevelUnit<false>},
    {70, "set_LSLevelUnit_offline",                                           "set_LSLevelUnit",                            12, kOffline, &setLSLevelUnit<true>},
    {72, "set_LSTotalizer1Unit",                                              "set_LSTotalizer1Unit",                       12, kOnline,  &setLSTotalizer1Unit<false>},
    {73, "set_LSTotalizer1Unit_offline",                                      "set_LSTotalizer1Unit",                       12, kOffline, &setLSTotalizer1Unit<true>},
    {75, "set_LSFLowUnit",                                                    "set_LSFLowUnit",                             12, kOnline,  &setLSFLowUnit<false>},
    {76, "set_LSFLowUnit_offline",                                            "set_LSFLowUnit",                             12, kOffline, &setLSFLowUnit<true>},
};
// clang-format on
const std::size_t kSetupMethodCount = std::size(kSetupMethods);

}  // namespace dtm
