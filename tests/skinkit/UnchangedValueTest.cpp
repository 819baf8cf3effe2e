// Setting a control to the value it already has costs nothing: no repaint and no
// notification to the parent. The pages load every control on each profile switch and
// the device watch rewrites the version labels every two seconds, so a setter that
// repaints regardless keeps the window busy for nothing.

#include <QtTest>

#include <functional>
#include <type_traits>
#include <vector>

#include "SkinTestSupport.h"
#include "skinkit/ColorSwatchButton.h"
#include "skinkit/MousePicture.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinProgressBar.h"
#include "skinkit/SkinScrollBar.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinTripleSlider.h"

using namespace tira;
using namespace tira::test;

namespace {

// One setter: how to make the control, and the setter called with its first value
// (other = false) or with a different one (other = true).
struct SetterCase {
    // The row's name, used as the tag of its data row.
    const char* name;
    // Builds the control under the given parent; the widget it returns must be of the class that
    // the set function casts to.
    std::function<QWidget*(QWidget* parent)> make;
    std::function<void(QWidget* control, bool other)> set;
};

// The default maker: the control built with only its parent.
template <typename Control>
QWidget* plain(QWidget* parent) {
    return new Control(parent);
}

// Wraps a setter on the concrete class into one taking a QWidget through a static_cast, so the
// table can hold every control alike. The cast holds only because make builds that class or one
// derived from it.
template <typename Control>
SetterCase setterCase(const char* name, std::function<void(Control&, bool)> set,
                      std::function<QWidget*(QWidget*)> make = plain<Control>) {
    return {name, std::move(make),
            [set](QWidget* control, bool other) { set(*static_cast<Control*>(control), other); }};
}

// A one-argument setter and the two values it is given. The control made is the
// setter's class unless another one (a class derived from it) is named.
template <typename Named = void, typename Base, typename Value>
SetterCase
valueCase(const char* name, void (Base::*setter)(Value), std::type_identity_t<std::decay_t<Value>> first,
          std::type_identity_t<std::decay_t<Value>> other,
          std::function<QWidget*(QWidget*)> make = plain<std::conditional_t<std::is_void_v<Named>, Base, Named>>) {
    // Captures the member pointer and both values by copy. type_identity_t keeps the two values
    // out of deduction, so Value comes from the setter alone, and values such as QStringLiteral
    // strings or 0xFFBEBEBE convert to its parameter. decay_t stores a plain copy where the setter
    // takes a reference. Named, when given, picks the class that is made, while Base, deduced from
    // the member pointer, is the class the cast uses.
    return setterCase<Base>(
        name, [=](Base& control, bool useOther) { (control.*setter)(useOther ? other : first); }, std::move(make));
}

// A namespace-scope object, so it outlives every preview built from it in the rows.
skinkit::LightingAnimation sharedAnimation;

// The preview rows use this maker instead of plain, which builds a MousePicture over the shared
// animation with the id 1085.
QWidget* preview(QWidget* parent) { return new skinkit::MousePicture(sharedAnimation, parent, 1085); }

const std::vector<SetterCase>& cases() {
    // Built once, on the first call, so the data function and the test read the same rows by
    // index. In each row the first value differs from the other, so the final check can find a
    // repaint.
    static const std::vector<SetterCase> table = {
        valueCase("button text", &skinkit::SkinButton::setText, QStringLiteral("Profile1"), QStringLiteral("FPS")),
        valueCase("button selected", &skinkit::SkinButton::setSelected, true, false),
        valueCase("check box checked", &skinkit::SkinCheckBox::setChecked, true, false),
        valueCase("colour button selected", &skinkit::ColorSwatchButton::setSelected, true, false),
        setterCase<skinkit::SkinDropDownButton>("combo caption",
                                                [](skinkit::SkinDropDownButton& combo, bool other) {
                                                    // Both the caption text and the second argument
                                                    // differ between the two values.
                                                    combo.setCaption(other ? QStringLiteral("Right Click")
                                                                           : QStringLiteral("Left Click"),
                                                                     other ? 1 : 0, 0);
                                                }),
        valueCase<skinkit::SkinDropDownButton>("combo selected", &skinkit::SkinDropDownButton::setSelected, true,
                                               false),
        valueCase<skinkit::SkinDropDownButton>("combo shows its caption", &skinkit::SkinDropDownButton::setShowCaption,
                                               false, true),
        valueCase("static text", &skinkit::SkinLabel::setText, QStringLiteral("1.24"), QStringLiteral("1.25")),
        valueCase("static text colour", &skinkit::SkinLabel::setTextColor, 0xFFBEBEBE, 0xFFFFFFFF),
        valueCase("static fill colour", &skinkit::SkinLabel::setFillColor, 0xFF102030, 0xFF000000),
        valueCase("static centred", &skinkit::SkinLabel::setCentred, true, false),
        valueCase("static picture index", &skinkit::SkinLabel::setPictureIndex, 2, 0),
        valueCase("static text index", &skinkit::SkinLabel::setTextIndex, 1, 0),
        valueCase("progress position", &skinkit::SkinProgressBar::setPosition, 7, 3),
        setterCase<skinkit::SkinProgressBar>(
            "progress range", [](skinkit::SkinProgressBar& bar, bool other) { bar.setRange(0, other ? 20 : 10); }),
        valueCase("progress vertical", &skinkit::SkinProgressBar::setVertical, true, false),
        valueCase("slider value", &skinkit::SkinSlider::setValue, 35, 36),
        setterCase<skinkit::SkinSlider>(
            "slider range", [](skinkit::SkinSlider& slider, bool other) { slider.setRange(1, other ? 10 : 6); }),
        valueCase("slider state", &skinkit::SkinSlider::setState, 3, 0),
        setterCase<skinkit::SkinTripleSlider>(
            "3D slider value",
            [](skinkit::SkinTripleSlider& slider, bool other) { slider.setValue(2, other ? 60 : 40, true); }),
        setterCase<skinkit::SkinTripleSlider>(
            "3D slider range",
            [](skinkit::SkinTripleSlider& slider, bool other) { slider.setRange(50, other ? 8000 : 7000); }),
        setterCase<skinkit::SkinScrollBar>(
            "scroll range", [](skinkit::SkinScrollBar& scroll, bool other) { scroll.setRange(0, other ? 20 : 10); }),
        valueCase("preview brightness", &skinkit::MousePicture::setBrightness, 110, 255, preview),
        valueCase("preview first zone colour", &skinkit::MousePicture::setFirstZoneColor, 0xFFFF1400, 0xFF3C64FF,
                  preview),
        valueCase("preview second zone colour", &skinkit::MousePicture::setSecondZoneColor, 0xFFFF1400, 0xFF3C64FF,
                  preview),
        valueCase("preview first zone shown", &skinkit::MousePicture::setFirstZoneShown, false, true, preview),
        valueCase("preview second zone shown", &skinkit::MousePicture::setSecondZoneShown, false, true, preview),
    };
    return table;
}

class PaintCounter : public QObject {
public:
    // Watches the control's own events only, not those of its children.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // Returning false lets every event, paints included, go on to the widget, so counting does
        // not change what is drawn.
        return false;
    }
};

