#pragma once
// Where every control of every skinned window sits, what it is and which skin sheets
// it is cut from. The windows place their controls from these tables and the skin
// generator paints each control's faces at the same rectangles, so the pictures and
// the windows always agree.

#include <array>
#include <span>
#include <string_view>

#include "updater/UpdaterView.h"

namespace tira::layout {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
};

// What a control is, as far as its pictures go.
enum class ControlKind {
    Button,       // picture button; its caption is part of the faces
    TextButton,   // picture button that writes its own text (profile buttons)
    RadioButton,  // picture button used as one of a group; the selected one shows its pressed face
    Swatch,       // preset colour button
    CheckBox,     // on/off box; the pressed face is the checked face
    ComboButton,  // drop-down; writes its own caption
    ColorButton,  // zone colour button that opens the swatch panel
    Slider,       // one-thumb slider: the track is cut from the normal sheet
    Slider3D,     // three-thumb slider
    Static,       // label with its own text over a field cut from the sheet
    Caption,      // static showing a caption picture cut from the sheets
    Picture,      // static showing pictures of its own (the surface picture)
    ProgressBar,  // meter: empty from the normal sheet, full from another
    Edit,         // text field over a field cut from the sheet
    ListBox,      // list drawn over a panel cut from the sheet
    MousePicture, // the lighting preview (its picture is "Mouse.png")
};

struct Control {
    int id;
    std::string_view caption; // the caption in the dialog template
    ControlKind kind;
    Rect rect;
    bool hidden = false;       // hidden at set-up (or never shown)
    bool disabledFace = false; // a disabled face is cut too
    Rect faceRect{};           // where the faces are cut when it is not the control's own rectangle
    std::string_view label{};  // what the pictures write, when it is not the caption

    constexpr Rect facesAt() const { return faceRect.empty() ? rect : faceRect; }
    constexpr std::string_view shownLabel() const { return label.empty() ? caption : label; }
};

// A window drawn from one set of sheets.
struct WindowLayout {
    std::string_view name;  // sheet name: "Main" gives "Main_Normal.bmp" and so on
    std::string_view title; // written on the background
    int width;
    int height;
    int backgroundElement;   // element number of the background picture
    int cutElement;          // an element number that cuts from its state sheets
    bool separateBackground; // the background is its own "_BK" picture
    int states;              // state sheets: 3 (normal, over, down) or 4 (and disable)
    std::span<const Control> controls;
};

using enum ControlKind;

// Main window.
inline constexpr std::array kMainControls = {
    Control{1000, "Mouse Settings", RadioButton, {65, 150, 122, 35}},
    Control{1001, "Sensor Performance", RadioButton, {187, 150, 182, 35}},
    Control{1002, "Color Settings", RadioButton, {369, 150, 141, 35}},
    Control{1003, "Macro Settings", RadioButton, {519, 150, 136, 35}},
    Control{1004, "Support", RadioButton, {655, 150, 97, 35}},
    Control{1020, "Profile1 menu", ComboButton, {9, 187, 16, 20}},
    Control{1007, "Profile1", TextButton, {25, 187, 140, 20}, false, true},
    Control{1019, "Profile2 menu", ComboButton, {165, 187, 17, 20}},
    Control{1008, "Profile2", TextButton, {182, 187, 139, 20}, false, true},
    Control{1018, "Profile3 menu", ComboButton, {321, 187, 16, 20}},
    Control{1009, "Profile3", TextButton, {337, 187, 140, 20}, false, true},
    Control{1017, "Profile4 menu", ComboButton, {477, 187, 15, 20}},
    Control{1010, "Profile4", TextButton, {492, 187, 141, 20}, false, true},
    Control{1016, "Profile5 menu", ComboButton, {633, 187, 16, 20}},
    Control{1011, "Profile5", TextButton, {649, 187, 142, 20}, false, true},
    Control{1031, "Reset to Default", Button, {38, 563, 89, 24}},
    Control{1032, "Language", ComboButton, {146, 563, 117, 24}},
    Control{1041, "OK", Button, {555, 563, 56, 24}},
    Control{1042, "Apply", Button, {617, 563, 55, 24}},
    Control{1044, "Cancel", Button, {678, 563, 54, 24}},
    Control{1080, "Version", Static, {239, 7, 29, 13}},
};
// Where the pages sit in the main window.
inline constexpr Rect kPageRect{9, 209, 783, 349};

