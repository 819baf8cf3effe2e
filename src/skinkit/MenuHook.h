#pragma once
// The outside-click watch of one menu tree: an application-wide input filter, aimed
// at the menu opened last. A left click outside every open menu of the tree closes
// it, and so does the application going to the background.

#include <QObject>
#include <QPointer>

namespace tira {

class SkinMenu;

class MenuHook : public QObject {
    Q_OBJECT
public:
    explicit MenuHook(QObject* parent = nullptr);
    void aim(SkinMenu* menu);
    void remove();
    SkinMenu* target() const { return target_; }
    bool installed() const { return installed_; }
    // The application went to the background: the open tree closes.
    void applicationDeactivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<SkinMenu> target_;
    bool installed_ = false;
};

} // namespace tira