// Runs what the window system has queued: pending update requests become paints.
void settle() {
    // Posted events go first, so queued update requests are delivered before the pass over the
    // event loop.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

class UnchangedValueTest : public QObject {
    Q_OBJECT
private slots:
    // One row per table entry, tagged with the entry's name and holding its index.
    void sameValueNeitherRepaintsNorNotifies_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < cases().size(); ++i) {
            QTest::newRow(cases()[i].name) << static_cast<int>(i);
        }
    }

    void sameValueNeitherRepaintsNorNotifies() {
        QFETCH(int, row);
        const SetterCase& setter = cases()[static_cast<std::size_t>(row)];
        NotificationRecorder window;
        window.resize(260, 260);
        QWidget* control = setter.make(&window);
        control->setGeometry(10, 10, 205, 212);
        // A picture list and texts for the static's index setters to choose from.
        if (auto* label = qobject_cast<skinkit::SkinLabel*>(control)) {
            label->addPicture(solidPicture(QSize(8, 8), Qt::red));
            label->setText(QStringLiteral("1.24"));
        }
        // The first value is set before the window shows, so the control already holds it when the
        // watch starts.
        setter.set(control, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Created only after the window is exposed, then settled once, so the paints of showing
        // are over before counting starts.
        PaintCounter counter(control);
        settle();

        // Discards any paints and notifications from setting up, so only the repeated setter call
        // is measured.
        counter.paints = 0;
        window.received.clear();
        setter.set(control, false);
        settle();
        // Calling the setter again with the value it already holds must neither paint the control
        // nor notify the window.
        QCOMPARE(counter.paints, 0);
        QVERIFY(window.received.empty());

        // The same watch sees the repaint a real change brings.
        setter.set(control, true);
        settle();
        // This proves the counter does see this control's paints, so the zero count above is not
        // empty.
        QVERIFY(counter.paints > 0);
    }
};

QTEST_MAIN(UnchangedValueTest)
#include "UnchangedValueTest.moc"