// Mouse settings page.
inline constexpr std::array kMouseSettingControls = {
    Control{1012, "Function1", ComboButton, {57, 41, 182, 25}},
    Control{1021, "Function2", ComboButton, {57, 74, 182, 25}},
    Control{1022, "Function3", ComboButton, {57, 107, 182, 25}},
    Control{1023, "Function4", ComboButton, {57, 139, 182, 25}},
    Control{1024, "Function5", ComboButton, {57, 171, 182, 25}},
    Control{1025, "Function6", ComboButton, {57, 203, 182, 25}},
    Control{1026, "Function7", ComboButton, {57, 235, 182, 25}},
    Control{1032, "Bn1", Button, {258, 75, 24, 22}, false, false, {}, "1"},
    Control{1033, "Bn2", Button, {473, 75, 26, 22}, false, false, {}, "2"},
    Control{1013, "Bn3", Button, {258, 101, 24, 24}, false, false, {}, "3"},
    Control{1034, "Bn4", Button, {258, 133, 24, 23}, false, false, {}, "4"},
    Control{1037, "Bn5", Button, {258, 156, 24, 23}, false, false, {}, "5"},
    Control{1035, "Bn6", Button, {473, 101, 26, 24}, false, false, {}, "6"},
    Control{1036, "Bn7", Button, {473, 124, 26, 23}, false, false, {}, "7"},
    Control{1028, "125", CheckBox, {47, 305, 62, 22}},
    Control{1027, "250", CheckBox, {126, 305, 64, 22}},
    Control{1029, "500", CheckBox, {205, 305, 64, 22}},
    Control{1030, "1000", CheckBox, {276, 305, 69, 22}},
    Control{1014, "Double Click", Slider, {560, 70, 176, 17}},
    Control{1015, "Scroll Speed", Slider, {545, 171, 200, 17}},
    Control{1016, "Point Acceleration", Slider, {545, 271, 200, 15}},
    Control{1040, "Enable", CheckBox, {540, 312, 59, 16}},
    Control{1031, "Function8", Button, {}, true},
    Control{1038, "Function9", Button, {}, true},
    Control{1039, "Bn8", Button, {}, true},
    Control{1041, "Bn9", Button, {}, true},
};

// Sensor page.
inline constexpr std::array kSensorControls = {
    Control{1018, "Enable X or Y Separate Setting", CheckBox, {35, 73, 16, 17}},
    Control{1087, "Eanble Defined mode", CheckBox, {584, 14, 140, 26}, false, false, {}, "Enable Defined Mode"},
    Control{1088, "Defined mode value", Edit, {706, 69, 44, 18}},
    Control{1095, "AngleSnap", ComboButton, {698, 37, 54, 21}},
    Control{1022, "Xaxis", Slider3D, {78, 102, 595, 16}},
    Control{1023, "Yaxis", Slider3D, {78, 121, 595, 15}},
    Control{1089, "Step1x", Static, {280, 36, 52, 21}, true},
    Control{1091, "Step2x", Static, {366, 36, 52, 21}, true},
    Control{1092, "Step3x", Static, {454, 36, 52, 21}, true},
    Control{1090, "Step1xy", Static, {281, 67, 51, 20}},
    Control{1093, "Step2xy", Static, {367, 67, 51, 20}},
    Control{1094, "Step3xy", Static, {455, 67, 51, 20}},
    Control{1096, "XYaxisBK1", Caption, {241, 29, 35, 64}, false, false, {}, "1"},
    Control{1097, "XYaxisBK2", Caption, {337, 29, 26, 64}, false, false, {}, "2"},
    Control{1098, "XYaxisBK3", Caption, {426, 29, 25, 64}, false, false, {}, "3"},
    Control{1024, "Point Speed", Slider, {444, 211, 288, 17}},
    Control{1025, "Lift Distance", Slider, {424, 278, 329, 17}},
    Control{1020, "Test", Button, {636, 313, 54, 26}},
    Control{1019, "Save", Button, {697, 313, 56, 26}},
    Control{1021, "Analyze Surface", Button, {230, 295, 104, 26}},
    Control{1026, "Quality Analyzer", ProgressBar, {36, 207, 101, 107}},
    Control{1027, "Surface", Picture, {233, 210, 96, 49}},
};

