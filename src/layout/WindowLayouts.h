#pragma once
// Where every control of every skinned window sits, what it is and which skin sheets
// it is cut from. The windows place their controls from these tables and the skin
// generator paints each control's faces at the same rectangles, so the pictures and
// the windows always agree.

#include <array>
#include <span>
#include <string_view>

#include "macros/MacroLibrary.h"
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

// What a control is, as far as its pictures go. The skin generator paints each kind
// its own way, so every look a control can have is a kind of its own.
enum class ControlKind {
    Button,       // picture button; its caption (or label) is part of the faces
    CloseButton,  // a window's close box: a cross on the faces
    Tab,          // one of the main window's page buttons; the current page shows its pressed face
    TextButton,   // picture button that writes its own text (profile buttons)
    RadioButton,  // picture button used as one of a group; the selected one shows its pressed face
    Swatch,       // preset colour button
    CheckBox,     // on/off box; the pressed face is the checked face
    ComboButton,  // drop-down; writes its own caption
    MenuButton,   // drop-down showing only its arrow (the profile buttons' menus)
    ColorButton,  // zone colour button that opens the swatch panel
    Slider,       // one-thumb slider: the track is cut from the normal sheet
    Slider3D,     // three-thumb slider
    Static,       // label writing its own text straight on the background
    ValueField,   // label writing a value centred over a dark field painted on the sheet
    Caption,      // static showing a caption picture cut from the sheets
    Picture,      // static showing pictures of its own (the surface picture)
    ProgressBar,  // meter: empty from the normal sheet, full from another
    Edit,         // text field over a field cut from the sheet
    ListBox,      // list drawn over a panel cut from the sheet
    MousePicture, // the lighting preview (its picture is "Mouse.png")
};

// One control of a window. Rows name every field they set (designated initializers),
// so a row reads without counting positions.
struct Control {
    int id = 0;
    std::string_view caption{}; // the caption in the dialog template
    std::string_view label{};   // what the pictures write, when it is not the caption
    ControlKind kind = ControlKind::Button;
    Rect rect{};
    Rect faceRect{};                // where the faces are cut when it is not the control's own rectangle
    bool hidden = false;            // hidden at set-up (or never shown)
    bool disabledFace = false;      // a disabled face is cut too
    bool labelOnBackground = false; // its words are on the window's background, not on its faces
    // Shown chosen (selected, or checked) when the window is drawn as a sample, as the
    // gallery does; the windows themselves take the choice from the profile.
    bool selected = false;

    constexpr Rect facesAt() const { return faceRect.empty() ? rect : faceRect; }
    constexpr std::string_view shownLabel() const { return label.empty() ? caption : label; }
};

// How a window is framed on its background picture.
enum class WindowFrame {
    Main,  // the main window: banner, page frame and the bottom row
    Page,  // a page inside the main window
    PopUp, // a pop-up dialog: title bar, border and its message
};

// A window drawn from one set of sheets.
struct WindowLayout {
    std::string_view name{};  // sheet name: "Main" gives "Main_Normal.bmp" and so on
    std::string_view title{}; // written on the background
    WindowFrame frame = WindowFrame::PopUp;
    int width = 0;
    int height = 0;
    int backgroundElement = 0;       // element number of the background picture
    int cutElement = 0;              // an element number that cuts from its state sheets
    bool separateBackground = false; // the background is its own "_BK" picture
    int states = 0;                  // state sheets: 3 (normal, over, down) or 4 (and disable)
    std::span<const Control> controls{};
};

using enum ControlKind;

