<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MacroEventText</name>
    <message>
        <source>Left button Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start hook failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorPage</name>
    <message>
        <source>Save_LOD failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinKit</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIRA Updater</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tira::pages::LightingPage</name>
    <message>
        <source>Scroll wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