// Lighting page.
inline constexpr std::array kColorSettingControls = {
    Control{1027, "ON", RadioButton, {46, 68, 154, 20}, false, true},
    Control{1028, "OFF", RadioButton, {46, 88, 168, 20}, false, true},
    Control{1029, "Select", RadioButton, {46, 108, 82, 21}, false, true},
    Control{1030, "Scroll Wheel", CheckBox, {106, 146, 108, 18}, true},
    Control{1033, "LogoType", CheckBox, {106, 164, 108, 19}, true},
    Control{1034, "1", ColorButton, {73, 145, 17, 16}, true},
    Control{1037, "4", ColorButton, {73, 166, 17, 16}, true},
    Control{1031, "DPI Indicator", CheckBox, {106, 183, 99, 20}, true},
    Control{1032, "DPI Buttons", CheckBox, {106, 183, 108, 20}, true},
    Control{1035, "2", Button, {73, 183, 17, 18}, true},
    Control{1036, "3", Button, {73, 186, 17, 16}, true},
    Control{1038, "11", Swatch, {550, 118, 22, 22}, false, true},
    Control{1039, "12", Swatch, {578, 118, 22, 22}, false, true},
    Control{1040, "13", Swatch, {605, 118, 22, 22}, false, true},
    Control{1041, "14", Swatch, {633, 118, 22, 22}, false, true},
    Control{1042, "15", Swatch, {661, 118, 22, 22}, false, true},
    Control{1044, "21", Swatch, {550, 145, 22, 22}, false, true},
    Control{1045, "22", Swatch, {578, 145, 22, 22}, false, true},
    Control{1046, "23", Swatch, {605, 145, 22, 22}, false, true},
    Control{1047, "24", Swatch, {633, 145, 22, 22}, false, true},
    Control{1048, "25", Swatch, {661, 145, 22, 22}, false, true},
    Control{1050, "31", Swatch, {550, 173, 22, 22}, false, true},
    Control{1051, "32", Swatch, {578, 173, 22, 22}, false, true},
    Control{1052, "33", Swatch, {605, 173, 22, 22}, false, true},
    Control{1053, "34", Swatch, {633, 173, 22, 22}, false, true},
    Control{1054, "35", Swatch, {661, 173, 22, 22}, false, true},
    Control{1056, "41", Swatch, {550, 202, 22, 22}, false, true},
    Control{1057, "42", Swatch, {578, 202, 22, 22}, false, true},
    Control{1058, "43", Swatch, {605, 202, 22, 22}, false, true},
    Control{1059, "44", Swatch, {633, 202, 22, 22}, false, true},
    Control{1060, "45", Swatch, {661, 202, 22, 22}, false, true},
    Control{1043, "Solid", RadioButton, {46, 256, 81, 28}},
    Control{1049, "Blinking", RadioButton, {46, 284, 81, 19}},
    Control{1055, "Pulsating", RadioButton, {46, 303, 81, 19}},
    Control{1061, "Breathing", RadioButton, {46, 323, 81, 20}},
    Control{1062, "Color Shift", RadioButton, {544, 67, 86, 19}},
    Control{1063, "Solid Color", RadioButton, {544, 87, 86, 20}},
    Control{1082, "Red", Edit, {552, 266, 36, 15}},
    Control{1083, "Green", Edit, {599, 266, 37, 15}},
    Control{1084, "Blue", Edit, {645, 266, 36, 15}},
    Control{1085, "Mouse", MousePicture, {266, 85, 205, 212}},
};
// The preset colours of the swatch buttons, in table order (red, green, blue).
inline constexpr std::array<std::array<int, 3>, 20> kPresetColors = {{
    {255, 0, 0},   {255, 20, 0},  {255, 60, 0},   {255, 150, 0}, {255, 255, 0},  {180, 255, 0},  {0, 255, 0},
    {60, 255, 10}, {60, 255, 70}, {60, 255, 100}, {0, 255, 255}, {60, 100, 255}, {20, 100, 255}, {0, 0, 255},
    {80, 0, 255},  {180, 0, 200}, {200, 0, 160},  {255, 0, 100}, {255, 0, 30},   {255, 10, 10},
}};
// The preview's zones (left, top, width, height in the preview).
inline constexpr Rect kFirstZone{45, 6, 30, 18};
inline constexpr Rect kSecondZone{108, 98, 45, 41};