// Main window.
inline constexpr std::array kMainControls = {
    Control{.id = 1000, .caption = "Mouse Settings", .kind = Tab, .rect = {65, 150, 122, 35}, .selected = true},
    Control{.id = 1001, .caption = "Sensor Performance", .kind = Tab, .rect = {187, 150, 182, 35}},
    Control{.id = 1002, .caption = "Color Settings", .kind = Tab, .rect = {369, 150, 141, 35}},
    Control{.id = 1003, .caption = "Macro Settings", .kind = Tab, .rect = {519, 150, 136, 35}},
    Control{.id = 1004, .caption = "Support", .kind = Tab, .rect = {655, 150, 97, 35}},
    Control{.id = 1020, .caption = "Profile1 menu", .kind = MenuButton, .rect = {9, 187, 16, 20}},
    Control{.id = 1007,
            .caption = "Profile1",
            .kind = TextButton,
            .rect = {25, 187, 140, 20},
            .disabledFace = true,
            .selected = true},
    Control{.id = 1019, .caption = "Profile2 menu", .kind = MenuButton, .rect = {165, 187, 17, 20}},
    Control{.id = 1008, .caption = "Profile2", .kind = TextButton, .rect = {182, 187, 139, 20}, .disabledFace = true},
    Control{.id = 1018, .caption = "Profile3 menu", .kind = MenuButton, .rect = {321, 187, 16, 20}},
    Control{.id = 1009, .caption = "Profile3", .kind = TextButton, .rect = {337, 187, 140, 20}, .disabledFace = true},
    Control{.id = 1017, .caption = "Profile4 menu", .kind = MenuButton, .rect = {477, 187, 15, 20}},
    Control{.id = 1010, .caption = "Profile4", .kind = TextButton, .rect = {492, 187, 141, 20}, .disabledFace = true},
    Control{.id = 1016, .caption = "Profile5 menu", .kind = MenuButton, .rect = {633, 187, 16, 20}},
    Control{.id = 1011, .caption = "Profile5", .kind = TextButton, .rect = {649, 187, 142, 20}, .disabledFace = true},
    Control{.id = 1031, .caption = "Reset to Default", .kind = Button, .rect = {38, 563, 89, 24}},
    Control{.id = 1032, .caption = "Language", .kind = ComboButton, .rect = {146, 563, 117, 24}},
    Control{.id = 1041, .caption = "OK", .kind = Button, .rect = {555, 563, 56, 24}},
    Control{.id = 1042, .caption = "Apply", .kind = Button, .rect = {617, 563, 55, 24}},
    Control{.id = 1044, .caption = "Cancel", .kind = Button, .rect = {678, 563, 54, 24}},
    Control{.id = 1080, .caption = "Version", .kind = Static, .rect = {239, 7, 29, 13}},
};
// Where the pages sit in the main window.
inline constexpr Rect kPageRect{9, 209, 783, 349};

