#include "platform/desktop/GSettingsMouseSettings.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

namespace tira::platform {
namespace {

// GIO's settings functions, looked up when a desktop's settings are first asked for:
// most starts never need them, and a program linked with GIO would load it and five
// libraries under it on every start. GLib itself comes with Qt.
#define TIRA_GIO_FUNCTIONS(X)                                                                                      \
    X(g_settings_backend_get_default)                                                                              \
    X(g_settings_new_full)                                                                                         \
    X(g_settings_schema_get_key)                                                                                   \
    X(g_settings_schema_get_path)                                                                                  \
    X(g_settings_schema_has_key)                                                                                   \
    X(g_settings_schema_key_get_value_type)                                                                        \
    X(g_settings_schema_key_range_check)                                                                           \
    X(g_settings_schema_key_unref)                                                                                 \
    X(g_settings_schema_source_get_default)                                                                        \
    X(g_settings_schema_source_lookup)                                                                             \
    X(g_settings_schema_source_new_from_directory)                                                                 \
    X(g_settings_schema_source_unref)                                                                              \
    X(g_settings_schema_unref)                                                                                     \
    X(g_settings_set_value)                                                                                        \
    X(g_settings_sync)                                                                                             \
    X(g_object_unref)                                                                                              \
    X(g_type_name_from_instance)

struct Gio {
#define TIRA_GIO_FIELD(name) decltype(&::name) name = nullptr;
    TIRA_GIO_FUNCTIONS(TIRA_GIO_FIELD)
#undef TIRA_GIO_FIELD
};

constexpr const char* kGioLibrary = "libgio-2.0.so.0";

// Null when GIO cannot be opened or lacks one of the functions. Opened once, kept open.
const Gio* gio() {
    static const Gio* const loaded = []() -> const Gio* {
        void* library = dlopen(kGioLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return nullptr;
        static Gio table;
        bool complete = true;
#define TIRA_GIO_LOOKUP(name)                                                                                      \
    table.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                                       \
    complete = complete && table.name != nullptr;
        TIRA_GIO_FUNCTIONS(TIRA_GIO_LOOKUP)
#undef TIRA_GIO_LOOKUP
        return complete ? &table : nullptr;
    }();
    return loaded;
}

// The key's type as a GVariant type string ("i", "d", "s"); empty when the schema
// has no such key.
std::string keyType(const Gio& g, GSettingsSchema* schema, const char* key) {
    if (g.g_settings_schema_has_key(schema, key) == FALSE) return {};
    GSettingsSchemaKey* schemaKey = g.g_settings_schema_get_key(schema, key);
    gchar* type = g_variant_type_dup_string(g.g_settings_schema_key_get_value_type(schemaKey));
    std::string result(type);
    g_free(type);
    g.g_settings_schema_key_unref(schemaKey);
    return result;
}

// Writes a value of the key's own type (a floating GVariant, taken over). False when
// the schema lacks the key, gives it another type or a range the value is outside,
// or the key is locked down.
bool writeKey(GSettingsSchema* schema, GSettings* settings, const char* key, GVariant* value) {
    const Gio& g = *gio(); // there is a schema: GIO is open
    g_variant_ref_sink(value);
    bool written = false;
    if (keyType(g, schema, key) == g_variant_get_type_string(value)) {
        GSettingsSchemaKey* schemaKey = g.g_settings_schema_get_key(schema, key);
        // Checked first: GIO would only complain on stderr about a value out of range.
        if (g.g_settings_schema_key_range_check(schemaKey, value) != FALSE) {
            written = g.g_settings_set_value(settings, key, value) != FALSE;
        }
        g.g_settings_schema_key_unref(schemaKey);
    }
    g_variant_unref(value);
    return written;
}

} // namespace

double GSettingsSpeedFor(std::int32_t windowsSpeed) {
    return std::clamp((static_cast<double>(windowsSpeed) - 10.0) / 10.0, -1.0, 1.0);
}

bool GSettingsMouseSettings::schemaInstalled(std::string_view id) {
    const Gio* g = gio();
    if (g == nullptr) return false;
    GSettingsSchemaSource* source = g->g_settings_schema_source_get_default();
    if (source == nullptr) return false;
    const std::string name(id);
    GSettingsSchema* schema = g->g_settings_schema_source_lookup(source, name.c_str(), TRUE);
    if (schema == nullptr) return false;
    g->g_settings_schema_unref(schema);
    return true;
}

std::unique_ptr<GSettingsMouseSettings> GSettingsMouseSettings::open(const GSettingsMouseSchema& schema,
                                                                     std::string& error,
                                                                     const std::string& schemaDirectory) {
    const std::string id(schema.id);
    const Gio* g = gio();
    if (g == nullptr) {
        error = std::string("GIO (") + kGioLibrary + ") cannot be opened";
        return nullptr;
    }
    GSettingsSchema* compiled = nullptr;
    if (schemaDirectory.empty()) {
        GSettingsSchemaSource* source = g->g_settings_schema_source_get_default();
        if (source != nullptr) compiled = g->g_settings_schema_source_lookup(source, id.c_str(), TRUE);
    } else {
        GError* failure = nullptr;
        GSettingsSchemaSource* source =
            g->g_settings_schema_source_new_from_directory(schemaDirectory.c_str(), nullptr, FALSE, &failure);
        if (source == nullptr) {
            error = "cannot read the schemas in " + schemaDirectory + ": " + failure->message;
            g_error_free(failure);
            return nullptr;
        }
        compiled = g->g_settings_schema_source_lookup(source, id.c_str(), FALSE);
        g->g_settings_schema_source_unref(source);
    }
    if (compiled == nullptr) {
        error = "the GSettings schema " + id + " is not installed";
        return nullptr;
    }
    // A schema without its own path would need one from us; g_settings_new_full
    // refuses it with a critical.
    if (g->g_settings_schema_get_path(compiled) == nullptr) {
        error = "the GSettings schema " + id + " has no path of its own";
        g->g_settings_schema_unref(compiled);
        return nullptr;
    }
    GSettings* settings = g->g_settings_new_full(compiled, nullptr, nullptr);
    return std::unique_ptr<GSettingsMouseSettings>(new GSettingsMouseSettings(schema, compiled, settings));
}

GSettingsMouseSettings::GSettingsMouseSettings(GSettingsMouseSchema schema, GSettingsSchema* compiled,
                                               GSettings* settings)
    : schema_(schema), compiled_(compiled), settings_(settings) {
    // The same store g_settings_new_full picked for a null backend.
    const Gio& g = *gio();
    GSettingsBackend* store = g.g_settings_backend_get_default();
    storeName_ = g.g_type_name_from_instance(reinterpret_cast<GTypeInstance*>(store));
    storeKeepsSettings_ = storeName_ != "GMemorySettingsBackend" && storeName_ != "GNullSettingsBackend";
    g.g_object_unref(store);
}

GSettingsMouseSettings::~GSettingsMouseSettings() {
    const Gio& g = *gio();
    g.g_settings_sync();
    g.g_object_unref(settings_);
    g.g_settings_schema_unref(compiled_);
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
