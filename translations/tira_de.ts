<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>Steam-Spiel %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>Zu %1 wechseln, wenn im Vordergrund:</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>%1 wurde von %2 hierher verschoben.</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>%1 wechselt bereits zu %2.</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>%1 wechselt jetzt zu %2.</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>%1 schaltet die Maus nicht mehr um.</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1; sie wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>%1 hat kein Profil.</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>Höchstens %1 Anwendungen können ein Profil haben.</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>Profil %1: weder gespeichert noch in die Maus geschrieben, da seine Datei beim Start nicht gelesen werden konnte; Datei und Maus behalten ihren Inhalt.</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>Profile %1 und %2: weder gespeichert noch in die Maus geschrieben, da ihre Dateien beim Start nicht gelesen werden konnten; Dateien und Maus behalten ihren Inhalt.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Nicht gespeichert: </translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>Profil %1 wurde nicht in die Maus geschrieben: seine Makros sind zu lang.</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>Profil %1 wurde nicht in die Maus geschrieben: %2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>beim Aktivieren von Profil %1: %2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>Mausradklick</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI hoch</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI runter</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>Profile durchschalten</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Nächstes Profil</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>Voriges Profil</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Nach unten scrollen</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Einzeltaste zuweisen …</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Aufgezeichnetes Makro</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>Taste deaktivieren</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>Standardbefehle</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>Funktion von Taste %1</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>. Die Maus selbst ist eingestellt; das Profil behält die Werte.</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>Der Profilordner kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
Die Profile darin werden mit ihren Standardwerten angezeigt, aber keines wird über seine Datei gespeichert oder in die Maus geschrieben, bis der Ordner gelesen werden kann.</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
Dieses Profil beginnt mit seinen Standardwerten; die Datei wird daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
Dieses Profil wird mit seinen Standardwerten angezeigt, aber weder über seine Datei gespeichert noch in die Maus geschrieben, bis die Datei gelesen werden kann.</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
Keine Anwendung wechselt das Profil der Maus, bis die Datei gelesen werden kann; die erste Änderung an den Anwendungen bewahrt sie unter anderem Namen daneben auf.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>Die Makrobibliothek wurde nicht gespeichert: </translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>TIRA läuft ohne Fenster weiter: Diese Arbeitsumgebung zeigt kein Symbol im Systemabschnitt der Kontrollleiste, um es zurückzuholen.
Um das Fenster wieder anzuzeigen, starten Sie TIRA erneut (aus dem Anwendungsmenü oder mit tira).
Um TIRA zu beenden, wählen Sie „Beenden“ in seinem Eintrag im Anwendungsmenü oder führen Sie tira --quit aus.</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>Die GNOME-Shell-Erweiterung, die das Fenster im Vordergrund meldet, ist nicht aktiviert. Aktivieren Sie sie einmalig mit: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>Die GNOME-Shell-Erweiterung, die das Fenster im Vordergrund meldet, ist installiert, aber GNOME Shell erkennt sie erst nach der nächsten Anmeldung. Aktivieren Sie sie dann einmalig mit: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>Die GNOME-Shell-Erweiterung, die das Fenster im Vordergrund meldet (%1), ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>TIRA-Maus nicht gefunden</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>Es ist keine TIRA angeschlossen</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>keine Maus ist geöffnet</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>die Maus blieb beschäftigt</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>die Maus hat den Befehl nicht bestätigt</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>die Maus antwortet nur in 64-Byte-Befehlsberichten</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>seine Makros sind zu lang für die Maus</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: a link to nothing</source>
        <translation>%1: eine Verknüpfung, deren Ziel nicht existiert</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1: an der Stelle der Datei steht ein Ordner</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: keine normale Datei (eine FIFO, ein Gerät oder ein Socket)</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1: an ihrer Stelle steht eine Verknüpfung; ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1: die Datei ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1: die Verknüpfung kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1: zu viele Verknüpfungen hintereinander (eine Schleife?)</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: der Ordner kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1: eine neue Kopie kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1: die Datei kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1: geschrieben, aber ihr Ordner konnte nicht mit dem Datenträger synchronisiert werden: %2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1: die abgelehnte Datei kann nicht beiseitegelegt werden (%2), daher wird sie nicht überschrieben</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1: konnte beim Start nicht gelesen werden, daher wird sie nicht überschrieben</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: von einem anderen Prozess belegt</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1: keine Profildatei (Signatur fehlt)</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1: beschädigte Profildatei: die Daten enden bei Byte %2, bevor alle Felder gelesen wurden</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1: keine Regeldatei: Zeile %2 ist keine Regel</translation>
    </message>