// Macro page.
inline constexpr std::array kMacroSettingControls = {
    Control{1069, "Macro", ListBox, {42, 75, 200, 199}},
    Control{1070, "Events", ListBox, {282, 75, 200, 199}},
    Control{1064, "New Macro", Button, {39, 285, 83, 26}},
    Control{1065, "Delete", Button, {136, 285, 84, 26}},
    Control{1066, "Record Delay", CheckBox, {543, 73, 86, 17}},
    Control{1071, "Record Hold", CheckBox, {543, 95, 86, 19}},
    Control{1067, "Start Record", Button, {542, 127, 86, 25}},
    Control{1068, "Stop Record", Button, {542, 127, 86, 25}, true, false, {542, 165, 86, 25}},
};
// The scroll bar pieces, cut from the scroll sheets.
inline constexpr Rect kScrollThumb{0, 41, 23, 56};
inline constexpr Rect kScrollTopButton{0, 0, 23, 16};
inline constexpr Rect kScrollBottomButton{0, 206, 23, 16};
inline constexpr int kScrollSheetWidth = 23;
inline constexpr int kScrollSheetHeight = 222;

// Support page.
inline constexpr std::array kSupportControls = {
    Control{1086, "FQA", Button, {140, 122, 124, 25}, false, false, {}, "FAQ"},
    Control{1071, "Online Support", Button, {140, 274, 124, 24}},
    Control{1072, "Check Updates", Button, {504, 122, 141, 25}},
    Control{1073, "Check Firmware", Button, {508, 274, 137, 24}},
    Control{1082, "Firm Version", Static, {630, 301, 30, 14}},
    Control{1081, "Soft Version", Static, {630, 314, 30, 13}},
};

// Rename dialog.
inline constexpr std::array kRenameControls = {
    Control{1072, "OK", Button, {273, 130, 55, 25}},
    Control{1073, "Cancel", Button, {336, 130, 55, 25}},
    Control{1074, "Close", Button, {376, 0, 21, 22}, false, false, {}, "x"},
    Control{1075, "Name", Edit, {112, 44, 199, 15}},
};

