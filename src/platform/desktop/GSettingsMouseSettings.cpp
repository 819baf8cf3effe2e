#include "platform/desktop/GSettingsMouseSettings.h"

#include <algorithm>
#include <cstring>

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

namespace tira::platform {
namespace {

// The key's type as a GVariant type string ("i", "d", "s"); empty when the schema
// has no such key.
std::string keyType(GSettingsSchema* schema, const char* key) {
    if (g_settings_schema_has_key(schema, key) == FALSE) return {};
    GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, key);
    gchar* type = g_variant_type_dup_string(g_settings_schema_key_get_value_type(schemaKey));
    std::string result(type);
    g_free(type);
    g_settings_schema_key_unref(schemaKey);
    return result;
}

// Writes a value of the key's own type (a floating GVariant, taken over). False when
// the schema lacks the key, gives it another type or a range the value is outside,
// or the key is locked down.
bool writeKey(GSettingsSchema* schema, GSettings* settings, const char* key, GVariant* value) {
    g_variant_ref_sink(value);
    bool written = false;
    if (keyType(schema, key) == g_variant_get_type_string(value)) {
        GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, key);
        // Checked first: GIO would only complain on stderr about a value out of range.
        if (g_settings_schema_key_range_check(schemaKey, value) != FALSE) {
            written = g_settings_set_value(settings, key, value) != FALSE;
        }
        g_settings_schema_key_unref(schemaKey);
    }
    g_variant_unref(value);
    return written;
}

} // namespace

double GSettingsSpeedFor(std::int32_t windowsSpeed) {
    return std::clamp((static_cast<double>(windowsSpeed) - 10.0) / 10.0, -1.0, 1.0);
}

bool GSettingsMouseSettings::schemaInstalled(std::string_view id) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr) return false;
    const std::string name(id);
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, name.c_str(), TRUE);
    if (schema == nullptr) return false;
    g_settings_schema_unref(schema);
    return true;
}

std::unique_ptr<GSettingsMouseSettings> GSettingsMouseSettings::open(const GSettingsMouseSchema& schema,
                                                                     std::string& error,
                                                                     const std::string& schemaDirectory) {
    const std::string id(schema.id);
    GSettingsSchema* compiled = nullptr;
    if (schemaDirectory.empty()) {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        if (source != nullptr) compiled = g_settings_schema_source_lookup(source, id.c_str(), TRUE);
    } else {
        GError* failure = nullptr;
        GSettingsSchemaSource* source =
            g_settings_schema_source_new_from_directory(schemaDirectory.c_str(), nullptr, FALSE, &failure);
        if (source == nullptr) {
            error = "cannot read the schemas in " + schemaDirectory + ": " + failure->message;
            g_error_free(failure);
            return nullptr;
        }
        compiled = g_settings_schema_source_lookup(source, id.c_str(), FALSE);
        g_settings_schema_source_unref(source);
    }
    if (compiled == nullptr) {
        error = "the GSettings schema " + id + " is not installed";
        return nullptr;
    }
    // A schema without its own path would need one from us; g_settings_new_full
    // refuses it with a critical.
    if (g_settings_schema_get_path(compiled) == nullptr) {
        error = "the GSettings schema " + id + " has no path of its own";
        g_settings_schema_unref(compiled);
        return nullptr;
    }
    GSettings* settings = g_settings_new_full(compiled, nullptr, nullptr);
    return std::unique_ptr<GSettingsMouseSettings>(new GSettingsMouseSettings(schema, compiled, settings));
}

GSettingsMouseSettings::GSettingsMouseSettings(GSettingsMouseSchema schema, GSettingsSchema* compiled,
                                               GSettings* settings)
    : schema_(schema), compiled_(compiled), settings_(settings) {
    // The same store g_settings_new_full picked for a null backend.
    GSettingsBackend* store = g_settings_backend_get_default();
    storeName_ = g_type_name_from_instance(reinterpret_cast<GTypeInstance*>(store));
    storeKeepsSettings_ = storeName_ != "GMemorySettingsBackend" && storeName_ != "GNullSettingsBackend";
    g_object_unref(store);
}

GSettingsMouseSettings::~GSettingsMouseSettings() {
    g_settings_sync();
    g_object_unref(settings_);
    g_settings_schema_unref(compiled_);
}

bool GSettingsMouseSettings::setDoubleClickTime(std::int32_t milliseconds) {
    if (milliseconds <= 0) return false;
    return writeKey(compiled_, settings_, "double-click",
                    g_variant_new_int32(std::min(milliseconds, kMaxDoubleClickTime)));
}

bool GSettingsMouseSettings::setMouseSpeed(std::int32_t speed) {
    return writeKey(compiled_, settings_, "speed", g_variant_new_double(GSettingsSpeedFor(speed)));
}

bool GSettingsMouseSettings::setWheelScrollLines(std::int32_t) { return false; }

bool GSettingsMouseSettings::setMouseAcceleration(const MouseAcceleration& value) {
    return writeKey(compiled_, settings_, "accel-profile",
                    g_variant_new_string(value.acceleration == 0 ? "flat" : "default"));
}

} // namespace tira::platform