// Mouse settings page.
inline constexpr std::array kMouseSettingControls = {
    Control{.id = 1012, .caption = "Function1", .kind = ComboButton, .rect = {57, 41, 182, 25}},
    Control{.id = 1021, .caption = "Function2", .kind = ComboButton, .rect = {57, 74, 182, 25}},
    Control{.id = 1022, .caption = "Function3", .kind = ComboButton, .rect = {57, 107, 182, 25}},
    Control{.id = 1023, .caption = "Function4", .kind = ComboButton, .rect = {57, 139, 182, 25}},
    Control{.id = 1024, .caption = "Function5", .kind = ComboButton, .rect = {57, 171, 182, 25}},
    Control{.id = 1025, .caption = "Function6", .kind = ComboButton, .rect = {57, 203, 182, 25}},
    Control{.id = 1026, .caption = "Function7", .kind = ComboButton, .rect = {57, 235, 182, 25}},
    Control{.id = 1032, .caption = "Bn1", .label = "1", .kind = Button, .rect = {258, 75, 24, 22}},
    Control{.id = 1033, .caption = "Bn2", .label = "2", .kind = Button, .rect = {473, 75, 26, 22}},
    Control{.id = 1013, .caption = "Bn3", .label = "3", .kind = Button, .rect = {258, 101, 24, 24}},
    Control{.id = 1034, .caption = "Bn4", .label = "4", .kind = Button, .rect = {258, 133, 24, 23}},
    Control{.id = 1037, .caption = "Bn5", .label = "5", .kind = Button, .rect = {258, 156, 24, 23}},
    Control{.id = 1035, .caption = "Bn6", .label = "6", .kind = Button, .rect = {473, 101, 26, 24}},
    Control{.id = 1036, .caption = "Bn7", .label = "7", .kind = Button, .rect = {473, 124, 26, 23}},
    Control{.id = 1028, .caption = "125", .kind = CheckBox, .rect = {47, 305, 62, 22}},
    Control{.id = 1027, .caption = "250", .kind = CheckBox, .rect = {126, 305, 64, 22}},
    Control{.id = 1029, .caption = "500", .kind = CheckBox, .rect = {205, 305, 64, 22}},
    Control{.id = 1030, .caption = "1000", .kind = CheckBox, .rect = {276, 305, 69, 22}, .selected = true},
    Control{.id = 1014, .caption = "Double Click", .kind = Slider, .rect = {560, 70, 176, 17}},
    Control{.id = 1015, .caption = "Scroll Speed", .kind = Slider, .rect = {545, 171, 200, 17}},
    Control{.id = 1016, .caption = "Point Acceleration", .kind = Slider, .rect = {545, 271, 200, 15}},
    Control{.id = 1040, .caption = "Enable", .kind = CheckBox, .rect = {540, 312, 59, 16}},
    Control{.id = 1031, .caption = "Function8", .kind = Button, .hidden = true},
    Control{.id = 1038, .caption = "Function9", .kind = Button, .hidden = true},
    Control{.id = 1039, .caption = "Bn8", .kind = Button, .hidden = true},
    Control{.id = 1041, .caption = "Bn9", .kind = Button, .hidden = true},
};

// Sensor page.
inline constexpr std::array kSensorControls = {
    Control{.id = 1018,
            .caption = "Enable X or Y Separate Setting",
            .kind = CheckBox,
            .rect = {35, 73, 16, 17},
            .labelOnBackground = true},
    Control{.id = 1087,
            .caption = "Eanble Defined mode",
            .label = "Enable Defined Mode",
            .kind = CheckBox,
            .rect = {584, 14, 140, 26}},
    Control{.id = 1088, .caption = "Defined mode value", .kind = Edit, .rect = {706, 69, 44, 18}},
    Control{.id = 1095, .caption = "AngleSnap", .kind = ComboButton, .rect = {698, 37, 54, 21}},
    Control{.id = 1022, .caption = "Xaxis", .kind = Slider3D, .rect = {78, 102, 595, 16}},
    Control{.id = 1023, .caption = "Yaxis", .kind = Slider3D, .rect = {78, 121, 595, 15}},
    Control{.id = 1089, .caption = "Step1x", .kind = ValueField, .rect = {280, 36, 52, 21}, .hidden = true},
    Control{.id = 1091, .caption = "Step2x", .kind = ValueField, .rect = {366, 36, 52, 21}, .hidden = true},
    Control{.id = 1092, .caption = "Step3x", .kind = ValueField, .rect = {454, 36, 52, 21}, .hidden = true},
    Control{.id = 1090, .caption = "Step1xy", .kind = ValueField, .rect = {281, 67, 51, 20}},
    Control{.id = 1093, .caption = "Step2xy", .kind = ValueField, .rect = {367, 67, 51, 20}},
    Control{.id = 1094, .caption = "Step3xy", .kind = ValueField, .rect = {455, 67, 51, 20}},
    Control{.id = 1096, .caption = "XYaxisBK1", .label = "1", .kind = Caption, .rect = {241, 29, 35, 64}},
    Control{.id = 1097, .caption = "XYaxisBK2", .label = "2", .kind = Caption, .rect = {337, 29, 26, 64}},
    Control{.id = 1098, .caption = "XYaxisBK3", .label = "3", .kind = Caption, .rect = {426, 29, 25, 64}},
    Control{.id = 1024, .caption = "Point Speed", .kind = Slider, .rect = {444, 211, 288, 17}},
    Control{.id = 1025, .caption = "Lift Distance", .kind = Slider, .rect = {424, 278, 329, 17}},
    Control{.id = 1020, .caption = "Test", .kind = Button, .rect = {636, 313, 54, 26}},
    Control{.id = 1019, .caption = "Save", .kind = Button, .rect = {697, 313, 56, 26}},
    Control{.id = 1021, .caption = "Analyze Surface", .kind = Button, .rect = {230, 295, 104, 26}},
    Control{.id = 1026, .caption = "Quality Analyzer", .kind = ProgressBar, .rect = {36, 207, 101, 107}},
    Control{.id = 1027, .caption = "Surface", .kind = Picture, .rect = {233, 210, 96, 49}},
};

