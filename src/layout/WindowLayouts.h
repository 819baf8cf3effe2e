#pragma once
// Where every control of every skinned window sits, what it is and which skin sheets
// it is cut from. The windows place their controls from these tables and the skin
// generator paints each control's faces at the same rectangles, so the pictures and
// the windows always agree.

#include <array>
#include <span>
#include <string_view>

#include "layout/ControlIds.h"

// Marks the texts a person reads for Qt's lupdate; the windows translate them where they
// show them (QCoreApplication::translate("Layout", text)). This layer has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x // spelt as Qt spells it, so both may be seen
#endif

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
    // The caption in the dialog template, which names the control for a screen reader;
    // where the template's was an internal one ("FQA", "Image") that a pop-up would be
    // read by, the row has the name a person understands instead.
    std::string_view caption{};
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
    Control{.id = idOf(MainControl::MouseSettingsTab),
            .caption = QT_TRANSLATE_NOOP("Layout", "Mouse Settings"),
            .kind = Tab,
            .rect = {65, 150, 122, 35},
            .selected = true},
    Control{
        .id = idOf(MainControl::SensorTab), .caption = QT_TRANSLATE_NOOP("Layout", "Sensor Performance"), .kind = Tab, .rect = {187, 150, 182, 35}},
    Control{.id = idOf(MainControl::ColorTab), .caption = QT_TRANSLATE_NOOP("Layout", "Color Settings"), .kind = Tab, .rect = {369, 150, 141, 35}},
    Control{.id = idOf(MainControl::MacroTab), .caption = QT_TRANSLATE_NOOP("Layout", "Macro Settings"), .kind = Tab, .rect = {519, 150, 136, 35}},
    Control{.id = idOf(MainControl::SupportTab), .caption = QT_TRANSLATE_NOOP("Layout", "Support"), .kind = Tab, .rect = {655, 150, 97, 35}},
    Control{.id = idOf(MainControl::Profile1Menu),
            .caption = QT_TRANSLATE_NOOP("Layout", "Profile1 menu"),
            .kind = MenuButton,
            .rect = {9, 187, 16, 20}},
    Control{.id = idOf(MainControl::Profile1),
            .caption = "Profile1",
            .kind = TextButton,
            .rect = {25, 187, 140, 20},
            .disabledFace = true,
            .selected = true},
    Control{.id = idOf(MainControl::Profile2Menu),
            .caption = QT_TRANSLATE_NOOP("Layout", "Profile2 menu"),
            .kind = MenuButton,
            .rect = {165, 187, 17, 20}},
    Control{.id = idOf(MainControl::Profile2),
            .caption = "Profile2",
            .kind = TextButton,
            .rect = {182, 187, 139, 20},
            .disabledFace = true},
    Control{.id = idOf(MainControl::Profile3Menu),
            .caption = QT_TRANSLATE_NOOP("Layout", "Profile3 menu"),
            .kind = MenuButton,
            .rect = {321, 187, 16, 20}},
    Control{.id = idOf(MainControl::Profile3),
            .caption = "Profile3",
            .kind = TextButton,
            .rect = {337, 187, 140, 20},
            .disabledFace = true},
    Control{.id = idOf(MainControl::Profile4Menu),
            .caption = QT_TRANSLATE_NOOP("Layout", "Profile4 menu"),
            .kind = MenuButton,
            .rect = {477, 187, 15, 20}},
    Control{.id = idOf(MainControl::Profile4),
            .caption = "Profile4",
            .kind = TextButton,
            .rect = {492, 187, 141, 20},
            .disabledFace = true},
    Control{.id = idOf(MainControl::Profile5Menu),
            .caption = QT_TRANSLATE_NOOP("Layout", "Profile5 menu"),
            .kind = MenuButton,
            .rect = {633, 187, 16, 20}},
    Control{.id = idOf(MainControl::Profile5),
            .caption = "Profile5",
            .kind = TextButton,
            .rect = {649, 187, 142, 20},
            .disabledFace = true},
    Control{.id = idOf(MainControl::Reset), .caption = QT_TRANSLATE_NOOP("Layout", "Reset to Default"), .kind = Button, .rect = {38, 563, 89, 24}},
    Control{.id = idOf(MainControl::Language), .caption = QT_TRANSLATE_NOOP("Layout", "Language"), .kind = ComboButton, .rect = {146, 563, 117, 24}},
    Control{.id = idOf(MainControl::Ok), .caption = QT_TRANSLATE_NOOP("Layout", "OK"), .kind = Button, .rect = {555, 563, 56, 24}},
    Control{.id = idOf(MainControl::Apply), .caption = QT_TRANSLATE_NOOP("Layout", "Apply"), .kind = Button, .rect = {617, 563, 55, 24}},
    Control{.id = idOf(MainControl::Cancel), .caption = QT_TRANSLATE_NOOP("Layout", "Cancel"), .kind = Button, .rect = {678, 563, 54, 24}},
    Control{.id = idOf(MainControl::Version), .caption = QT_TRANSLATE_NOOP("Layout", "Version"), .kind = Static, .rect = {239, 7, 29, 13}},
};
// Where the pages sit in the main window.
inline constexpr Rect kPageRect{9, 209, 783, 349};

