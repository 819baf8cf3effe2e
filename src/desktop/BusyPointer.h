#pragma once
// The busy pointer a window shows while the mouse works on its request. Each holder
// shows it at most once and takes it back when done or destroyed, so holders may
// overlap (Apply, a page's lift-off command, the surface analysis).

namespace tira::desktop {

class BusyPointer {
public:
    BusyPointer() = default;
    ~BusyPointer() { set(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    void set(bool busy);
    bool busy() const { return busy_; }

private:
    bool busy_ = false;
};

} // namespace tira::desktop