// Lighting page.
inline constexpr std::array kColorSettingControls = {
    Control{.id = 1027,
            .caption = "ON",
            .kind = RadioButton,
            .rect = {46, 68, 154, 20},
            .disabledFace = true,
            .selected = true},
    Control{.id = 1028, .caption = "OFF", .kind = RadioButton, .rect = {46, 88, 168, 20}, .disabledFace = true},
    Control{.id = 1029, .caption = "Select", .kind = RadioButton, .rect = {46, 108, 82, 21}, .disabledFace = true},
    Control{.id = 1030, .caption = "Scroll Wheel", .kind = CheckBox, .rect = {106, 146, 108, 18}, .hidden = true},
    Control{.id = 1033, .caption = "LogoType", .kind = CheckBox, .rect = {106, 164, 108, 19}, .hidden = true},
    Control{.id = 1034, .caption = "1", .kind = ColorButton, .rect = {73, 145, 17, 16}, .hidden = true},
    Control{.id = 1037, .caption = "4", .kind = ColorButton, .rect = {73, 166, 17, 16}, .hidden = true},
    Control{.id = 1031, .caption = "DPI Indicator", .kind = CheckBox, .rect = {106, 183, 99, 20}, .hidden = true},
    Control{.id = 1032, .caption = "DPI Buttons", .kind = CheckBox, .rect = {106, 183, 108, 20}, .hidden = true},
    Control{.id = 1035, .caption = "2", .kind = Button, .rect = {73, 183, 17, 18}, .hidden = true},
    Control{.id = 1036, .caption = "3", .kind = Button, .rect = {73, 186, 17, 16}, .hidden = true},
    Control{.id = 1038, .caption = "11", .kind = Swatch, .rect = {550, 118, 22, 22}, .disabledFace = true},
    Control{.id = 1039, .caption = "12", .kind = Swatch, .rect = {578, 118, 22, 22}, .disabledFace = true},
    Control{.id = 1040, .caption = "13", .kind = Swatch, .rect = {605, 118, 22, 22}, .disabledFace = true},
    Control{.id = 1041, .caption = "14", .kind = Swatch, .rect = {633, 118, 22, 22}, .disabledFace = true},
    Control{.id = 1042, .caption = "15", .kind = Swatch, .rect = {661, 118, 22, 22}, .disabledFace = true},
    Control{.id = 1044, .caption = "21", .kind = Swatch, .rect = {550, 145, 22, 22}, .disabledFace = true},
    Control{.id = 1045, .caption = "22", .kind = Swatch, .rect = {578, 145, 22, 22}, .disabledFace = true},
    Control{.id = 1046, .caption = "23", .kind = Swatch, .rect = {605, 145, 22, 22}, .disabledFace = true},
    Control{.id = 1047, .caption = "24", .kind = Swatch, .rect = {633, 145, 22, 22}, .disabledFace = true},
    Control{.id = 1048, .caption = "25", .kind = Swatch, .rect = {661, 145, 22, 22}, .disabledFace = true},
    Control{.id = 1050, .caption = "31", .kind = Swatch, .rect = {550, 173, 22, 22}, .disabledFace = true},
    Control{.id = 1051, .caption = "32", .kind = Swatch, .rect = {578, 173, 22, 22}, .disabledFace = true},
    Control{.id = 1052, .caption = "33", .kind = Swatch, .rect = {605, 173, 22, 22}, .disabledFace = true},
    Control{.id = 1053, .caption = "34", .kind = Swatch, .rect = {633, 173, 22, 22}, .disabledFace = true},
    Control{.id = 1054, .caption = "35", .kind = Swatch, .rect = {661, 173, 22, 22}, .disabledFace = true},
    Control{.id = 1056, .caption = "41", .kind = Swatch, .rect = {550, 202, 22, 22}, .disabledFace = true},
    Control{.id = 1057, .caption = "42", .kind = Swatch, .rect = {578, 202, 22, 22}, .disabledFace = true},
    Control{.id = 1058, .caption = "43", .kind = Swatch, .rect = {605, 202, 22, 22}, .disabledFace = true},
    Control{.id = 1059, .caption = "44", .kind = Swatch, .rect = {633, 202, 22, 22}, .disabledFace = true},
    Control{.id = 1060, .caption = "45", .kind = Swatch, .rect = {661, 202, 22, 22}, .disabledFace = true},
    Control{.id = 1043, .caption = "Solid", .kind = RadioButton, .rect = {46, 256, 81, 28}, .selected = true},
    Control{.id = 1049, .caption = "Blinking", .kind = RadioButton, .rect = {46, 284, 81, 19}},
    Control{.id = 1055, .caption = "Pulsating", .kind = RadioButton, .rect = {46, 303, 81, 19}},
    Control{.id = 1061, .caption = "Breathing", .kind = RadioButton, .rect = {46, 323, 81, 20}},
    Control{.id = 1062, .caption = "Color Shift", .kind = RadioButton, .rect = {544, 67, 86, 19}},
    Control{.id = 1063, .caption = "Solid Color", .kind = RadioButton, .rect = {544, 87, 86, 20}, .selected = true},
    Control{.id = 1082, .caption = "Red", .kind = Edit, .rect = {552, 266, 36, 15}},
    Control{.id = 1083, .caption = "Green", .kind = Edit, .rect = {599, 266, 37, 15}},
    Control{.id = 1084, .caption = "Blue", .kind = Edit, .rect = {645, 266, 36, 15}},
    Control{.id = 1085, .caption = "Mouse", .kind = MousePicture, .rect = {266, 85, 205, 212}},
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
    Control{.id = 1069, .caption = "Macro", .kind = ListBox, .rect = {42, 75, 200, 199}},
    Control{.id = 1070,
            .caption = "Events",
            .kind = ListBox,
            .rect = {282, 75, macros::kEventListView.right, macros::kEventListView.bottom}},
    Control{.id = 1064, .caption = "New Macro", .kind = Button, .rect = {39, 285, 83, 26}},
    Control{.id = 1065, .caption = "Delete", .kind = Button, .rect = {136, 285, 84, 26}},
    Control{.id = 1066, .caption = "Record Delay", .kind = CheckBox, .rect = {543, 73, 86, 17}, .selected = true},
    Control{.id = 1071, .caption = "Record Hold", .kind = CheckBox, .rect = {543, 95, 86, 19}},
    Control{.id = 1067, .caption = "Start Record", .kind = Button, .rect = {542, 127, 86, 25}},
    Control{.id = 1068,
            .caption = "Stop Record",
            .kind = Button,
            .rect = {542, 127, 86, 25},
            .faceRect = {542, 165, 86, 25},
            .hidden = true},
};
// The scroll bar pieces, cut from the scroll sheets.
inline constexpr Rect kScrollThumb{0, 41, 23, 56};
inline constexpr Rect kScrollTopButton{0, 0, 23, 16};
inline constexpr Rect kScrollBottomButton{0, 206, 23, 16};
inline constexpr int kScrollSheetWidth = 23;
inline constexpr int kScrollSheetHeight = 222;