// Mouse settings page.
inline constexpr std::array kMouseSettingControls = {
    Control{
        .id = idOf(ButtonsControl::Function1), .caption = "Function1", .kind = ComboButton, .rect = {57, 41, 182, 25}},
    Control{
        .id = idOf(ButtonsControl::Function2), .caption = "Function2", .kind = ComboButton, .rect = {57, 74, 182, 25}},
    Control{
        .id = idOf(ButtonsControl::Function3), .caption = "Function3", .kind = ComboButton, .rect = {57, 107, 182, 25}},
    Control{
        .id = idOf(ButtonsControl::Function4), .caption = "Function4", .kind = ComboButton, .rect = {57, 139, 182, 25}},
    Control{
        .id = idOf(ButtonsControl::Function5), .caption = "Function5", .kind = ComboButton, .rect = {57, 171, 182, 25}},
    Control{
        .id = idOf(ButtonsControl::Function6), .caption = "Function6", .kind = ComboButton, .rect = {57, 203, 182, 25}},
    Control{
        .id = idOf(ButtonsControl::Function7), .caption = "Function7", .kind = ComboButton, .rect = {57, 235, 182, 25}},
    Control{
        .id = idOf(ButtonsControl::Marker1), .caption = "Bn1", .label = "1", .kind = Button, .rect = {258, 75, 24, 22}},
    Control{
        .id = idOf(ButtonsControl::Marker2), .caption = "Bn2", .label = "2", .kind = Button, .rect = {473, 75, 26, 22}},
    Control{.id = idOf(ButtonsControl::Marker3),
            .caption = "Bn3",
            .label = "3",
            .kind = Button,
            .rect = {258, 101, 24, 24}},
    Control{.id = idOf(ButtonsControl::Marker4),
            .caption = "Bn4",
            .label = "4",
            .kind = Button,
            .rect = {258, 133, 24, 23}},
    Control{.id = idOf(ButtonsControl::Marker5),
            .caption = "Bn5",
            .label = "5",
            .kind = Button,
            .rect = {258, 156, 24, 23}},
    Control{.id = idOf(ButtonsControl::Marker6),
            .caption = "Bn6",
            .label = "6",
            .kind = Button,
            .rect = {473, 101, 26, 24}},
    Control{.id = idOf(ButtonsControl::Marker7),
            .caption = "Bn7",
            .label = "7",
            .kind = Button,
            .rect = {473, 124, 26, 23}},
    Control{.id = idOf(ButtonsControl::Rate125), .caption = "125", .kind = CheckBox, .rect = {47, 305, 62, 22}},
    Control{.id = idOf(ButtonsControl::Rate250), .caption = "250", .kind = CheckBox, .rect = {126, 305, 64, 22}},
    Control{.id = idOf(ButtonsControl::Rate500), .caption = "500", .kind = CheckBox, .rect = {205, 305, 64, 22}},
    Control{.id = idOf(ButtonsControl::Rate1000),
            .caption = "1000",
            .kind = CheckBox,
            .rect = {276, 305, 69, 22},
            .selected = true},
    Control{
        .id = idOf(ButtonsControl::DoubleClick), .caption = QT_TRANSLATE_NOOP("Layout", "Double Click"), .kind = Slider, .rect = {560, 70, 176, 17}},
    Control{.id = idOf(ButtonsControl::ScrollSpeed),
            .caption = QT_TRANSLATE_NOOP("Layout", "Scroll Speed"),
            .kind = Slider,
            .rect = {545, 171, 200, 17}},
    Control{.id = idOf(ButtonsControl::Acceleration),
            .caption = QT_TRANSLATE_NOOP("Layout", "Point Acceleration"),
            .kind = Slider,
            .rect = {545, 271, 200, 15}},
    Control{.id = idOf(ButtonsControl::Enable), .caption = QT_TRANSLATE_NOOP("Layout", "Enable"), .kind = CheckBox, .rect = {540, 312, 59, 16}},
    Control{.id = idOf(ButtonsControl::Function8), .caption = "Function8", .kind = Button, .hidden = true},
    Control{.id = idOf(ButtonsControl::Function9), .caption = "Function9", .kind = Button, .hidden = true},
    Control{.id = idOf(ButtonsControl::Marker8), .caption = "Bn8", .kind = Button, .hidden = true},
    Control{.id = idOf(ButtonsControl::Marker9), .caption = "Bn9", .kind = Button, .hidden = true},
};

