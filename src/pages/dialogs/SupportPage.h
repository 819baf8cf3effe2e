#pragma once
// The support page: four buttons that open the maker's web pages in the desktop's
// browser, the program's version and the mouse's firmware version.

#include <QUrl>

#include <array>

#include "layout/ControlIds.h"
#include "pages/PageContract.h"
#include "skinkit/SkinWindow.h"

namespace tira::skinkit {
class SkinButton;
class SkinLabel;
} // namespace tira::skinkit

namespace tira::pages {

// The four addresses, settings of the build.
struct SupportAddresses {
    QUrl onlineSupport;
    QUrl checkUpdates;
    QUrl checkFirmware;
    QUrl faq;
};
SupportAddresses defaultSupportAddresses();

class SupportPage : public AbstractSupportPage {
    Q_OBJECT
public:
    SupportPage(QWidget* parent, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                const QString& programVersion, SupportAddresses addresses = defaultSupportAddresses());

    void setFirmwareText(const QString& text) override;
    QString firmwareText() const override;

    skinkit::SkinButton* button(int id) const;
    skinkit::SkinLabel* programVersionLabel() const { return programVersion_; }
    skinkit::SkinLabel* firmwareVersionLabel() const { return firmwareVersion_; }

private:
    desktop::AppSeams& seams_;
    SupportAddresses addresses_;
    skinkit::SkinWindow sheets_;
    std::array<skinkit::SkinButton*, 4> buttons_{};
    skinkit::SkinLabel* programVersion_ = nullptr;
    skinkit::SkinLabel* firmwareVersion_ = nullptr;
};

} // namespace tira::pages