</context>
<context>
    <name>FocusFollower</name>
    <message>
        <source>%1 - for %2</source>
        <translation>%1 – für %2</translation>
    </message>
    <message>
        <source>%1 - chosen on the mouse</source>
        <translation>%1 – an der Maus gewählt</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>die Maus war nicht bereit</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>die Daten wurden unterwegs beschädigt</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>in die Maus konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>die Maus hat die Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>die Anfrage ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>der Zugriff auf die Maus wurde verweigert</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>die Maus wurde getrennt</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>die Maus funktioniert nicht</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>sie kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>Tastatur-Hook konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>Zuzuweisende Taste</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CAPS LOCK</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>PAGE UP</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>PAGE DOWN</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>END</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>LEFT ARROW</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>PRINT SCREEN</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Windows links</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Windows rechts</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Menütaste</translation>
    </message>
    <message>
        <source>NUM LOCK</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>SCROLL LOCK</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Left SHIFT</source>
        <translation>Umschalt links</translation>
    </message>
    <message>
        <source>Right SHIFT</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message>
        <source>Left CONTROL</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Right CONTROL</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Left ALT</source>
        <translation>Alt links</translation>
    </message>
    <message>
        <source>Right ALT</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Browser zurück</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Browser vorwärts</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Lauter</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>Makros</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>Menü von Profil 1</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>Menü von Profil 2</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>Menü von Profil 3</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>Menü von Profil 4</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>Menü von Profil 5</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Scrollgeschwindigkeit</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>Zeigerbeschleunigung</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>X und Y getrennt einstellen</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>Fester Wert</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>Fester Wert</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>Abhebehöhe</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>Oberfläche prüfen</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>Oberflächenqualität</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>DPI-Anzeige</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>DPI-Tasten</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dauerlicht</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Pulsieren</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation>Neues Makro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>Pausen aufz.</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>Halten aufz.</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Firmware prüfen</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>Software-Version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>Analyse starten</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>Ergebnis zeigen</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Makro löschen</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>Oberflächenanalyse</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>Einzeltaste zuweisen</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>Das Firmware-Paket fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>Es wurde keine TIRA-Maus gefunden.</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>Ihre Firmware ist aktuell:</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>Die Maus hat eine neuere Firmware als dieses Paket.</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>Ein Firmware-Update ist verfügbar.</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>Beim Update ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>Update abgeschlossen.</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>Die Firmware wurde erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>Die Firmware wird aktualisiert. Ziehen Sie die Maus nicht ab.</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>Bitte schließen Sie zuerst das TIRA-Konfigurationsprogramm.
Beenden Sie es mit „Beenden“ in seinem Menüeintrag oder mit tira --quit.</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>Die TIRA wird im Bootloader gesucht. Das kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>Firmware fehlerhaft</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Firmware aktuell</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>Neuere Firmware</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>Problem aufgetreten</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>Bitte beenden</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>Zuletzt im Vordergrund</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Installierte Anwendungen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>Analysebild</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Vorwärts-Taste</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Zurück-Taste</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation>Taste %1 %2, %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>losgelassen</translation>
    </message>
    <message>
        <source>down</source>
        <translation>gedrückt</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Aufnahme vor dem Ereignis beginnen</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Aufnahme nach dem Ereignis beginnen</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Mausereignis einfügen</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Pause einfügen</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Pause bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>Pause in ms, 0 bis %1: mehr kann die Maus nicht speichern</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>an event&apos;s delay in milliseconds</comment>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>MacroEventText</name>
    <message>
        <source>Left button Down</source>
        <translation>Linke Taste gedrückt</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>Linke Taste losgelassen</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>Rechte Taste gedrückt</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>Rechte Taste losgelassen</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>Mittlere Taste gedrückt</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>Mittlere Taste losgelassen</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>Zurück-Taste gedrückt</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>Zurück-Taste losgelassen</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>Vorwärts-Taste gedrückt</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>Vorwärts-Taste losgelassen</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>Mausrad nach oben</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>Mausrad nach unten</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>Tastatur-Hook konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>Es werden nur Tasten aufgenommen, die in dieses Fenster getippt werden: Diese Arbeitsumgebung lässt kein Programm die anderen mithören.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>Makro-Ereignisse</translation>
    </message>
