// Renders the skins to PNG files for looking at: every state sheet of every window,
// each window put together from the kit's controls as the programs will show it, the
// applications dialog with sample applications, and the updater's screens. Not part of
// the tests.
//
// tira_gallery [--language CODE] [SKIN_DIR [UPDATER_SKIN_DIR [OUT_DIR]]]
//   (defaults: English, beside the program, ./gallery); CODE is one of the Language
//   button's ("de", "ja", "ar", ...): the texts and the skin's painted words in it.
// tira_gallery --where WINDOW CONTROL [--rect]
//   where a control sits, from the layout tables: its centre ("X Y"), or with --rect its
//   rectangle ("X Y WIDTH HEIGHT"), in the window a person sees it in (a page's controls
//   in the main window). WINDOW is a table's name (Main, Sensor, ReName, ...) or an
//   updater screen's ("05 Update firmware"); CONTROL a row's caption ("Apply",
//   "Profile3 menu"), or ok, cancel, close, progress on an updater screen. The
//   real-window tests take their click points from here.
// tira_gallery --where WINDOW CONTROL --menu COUNT [--item N] [--rect]
//   where the drop-down's menu opens below it with COUNT items ("X Y WIDTH HEIGHT"), or
//   the visible centre (with --rect the visible row) of its N-th item, in the window's
//   coordinates: the kit lays the menu out in the skin's font, offscreen.

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ApplicationsPicture.h"
#include "desktop/LanguageChoice.h"
#include "layout/SkinFiles.h"
#include "layout/WindowLayouts.h"
#include "skinkit/ColorPanel.h"
#include "skinkit/ColorSwatchButton.h"
#include "skinkit/MousePicture.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinDialog.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinListBox.h"
#include "skinkit/SkinProgressBar.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinTripleSlider.h"
#include "skinkit/SkinWindow.h"
#include "skinkit/UiSeams.h"
#include "skinkit/UpdaterLabel.h"
#include "skinkit/UpdaterProgressBar.h"

using namespace tira;
using layout::Control;
using layout::ControlKind;
using tira::layout::idOf;
using tira::layout::UpdaterControl;

namespace {

// Reports skin messages on stderr. A request to quit marks the run as failed, which main turns
// into exit status 1 and whereMenu into no answer.
class PrintSeams final : public skinkit::UiSeams {
public:
    void showMessage(const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    void postQuit(int) override { failed = true; }
    bool failed = false;
};

// Sample contents, so the windows look as they do in use.
QString sampleText(const Control& control) {
    // Profile buttons get names a user might have given them; every other control shows its own
    // caption.
    switch (control.id) {
    case idOf(layout::MainControl::Profile1): return QStringLiteral("Profile1");
    case idOf(layout::MainControl::Profile2): return QStringLiteral("FPS");
    case idOf(layout::MainControl::Profile3): return QStringLiteral("MOBA");
    case idOf(layout::MainControl::Profile4): return QStringLiteral("Profile4");
    case idOf(layout::MainControl::Profile5): return QStringLiteral("Office");
    default: break;
    }
    return skinkit::toQString(control.caption);
}

// Turns a window layout table into a SkinDialog with one kit widget per visible control, filled
// with sample values so the picture looks as it does in use.
class WindowBuilder {
public:
    WindowBuilder(skinkit::SkinResources& skin, skinkit::LightingAnimation& animation, int language)
        : skin_(skin), animation_(animation), language_(language) {}