// Pop-up dialogs, one table per kind.
inline constexpr std::array kLeftClickWarnControls = {
    Control{1076, "OK", Button, {317, 150, 56, 24}},
    Control{1077, "Cancel", Button, {}, true},
    Control{1078, "Close", Button, {348, 0, 27, 23}, false, false, {}, "x"},
};
// Its close button has no usable place on the sheet; the dialog leaves it hidden.
inline constexpr std::array kDeleteMacroControls = {
    Control{1076, "OK", Button, {257, 150, 55, 24}},
    Control{1077, "Cancel", Button, {317, 150, 57, 24}},
    Control{1078, "Close", Button, {}, true},
};
inline constexpr std::array kSensorMeza1Controls = {
    Control{1076, "OK", Button, {224, 157, 104, 23}, false, false, {}, "Start Analysis"},
    Control{1077, "Cancel", Button, {335, 157, 54, 23}},
    Control{1078, "Close", Button, {376, 0, 21, 22}, false, false, {}, "x"},
};
inline constexpr std::array kSensorMeza2Controls = {
    Control{1076, "OK", Button, {224, 157, 104, 23}, false, false, {}, "Show Result"},
    Control{1077, "Cancel", Button, {335, 157, 54, 23}},
    Control{1078, "Close", Button, {376, 0, 21, 22}, false, false, {}, "x"},
    Control{1079, "Time", Static, {290, 133, 14, 12}},
    Control{1080, "Image", Picture, {16, 62, 196, 95}},
};
inline constexpr std::array kSensorMeza3Controls = {
    Control{1076, "OK", Button, {305, 157, 84, 23}},
    Control{1077, "Cancel", Button, {}, true},
    Control{1078, "Close", Button, {376, 0, 21, 22}, false, false, {}, "x"},
};
inline constexpr std::array kResetWarnControls = {
    Control{1076, "OK", Button, {255, 147, 57, 27}},
    Control{1077, "Cancel", Button, {314, 147, 59, 27}},
    Control{1078, "Close", Button, {348, 0, 27, 23}, false, false, {}, "x"},
};
inline constexpr std::array kAssignKeyControls = {
    Control{1076, "OK", Button, {274, 131, 54, 25}},
    Control{1077, "Cancel", Button, {334, 131, 55, 25}},
    Control{1078, "Close", Button, {378, 0, 19, 23}, false, false, {}, "x"},
    Control{1079, "Time", Static, {132, 99, 63, 16}},
};

// The configuration program's windows, with the sizes of their pictures.
inline constexpr std::array kWindows = {
    WindowLayout{"Main", "TIRA", 800, 596, 0, 1, false, 4, kMainControls},
    WindowLayout{"MouseSetting", "Mouse Settings", 783, 349, 22, 23, false, 4, kMouseSettingControls},
    WindowLayout{"Sensor", "Sensor Performance", 783, 349, 49, 50, false, 4, kSensorControls},
    WindowLayout{"ColorSetting", "Color Settings", 783, 349, 72, 73, true, 4, kColorSettingControls},
    WindowLayout{"MacroSetting", "Macro Settings", 783, 349, 114, 115, true, 4, kMacroSettingControls},
    WindowLayout{"Support", "Support", 783, 349, 123, 124, false, 4, kSupportControls},
    WindowLayout{"ReName", "Rename Profile", 397, 170, 140, 141, false, 4, kRenameControls},
    WindowLayout{"LeftClickWarn", "Warning", 375, 185, 145, 146, false, 3, kLeftClickWarnControls},
    WindowLayout{"DeleteMacro", "Delete Macro", 375, 185, 148, 149, false, 3, kDeleteMacroControls},
    WindowLayout{"SensorMEZA1", "Surface Analysis", 397, 190, 152, 153, false, 3, kSensorMeza1Controls},
    WindowLayout{"SensorMEZA2", "Surface Analysis", 397, 190, 156, 157, false, 3, kSensorMeza2Controls},
    WindowLayout{"SensorMEZA3", "Surface Analysis", 397, 190, 162, 163, false, 3, kSensorMeza3Controls},
    WindowLayout{"ResetWarn", "Reset to Default", 375, 185, 165, 166, false, 3, kResetWarnControls},
    WindowLayout{"AssignKey", "Single Key Assignment", 397, 170, 169, 170, false, 4, kAssignKeyControls},
};

// The thumbs and the surface pictures.
inline constexpr int kSliderThumbWidth = 11;
inline constexpr int kSliderThumbHeight = 15;
inline constexpr int kSlider3DThumbWidth = 13;
inline constexpr int kSlider3DThumbHeight = 15;
inline constexpr int kSurfaceLevels = 11; // "0.bmp", "10.bmp", ... "100.bmp"
inline constexpr int kAnalysisFrames = 3; // "TQA2-1.bmp" ... "TQA2-3.bmp"