// Support page.
inline constexpr std::array kSupportControls = {
    Control{.id = 1086, .caption = "FQA", .label = "FAQ", .kind = Button, .rect = {140, 122, 124, 25}},
    Control{.id = 1071, .caption = "Online Support", .kind = Button, .rect = {140, 274, 124, 24}},
    Control{.id = 1072, .caption = "Check Updates", .kind = Button, .rect = {504, 122, 141, 25}},
    Control{.id = 1073, .caption = "Check Firmware", .kind = Button, .rect = {508, 274, 137, 24}},
    Control{.id = 1082, .caption = "Firm Version", .kind = Static, .rect = {630, 301, 30, 14}},
    Control{.id = 1081, .caption = "Soft Version", .kind = Static, .rect = {630, 314, 30, 13}},
};

// Rename dialog.
inline constexpr std::array kRenameControls = {
    Control{.id = 1072, .caption = "OK", .kind = Button, .rect = {273, 130, 55, 25}},
    Control{.id = 1073, .caption = "Cancel", .kind = Button, .rect = {336, 130, 55, 25}},
    Control{.id = 1074, .caption = "Close", .kind = CloseButton, .rect = {376, 0, 21, 22}},
    Control{.id = 1075, .caption = "Name", .kind = Edit, .rect = {112, 44, 199, 15}},
};

