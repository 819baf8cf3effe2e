/*
 * Builds the support page from the layout named Support: four buttons, each of which asks the
 * desktop seam to open one address, and two labels for the program and firmware versions. The
 * background loads when the page is shown. setFirmwareText widens the firmware label to fit its
 * text within the page and recuts the label's background from the sheet.
 */
#include "pages/dialogs/SupportPage.h"

#include <QFontMetrics>

#include <algorithm>

#include "desktop/AppSeams.h"
#include "layout/WindowLayouts.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinWindow.h"

#ifndef TIRA_SUPPORT_SITE
// A build can define its own addresses; these defaults apply only when it does not.
#define TIRA_SUPPORT_SITE "https://support.ulvaro.example"
#endif
#ifndef TIRA_HOME_SITE
#define TIRA_HOME_SITE "https://www.ulvaro.example"
#endif

namespace tira::pages {

using layout::idOf;
using layout::SupportControl;

namespace {
const layout::WindowLayout& supportLayout() {
    for (const layout::WindowLayout& window : layout::kWindows) {
        if (window.name == "Support") return window;
    }
    // With no layout named Support, the first layout in the table is used.
    return layout::kWindows.front();
}

constexpr int kVersionFontHeight = 13;
} // namespace

SupportAddresses defaultSupportAddresses() {
    const QString support = QStringLiteral(TIRA_SUPPORT_SITE);
    // The support base gets a path appended, and the home address gets a trailing slash.
    return {QUrl(support + QStringLiteral("/home")), QUrl(QStringLiteral(TIRA_HOME_SITE "/")),
            QUrl(support + QStringLiteral("/categories/20014118-software-manual-downloads")),
            QUrl(support + QStringLiteral("/categories/20013662-frequently-asked-questions"))};
}

SupportPage::SupportPage(QWidget* parent, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                         const QString& programVersion, SupportAddresses addresses)
    : AbstractSupportPage(parent, skin), seams_(seams), addresses_(std::move(addresses)),
      sheets_(skin, supportLayout()) {
    const skinkit::SkinWindow& sheets = sheets_;
    sheets.loadBackgroundWhenShown(*this);
    // This order fixes the order of buttons_: online support, updates, firmware, then FAQ.
    const std::array<std::pair<int, QUrl>, 4> targets{{{idOf(SupportControl::OnlineSupport), addresses_.onlineSupport},
                                                       {idOf(SupportControl::CheckUpdates), addresses_.checkUpdates},
                                                       {idOf(SupportControl::CheckFirmware), addresses_.checkFirmware},
                                                       {idOf(SupportControl::Faq), addresses_.faq}}};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto& [id, url] = targets[i];
        buttons_[i] = sheets.button(this, id);
        // Each press is one request to the desktop, which starts the browser on its own.
        connect(buttons_[i], &skinkit::SkinButton::clicked, this,
                [this, url] { seams_.openUrl(url); });
    }
    programVersion_ = sheets.label(this, idOf(SupportControl::ProgramVersion), kVersionFontHeight);
    programVersion_->setText(programVersion);
    firmwareVersion_ = sheets.label(this, idOf(SupportControl::FirmwareVersion), kVersionFontHeight);
    firmwareVersion_->setText(QStringLiteral("-.--"));
}

void SupportPage::setFirmwareText(const QString& text) {
    // A longer text (naming the virtual mouse) takes the free room to the label's right,
    // over the field cut from the sheet at its new size.
    const QRect home = sheets_.rect(idOf(SupportControl::FirmwareVersion));
    // Four pixels of slack are added to the text's width as measured in the label's drawing font.
    const int needed = QFontMetrics(firmwareVersion_->drawingFont()).horizontalAdvance(text) + 4;
    const QRect place(home.topLeft(),
                      QSize(std::clamp(needed, home.width(), width() - home.left() - 4), home.height()));
    // Geometry and background are redone only when the rectangle changes, so an unchanged size
    // costs no recut.
    if (place != firmwareVersion_->geometry()) {
        firmwareVersion_->setGeometry(place);
        firmwareVersion_->setBackground(sheets_.cutNormal(place));
    }
    firmwareVersion_->setText(text);
}

QString SupportPage::firmwareText() const { return firmwareVersion_->text(); }

skinkit::SkinButton* SupportPage::button(int id) const {
    for (skinkit::SkinButton* b : buttons_) {
        // Null entries are skipped, and an id with no button gives null.
        if (b != nullptr && controlId(b) == id) return b;
    }
    return nullptr;
}

} // namespace tira::pages