// Sensor page.
inline constexpr std::array kSensorControls = {
    Control{.id = idOf(SensorControl::Separate),
            .caption = QT_TRANSLATE_NOOP("Layout", "Enable X or Y Separate Setting"),
            .kind = CheckBox,
            .rect = {35, 73, 16, 17},
            .labelOnBackground = true},
    Control{.id = idOf(SensorControl::DefinedMode),
            .caption = "Eanble Defined mode",
            .label = QT_TRANSLATE_NOOP("Layout", "Enable Defined Mode"),
            .kind = CheckBox,
            .rect = {584, 14, 140, 26}},
    Control{.id = idOf(SensorControl::DefinedValue),
            .caption = QT_TRANSLATE_NOOP("Layout", "Defined mode value"),
            .kind = Edit,
            .rect = {706, 69, 44, 18}},
    Control{
        .id = idOf(SensorControl::AngleSnap), .caption = "AngleSnap", .kind = ComboButton, .rect = {698, 37, 54, 21}},
    Control{.id = idOf(SensorControl::XAxis), .caption = "Xaxis", .kind = Slider3D, .rect = {78, 102, 595, 16}},
    Control{.id = idOf(SensorControl::YAxis), .caption = "Yaxis", .kind = Slider3D, .rect = {78, 121, 595, 15}},
    Control{.id = idOf(SensorControl::Step1X),
            .caption = "Step1x",
            .kind = ValueField,
            .rect = {280, 36, 52, 21},
            .hidden = true},
    Control{.id = idOf(SensorControl::Step2X),
            .caption = "Step2x",
            .kind = ValueField,
            .rect = {366, 36, 52, 21},
            .hidden = true},
    Control{.id = idOf(SensorControl::Step3X),
            .caption = "Step3x",
            .kind = ValueField,
            .rect = {454, 36, 52, 21},
            .hidden = true},
    Control{.id = idOf(SensorControl::Step1XY), .caption = "Step1xy", .kind = ValueField, .rect = {281, 67, 51, 20}},
    Control{.id = idOf(SensorControl::Step2XY), .caption = "Step2xy", .kind = ValueField, .rect = {367, 67, 51, 20}},
    Control{.id = idOf(SensorControl::Step3XY), .caption = "Step3xy", .kind = ValueField, .rect = {455, 67, 51, 20}},
    Control{.id = idOf(SensorControl::StepCaption1),
            .caption = "XYaxisBK1",
            .label = "1",
            .kind = Caption,
            .rect = {241, 29, 35, 64}},
    Control{.id = idOf(SensorControl::StepCaption2),
            .caption = "XYaxisBK2",
            .label = "2",
            .kind = Caption,
            .rect = {337, 29, 26, 64}},
    Control{.id = idOf(SensorControl::StepCaption3),
            .caption = "XYaxisBK3",
            .label = "3",
            .kind = Caption,
            .rect = {426, 29, 25, 64}},
    Control{
        .id = idOf(SensorControl::PointSpeed), .caption = QT_TRANSLATE_NOOP("Layout", "Point Speed"), .kind = Slider, .rect = {444, 211, 288, 17}},
    Control{.id = idOf(SensorControl::LiftDistance),
            .caption = QT_TRANSLATE_NOOP("Layout", "Lift Distance"),
            .kind = Slider,
            .rect = {424, 278, 329, 17}},
    Control{.id = idOf(SensorControl::TestLiftOff), .caption = QT_TRANSLATE_NOOP("Layout", "Test"), .kind = Button, .rect = {636, 313, 54, 26}},
    Control{.id = idOf(SensorControl::SaveLiftOff), .caption = QT_TRANSLATE_NOOP("Layout", "Save"), .kind = Button, .rect = {697, 313, 56, 26}},
    Control{
        .id = idOf(SensorControl::Analyze), .caption = QT_TRANSLATE_NOOP("Layout", "Analyze Surface"), .kind = Button, .rect = {230, 295, 104, 26}},
    Control{.id = idOf(SensorControl::QualityMeter),
            .caption = QT_TRANSLATE_NOOP("Layout", "Quality Analyzer"),
            .kind = ProgressBar,
            .rect = {36, 207, 101, 107}},
    Control{
        .id = idOf(SensorControl::SurfacePicture), .caption = "Surface", .kind = Picture, .rect = {233, 210, 96, 49}},
};