// The updater's screens.
struct UpdaterScreen {
    std::string_view name;    // "01 Firmware incorrect" gives "01 Firmware incorrect Normal.bmp"
    std::string_view message; // written on the picture
    Rect ok;                  // empty: hidden on this screen
    Rect cancel;
    Rect close;
    Rect mouseVersion;
    Rect packageVersion;
    Rect progress;
    bool shown = true; // the "08 Complete" pictures are loaded but never shown
    bool push = true;  // a " Push.bmp" picture is loaded for it
};

inline constexpr std::string_view kUpdaterSkinFolder = "TIRAUpdater_Skins";
inline constexpr std::string_view kUpdaterFontFile = "NeoSans-Light.otf";
inline constexpr std::string_view kUpdaterFontFace = "NeoSans-Light";
inline constexpr int kUpdaterWidth = 375;
inline constexpr int kUpdaterHeight = 185;
inline constexpr Rect kUpdaterVersionLabel{265, 5, 42, 15};
inline constexpr int kUpdaterOkId = 1001;
inline constexpr int kUpdaterCancelId = 1002;
inline constexpr int kUpdaterCloseId = 1003;
inline constexpr int kUpdaterProgressId = 1000;
inline constexpr int kUpdaterVersionLabelId = 1007;
inline constexpr int kUpdaterMouseVersionId = 1008;
inline constexpr int kUpdaterPackageVersionId = 1009;

inline constexpr std::array kUpdaterScreens = {
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::FirmwareIncorrect),
                  "The firmware package is missing or damaged.",
                  {317, 150, 56, 24},
                  {},
                  {348, 0, 27, 23},
                  {},
                  {},
                  {}},
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::CanNotFind),
                  "No TIRA mouse was found.",
                  {317, 150, 56, 24},
                  {},
                  {348, 0, 27, 23},
                  {},
                  {},
                  {}},
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::FirmwareUpToDate),
                  "Your firmware is up to date:",
                  {317, 150, 56, 24},
                  {},
                  {348, 0, 27, 23},
                  {248, 61, 27, 12},
                  {},
                  {}},
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::FirmwareNewer),
                  "The mouse has newer firmware than this package.",
                  {256, 151, 55, 23},
                  {318, 151, 55, 23},
                  {348, 0, 27, 23},
                  {283, 62, 26, 12},
                  {273, 77, 26, 11},
                  {}},
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::UpdateFirmware),
                  "A firmware update is available.",
                  {256, 151, 55, 23},
                  {318, 151, 55, 23},
                  {348, 0, 27, 23},
                  {113, 77, 26, 11},
                  {221, 77, 24, 11},
                  {}},
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::EncounteredProblem),
                  "The update encountered a problem.",
                  {316, 149, 58, 26},
                  {},
                  {348, 0, 27, 23},
                  {},
                  {},
                  {}},
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::UpdateCompleted),
                  "Update completed.",
                  {},
                  {},
                  {348, 0, 27, 23},
                  {},
                  {},
                  {}},
    UpdaterScreen{"08 Complete", "Complete.", {}, {}, {}, {}, {}, {}, false, true},
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::SuccessfullyUpdate),
                  "The firmware was updated successfully.",
                  {316, 149, 58, 26},
                  {},
                  {348, 0, 27, 23},
                  {171, 77, 30, 11},
                  {},
                  {}},
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::FirmwareUpdate),
                  "Updating the firmware. Do not unplug the mouse.",
                  {},
                  {},
                  {},
                  {},
                  {},
                  {22, 105, 334, 17},
                  true,
                  false},
    UpdaterScreen{updater::ScreenTitle(updater::UpdaterScreen::PleaseExit),
                  "Please close the TIRA configuration program first.",
                  {316, 149, 58, 26},
                  {},
                  {},
                  {},
                  {},
                  {}},
};

} // namespace tira::layout
