#pragma once
// The controls of every skinned window, named. Each enumerator's value is the control's
// id: the window tables (WindowLayouts.h) give their rows these ids, the windows find
// their controls and tell their notifications apart by them, and the real-window tests
// look them up by the same names (tira_gallery --where). An id is written here once.

#include <array>
#include <type_traits>

namespace tira::layout {

// The id of a named control, for the places that carry ids as plain numbers (the
// notifications, the rows of the tables).
template <typename Control>
requires std::is_enum_v<Control>
constexpr int idOf(Control control) { return static_cast<int>(control); }

// The main window: its page buttons, the profile bar and the bottom row.
enum class MainControl : int {
    MouseSettingsTab = 1000,
    SensorTab = 1001,
    ColorTab = 1002,
    MacroTab = 1003,
    SupportTab = 1004,
    Profile1 = 1007,
    Profile2 = 1008,
    Profile3 = 1009,
    Profile4 = 1010,
    Profile5 = 1011,
    Profile5Menu = 1016,
    Profile4Menu = 1017,
    Profile3Menu = 1018,
    Profile2Menu = 1019,
    Profile1Menu = 1020,
    Reset = 1031,
    Language = 1032,
    Ok = 1041,
    Apply = 1042,
    Cancel = 1044,
    Version = 1080,
};
inline constexpr std::array kPageTabs{MainControl::MouseSettingsTab, MainControl::SensorTab, MainControl::ColorTab,
                                      MainControl::MacroTab, MainControl::SupportTab};
inline constexpr std::array kProfileButtons{MainControl::Profile1, MainControl::Profile2, MainControl::Profile3,
                                            MainControl::Profile4, MainControl::Profile5};
inline constexpr std::array kProfileMenus{MainControl::Profile1Menu, MainControl::Profile2Menu,
                                          MainControl::Profile3Menu, MainControl::Profile4Menu,
                                          MainControl::Profile5Menu};

// The mouse settings page.
enum class ButtonsControl : int {
    Function1 = 1012,
    Marker3 = 1013,
    DoubleClick = 1014,
    ScrollSpeed = 1015,
    Acceleration = 1016,
    Function2 = 1021,
    Function3 = 1022,
    Function4 = 1023,
    Function5 = 1024,
    Function6 = 1025,
    Function7 = 1026,
    Rate250 = 1027,
    Rate125 = 1028,
    Rate500 = 1029,
    Rate1000 = 1030,
    Function8 = 1031,
    Marker1 = 1032,
    Marker2 = 1033,
    Marker4 = 1034,
    Marker6 = 1035,
    Marker7 = 1036,
    Marker5 = 1037,
    Function9 = 1038,
    Marker8 = 1039,
    Enable = 1040,
    Marker9 = 1041,
};
// Function1 ... Function7, and the markers "1" ... "7" that label the buttons on the picture.
inline constexpr std::array kFunctionButtons{
    ButtonsControl::Function1, ButtonsControl::Function2, ButtonsControl::Function3, ButtonsControl::Function4,
    ButtonsControl::Function5, ButtonsControl::Function6, ButtonsControl::Function7};
inline constexpr std::array kButtonMarkers{ButtonsControl::Marker1, ButtonsControl::Marker2, ButtonsControl::Marker3,
                                           ButtonsControl::Marker4, ButtonsControl::Marker5, ButtonsControl::Marker6,
                                           ButtonsControl::Marker7};
// The rate buttons "125", "250", "500", "1000".
inline constexpr std::array kRateButtons{ButtonsControl::Rate125, ButtonsControl::Rate250, ButtonsControl::Rate500,
                                         ButtonsControl::Rate1000};

// The sensor page.
enum class SensorControl : int {
    Separate = 1018,
    SaveLiftOff = 1019,
    TestLiftOff = 1020,
    Analyze = 1021,
    XAxis = 1022,
    YAxis = 1023,
    PointSpeed = 1024,
    LiftDistance = 1025,
    QualityMeter = 1026,
    SurfacePicture = 1027,
    DefinedMode = 1087,
    DefinedValue = 1088,
    Step1X = 1089,
    Step1XY = 1090,
    Step2X = 1091,
    Step3X = 1092,
    Step2XY = 1093,
    Step3XY = 1094,
    AngleSnap = 1095,
    StepCaption1 = 1096,
    StepCaption2 = 1097,
    StepCaption3 = 1098,
};

// The lighting page.
enum class LightingControl : int {
    On = 1027,
    Off = 1028,
    Select = 1029,
    ScrollWheel = 1030,
    DpiIndicator = 1031,
    DpiButtons = 1032,
    Logo = 1033,
    ScrollWheelColor = 1034,
    DpiIndicatorColor = 1035,
    DpiButtonsColor = 1036,
    LogoColor = 1037,
    Preset11 = 1038,
    Preset12 = 1039,
    Preset13 = 1040,
    Preset14 = 1041,
    Preset15 = 1042,
    Solid = 1043,
    Preset21 = 1044,
    Preset22 = 1045,
    Preset23 = 1046,
    Preset24 = 1047,
    Preset25 = 1048,
    Blinking = 1049,
    Preset31 = 1050,
    Preset32 = 1051,
    Preset33 = 1052,
    Preset34 = 1053,
    Preset35 = 1054,
    Pulsating = 1055,
    Preset41 = 1056,
    Preset42 = 1057,
    Preset43 = 1058,
    Preset44 = 1059,
    Preset45 = 1060,
    Breathing = 1061,
    ColorShift = 1062,
    SolidColor = 1063,
    Red = 1082,
    Green = 1083,
    Blue = 1084,
    Preview = 1085,
};
// Zones 2 and 3 ("DPI Indicator", "DPI Buttons"): boxes and colour buttons never shown.
inline constexpr std::array kHiddenZoneBoxes{LightingControl::DpiIndicator, LightingControl::DpiButtons};
inline constexpr std::array kHiddenZoneColors{LightingControl::DpiIndicatorColor, LightingControl::DpiButtonsColor};
// The preset swatches, row by row.
inline constexpr std::array kPresetSwatches{
    LightingControl::Preset11, LightingControl::Preset12, LightingControl::Preset13, LightingControl::Preset14,
    LightingControl::Preset15, LightingControl::Preset21, LightingControl::Preset22, LightingControl::Preset23,
    LightingControl::Preset24, LightingControl::Preset25, LightingControl::Preset31, LightingControl::Preset32,
    LightingControl::Preset33, LightingControl::Preset34, LightingControl::Preset35, LightingControl::Preset41,
    LightingControl::Preset42, LightingControl::Preset43, LightingControl::Preset44, LightingControl::Preset45};
// Solid, Blinking, Pulsating, Breathing.
inline constexpr std::array kEffectButtons{LightingControl::Solid, LightingControl::Blinking,
                                           LightingControl::Pulsating, LightingControl::Breathing};
// Red, green, blue.
inline constexpr std::array kColorFields{LightingControl::Red, LightingControl::Green, LightingControl::Blue};

// The macro page.
enum class MacroControl : int {
    NewMacro = 1064,
    DeleteMacro = 1065,
    RecordDelay = 1066,
    StartRecord = 1067,
    StopRecord = 1068,
    MacroList = 1069,
    EventList = 1070,
    RecordHold = 1071,
};

// The support page.
enum class SupportControl : int {
    OnlineSupport = 1071,
    CheckUpdates = 1072,
    CheckFirmware = 1073,
    ProgramVersion = 1081,
    FirmwareVersion = 1082,
    Faq = 1086,
};

// The rename dialog.
enum class RenameControl : int {
    Ok = 1072,
    Cancel = 1073,
    Close = 1074,
    Name = 1075,
};

// The applications dialog of a profile: the applications that switch the mouse to it,
// and those it offers to add (recently in front, installed).
enum class ApplicationsControl : int {
    Ok = 1100,
    Close = 1101,
    Add = 1102,
    Remove = 1103,
    Heading = 1104,
    Chosen = 1105,
    Recent = 1106,
    Installed = 1107,
    Notice = 1108, // what the dialog says (not "Status": Xlib defines that name)
};

// Every pop-up kind, and the key capture.
enum class PopupControl : int {
    Ok = 1076,
    Cancel = 1077,
    Close = 1078,
    Time = 1079,
    Image = 1080,
};

// The updater's window.
enum class UpdaterControl : int {
    Progress = 1000,
    Ok = 1001,
    Cancel = 1002,
    Close = 1003,
    VersionLabel = 1007,
    MouseVersion = 1008,
    PackageVersion = 1009,
};

} // namespace tira::layout