// Lighting page.
inline constexpr std::array kColorSettingControls = {
    Control{.id = idOf(LightingControl::On),
            .caption = QT_TRANSLATE_NOOP("Layout", "ON"),
            .kind = RadioButton,
            .rect = {46, 68, 154, 20},
            .disabledFace = true,
            .selected = true},
    Control{.id = idOf(LightingControl::Off),
            .caption = QT_TRANSLATE_NOOP("Layout", "OFF"),
            .kind = RadioButton,
            .rect = {46, 88, 168, 20},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Select),
            .caption = QT_TRANSLATE_NOOP("Layout", "Select"),
            .kind = RadioButton,
            .rect = {46, 108, 82, 21},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::ScrollWheel),
            .caption = QT_TRANSLATE_NOOP("Layout", "Scroll Wheel"),
            .kind = CheckBox,
            .rect = {106, 146, 108, 18},
            .hidden = true},
    Control{.id = idOf(LightingControl::Logo),
            .caption = "LogoType",
            .kind = CheckBox,
            .rect = {106, 164, 108, 19},
            .hidden = true},
    Control{.id = idOf(LightingControl::ScrollWheelColor),
            .caption = "1",
            .kind = ColorButton,
            .rect = {73, 145, 17, 16},
            .hidden = true},
    Control{.id = idOf(LightingControl::LogoColor),
            .caption = "4",
            .kind = ColorButton,
            .rect = {73, 166, 17, 16},
            .hidden = true},
    Control{.id = idOf(LightingControl::DpiIndicator),
            .caption = QT_TRANSLATE_NOOP("Layout", "DPI Indicator"),
            .kind = CheckBox,
            .rect = {106, 183, 99, 20},
            .hidden = true},
    Control{.id = idOf(LightingControl::DpiButtons),
            .caption = QT_TRANSLATE_NOOP("Layout", "DPI Buttons"),
            .kind = CheckBox,
            .rect = {106, 183, 108, 20},
            .hidden = true},
    Control{.id = idOf(LightingControl::DpiIndicatorColor),
            .caption = "2",
            .kind = Button,
            .rect = {73, 183, 17, 18},
            .hidden = true},
    Control{.id = idOf(LightingControl::DpiButtonsColor),
            .caption = "3",
            .kind = Button,
            .rect = {73, 186, 17, 16},
            .hidden = true},
    Control{.id = idOf(LightingControl::Preset11),
            .caption = "11",
            .kind = Swatch,
            .rect = {550, 118, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset12),
            .caption = "12",
            .kind = Swatch,
            .rect = {578, 118, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset13),
            .caption = "13",
            .kind = Swatch,
            .rect = {605, 118, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset14),
            .caption = "14",
            .kind = Swatch,
            .rect = {633, 118, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset15),
            .caption = "15",
            .kind = Swatch,
            .rect = {661, 118, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset21),
            .caption = "21",
            .kind = Swatch,
            .rect = {550, 145, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset22),
            .caption = "22",
            .kind = Swatch,
            .rect = {578, 145, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset23),
            .caption = "23",
            .kind = Swatch,
            .rect = {605, 145, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset24),
            .caption = "24",
            .kind = Swatch,
            .rect = {633, 145, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset25),
            .caption = "25",
            .kind = Swatch,
            .rect = {661, 145, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset31),
            .caption = "31",
            .kind = Swatch,
            .rect = {550, 173, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset32),
            .caption = "32",
            .kind = Swatch,
            .rect = {578, 173, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset33),
            .caption = "33",
            .kind = Swatch,
            .rect = {605, 173, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset34),
            .caption = "34",
            .kind = Swatch,
            .rect = {633, 173, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset35),
            .caption = "35",
            .kind = Swatch,
            .rect = {661, 173, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset41),
            .caption = "41",
            .kind = Swatch,
            .rect = {550, 202, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset42),
            .caption = "42",
            .kind = Swatch,
            .rect = {578, 202, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset43),
            .caption = "43",
            .kind = Swatch,
            .rect = {605, 202, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset44),
            .caption = "44",
            .kind = Swatch,
            .rect = {633, 202, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Preset45),
            .caption = "45",
            .kind = Swatch,
            .rect = {661, 202, 22, 22},
            .disabledFace = true},
    Control{.id = idOf(LightingControl::Solid),
            .caption = QT_TRANSLATE_NOOP("Layout", "Solid"),
            .kind = RadioButton,
            .rect = {46, 256, 81, 28},
            .selected = true},
    Control{
        .id = idOf(LightingControl::Blinking), .caption = QT_TRANSLATE_NOOP("Layout", "Blinking"), .kind = RadioButton, .rect = {46, 284, 81, 19}},
    Control{
        .id = idOf(LightingControl::Pulsating), .caption = QT_TRANSLATE_NOOP("Layout", "Pulsating"), .kind = RadioButton, .rect = {46, 303, 81, 19}},
    Control{
        .id = idOf(LightingControl::Breathing), .caption = QT_TRANSLATE_NOOP("Layout", "Breathing"), .kind = RadioButton, .rect = {46, 323, 81, 20}},
    Control{.id = idOf(LightingControl::ColorShift),
            .caption = QT_TRANSLATE_NOOP("Layout", "Color Shift"),
            .kind = RadioButton,
            .rect = {544, 67, 86, 19}},
    Control{.id = idOf(LightingControl::SolidColor),
            .caption = QT_TRANSLATE_NOOP("Layout", "Solid Color"),
            .kind = RadioButton,
            .rect = {544, 87, 86, 20},
            .selected = true},
    Control{.id = idOf(LightingControl::Red), .caption = QT_TRANSLATE_NOOP("Layout", "Red"), .kind = Edit, .rect = {552, 266, 36, 15}},
    Control{.id = idOf(LightingControl::Green), .caption = QT_TRANSLATE_NOOP("Layout", "Green"), .kind = Edit, .rect = {599, 266, 37, 15}},
    Control{.id = idOf(LightingControl::Blue), .caption = QT_TRANSLATE_NOOP("Layout", "Blue"), .kind = Edit, .rect = {645, 266, 36, 15}},
    Control{
        .id = idOf(LightingControl::Preview), .caption = "Mouse", .kind = MousePicture, .rect = {266, 85, 205, 212}},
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
// The client rectangle of its event list: the view of every macro the page creates,
// and of macros made elsewhere (tiractl's import) for the page to show.
inline constexpr Rect kEventListView{0, 0, 200, 199};
inline constexpr std::array kMacroSettingControls = {
    Control{.id = idOf(MacroControl::MacroList), .caption = "Macro", .kind = ListBox, .rect = {42, 75, 200, 199}},
    Control{.id = idOf(MacroControl::EventList),
            .caption = "Events",
            .kind = ListBox,
            .rect = {282, 75, kEventListView.width, kEventListView.height}},
    Control{.id = idOf(MacroControl::NewMacro), .caption = QT_TRANSLATE_NOOP("Layout", "New Macro"), .kind = Button, .rect = {39, 285, 83, 26}},
    Control{.id = idOf(MacroControl::DeleteMacro), .caption = QT_TRANSLATE_NOOP("Layout", "Delete"), .kind = Button, .rect = {136, 285, 84, 26}},
    Control{.id = idOf(MacroControl::RecordDelay),
            .caption = QT_TRANSLATE_NOOP("Layout", "Record Delay"),
            .kind = CheckBox,
            .rect = {543, 73, 86, 17},
            .selected = true},
    Control{
        .id = idOf(MacroControl::RecordHold), .caption = QT_TRANSLATE_NOOP("Layout", "Record Hold"), .kind = CheckBox, .rect = {543, 95, 86, 19}},
    Control{
        .id = idOf(MacroControl::StartRecord), .caption = QT_TRANSLATE_NOOP("Layout", "Start Record"), .kind = Button, .rect = {542, 127, 86, 25}},
    Control{.id = idOf(MacroControl::StopRecord),
            .caption = QT_TRANSLATE_NOOP("Layout", "Stop Record"),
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
    Control{
        .id = idOf(SupportControl::Faq), .caption = QT_TRANSLATE_NOOP("Layout", "FAQ"), .kind = Button, .rect = {140, 122, 124, 25}},
    Control{.id = idOf(SupportControl::OnlineSupport),
            .caption = QT_TRANSLATE_NOOP("Layout", "Online Support"),
            .kind = Button,
            .rect = {140, 274, 124, 24}},
    Control{.id = idOf(SupportControl::CheckUpdates),
            .caption = QT_TRANSLATE_NOOP("Layout", "Check Updates"),
            .kind = Button,
            .rect = {504, 122, 141, 25}},
    Control{.id = idOf(SupportControl::CheckFirmware),
            .caption = QT_TRANSLATE_NOOP("Layout", "Check Firmware"),
            .kind = Button,
            .rect = {508, 274, 137, 24}},
    Control{.id = idOf(SupportControl::FirmwareVersion),
            .caption = QT_TRANSLATE_NOOP("Layout", "Firm Version"),
            .kind = Static,
            .rect = {630, 301, 30, 14}},
    Control{.id = idOf(SupportControl::ProgramVersion),
            .caption = QT_TRANSLATE_NOOP("Layout", "Soft Version"),
            .kind = Static,
            .rect = {630, 314, 30, 13}},
};

// Rename dialog.
inline constexpr std::array kRenameControls = {
    Control{.id = idOf(RenameControl::Ok), .caption = QT_TRANSLATE_NOOP("Layout", "OK"), .kind = Button, .rect = {273, 130, 55, 25}},
    Control{.id = idOf(RenameControl::Cancel), .caption = QT_TRANSLATE_NOOP("Layout", "Cancel"), .kind = Button, .rect = {336, 130, 55, 25}},
    Control{.id = idOf(RenameControl::Close), .caption = QT_TRANSLATE_NOOP("Layout", "Close"), .kind = CloseButton, .rect = {376, 0, 21, 22}},
    Control{.id = idOf(RenameControl::Name), .caption = QT_TRANSLATE_NOOP("Layout", "Profile name"), .kind = Edit, .rect = {112, 44, 199, 15}},
};

// The applications dialog: the profile's applications on the left, what can be added
// on the right (recently in front above, installed below). Each list is 15 pixels more
// than a whole number of rows high, so its scroll bar's first position shows its rows
// from the top (SkinListBox).
inline constexpr std::array kApplicationsControls = {
    Control{.id = idOf(ApplicationsControl::Close), .caption = QT_TRANSLATE_NOOP("Layout", "Close"), .kind = CloseButton, .rect = {537, 0, 21, 22}},
    Control{.id = idOf(ApplicationsControl::Heading), .caption = "Heading", .kind = Static, .rect = {16, 30, 256, 18}},
    Control{.id = idOf(ApplicationsControl::Chosen),
            .caption = QT_TRANSLATE_NOOP("Layout", "Applications"),
            .kind = ListBox,
            .rect = {16, 52, 256, 231}},
    Control{.id = idOf(ApplicationsControl::Remove),
            .caption = QT_TRANSLATE_NOOP("Layout", "Remove"),
            .kind = Button,
            .rect = {16, 298, 84, 25},
            .disabledFace = true},
    Control{.id = idOf(ApplicationsControl::Recent),
            .caption = QT_TRANSLATE_NOOP("Layout", "Recently in front"),
            .kind = ListBox,
            .rect = {290, 52, 254, 105}},
    Control{.id = idOf(ApplicationsControl::Installed),
            .caption = QT_TRANSLATE_NOOP("Layout", "Installed applications"),
            .kind = ListBox,
            .rect = {290, 184, 254, 105}},
    Control{.id = idOf(ApplicationsControl::Add),
            .caption = QT_TRANSLATE_NOOP("Layout", "Add"),
            .kind = Button,
            .rect = {290, 298, 84, 25},
            .disabledFace = true},
    Control{.id = idOf(ApplicationsControl::Notice), .caption = QT_TRANSLATE_NOOP("Layout", "Status"), .kind = Static, .rect = {16, 334, 440, 18}},
    Control{.id = idOf(ApplicationsControl::Ok), .caption = QT_TRANSLATE_NOOP("Layout", "OK"), .kind = Button, .rect = {470, 331, 74, 25}},
};

// Pop-up dialogs, one table per kind.
inline constexpr std::array kLeftClickWarnControls = {
    Control{.id = idOf(PopupControl::Ok), .caption = QT_TRANSLATE_NOOP("Layout", "OK"), .kind = Button, .rect = {317, 150, 56, 24}},
    Control{.id = idOf(PopupControl::Cancel), .caption = QT_TRANSLATE_NOOP("Layout", "Cancel"), .kind = Button, .hidden = true},
    Control{.id = idOf(PopupControl::Close), .caption = QT_TRANSLATE_NOOP("Layout", "Close"), .kind = CloseButton, .rect = {348, 0, 27, 23}},
};
// Its close button has no usable place on the sheet; the dialog leaves it hidden.
inline constexpr std::array kDeleteMacroControls = {
    Control{.id = idOf(PopupControl::Ok), .caption = QT_TRANSLATE_NOOP("Layout", "OK"), .kind = Button, .rect = {257, 150, 55, 24}},
    Control{.id = idOf(PopupControl::Cancel), .caption = QT_TRANSLATE_NOOP("Layout", "Cancel"), .kind = Button, .rect = {317, 150, 57, 24}},
    Control{.id = idOf(PopupControl::Close), .caption = QT_TRANSLATE_NOOP("Layout", "Close"), .kind = CloseButton, .hidden = true},
};
inline constexpr std::array kSensorMeza1Controls = {
    Control{.id = idOf(PopupControl::Ok),
            .caption = QT_TRANSLATE_NOOP("Layout", "OK"),
            .label = QT_TRANSLATE_NOOP("Layout", "Start Analysis"),
            .kind = Button,
            .rect = {224, 157, 104, 23}},
    Control{.id = idOf(PopupControl::Cancel), .caption = QT_TRANSLATE_NOOP("Layout", "Cancel"), .kind = Button, .rect = {335, 157, 54, 23}},
    Control{.id = idOf(PopupControl::Close), .caption = QT_TRANSLATE_NOOP("Layout", "Close"), .kind = CloseButton, .rect = {376, 0, 21, 22}},
};
inline constexpr std::array kSensorMeza2Controls = {
    Control{.id = idOf(PopupControl::Ok),
            .caption = QT_TRANSLATE_NOOP("Layout", "OK"),
            .label = QT_TRANSLATE_NOOP("Layout", "Show Result"),
            .kind = Button,
            .rect = {224, 157, 104, 23}},
    Control{.id = idOf(PopupControl::Cancel), .caption = QT_TRANSLATE_NOOP("Layout", "Cancel"), .kind = Button, .rect = {335, 157, 54, 23}},
    Control{.id = idOf(PopupControl::Close), .caption = QT_TRANSLATE_NOOP("Layout", "Close"), .kind = CloseButton, .rect = {376, 0, 21, 22}},
    // Wider and taller than the original 14 x 12, which cuts "10" to "1".
    Control{.id = idOf(PopupControl::Time), .caption = "Time", .kind = Static, .rect = {290, 132, 20, 14}},
    Control{.id = idOf(PopupControl::Image),
            .caption = QT_TRANSLATE_NOOP("Layout", "Analysis picture"),
            .kind = Picture,
            .rect = {16, 62, 196, 95}},
};
inline constexpr std::array kSensorMeza3Controls = {
    Control{.id = idOf(PopupControl::Ok), .caption = QT_TRANSLATE_NOOP("Layout", "OK"), .kind = Button, .rect = {305, 157, 84, 23}},
    Control{.id = idOf(PopupControl::Cancel), .caption = QT_TRANSLATE_NOOP("Layout", "Cancel"), .kind = Button, .hidden = true},
    Control{.id = idOf(PopupControl::Close), .caption = QT_TRANSLATE_NOOP("Layout", "Close"), .kind = CloseButton, .rect = {376, 0, 21, 22}},
};
inline constexpr std::array kResetWarnControls = {
    Control{.id = idOf(PopupControl::Ok), .caption = QT_TRANSLATE_NOOP("Layout", "OK"), .kind = Button, .rect = {255, 147, 57, 27}},
    Control{.id = idOf(PopupControl::Cancel), .caption = QT_TRANSLATE_NOOP("Layout", "Cancel"), .kind = Button, .rect = {314, 147, 59, 27}},
    Control{.id = idOf(PopupControl::Close), .caption = QT_TRANSLATE_NOOP("Layout", "Close"), .kind = CloseButton, .rect = {348, 0, 27, 23}},
};
inline constexpr std::array kAssignKeyControls = {
    Control{.id = idOf(PopupControl::Ok), .caption = QT_TRANSLATE_NOOP("Layout", "OK"), .kind = Button, .rect = {274, 131, 54, 25}},
    Control{.id = idOf(PopupControl::Cancel), .caption = QT_TRANSLATE_NOOP("Layout", "Cancel"), .kind = Button, .rect = {334, 131, 55, 25}},
    Control{.id = idOf(PopupControl::Close), .caption = QT_TRANSLATE_NOOP("Layout", "Close"), .kind = CloseButton, .rect = {378, 0, 19, 23}},
    // Wide enough for the longest key name ("Browser Forward"); the original 63 cut
    // "Left SHIFT" short. 22 high, about the same middle as the original 16: the CJK
    // and Arabic fonts' letters of the translated names are taller.
    Control{.id = idOf(PopupControl::Time), .caption = "Time", .kind = ValueField, .rect = {132, 96, 124, 22}},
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
                 .title = QT_TRANSLATE_NOOP("Layout", "Mouse Settings"),
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 22,
                 .cutElement = 23,
                 .states = 4,
                 .controls = kMouseSettingControls},
    WindowLayout{.name = "Sensor",
                 .title = QT_TRANSLATE_NOOP("Layout", "Sensor Performance"),
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 49,
                 .cutElement = 50,
                 .states = 4,
                 .controls = kSensorControls},
    WindowLayout{.name = "ColorSetting",
                 .title = QT_TRANSLATE_NOOP("Layout", "Color Settings"),
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 72,
                 .cutElement = 73,
                 .separateBackground = true,
                 .states = 4,
                 .controls = kColorSettingControls},
    WindowLayout{.name = "MacroSetting",
                 .title = QT_TRANSLATE_NOOP("Layout", "Macro Settings"),
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 114,
                 .cutElement = 115,
                 .separateBackground = true,
                 .states = 4,
                 .controls = kMacroSettingControls},
    WindowLayout{.name = "Support",
                 .title = QT_TRANSLATE_NOOP("Layout", "Support"),
                 .frame = WindowFrame::Page,
                 .width = 783,
                 .height = 349,
                 .backgroundElement = 123,
                 .cutElement = 124,
                 .states = 4,
                 .controls = kSupportControls},
    WindowLayout{.name = "ReName",
                 .title = QT_TRANSLATE_NOOP("Layout", "Rename Profile"),
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 170,
                 .backgroundElement = 140,
                 .cutElement = 141,
                 .states = 4,
                 .controls = kRenameControls},
    WindowLayout{.name = "LeftClickWarn",
                 .title = QT_TRANSLATE_NOOP("Layout", "Warning"),
                 .frame = WindowFrame::PopUp,
                 .width = 375,
                 .height = 185,
                 .backgroundElement = 145,
                 .cutElement = 146,
                 .states = 3,
                 .controls = kLeftClickWarnControls},
    WindowLayout{.name = "DeleteMacro",
                 .title = QT_TRANSLATE_NOOP("Layout", "Delete Macro"),
                 .frame = WindowFrame::PopUp,
                 .width = 375,
                 .height = 185,
                 .backgroundElement = 148,
                 .cutElement = 149,
                 .states = 3,
                 .controls = kDeleteMacroControls},
    WindowLayout{.name = "SensorMEZA1",
                 .title = QT_TRANSLATE_NOOP("Layout", "Surface Analysis"),
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 190,
                 .backgroundElement = 152,
                 .cutElement = 153,
                 .states = 3,
                 .controls = kSensorMeza1Controls},
    WindowLayout{.name = "SensorMEZA2",
                 .title = QT_TRANSLATE_NOOP("Layout", "Surface Analysis"),
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 190,
                 .backgroundElement = 156,
                 .cutElement = 157,
                 .states = 3,
                 .controls = kSensorMeza2Controls},
    WindowLayout{.name = "SensorMEZA3",
                 .title = QT_TRANSLATE_NOOP("Layout", "Surface Analysis"),
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 190,
                 .backgroundElement = 162,
                 .cutElement = 163,
                 .states = 3,
                 .controls = kSensorMeza3Controls},
    WindowLayout{.name = "ResetWarn",
                 .title = QT_TRANSLATE_NOOP("Layout", "Reset to Default"),
                 .frame = WindowFrame::PopUp,
                 .width = 375,
                 .height = 185,
                 .backgroundElement = 165,
                 .cutElement = 166,
                 .states = 3,
                 .controls = kResetWarnControls},
    WindowLayout{.name = "AssignKey",
                 .title = QT_TRANSLATE_NOOP("Layout", "Single Key Assignment"),
                 .frame = WindowFrame::PopUp,
                 .width = 397,
                 .height = 170,
                 .backgroundElement = 169,
                 .cutElement = 170,
                 .states = 4,
                 .controls = kAssignKeyControls},
    WindowLayout{.name = "Applications",
                 .title = QT_TRANSLATE_NOOP("Layout", "Applications"),
                 .frame = WindowFrame::PopUp,
                 .width = 560,
                 .height = 368,
                 .backgroundElement = 200,
                 .cutElement = 201,
                 .states = 4,
                 .controls = kApplicationsControls},
};