// Pop-up dialogs, one table per kind.
inline constexpr std::array kLeftClickWarnControls = {
    Control{.id = 1076, .caption = "OK", .kind = Button, .rect = {317, 150, 56, 24}},
    Control{.id = 1077, .caption = "Cancel", .kind = Button, .hidden = true},
    Control{.id = 1078, .caption = "Close", .kind = CloseButton, .rect = {348, 0, 27, 23}},
};
// Its close button has no usable place on the sheet; the dialog leaves it hidden.
inline constexpr std::array kDeleteMacroControls = {
    Control{.id = 1076, .caption = "OK", .kind = Button, .rect = {257, 150, 55, 24}},
    Control{.id = 1077, .caption = "Cancel", .kind = Button, .rect = {317, 150, 57, 24}},
    Control{.id = 1078, .caption = "Close", .kind = CloseButton, .hidden = true},
};
inline constexpr std::array kSensorMeza1Controls = {
    Control{.id = 1076, .caption = "OK", .label = "Start Analysis", .kind = Button, .rect = {224, 157, 104, 23}},
    Control{.id = 1077, .caption = "Cancel", .kind = Button, .rect = {335, 157, 54, 23}},
    Control{.id = 1078, .caption = "Close", .kind = CloseButton, .rect = {376, 0, 21, 22}},
};
inline constexpr std::array kSensorMeza2Controls = {
    Control{.id = 1076, .caption = "OK", .label = "Show Result", .kind = Button, .rect = {224, 157, 104, 23}},
    Control{.id = 1077, .caption = "Cancel", .kind = Button, .rect = {335, 157, 54, 23}},
    Control{.id = 1078, .caption = "Close", .kind = CloseButton, .rect = {376, 0, 21, 22}},
    // Wider and taller than the original 14 x 12, which cuts "10" to "1".
    Control{.id = 1079, .caption = "Time", .kind = Static, .rect = {290, 132, 20, 14}},
    Control{.id = 1080, .caption = "Image", .kind = Picture, .rect = {16, 62, 196, 95}},
};
inline constexpr std::array kSensorMeza3Controls = {
    Control{.id = 1076, .caption = "OK", .kind = Button, .rect = {305, 157, 84, 23}},
    Control{.id = 1077, .caption = "Cancel", .kind = Button, .hidden = true},
    Control{.id = 1078, .caption = "Close", .kind = CloseButton, .rect = {376, 0, 21, 22}},
};
inline constexpr std::array kResetWarnControls = {
    Control{.id = 1076, .caption = "OK", .kind = Button, .rect = {255, 147, 57, 27}},
    Control{.id = 1077, .caption = "Cancel", .kind = Button, .rect = {314, 147, 59, 27}},
    Control{.id = 1078, .caption = "Close", .kind = CloseButton, .rect = {348, 0, 27, 23}},
};
inline constexpr std::array kAssignKeyControls = {
    Control{.id = 1076, .caption = "OK", .kind = Button, .rect = {274, 131, 54, 25}},
    Control{.id = 1077, .caption = "Cancel", .kind = Button, .rect = {334, 131, 55, 25}},
    Control{.id = 1078, .caption = "Close", .kind = CloseButton, .rect = {378, 0, 19, 23}},
    // Wide enough for the longest key name ("Browser Forward"); the original 63 cut
    // "Left SHIFT" short.
    Control{.id = 1079, .caption = "Time", .kind = ValueField, .rect = {132, 99, 124, 16}},
};