</context>
<context>
    <name>MacroProblem</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the name runs past the end of the data</source>
        <translation>der Name reicht über das Ende der Daten hinaus</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>die Daten enden im Kopf</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>die Ereignisanzahl %1 braucht mehr als die %2 verbleibenden Bytes</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>die Daten enden mitten in einem Ereignis</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>der Index ist zu kurz für seine Anzahl</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>der Index hat eine negative Anzahl (%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>der Index endet nach %1 seiner %2 Einträge</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>Das Makro „%1“ steht in der Bibliothek, aber seine Datei fehlt (%2).</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>Das Makro „%1“ kann nicht gelesen werden und wird ausgelassen (%2); seine Datei wird unverändert beiseitegelegt.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>Das Makro „%1“ (%2) hat die ID %3 eines bereits geladenen Makros; es wird ausgelassen, und seine Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>Der Indexeintrag „%1“ der Makrobibliothek nennt keine Datei; er wird ausgelassen.</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1: Makrodateien können nicht gesucht werden: %2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>Der Index der Makrobibliothek kann nicht gelesen werden (%1). Aus ihren eigenen Dateien wiederhergestellte Makros: %2; der beschädigte Index wird unverändert beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Aktuelle Einstellungen speichern</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>Deaktivieren/Aktivieren</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Anwendungen …</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>Tira-Mausprofil (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Nicht gespeichert: </translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>Die Sprache wird für den nächsten Start nicht behalten: </translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>Das Profil wurde nicht exportiert: </translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>Das Profil wurde nicht importiert: </translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation> (virtuelle TIRA)</translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation>Eine TIRA-Maus ist angeschlossen, aber dieser Benutzer darf sie nicht verwenden. Installieren Sie die udev-Regel, die dem angemeldeten Benutzer die Maus freigibt:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
Ziehen Sie dann die Maus ab und stecken Sie sie wieder ein.</translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation>%1: aus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SensorPage</name>
    <message>
        <source>Save_LOD failed.</source>
        <translation>Save_LOD fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>Test_LOD fehlgeschlagen.</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
Lesen der Oberflächenqualität: </translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Geradlinig</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>Auflösungsstufen X-Achse</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>Auflösungsstufen Y-Achse</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>Oberflächenbild</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>Auflösungsstufe %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>GAMING-MAUS-KONFIGURATION</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>TASTENBELEGUNG</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>ABFRAGERATE (Hz)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>DOPPELKLICK-GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>SCROLLGESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>ZEIGERBESCHLEUNIGUNG</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation>AUFLÖSUNG (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X und Y getrennt</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>ZEIGERGESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>ABHEBEHÖHE</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>OBERFLÄCHENQUALITÄT</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Geradlinig</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>LEUCHTZONEN</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>EFFEKT</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>FARBE</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MAKROS</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EREIGNISSE</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>AUFNAHME</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>Rechtsklick auf ein Ereignis bearbeitet es.</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>HÄUFIGE FRAGEN</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>ONLINE-HILFE</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>SOFTWARE-UPDATES</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>FIRMWARE-DOWNLOADS</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Software-Version</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>ZULETZT IM VORDERGRUND</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALLIERT</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Mindestens eine Taste muss die Funktion Linksklick behalten.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>Das ausgewählte Makro löschen? Tasten, die es verwenden, erhalten wieder ihre Standardfunktion.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Legen Sie die Maus auf Ihr Mauspad, bewegen Sie sie langsam im Kreis und starten Sie dann die Analyse.</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Analyse abgeschlossen. Das Ergebnis steht auf der Seite Sensor.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Alle fünf Profile werden auf ihre Standardwerte zurückgesetzt und in die Maus geschrieben.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Drücken Sie die Taste, die diese Maustaste senden soll.</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>Präzision. Tempo. Kontrolle.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Die Oberfläche wird analysiert …</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
</context>
<context>
    <name>SkinKit</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>Oberfläche konnte nicht geladen werden!</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>beim Starten der Oberflächenanalyse: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>Ist kein Ordner</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Gerät nicht gefunden</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ungültige Verknüpfung zwischen Geräten</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Die Datei wird gerade ausgeführt</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Festplattenkontingent überschritten</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>Anwendungen folgen</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>Maus einstellen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
Virtuelle TIRA (keine TIRA-Maus angeschlossen)</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>TIRA optische Gaming-Maus</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>Das TIRA-Konfigurationsprogramm läuft; es muss zuerst beendet werden.</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>Das Firmware-Paket konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>Es wurde keine TIRA gefunden, weder im normalen Modus noch im Bootloader.</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>Der Controller der Maus nimmt keine Firmware älter als %1 an.</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>Das Paket enthält keine Firmware für den Controller der Maus.</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>Die Firmware-Version der Maus konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>Die Maus ist nicht in ihren Bootloader neu gestartet.</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>Der Bootloader ist nach dem Neustart nicht erschienen.</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>Der Bootloader hat den ersten Block nicht zurückgesendet.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>Die Informationen des Bootloaders konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>Der gefundene Bootloader gehört nicht zur TIRA.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>Der Bootloader hat das Image nicht angenommen.</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>Das Schreiben von Block %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>Der Bootloader hat das geschriebene Image nicht angenommen.</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>Die Maus hat sich nach dem Update nicht wieder gemeldet.</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>Das Update wurde beendet, bevor etwas in die Maus geschrieben wurde.</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>Das Update ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>Die Maus war nicht bereit (%1).</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>Die Daten wurden unterwegs beschädigt (%1).</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>In die Maus konnte nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>Die Maus hat die Anfrage abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>Die Anfrage ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>Der Zugriff auf die Maus wurde verweigert (%1).</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>Die Maus wurde getrennt (%1).</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>Die Maus war nicht geöffnet (%1).</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>Die Maus funktioniert nicht (%1).</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>Die Antwort der Maus konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>Die Maus hat ungültige Daten gemeldet (%1).</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>Die Maus blieb beschäftigt (%1).</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>Die Maus hat mit Status %1 geantwortet.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>Lassen Sie die Maus angeschlossen und starten Sie den Updater erneut; er stellt die Maus wieder her.</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>TIRA Firmware-Updater-Software</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>Die TIRA Firmware-Updater-Software sucht das Bootloader-Gerät; das kann einige Minuten dauern.</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Firmware-Version der Maus</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Firmware-Version des Pakets</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Fortschritt des Updates</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was zu tun ist</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>Oberfläche konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>TIRA Updater</source>
        <translation>TIRA Updater</translation>
    </message>
</context>
<context>
    <name>tira::pages::LightingPage</name>
    <message>
        <source>Scroll wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>Farbvorgabe %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>Farbe des Mausrads</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>Farbe des Logos</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>Vorschau der Beleuchtung</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Mindestens eine Taste muss die Funktion Linksklick behalten.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>Das ausgewählte Makro löschen? Tasten, die es verwenden, erhalten wieder ihre Standardfunktion.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Legen Sie die Maus auf Ihr Mauspad, bewegen Sie sie langsam im Kreis und starten Sie dann die Analyse.</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Die Oberfläche wird analysiert …</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Analyse abgeschlossen. Das Ergebnis steht auf der Seite Sensor.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Alle fünf Profile werden auf ihre Standardwerte zurückgesetzt und in die Maus geschrieben.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Drücken Sie die Taste, die diese Maustaste senden soll.</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>Geben Sie den neuen Namen von Profil %1 ein.</translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation>Installierte Firmware %1</translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation>Firmware im Paket %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