// The thumbs and the surface pictures.
inline constexpr int kSliderThumbWidth = 11;
inline constexpr int kSliderThumbHeight = 15;
inline constexpr int kSlider3DThumbWidth = 13;
inline constexpr int kSlider3DThumbHeight = 15;
inline constexpr int kSurfaceLevels = 11; // "0.bmp", "10.bmp", ... "100.bmp"
inline constexpr int kAnalysisFrames = 3; // "TQA2-1.bmp" ... "TQA2-3.bmp"

// Where the updater's controls sit on one of its screens. The update flow names its
// screens by these titles (the screens' picture names); the updater's window finds a
// screen's layout by its title.
struct UpdaterScreenLayout {
    std::string_view name{};    // "01 Firmware incorrect" gives "01 Firmware incorrect Normal.bmp"
    std::string_view title{};   // written over the message, in capitals
    std::string_view message{}; // written on the picture
    Rect ok{};                  // empty: hidden on this screen
    Rect cancel{};
    Rect close{};
    Rect mouseVersion{};
    Rect packageVersion{};
    Rect progress{};
    Rect advice{};     // under the message: why the update failed and what to do, written by the window
    bool shown = true; // the "08 Complete" pictures are loaded but never shown
    bool push = true;  // a " Push.bmp" picture is loaded for it
};

