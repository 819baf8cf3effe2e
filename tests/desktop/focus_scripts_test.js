// The KWin script and the GNOME Shell extension, as made for installing, run against
// stand-ins of what KWin (Plasma 5 and Plasma 6) and GNOME Shell give them: what they
// report, to whom, and that they stop when told; and their metadata.
// Usage: node focus_scripts_test.js KWIN_DIR GNOME_DIR SERVICE PATH INTERFACE KWIN_NAME UUID
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const [kwinDir, gnomeDir, service, objectPath, iface, kwinName, uuid] = process.argv.slice(2);
const to = [service, objectPath, iface, 'WindowActivated'];
let checks = 0;
function check(name, body) {
    body();
    checks++;
    console.log('ok - ' + name);
}

function signal() {
    const handlers = [];
    return { connect: (f) => handlers.push(f), emit: (...args) => handlers.forEach((f) => f(...args)) };
}
// Plasma 5 hands byte arrays to scripts; its engine turns them into text with toString().
function bytes(text) {
    return { toString: () => text };
}
function runKWin(workspace) {
    const calls = [];
    const code = fs.readFileSync(path.join(kwinDir, 'contents/code/main.js'), 'utf8');
    vm.runInNewContext(code, { workspace, callDBus: (...args) => calls.push(args) }, { filename: 'main.js' });
    return calls;
}

check('KWin script, Plasma 5: the window in front at load, then each activation', () => {
    const workspace = {
        clientActivated: signal(),
        activeClient: { desktopFileName: bytes('org.kde.konsole'), resourceClass: bytes('konsole'),
                        resourceName: bytes('konsole') },
    };
    const calls = runKWin(workspace);
    workspace.clientActivated.emit({ desktopFileName: bytes(''), resourceClass: bytes('steam_app_570'),
                                     resourceName: bytes('game.exe') });
    workspace.clientActivated.emit(null);
    assert.deepStrictEqual(calls, [
        [...to, 'org.kde.konsole', 'konsole', 'konsole'],
        [...to, '', 'steam_app_570', 'game.exe'],
        [...to, '', '', ''],
    ]);
});

check('KWin script, Plasma 6: windowActivated and activeWindow', () => {
    const workspace = { windowActivated: signal(), activeWindow: null };
    const calls = runKWin(workspace);
    workspace.windowActivated.emit({ desktopFileName: 'org.kde.dolphin', resourceClass: 'dolphin',
                                     resourceName: 'dolphin' });
    assert.deepStrictEqual(calls, [[...to, '', '', ''], [...to, 'org.kde.dolphin', 'dolphin', 'dolphin']]);
});

check('KWin package metadata', () => {
    const metadata = JSON.parse(fs.readFileSync(path.join(kwinDir, 'metadata.json'), 'utf8'));
    assert.strictEqual(metadata.KPlugin.Id, kwinName);
    assert.strictEqual(path.basename(kwinDir), kwinName);
    assert.strictEqual(metadata.KPackageStructure, 'KWin/Script');
    assert.strictEqual(metadata['X-Plasma-API'], 'javascript');
    assert.ok(fs.existsSync(path.join(kwinDir, 'contents', metadata['X-Plasma-MainScript'])));
});

// GNOME Shell: the focused window, the window tracker, the session bus.
function gnomeShell() {
    const shell = { calls: [], watches: [], handlers: new Map(), nextHandler: 1, focus: null };
    shell.display = {
        get focus_window() { return shell.focus; },
        connect: (name, f) => { shell.handlers.set(shell.nextHandler, { name, f }); return shell.nextHandler++; },
        disconnect: (id) => shell.handlers.delete(id),
    };
    shell.focusMoves = (window) => {
        shell.focus = window;
        for (const { name, f } of shell.handlers.values()) if (name === 'notify::focus-window') f();
    };
    const gi = {
        GLib: { Variant: function (signature, value) { this.signature = signature; this.value = value; } },
        Gio: {
            BusType: { SESSION: 2 },
            BusNameWatcherFlags: { NONE: 0 },
            DBusCallFlags: { NO_AUTO_START: 1 },
            bus_watch_name: (bus, name, flags, appeared) => { shell.watches.push({ name, appeared }); return 41; },
            bus_unwatch_name: (id) => { shell.unwatched = id; },
            DBus: { session: { call: (...args) => shell.calls.push(args) } },
        },
        Shell: {
            WindowTracker: {
                get_default: () => ({
                    get_window_app: (window) => window.app,
                }),
            },
        },
    };
    const context = { imports: { gi }, global: { display: shell.display } };
    const code = fs.readFileSync(path.join(gnomeDir, 'extension.js'), 'utf8');
    vm.runInNewContext(code + '\n;this.extension = init();', context, { filename: 'extension.js' });
    shell.extension = context.extension;
    shell.reports = () => shell.calls.map((c) => {
        assert.deepStrictEqual(c.slice(0, 4), to);
        assert.strictEqual(c[4].signature, '(sss)');
        assert.strictEqual(c[6], gi.Gio.DBusCallFlags.NO_AUTO_START);
        return Array.from(c[4].value);
    });
    return shell;
}
function window(appId, windowClass, instance, windowBacked = false) {
    return {
        app: appId === null ? null : { get_id: () => appId, is_window_backed: () => windowBacked },
        get_wm_class: () => windowClass,
        get_wm_class_instance: () => instance,
    };
}

check('GNOME Shell extension: each focus change, and the window in front when TIRA appears', () => {
    const shell = gnomeShell();
    shell.extension.enable();
    shell.focusMoves(window('firefox-esr.desktop', 'firefox-esr', 'Navigator'));
    shell.focusMoves(window('window:22', 'steam_app_570', 'game.exe', true)); // no desktop entry
    shell.focusMoves(window(null, null, null));
    shell.focusMoves(null);
    assert.strictEqual(shell.watches.length, 1);
    assert.strictEqual(shell.watches[0].name, service);
    shell.watches[0].appeared();
    assert.deepStrictEqual(shell.reports(), [
        ['firefox-esr.desktop', 'firefox-esr', 'Navigator'],
        ['', 'steam_app_570', 'game.exe'],
        ['', '', ''],
        ['', '', ''],
        ['', '', ''],
    ]);
});

check('GNOME Shell extension: disabled, it reports nothing more', () => {
    const shell = gnomeShell();
    shell.extension.enable();
    shell.extension.disable();
    assert.strictEqual(shell.handlers.size, 0);
    assert.strictEqual(shell.unwatched, 41);
    shell.focusMoves(window('org.gnome.Nautilus.desktop', 'org.gnome.Nautilus', 'org.gnome.Nautilus'));
    assert.deepStrictEqual(shell.calls, []);
});

check('GNOME Shell extension metadata', () => {
    const metadata = JSON.parse(fs.readFileSync(path.join(gnomeDir, 'metadata.json'), 'utf8'));
    assert.strictEqual(metadata.uuid, uuid);
    assert.strictEqual(path.basename(gnomeDir), uuid);
    assert.ok(metadata['shell-version'].includes('43'));
    assert.ok(metadata.name && metadata.description);
});

console.log(`${checks} passed, 0 failed`);
