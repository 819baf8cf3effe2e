#pragma once
// The macro page: the macro list on the left, the events of the selected macro on the
// right (MacroEventList), and the recorder, all on the library the page is handed. The
// recorder (MacroRecorder) takes
// the program's keyboard capture for the whole desktop while it records: it hears keys
// typed into any program and swallows none. Where the desktop lets it hear only this
// program's window, the page says so while it records.

#include <QLabel>

#include "desktop/keys/KeyboardCapture.h"
#include "layout/ControlIds.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroRecorder.h"
#include "pages/PageContract.h"
#include "skinkit/TickSource.h"

namespace tira::skinkit {
class SkinButton;
class SkinCheckBox;
class SkinListBox;
} // namespace tira::skinkit

namespace tira::pages {

class MacroEventList;

inline const QString kStartHookFailed = QStringLiteral(QT_TRANSLATE_NOOP("MacroPage", "start hook failed!"));
// Shown while a recording hears only the keys typed into this program's window.
inline const QString kFocusOnlyNote =
    QStringLiteral(QT_TRANSLATE_NOOP("MacroPage", "Recording only keys typed into this window: this desktop lets no program hear the others."));

// The page's list as the page starts it: the library's macros in its order.
std::vector<MacroListEntry> macroListOf(const macros::MacroLibrary& library);

class MacroPage final : public AbstractMacroPage {
    Q_OBJECT
public:
    // Lists the library as it is (loaded). `ticks` times the delays between recorded
    // keys, in milliseconds.
    MacroPage(QWidget* parent, skinkit::SkinResources& skin, desktop::AppSeams& seams,
              desktop::KeyboardCapture& keyboard, macros::MacroLibrary& library,
              skinkit::TickSource ticks = skinkit::steadyTicks());
    ~MacroPage() override;

    std::vector<MacroListEntry> macroList() const override;
    io::FileResult saveMacroLibrary() override;

    void startRecording();
    void stopRecording();
    bool recording() const { return recorder_.recording(); }
    // Whether the recorder holds the keyboard capture now.
    bool hearingKeys() const { return token_ != 0; }

    skinkit::SkinListBox* macroListBox() const { return list_; }
    MacroEventList* eventList() const { return events_; }
    skinkit::SkinButton* button(int id) const;
    skinkit::SkinCheckBox* recordDelay() const { return recordDelay_; }
    skinkit::SkinCheckBox* recordHold() const { return recordHold_; }
    QLabel* focusOnlyNote() const { return focusOnlyNote_; }

protected:
    bool event(QEvent* event) override;
    void nameControls() override;
    // The page's keys: Enter commits the open editors, Escape closes them without
    // taking what was typed; while recording no key reaches the page's controls.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void macroSelected(int id);
    void newMacro();
    // The list renamed the macro's row; the library's macro takes the new name.
    void renameMacro(int id);
    void deleteMacro();
    void startRecordClicked();
    void keyArrived(const desktop::KeyStroke& stroke);
    void commitEditors();
    void cancelEditors();

    desktop::AppSeams& seams_;
    desktop::KeyboardCapture& keyboard_;
    macros::MacroLibrary& library_;
    macros::MacroRecorder recorder_;
    skinkit::TickSource ticks_;
    skinkit::SkinListBox* list_ = nullptr;
    MacroEventList* events_ = nullptr;
    skinkit::SkinButton* newMacro_ = nullptr;
    skinkit::SkinButton* delete_ = nullptr;
    skinkit::SkinButton* startRecord_ = nullptr;
    skinkit::SkinButton* stopRecord_ = nullptr;
    skinkit::SkinCheckBox* recordDelay_ = nullptr;
    skinkit::SkinCheckBox* recordHold_ = nullptr;
    QLabel* focusOnlyNote_ = nullptr;

    desktop::KeyboardCapture::Token token_ = 0;
};

} // namespace tira::pages