inline constexpr std::string_view kUpdaterSkinFolder = "TIRAUpdater_Skins";
inline constexpr std::string_view kUpdaterFontFile = "NeoSans-Light.otf";
inline constexpr std::string_view kUpdaterFontFace = "NeoSans-Light";
inline constexpr int kUpdaterWidth = 375;
inline constexpr int kUpdaterHeight = 185;
inline constexpr Rect kUpdaterVersionLabel{265, 5, 42, 15};

// The version fields are 40 wide (the original 24 to 30), room for the highest version
// there is, "655.35", in the updater's light face.
inline constexpr std::array kUpdaterScreens = {
    UpdaterScreenLayout{.name = "01 Firmware incorrect",
                        .title = QT_TRANSLATE_NOOP("Layout", "Firmware incorrect"),
                        .message = QT_TRANSLATE_NOOP("Layout", "The firmware package is missing or damaged."),
                        .ok = {317, 150, 56, 24},
                        .close = {348, 0, 27, 23}},
    UpdaterScreenLayout{.name = "02 Can not find",
                        .title = QT_TRANSLATE_NOOP("Layout", "Can not find"),
                        .message = QT_TRANSLATE_NOOP("Layout", "No TIRA mouse was found."),
                        .ok = {317, 150, 56, 24},
                        .close = {348, 0, 27, 23}},
    UpdaterScreenLayout{.name = "03 Firmware up to date",
                        .title = QT_TRANSLATE_NOOP("Layout", "Firmware up to date"),
                        .message = QT_TRANSLATE_NOOP("Layout", "Your firmware is up to date:"),
                        .ok = {317, 150, 56, 24},
                        .close = {348, 0, 27, 23},
                        .mouseVersion = {248, 61, 40, 12}},
    UpdaterScreenLayout{.name = "04 Firmware Newer",
                        .title = QT_TRANSLATE_NOOP("Layout", "Firmware newer"),
                        .message = QT_TRANSLATE_NOOP("Layout", "The mouse has newer firmware than this package."),
                        .ok = {256, 151, 55, 23},
                        .cancel = {318, 151, 55, 23},
                        .close = {348, 0, 27, 23},
                        .mouseVersion = {283, 62, 40, 12},
                        .packageVersion = {273, 77, 40, 11}},
    UpdaterScreenLayout{.name = "05 Update firmware",
                        .title = QT_TRANSLATE_NOOP("Layout", "Update firmware"),
                        .message = QT_TRANSLATE_NOOP("Layout", "A firmware update is available."),
                        .ok = {256, 151, 55, 23},
                        .cancel = {318, 151, 55, 23},
                        .close = {348, 0, 27, 23},
                        .mouseVersion = {113, 77, 40, 11},
                        .packageVersion = {221, 77, 40, 11}},
    UpdaterScreenLayout{.name = "06 encountered problem",
                        .title = QT_TRANSLATE_NOOP("Layout", "Encountered problem"),
                        .message = QT_TRANSLATE_NOOP("Layout", "The update encountered a problem."),
                        .ok = {316, 149, 58, 26},
                        .close = {348, 0, 27, 23},
                        .advice = {30, 74, 315, 70}},
    UpdaterScreenLayout{.name = "07 Update Completed",
                        .title = QT_TRANSLATE_NOOP("Layout", "Update completed"),
                        .message = QT_TRANSLATE_NOOP("Layout", "Update completed."),
                        .close = {348, 0, 27, 23}},
    UpdaterScreenLayout{.name = "08 Complete",
                        .title = QT_TRANSLATE_NOOP("Layout", "Complete"),
                        .message = QT_TRANSLATE_NOOP("Layout", "Complete."),
                        .shown = false},
    UpdaterScreenLayout{.name = "09 Successfully update",
                        .title = QT_TRANSLATE_NOOP("Layout", "Successfully update"),
                        .message = QT_TRANSLATE_NOOP("Layout", "The firmware was updated successfully."),
                        .ok = {316, 149, 58, 26},
                        .close = {348, 0, 27, 23},
                        .mouseVersion = {171, 77, 40, 11}},
    UpdaterScreenLayout{.name = "10 Firmware update",
                        .title = QT_TRANSLATE_NOOP("Layout", "Firmware update"),
                        .message = QT_TRANSLATE_NOOP("Layout", "Updating the firmware. Do not unplug the mouse."),
                        .progress = {22, 105, 334, 17},
                        .push = false},
    UpdaterScreenLayout{.name = "11 Please exit",
                        .title = QT_TRANSLATE_NOOP("Layout", "Please exit"),
                        .message = QT_TRANSLATE_NOOP("Layout", "Please close the TIRA configuration program first.\n"
                                                               "End it with Quit in its menu entry, or tira --quit."),
                        .ok = {316, 149, 58, 26}},
    UpdaterScreenLayout{.name = "12 Searching",
                        .title = QT_TRANSLATE_NOOP("Layout", "Searching"),
                        .message = QT_TRANSLATE_NOOP(
                            "Layout", "Looking for the TIRA in its bootloader. This may take several minutes."),
                        .cancel = {318, 151, 55, 23},
                        .close = {348, 0, 27, 23}},
};

} // namespace tira::layout