    std::unique_ptr<skinkit::SkinDialog> build(const layout::WindowLayout& window) {
        auto dialog = std::make_unique<skinkit::SkinDialog>();
        // The window's background element, state 0, taken whole.
        dialog->setBackground(skin_.skinElement(window.backgroundElement, 0, {}));
        for (const Control& control : window.controls) {
            // Hidden controls and controls with no face in the skin are left out.
            if (!control.hidden && !control.facesAt().empty()) {
                place(*dialog, window, control);
            }
        }
        return dialog;
    }

private:
    // Each widget is created with parent as its Qt parent, which then owns and deletes it.
    void place(QWidget& parent, const layout::WindowLayout& window, const Control& control) {
        const QRect rect = skinkit::toQRect(control.rect);
        // The control's four looks, cut from the skin's state sheets at its rectangle.
        const auto [normal, hover, pressed, disabled] = skinkit::cutFaces(skin_, window, control);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case ControlKind::Button:
        case ControlKind::CloseButton:
        case ControlKind::Tab:
        case ControlKind::TextButton:
        case ControlKind::RadioButton:
        case ControlKind::Swatch: {
            // One button class serves every clickable kind; only text buttons get a sample text in
            // place of their caption.
            auto* button = new skinkit::SkinButton(&parent, control.id, skinkit::toQString(control.caption));
            button->setFaces(normal, hover, pressed, disabled);
            if (control.kind == ControlKind::TextButton) {
                button->setText(sampleText(control));
            }
            button->setSelected(control.selected);
            widget = button;
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new skinkit::SkinCheckBox(&parent, control.id, skinkit::toQString(control.caption));
            box->setFaces(normal, hover, pressed, disabled);
            box->setChecked(control.selected);
            widget = box;
            break;
        }
        case ControlKind::ComboButton:
        case ControlKind::MenuButton: {
            // Combo buttons show their caption, and menu buttons do not.
            auto* combo = new skinkit::SkinDropDownButton(&parent, control.id, skinkit::toQString(control.caption));
            combo->setPictures(normal, hover, pressed);
            combo->setSkinFont();
            combo->setShowCaption(control.kind == ControlKind::ComboButton);
            // Control 1032 of the Main window shows the chosen language's own name and 1095 shows
            // a zero. Every other drop-down shows "Left Click" in the current language.
            const QString caption =
                control.id == 1032 && window.name == "Main" ? desktop::ownName(language_)
                : control.id == 1095                        ? QStringLiteral("0")
                                                            : QCoreApplication::translate("ButtonFunction", "Left Click");
            combo->setCaption(caption, 0, 0);
            widget = combo;
            break;
        }
        case ControlKind::ColorButton: {
            auto* button = new skinkit::ColorSwatchButton(&parent, control.id, skinkit::toQString(control.caption));
            // Element 139 is the panel this button opens, the same picture shown alone in the
            // ColorPanel row of controls.png.
            button->setFacesAndPanel(normal, hover, pressed, skin_.skinElement(139, 0, {}));
            widget = button;
            break;
        }
        case ControlKind::Slider: {
            auto* slider = new skinkit::SkinSlider(&parent, control.id, skinkit::toQString(control.caption));
            slider->setGeometry(rect);
            slider->setPictures(normal, skin_.skinElement(130, 0, {}), skin_.skinElement(130, 0, {}),
                                skin_.skinElement(131, 0, {}));
            slider->setRange(0, 100);
            // Control 1016 sits at the middle and in state 3, the look the control sheet labels
            // disabled; the others sit at 35.
            slider->setValue(control.id == 1016 ? 50 : 35);
            if (control.id == 1016) {
                slider->setState(3);
            }
            widget = slider;
            break;
        }
        case ControlKind::Slider3D: {
            auto* slider = new skinkit::SkinTripleSlider(&parent, control.id, skinkit::toQString(control.caption));
            slider->setGeometry(rect);
            slider->setPictures(normal, skin_.skinElement(132, 0, {}), skin_.skinElement(133, 0, {}),
                                skin_.skinElement(134, 0, {}));
            // The three handles sit at 400, 1600 and 3200 on a 50 to 7000 scale.
            slider->setRange(50, 7000);
            slider->setValue(1, 400, false);
            slider->setValue(2, 1600, false);
            slider->setValue(3, 3200, false);
            widget = slider;
            break;
        }
        case ControlKind::Static:
        case ControlKind::ValueField:
        case ControlKind::Caption:
        case ControlKind::Picture: {
            auto* label = new skinkit::SkinLabel(&parent, control.id, skinkit::toQString(control.caption));
            if (control.kind == ControlKind::Picture) {
                // Pictures are whole bitmap files: 1080 shows TQA2-2.bmp, and every other picture
                // shows 70.bmp.
                label->addPicture(
                    skin_.loadFile(control.id == 1080 ? QStringLiteral("TQA2-2.bmp") : QStringLiteral("70.bmp")));
            } else if (control.kind == ControlKind::Caption) {
                label->addPicture(normal);
            } else {
                label->setBackground(normal);
                label->setFontHeight(13);
                label->setTextColor(0xFFBEBEBE);
                label->setCentred(control.kind == ControlKind::ValueField);
                // Labels of the Applications window stay empty. Elsewhere the sample follows the
                // id: 1079 shows a key name in AssignKey and a number in other windows, and any id
                // not listed shows 3200.
                const QString sample = window.name == "Applications"                      ? QString()
                                       : control.id == 1080 || control.id == 1081         ? QStringLiteral("1.24")
                                       : control.id == 1082                               ? QStringLiteral("1.27")
                                       : control.id == 1079 && window.name == "AssignKey" ? QStringLiteral("F5")
                                       : control.id == 1079                               ? QStringLiteral("7")
                                       : control.id == 1090                               ? QStringLiteral("400")
                                       : control.id == 1093                               ? QStringLiteral("1600")
                                                                                          : QStringLiteral("3200");
                label->setText(sample);
            }
            widget = label;
            break;
        }
        case ControlKind::ProgressBar: {
            // A vertical meter at 7 of 10, with its two pictures taken from the normal and pressed
            // looks.
            auto* meter = new skinkit::SkinProgressBar(&parent, control.id, skinkit::toQString(control.caption));
            meter->setPictures(normal, pressed);
            meter->setVertical(true);
            meter->setRange(0, 10);
            meter->setPosition(7);
            widget = meter;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new skinkit::SkinEdit(&parent, control.id, skinkit::toQString(control.caption));
            edit->setBackground(normal);
            edit->setText(control.id == 1075   ? QStringLiteral("FPS")
                          : control.id == 1088 ? QStringLiteral("0")
                                               : QStringLiteral("179"));
            widget = edit;
            break;
        }
        case ControlKind::ListBox: {
            auto* list = new skinkit::SkinListBox(&parent, control.id, skinkit::toQString(control.caption));
            list->setGeometry(rect);
            list->setBackground(normal);
            // Only list 1069 gets sample entries.
            if (control.id == 1069) {
                for (const char* name : {"Reload", "Grenade combo", "Build order"}) {
                    list->addItem(QString::fromLatin1(name), list->items().size() > 0 ? 17 : 16);
                }
            }
            widget = list;
            break;
        }
        case ControlKind::MousePicture: {
            auto* preview =
                new skinkit::MousePicture(animation_, &parent, control.id, skinkit::toQString(control.caption));
            // Cut from element 113 at the control's own rectangle, so the picture lines up with
            // the window around it.
            preview->setPicture(skin_.skinElement(113, 0, {}).copy(rect));
            preview->setFirstZoneColor(qRgba(179, 211, 53, 255));
            preview->setSecondZoneColor(qRgba(179, 211, 53, 255));
            widget = preview;
            break;
        }
        }
        // A kind without a case leaves widget null, and nothing is placed for it.
        if (widget != nullptr) {
            widget->setGeometry(rect);
        }
    }