// The configuration program's windows, with the sizes of their pictures.
inline constexpr std::array kWindows = {
    WindowLayout{.name = "Main",
                 .title = "TIRA",
                 .frame = WindowFrame::Main,
                 .width = 800,
                 .height = 596,
                 .backgroundElement = 0,
                 .cutElement = 1,
                 .states = 4,
                 .controls = kMainControls},
    WindowLayout{.name = "MouseSetting",
                 .title = "Mouse Settings",
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 22,
                 .cutElement = 23,
                 .states = 4,
                 .controls = kMouseSettingControls},
    WindowLayout{.name = "Sensor",
                 .title = "Sensor Performance",
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 49,
                 .cutElement = 50,
                 .states = 4,
                 .controls = kSensorControls},
    WindowLayout{.name = "ColorSetting",
                 .title = "Color Settings",
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 72,
                 .cutElement = 73,
                 .separateBackground = true,
                 .states = 4,
                 .controls = kColorSettingControls},
    WindowLayout{.name = "MacroSetting",
                 .title = "Macro Settings",
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 114,
                 .cutElement = 115,
                 .separateBackground = true,
                 .states = 4,
                 .controls = kMacroSettingControls},
    WindowLayout{.name = "Support",
                 .title = "Support",
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 123,
                 .cutElement = 124,
                 .states = 4,
                 .controls = kSupportControls},
    WindowLayout{.name = "ReName",
                 .title = "Rename Profile",
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 170,
                 .backgroundElement = 140,
                 .cutElement = 141,
                 .states = 4,
                 .controls = kRenameControls},
    WindowLayout{.name = "LeftClickWarn",
                 .title = "Warning",
                 .frame = WindowFrame::PopUp,
                 .width = 375,
                 .height = 185,
                 .backgroundElement = 145,
                 .cutElement = 146,
                 .states = 3,
                 .controls = kLeftClickWarnControls},
    WindowLayout{.name = "DeleteMacro",
                 .title = "Delete Macro",
                 .frame = WindowFrame::PopUp,
                 .width = 375,
                 .height = 185,
                 .backgroundElement = 148,
                 .cutElement = 149,
                 .states = 3,
                 .controls = kDeleteMacroControls},
    WindowLayout{.name = "SensorMEZA1",
                 .title = "Surface Analysis",
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 190,
                 .backgroundElement = 152,
                 .cutElement = 153,
                 .states = 3,
                 .controls = kSensorMeza1Controls},
    WindowLayout{.name = "SensorMEZA2",
                 .title = "Surface Analysis",
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 190,
                 .backgroundElement = 156,
                 .cutElement = 157,
                 .states = 3,
                 .controls = kSensorMeza2Controls},
    WindowLayout{.name = "SensorMEZA3",
                 .title = "Surface Analysis",
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 190,
                 .backgroundElement = 162,
                 .cutElement = 163,
                 .states = 3,
                 .controls = kSensorMeza3Controls},
    WindowLayout{.name = "ResetWarn",
                 .title = "Reset to Default",
                 .frame = WindowFrame::PopUp,
                 .width = 375,
                 .height = 185,
                 .backgroundElement = 165,
                 .cutElement = 166,
                 .states = 3,
                 .controls = kResetWarnControls},
    WindowLayout{.name = "AssignKey",
                 .title = "Single Key Assignment",
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 170,
                 .backgroundElement = 169,
                 .cutElement = 170,
                 .states = 4,
                 .controls = kAssignKeyControls},
};

