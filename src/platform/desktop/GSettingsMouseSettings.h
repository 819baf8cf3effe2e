#pragma once
// The pointer settings of GNOME and Cinnamon, written through GSettings. Both keep them
// in a "peripherals.mouse" schema with the same keys: double-click (ms), speed (-1..1)
// and accel-profile. Neither has a setting for the wheel's lines per notch, so that one
// is always refused.

#include <memory>
#include <string>
#include <string_view>

#include "platform/SystemMouseSettings.h"

struct _GSettings;
struct _GSettingsSchema;

namespace tira::platform {

struct GSettingsMouseSchema {
    std::string_view desktop; // for messages: "GNOME"
    std::string_view id;
};

inline constexpr GSettingsMouseSchema kGnomeMouseSchema{"GNOME", "org.gnome.desktop.peripherals.mouse"};
inline constexpr GSettingsMouseSchema kCinnamonMouseSchema{"Cinnamon", "org.cinnamon.desktop.peripherals.mouse"};

// The Windows mouse speed (1-20, 10 the middle) on the desktops' -1..1 scale: 10 is
// their default 0, each step a tenth; values outside 0-20 are taken as 0 or 20.
double GSettingsSpeedFor(std::int32_t windowsSpeed);

// Longest double-click time handed on; longer ones are taken as this, as Windows does.
inline constexpr std::int32_t kMaxDoubleClickTime = 5000;

class GSettingsMouseSettings final : public SystemMouseSettings {
public:
    // Opens the schema among the installed ones, or, with schemaDirectory, only from
    // that folder's compiled schemas. Null, with the reason in `error`, when it is not
    // there. Never aborts the way g_settings_new does on a missing schema.
    static std::unique_ptr<GSettingsMouseSettings> open(const GSettingsMouseSchema& schema, std::string& error,
                                                        const std::string& schemaDirectory = {});
    static bool schemaInstalled(std::string_view id);

    // Waits for the writes still on their way to the settings store, so that settings
    // applied just before the program ends are not lost.
    ~GSettingsMouseSettings() override;
    GSettingsMouseSettings(const GSettingsMouseSettings&) = delete;
    GSettingsMouseSettings& operator=(const GSettingsMouseSettings&) = delete;

    // Refuses times of 0 or less (they would break double-clicking on the desktop).
    bool setDoubleClickTime(std::int32_t milliseconds) override;
    bool setMouseSpeed(std::int32_t speed) override;
    // The desktops have no such setting: always false.
    bool setWheelScrollLines(std::int32_t lines) override;
    // Acceleration 0 is the 'flat' profile, anything else the desktop's 'default' one;
    // the thresholds have no counterpart.
    bool setMouseAcceleration(const MouseAcceleration& value) override;

    const GSettingsMouseSchema& schema() const { return schema_; }
    // Whether the settings store outlives the program; false when GIO has only its
    // memory store (no dconf), where the desktop never sees what is written.
    bool storeKeepsSettings() const { return storeKeepsSettings_; }
    const std::string& storeName() const { return storeName_; }

private:
    GSettingsMouseSettings(GSettingsMouseSchema schema, _GSettingsSchema* compiled, _GSettings* settings);
    GSettingsMouseSchema schema_;
    _GSettingsSchema* compiled_;
    _GSettings* settings_;
    std::string storeName_;
    bool storeKeepsSettings_ = true;
};

} // namespace tira::platform