    skinkit::SkinResources& skin_;
    skinkit::LightingAnimation& animation_;
    int language_;
};

// Grabs the widget as drawn and saves it in out. The path goes to stdout on success, and an error
// goes to stderr otherwise.
bool save(QWidget& widget, const QDir& out, const QString& name) {
    const QString path = out.filePath(name);
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// One row of the control sheet: a caption and the grabs of a control in its looks.
class DemoSheet {
public:
    explicit DemoSheet(QString family) : family_(std::move(family)) {}

    void row(const QString& caption, const std::vector<QPixmap>& grabs) { rows_.push_back({caption, grabs}); }

    // Measures every row first, then paints. Captions fill the column from 16 to 286 pixels and
    // grabs start at x = 290, with 16 pixels after each. Each row is as tall as its tallest grab,
    // rows are 20 apart, and 16 pixels are left above. One row of grabs 100×30 and 50×40 gives x =
    // 290 + 116 + 66 = 472, an image 488 wide and 16 + 40 + 20 = 76 high.
    QImage render() const {
        int height = 16;
        int width = 0;
        for (const auto& [caption, grabs] : rows_) {
            int rowHeight = 0;
            int x = 290;
            for (const QPixmap& grab : grabs) {
                rowHeight = std::max(rowHeight, grab.height());
                x += grab.width() + 16;
            }
            width = std::max(width, x);
            height += rowHeight + 20;
        }
        QImage image(width + 16, height, QImage::Format_ARGB32);
        image.fill(QColor(14, 15, 18));
        QPainter painter(&image);
        QFont font(family_);
        font.setPixelSize(13);
        painter.setFont(font);
        int y = 16;
        for (const auto& [caption, grabs] : rows_) {
            int rowHeight = 0;
            int x = 290;
            for (const QPixmap& grab : grabs) {
                painter.drawPixmap(x, y, grab);
                x += grab.width() + 16;
                rowHeight = std::max(rowHeight, grab.height());
            }
            painter.setPen(QColor(190, 190, 190));
            // The caption box is at least 16 pixels high and wraps within 270 pixels, centred on
            // the row's height.
            painter.drawText(QRect(16, y, 270, std::max(rowHeight, 16)),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
            y += rowHeight + 20;
        }
        return image;
    }

private:
    QString family_;
    std::vector<std::pair<QString, std::vector<QPixmap>>> rows_;
};

// Sends a mouse event straight to the widget. Moves carry no changing button, presses and releases
// carry the left one, and buttons gives the state held after the event.
void mouseAt(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Each control of the kit in its looks, cut from the main and page sheets.
QImage controlDemos(skinkit::SkinResources& skin, skinkit::LightingAnimation& animation, const QString& family) {
    DemoSheet sheet(family);
    const layout::WindowLayout& main = layout::kWindows[0];
    const layout::WindowLayout& mouse = layout::kWindows[1];
    const layout::WindowLayout& sensor = layout::kWindows[2];
    // findControl's result is used without a check, so every id asked for must be in that window's
    // table.
    const auto faces = [&skin](const layout::WindowLayout& window, int id) {
        return skinkit::cutFaces(skin, window, *skinkit::findControl(window.controls, id));
    };
    const auto rectOf = [](const layout::WindowLayout& window, int id) {
        return skinkit::toQRect(skinkit::findControl(window.controls, id)->rect);
    };

    std::vector<QPixmap> buttons;
    // Look 1 gets hover by a mouse move and look 2 a press; only the first three grabs go into the
    // row.
    for (int look = 0; look < 4; ++look) {
        skinkit::SkinButton button(nullptr, 1042, QStringLiteral("Apply"));
        button.resize(rectOf(main, 1042).size());
        const skinkit::SkinFaces f = faces(main, 1042);
        button.setFaces(f.normal, f.hover, f.pressed, f.disabled);
        if (look == 1) {
            mouseAt(&button, QEvent::MouseMove, {5, 5}, Qt::NoButton);
        } else if (look == 2) {
            mouseAt(&button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
        }
        buttons.push_back(button.grab());
    }
    sheet.row(QStringLiteral("SkinButton: normal, hover, pressed"), {buttons[0], buttons[1], buttons[2]});

    std::vector<QPixmap> profiles;
    for (int look = 0; look < 3; ++look) {
        skinkit::SkinButton button(nullptr, 1008, QStringLiteral("Profile2"));
        button.resize(rectOf(main, 1008).size());
        const skinkit::SkinFaces f = faces(main, 1008);
        button.setFaces(f.normal, f.hover, f.pressed, f.disabled);
        button.setText(QStringLiteral("FPS"));
        // The second look is selected and the third disabled.
        button.setSelected(look == 1);
        button.setEnabled(look != 2);
        profiles.push_back(button.grab());
    }
    sheet.row(QStringLiteral("Profile button: normal, selected, disabled"), profiles);

    std::vector<QPixmap> boxes;
    for (bool checked : {false, true}) {
        skinkit::SkinCheckBox box(nullptr, 1040, QStringLiteral("Enable"));
        // The check box takes its size and faces from control 1028 of the second window, whatever
        // its own id.
        box.resize(rectOf(mouse, 1028).size());
        const skinkit::SkinFaces f = faces(mouse, 1028);
        box.setFaces(f.normal, f.hover, f.pressed);
        box.setChecked(checked);
        boxes.push_back(box.grab());
    }
    sheet.row(QStringLiteral("SkinCheckBox: off, on"), boxes);

    {
        // The drop-down must sit in a shown window for its menu to open. Press and release open
        // the menu, a move over the second item lights that item, and closeTree shuts the menu
        // before holder goes.
        QWidget holder;
        holder.setGeometry(0, 0, 200, 40);
        auto* combo = new skinkit::SkinDropDownButton(&holder, 1012, QStringLiteral("Function1"));
        combo->setGeometry(QRect(QPoint(0, 0), rectOf(mouse, 1012).size()));
        const skinkit::SkinFaces f = faces(mouse, 1012);
        combo->setPictures(f.normal, f.hover, f.pressed);
        combo->setSkinFont();
        for (const auto& [id, words] : std::initializer_list<std::pair<int, const char*>>{{255, "Default Commands"},
                                                                                          {9, "Profile switch up"},
                                                                                          {10, "Profile switch down"},
                                                                                          {13, "Single key assign..."},
                                                                                          {14, "Assign record macro"},
                                                                                          {15, "Disable Button"}}) {
            // Id 255 carries a submenu holding "Left Click", the caption shown on the button.
            combo->addItem(id, QString::fromLatin1(words));
        }
        combo->addSubmenuItem(255, 0, QStringLiteral("Left Click"));
        combo->setCaption(QStringLiteral("Left Click"), 0, 0);
        holder.show();
        mouseAt(combo, QEvent::MouseMove, {5, 5}, Qt::NoButton);
        mouseAt(combo, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
        mouseAt(combo, QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton);
        skinkit::SkinMenu* menu = combo->menu();
        mouseAt(menu, QEvent::MouseMove, menu->items()[1]->rect.center(), Qt::NoButton);
        sheet.row(QStringLiteral("SkinDropDownButton and SkinCascadeMenu"), {combo->grab(), menu->grab()});
        menu->closeTree();
    }

    std::vector<QPixmap> sliders;
    for (int look = 0; look < 2; ++look) {
        skinkit::SkinSlider slider(nullptr, 1015, QStringLiteral("Scroll Speed"));
        slider.resize(rectOf(mouse, 1015).size());
        // The slider's track is cut from state 0 of the window's cut sheet at the control's
        // rectangle; elements 130 and 131 give its other pictures.
        slider.setPictures(skin.skinElement(mouse.cutElement, 0, rectOf(mouse, 1015)), skin.skinElement(130, 0, {}),
                           skin.skinElement(130, 0, {}), skin.skinElement(131, 0, {}));
        slider.setRange(1, 6);
        slider.setValue(3);
        if (look == 1) {
            // State 3 is the look this row shows as disabled.
            slider.setState(3);
        }
        sliders.push_back(slider.grab());
    }
    sheet.row(QStringLiteral("SkinSlider: enabled, disabled"), sliders);

    {
        skinkit::SkinTripleSlider slider(nullptr, 1022, QStringLiteral("Xaxis"));
        slider.resize(rectOf(sensor, 1022).size());
        slider.setPictures(skin.skinElement(sensor.cutElement, 0, rectOf(sensor, 1022)), skin.skinElement(132, 0, {}),
                           skin.skinElement(133, 0, {}), skin.skinElement(134, 0, {}));
        slider.setRange(50, 7000);
        slider.setValue(1, 800, false);
        slider.setValue(2, 1600, false);
        slider.setValue(3, 3200, false);
        sheet.row(QStringLiteral("SkinTripleSlider"), {slider.grab()});
    }

    {
        const layout::WindowLayout& macro = layout::kWindows[4];
        skinkit::SkinListBox list(nullptr, 1069, QStringLiteral("Macro"));
        list.setGeometry(QRect(QPoint(0, 0), rectOf(macro, 1069).size()));
        list.setBackground(skin.skinElement(macro.cutElement, 0, rectOf(macro, 1069)));
        const QImage track = skin.skinElement(135, 0, {});
        // Cuts one state of a scroll element at a fixed rectangle from the layout.
        const auto piece = [&skin](int element, int state, const layout::Rect& rect) {
            return skin.skinElement(element, state, skinkit::toQRect(rect));
        };
        list.setScrollPictures(track, piece(136, 0, layout::kScrollThumb), piece(136, 1, layout::kScrollThumb),
                               piece(137, 0, layout::kScrollTopButton), piece(137, 1, layout::kScrollTopButton),
                               piece(138, 0, layout::kScrollBottomButton), piece(138, 1, layout::kScrollBottomButton));
        for (int i = 0; i < 14; ++i) {
            // Fourteen items with ids 16 to 29.
            list.addItem(QStringLiteral("Macro %1").arg(i + 1), 16 + i);
        }
        sheet.row(QStringLiteral("SkinListBox with SkinScrollBar"), {list.grab()});
    }

    std::vector<QPixmap> meters;
    for (int level : {0, 4, 10}) {
        skinkit::SkinProgressBar meter(nullptr, 1026, QStringLiteral("Quality Analyzer"));
        meter.resize(rectOf(sensor, 1026).size());
        // States 0 and 2 of the window's cut sheet, at the meter's rectangle, are its two
        // pictures.
        meter.setPictures(skin.skinElement(sensor.cutElement, 0, rectOf(sensor, 1026)),
                          skin.skinElement(sensor.cutElement, 2, rectOf(sensor, 1026)));
        meter.setVertical(true);
        meter.setRange(0, 10);
        meter.setPosition(level);
        meters.push_back(meter.grab());
    }
    sheet.row(QStringLiteral("SkinProgressBar: 0, 4, 10"), meters);

    std::vector<QPixmap> previews;
    const layout::WindowLayout& lighting = layout::kWindows[3];
    // Both zones are coloured and shown at full, reduced and zero brightness.
    for (int brightness : {255, 110, 0}) {
        skinkit::MousePicture preview(animation, nullptr, 1085, QStringLiteral("Mouse"));
        preview.resize(rectOf(lighting, 1085).size());
        preview.setPicture(skin.skinElement(113, 0, {}).copy(rectOf(lighting, 1085)));
        preview.setFirstZoneColor(qRgba(255, 20, 0, 255));
        preview.setSecondZoneColor(qRgba(60, 100, 255, 255));
        preview.setBrightness(brightness);
        previews.push_back(preview.grab());
    }
    sheet.row(QStringLiteral("MousePicture: bright, half, dark"), previews);

    {
        skinkit::ColorPanel panel(nullptr);
        const QImage picture = skin.skinElement(139, 0, {});
        panel.setPicture(picture);
        // The panel is as large as its picture.
        panel.resize(picture.size());
        sheet.row(QStringLiteral("ColorPanel"), {panel.grab()});
    }
    return sheet.render();
}

} // namespace

namespace {

// The rectangle of a control in the window a person sees it in, or nothing.
std::optional<layout::Rect> whereIs(std::string_view windowName, std::string_view controlName) {
    // The first window with that name decides the answer. A control found there is returned,
    // offset by kPageRect's corner when the window is a page drawn inside the main window. If no
    // control matches, the search ends without looking at the updater screens. For example, a page
    // control at (10, 20) with kPageRect at (100, 50) gives (110, 70).
    for (const layout::WindowLayout& window : layout::kWindows) {
        if (window.name != windowName) continue;
        for (const Control& control : window.controls) {
            if (control.caption != controlName) continue;
            layout::Rect rect = control.rect;
            if (window.frame == layout::WindowFrame::Page) {
                rect.x += layout::kPageRect.x;
                rect.y += layout::kPageRect.y;
            }
            return rect;
        }
        return std::nullopt;
    }
    for (const layout::UpdaterScreenLayout& screen : layout::kUpdaterScreens) {
        if (screen.name != windowName) continue;
        // An updater screen knows only these four parts by name; an empty rectangle means the
        // screen has no such part.
        const std::pair<std::string_view, layout::Rect> parts[] = {
            {"ok", screen.ok}, {"cancel", screen.cancel}, {"close", screen.close}, {"progress", screen.progress}};
        for (const auto& [name, rect] : parts) {
            if (name == controlName && !rect.empty()) return rect;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Where the control's drop-down menu opens when a click opens it, holding `count` items:
// the menu's rectangle, or with `item` (from 1) the part of that item's row that shows,
// in the window's coordinates. The control is built as the windows build it and laid out
// by the kit in the skin's font, offscreen.
std::optional<QRect> whereMenu(std::string_view windowName, std::string_view controlName, int count, int item) {
    const layout::WindowLayout* window = nullptr;
    // No loop stops early, so the last window and the last control with a matching name win.
    for (const layout::WindowLayout& candidate : layout::kWindows) {
        if (candidate.name == windowName) window = &candidate;
    }
    const Control* control = nullptr;
    // With no window found, the loop runs over an empty span and control stays null.
    for (const Control& candidate : window != nullptr ? window->controls : std::span<const Control>{}) {
        if (candidate.caption == controlName) control = &candidate;
    }
    const bool dropDown = control != nullptr && (control->kind == ControlKind::ComboButton ||
                                                 control->kind == ControlKind::MenuButton);
    // Only drop-downs have menus. Item 0 asks for the whole menu, and an item beyond count has no
    // row.
    if (!dropDown || count < 1 || item > count) return std::nullopt;

    PrintSeams seams;
    // The skin comes from the default folder, not from any folder given on the command line.
    skinkit::SkinResources skin(
        skinkit::SkinResources::defaultFolder(skinkit::toQString(layout::kSkinFolder)), seams);
    QWidget host;
    // The host has the main window's size. A page's controls sit in a child placed at kPageRect,
    // so positions come out as in the main window.
    host.setGeometry(0, 0, layout::kWindows[0].width, layout::kWindows[0].height);
    QWidget* parent = &host;
    if (window->frame == layout::WindowFrame::Page) {
        parent = new QWidget(&host);
        parent->setGeometry(skinkit::toQRect(layout::kPageRect));
    }
    // Built by the same call the windows use, so its size, faces and menu behave as in use; the
    // items are numbered placeholders.
    skinkit::SkinDropDownButton* combo = skinkit::SkinWindow(skin, *window).comboButton(parent, control->id);
    for (int id = 1; id <= count; ++id) combo->addItem(id, QStringLiteral("Item number %1").arg(id));
    host.show();
    const QPoint centre = combo->rect().center();
    mouseAt(combo, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    mouseAt(combo, QEvent::MouseButtonRelease, centre, Qt::NoButton);
    const skinkit::SkinMenu* menu = combo->menu();
    // A failed skin load, or a click that did not open the menu, gives no answer.
    if (seams.failed || menu == nullptr || !menu->isVisible()) return std::nullopt;
    // The menu's position is taken as screen coordinates; subtracting the host's screen origin
    // puts it in the window's coordinates.
    const QPoint origin = menu->pos() - host.mapToGlobal(QPoint(0, 0));
    if (item < 1) return QRect(origin, menu->size());
    // Nowhere to click on an item a person cannot read there (a menu too narrow for it).
    const skinkit::MenuItem& row = *menu->items()[static_cast<std::size_t>(item - 1)];
    if (!menu->showsReadably(row)) return std::nullopt;
    // Only the visible part of the row, moved by the same origin.
    return menu->visibleItemRect(row).translated(origin);
}

// Handles --where: argv[2] is the window, argv[3] the control, and options start at argv[4]. The
// exit status is 2 for bad usage, 1 when nothing is found and 0 after printing.
int where(int argc, char** argv) {
    bool wantRect = false;
    int menuCount = 0;
    int menuItem = 0;
    // With fewer than four arguments, the window or the control is absent.
    bool ok = argc >= 4;
    for (int i = 4; ok && i < argc; ++i) {
        const std::string_view option = argv[i];
        // Counts go through atoi, so a value that is not a number reads as 0; --menu with 0 then
        // asks for no menu.
        if (option == "--rect") {
            wantRect = true;
        } else if ((option == "--menu" || option == "--item") && i + 1 < argc) {
            (option == "--menu" ? menuCount : menuItem) = std::atoi(argv[++i]);
        } else {
            ok = false;
        }
    }
    // --item needs --menu, since an item means nothing without a menu count.
    if (!ok || (menuItem != 0 && menuCount == 0)) {
        std::fprintf(stderr, "usage: tira_gallery --where WINDOW CONTROL [--menu COUNT [--item N]] [--rect]\n");
        return 2;
    }
    std::optional<layout::Rect> rect;
    if (menuCount > 0) {
        // Only the menu lookup needs Qt, and it always runs offscreen. A qtArgc of 1 hands Qt just
        // the program name, so it parses none of the options.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        if (const std::optional<QRect> menu = whereMenu(argv[2], argv[3], menuCount, menuItem)) {
            rect = layout::Rect{menu->x(), menu->y(), menu->width(), menu->height()};
        }
        // A menu's rectangle is all there is to say about it.
        wantRect = wantRect || menuItem == 0;
    } else {
        rect = whereIs(argv[2], argv[3]);
    }
    // No window, no control, no drop-down, or no readable item all end here.
    if (!rect) {
        std::fprintf(stderr, "tira_gallery: no control \"%s\" in \"%s\"%s\n", argv[3], argv[2],
                     menuCount > 0 ? " with such a menu" : "");
        return 1;
    }
    if (wantRect) {
        std::printf("%d %d %d %d\n", rect->x, rect->y, rect->width, rect->height);
    } else {
        // The centre rounds down: a rectangle at (10, 20) of size 31 × 11 prints "25 25".
        std::printf("%d %d\n", rect->x + rect->width / 2, rect->y + rect->height / 2);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // --where is handled before any QApplication exists, so a plain lookup needs no display.
    if (argc > 1 && std::strcmp(argv[1], "--where") == 0) return where(argc, argv);
    // Runs offscreen unless the caller picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    int language = skinkit::kEnglish;
    // --language is recognised only as the first argument. Once it is removed, the skin, updater
    // and output folders take positions 1 to 3.
    if (args.value(1) == QStringLiteral("--language")) {
        const QString code = args.value(2);
        const auto known = std::find_if(skinkit::kLanguages.begin(), skinkit::kLanguages.end(),
                                        [&code](const skinkit::Language& l) { return code == skinkit::toQString(l.code); });
        if (known == skinkit::kLanguages.end()) {
            std::fprintf(stderr, "tira_gallery: no language \"%s\"\n", qPrintable(code));
            return 2;
        }
        // The language is kept as its index in kLanguages.
        language = static_cast<int>(known - skinkit::kLanguages.begin());
        args.remove(1, 2);
    }
    // Shown for this run only: apply() keeps nothing in the settings file.
    desktop::LanguageChoice languageChoice{std::filesystem::path()};
    languageChoice.apply(language);
    const QString skinDir =
        args.value(1, skinkit::SkinResources::defaultFolder(skinkit::toQString(layout::kSkinFolder)));
    // Each folder not given falls back to the skin's default folder beside the program.
    const QString updaterDir =
        args.value(2, skinkit::SkinResources::defaultFolder(skinkit::toQString(layout::kUpdaterSkinFolder)));
    const QDir out(args.value(3, QStringLiteral("gallery")));
    // Creates the output folder and any parents; an existing folder is fine.
    QDir().mkpath(out.path());

    PrintSeams seams;
    skinkit::SkinResources skin(skinDir, seams);
    // The updater's font file is registered too, under the face name the updater screens use.
    skin.registerSkinFont();
    skinkit::registerFontFile(QDir(updaterDir).filePath(skinkit::toQString(layout::kUpdaterFontFile)),
                              skinkit::toQString(layout::kUpdaterFontFace));
    skinkit::LightingAnimation animation;
    WindowBuilder builder(skin, animation, language);
    bool ok = true;

    // Names the state sheets by index, so a window's state count must not exceed four.
    const QStringList states = {QStringLiteral("Normal"), QStringLiteral("Over"), QStringLiteral("Down"),
                                QStringLiteral("Disable")};
    for (const layout::WindowLayout& window : layout::kWindows) {
        auto dialog = builder.build(window);
        // The save comes first in each '&&', so every picture is still written after an earlier
        // failure.
        ok = save(*dialog, out, skinkit::toQString(window.name) + QStringLiteral(".png")) && ok;
        for (int state = 0; state < window.states; ++state) {
            // Each state sheet is taken whole, at the window's size.
            QImage sheet = skin.skinElement(window.cutElement, state, QRect(0, 0, window.width, window.height));
            const QString name =
                QStringLiteral("sheet-%1-%2.png").arg(skinkit::toQString(window.name), states.at(state));
            // A sheet the skin could not give counts as a failure.
            ok = !sheet.isNull() && sheet.save(out.filePath(name)) && ok;
        }
    }

    // registerSkinFont's result is the font family used for the sheet's captions.
    const QImage demos = controlDemos(skin, animation, skin.registerSkinFont());
    ok = demos.save(out.filePath(QStringLiteral("controls.png"))) && ok;

    // The main window with the mouse settings page in place.
    auto main = builder.build(layout::kWindows[0]);
    // Builds the second layout, which the gallery places inside the main window.
    auto page = builder.build(layout::kWindows[1]);
    // With Qt::Widget the page becomes a child inside the main window rather than a window of its
    // own, and it is placed at kPageRect as the program shows it.
    page->setParent(main.get(), Qt::Widget);
    page->move(skinkit::toQRect(layout::kPageRect).topLeft());
    ok = save(*main, out, QStringLiteral("tira-main-window.png")) && ok;

    ok = gallery::paintApplicationsDialog(skin, out.filePath(QStringLiteral("applications-dialog.png"))) && ok;

    // The updater's screens.
    for (const layout::UpdaterScreenLayout& screen : layout::kUpdaterScreens) {
        // Screens marked as not shown get no picture.
        if (!screen.shown) {
            continue;
        }
        skinkit::SkinDialog dialog;
        const QString base = QDir(updaterDir).filePath(skinkit::toQString(screen.name));
        // Each screen is drawn from two bitmaps in the updater skin folder, named by screen and
        // look. The normal bitmap also serves as the pressed face.
        const QImage normal = skinkit::SkinResources::loadImageFile(base + QStringLiteral(" Normal.bmp"));
        const QImage hover = skinkit::SkinResources::loadImageFile(base + QStringLiteral(" Hover.bmp"));
        dialog.setBackground(normal);
        const auto cutFrom = [](const QImage& image, const layout::Rect& rect) {
            return skinkit::SkinResources::cutSkinImage(image, skinkit::toQRect(rect));
        };
        // The version label shows a fixed sample; the mouse and package version labels appear only
        // where the screen has a rectangle for them.
        skinkit::UpdaterLabel version(&dialog, layout::idOf(UpdaterControl::VersionLabel));
        version.setGeometry(skinkit::toQRect(layout::kUpdaterVersionLabel));
        version.setBackground(cutFrom(normal, layout::kUpdaterVersionLabel));
        version.setText(QStringLiteral("V2.02"));
        for (const auto& [rect, value] : {std::pair{screen.mouseVersion, QStringLiteral("1.20")},
                                          std::pair{screen.packageVersion, QStringLiteral("1.27")}}) {
            if (!rect.empty()) {
                auto* label = new skinkit::UpdaterLabel(&dialog);
                label->setGeometry(skinkit::toQRect(rect));
                label->setBackground(cutFrom(normal, rect));
                label->setText(value);
            }
        }
        // Each of ok, cancel and close becomes a button only if the screen has a rectangle for it.
        for (const layout::Rect& rect : {screen.ok, screen.cancel, screen.close}) {
            if (!rect.empty()) {
                auto* button = new skinkit::SkinButton(&dialog);
                button->setGeometry(skinkit::toQRect(rect));
                button->setFaces(cutFrom(normal, rect), cutFrom(hover, rect), cutFrom(normal, rect));
            }
        }
        if (!screen.progress.empty()) {
            auto* bar = new skinkit::UpdaterProgressBar(&dialog, layout::idOf(UpdaterControl::Progress));
            bar->setGeometry(skinkit::toQRect(screen.progress));
            // Both of the bar's pictures are cut from the two bitmaps at the bar's rectangle, and
            // the bar is shown at 62.
            bar->setPictures(cutFrom(normal, screen.progress), cutFrom(hover, screen.progress));
            bar->setPosition(62);
        }
        QString name = skinkit::toQString(screen.name);
        ok =
            save(dialog, out, QStringLiteral("updater-%1.png").arg(name.replace(QLatin1Char(' '), QLatin1Char('-')))) &&
            ok;
    }
    // Any failed save, or a quit request from the skin, makes the exit status 1.
    return ok && !seams.failed ? 0 : 1;
}