// The thumbs and the surface pictures.
inline constexpr int kSliderThumbWidth = 11;
inline constexpr int kSliderThumbHeight = 15;
inline constexpr int kSlider3DThumbWidth = 13;
inline constexpr int kSlider3DThumbHeight = 15;
inline constexpr int kSurfaceLevels = 11; // "0.bmp", "10.bmp", ... "100.bmp"
inline constexpr int kAnalysisFrames = 3; // "TQA2-1.bmp" ... "TQA2-3.bmp"

// Where the updater's controls sit on one of its screens (the screen itself, and its
// place in the update flow, is updater::UpdaterScreen).
struct UpdaterScreenLayout {
    std::string_view name{};    // "01 Firmware incorrect" gives "01 Firmware incorrect Normal.bmp"
    std::string_view message{}; // written on the picture
    Rect ok{};                  // empty: hidden on this screen
    Rect cancel{};
    Rect close{};
    Rect mouseVersion{};
    Rect packageVersion{};
    Rect progress{};
    Rect advice{}; // a second line under the message, written by the window when it has one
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

// The version fields are 40 wide (the original 24 to 30), room for the highest version
// there is, "655.35", in the updater's light face.
inline constexpr std::array kUpdaterScreens = {
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::FirmwareIncorrect),
                        .message = "The firmware package is missing or damaged.",
                        .ok = {317, 150, 56, 24},
                        .close = {348, 0, 27, 23}},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::CanNotFind),
                        .message = "No TIRA mouse was found.",
                        .ok = {317, 150, 56, 24},
                        .close = {348, 0, 27, 23}},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::FirmwareUpToDate),
                        .message = "Your firmware is up to date:",
                        .ok = {317, 150, 56, 24},
                        .close = {348, 0, 27, 23},
                        .mouseVersion = {248, 61, 40, 12}},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::FirmwareNewer),
                        .message = "The mouse has newer firmware than this package.",
                        .ok = {256, 151, 55, 23},
                        .cancel = {318, 151, 55, 23},
                        .close = {348, 0, 27, 23},
                        .mouseVersion = {283, 62, 40, 12},
                        .packageVersion = {273, 77, 40, 11}},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::UpdateFirmware),
                        .message = "A firmware update is available.",
                        .ok = {256, 151, 55, 23},
                        .cancel = {318, 151, 55, 23},
                        .close = {348, 0, 27, 23},
                        .mouseVersion = {113, 77, 40, 11},
                        .packageVersion = {221, 77, 40, 11}},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::EncounteredProblem),
                        .message = "The update encountered a problem.",
                        .ok = {316, 149, 58, 26},
                        .close = {348, 0, 27, 23},
                        .advice = {30, 74, 315, 30}},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::UpdateCompleted),
                        .message = "Update completed.",
                        .close = {348, 0, 27, 23}},
    UpdaterScreenLayout{.name = "08 Complete", .message = "Complete.", .shown = false},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::SuccessfullyUpdate),
                        .message = "The firmware was updated successfully.",
                        .ok = {316, 149, 58, 26},
                        .close = {348, 0, 27, 23},
                        .mouseVersion = {171, 77, 40, 11}},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::FirmwareUpdate),
                        .message = "Updating the firmware. Do not unplug the mouse.",
                        .progress = {22, 105, 334, 17},
                        .push = false},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::PleaseExit),
                        .message = "Please close the TIRA configuration program first.",
                        .ok = {316, 149, 58, 26}},
    UpdaterScreenLayout{.name = updater::screenTitle(updater::UpdaterScreen::Searching),
                        .message = "Looking for the TIRA in its bootloader. This may take several minutes.",
                        .cancel = {318, 151, 55, 23},
                        .close = {348, 0, 27, 23}},
};

} // namespace tira::layout
