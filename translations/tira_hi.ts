<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>Steam गेम %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>सामने होने पर %1 पर स्विच करें:</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>%1 को %2 से यहाँ ले आया गया।</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>%1 पहले से %2 पर स्विच करता है।</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>%1 अब %2 पर स्विच करता है।</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>%1 अब माउस की प्रोफ़ाइल नहीं बदलता।</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1; इसे %2 के रूप में रखा गया है</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>%1 की कोई प्रोफ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>अधिकतम %1 अनुप्रयोगों की प्रोफ़ाइल हो सकती है।</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>प्रोफ़ाइल %1: न सहेजी गई, न माउस में लिखी गई, क्योंकि शुरू होने पर उसकी फ़ाइल पढ़ी नहीं जा सकी; फ़ाइल और माउस में जो है वही रहेगा।</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>प्रोफ़ाइल %1 और %2: न सहेजी गईं, न माउस में लिखी गईं, क्योंकि शुरू होने पर उनकी फ़ाइलें पढ़ी नहीं जा सकीं; फ़ाइलों और माउस में जो है वही रहेगा।</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>सहेजा नहीं गया: </translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>प्रोफ़ाइल %1 माउस में नहीं लिखी गई: उसके मैक्रो बहुत लंबे हैं।</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>प्रोफ़ाइल %1 माउस में नहीं लिखी गई: %2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>प्रोफ़ाइल %1 सक्रिय करते समय: %2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>बायाँ क्लिक</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>दायाँ क्लिक</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>स्क्रॉल क्लिक</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI बढ़ाएँ</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI घटाएँ</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>प्रोफ़ाइल बारी-बारी से</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>अगली प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>पिछली प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>ऊपर स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>नीचे स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>एकल कुंजी असाइन करें...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>रिकॉर्ड किया मैक्रो</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>बटन अक्षम करें</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>डिफ़ॉल्ट कमांड</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>बटन %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>बटन %1 का फ़ंक्शन</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>. माउस स्वयं सेट हो गया है; प्रोफ़ाइल इन मानों को रखती है।</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>प्रोफ़ाइल फ़ोल्डर पढ़ा नहीं जा सकता: </translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
इसकी प्रोफ़ाइलें डिफ़ॉल्ट मानों के साथ दिखाई गई हैं, पर जब तक फ़ोल्डर पढ़ा न जा सके, कोई भी अपनी फ़ाइल पर सहेजी या माउस में लिखी नहीं जाएगी।</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
यह प्रोफ़ाइल अपने डिफ़ॉल्ट मानों से शुरू होती है; फ़ाइल उसके पास रखी गई है।</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
यह प्रोफ़ाइल डिफ़ॉल्ट मानों के साथ दिखाई गई है, पर जब तक फ़ाइल पढ़ी न जा सके, यह न अपनी फ़ाइल पर सहेजी जाएगी, न माउस में लिखी जाएगी।</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
जब तक फ़ाइल पढ़ी न जा सके, कोई एप्लिकेशन माउस की प्रोफ़ाइल नहीं बदलेगा; एप्लिकेशन में पहले बदलाव पर फ़ाइल दूसरे नाम से उसके पास रख दी जाएगी।</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification विफल!</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>मैक्रो लाइब्रेरी सहेजी नहीं गई: </translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>TIRA बिना विंडो के चलता रहता है: यह डेस्कटॉप उसे वापस लाने के लिए कोई ट्रे आइकन नहीं दिखाता।
विंडो फिर से दिखाने के लिए TIRA को फिर से शुरू करें (एप्लिकेशन मेनू से, या tira चलाएँ)।
TIRA को बंद करने के लिए एप्लिकेशन मेनू में उसकी प्रविष्टि में «बंद करें» चुनें, या tira --quit चलाएँ।</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>सामने वाली विंडो बताने वाला GNOME Shell एक्सटेंशन सक्षम नहीं है। इसे एक बार इससे सक्षम करें: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>सामने वाली विंडो बताने वाला GNOME Shell एक्सटेंशन इंस्टॉल है, पर GNOME Shell उसे अगले लॉगिन के बाद ही देखेगा। तब इसे एक बार इससे सक्षम करें: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>सामने वाली विंडो बताने वाला GNOME Shell एक्सटेंशन (%1) इंस्टॉल नहीं है।</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>TIRA माउस नहीं मिला</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>कोई TIRA कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>कोई माउस खुला नहीं है</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>माउस व्यस्त रहा</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>माउस ने कमांड की पुष्टि नहीं की</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>माउस केवल 64-बाइट कमांड रिपोर्ट में उत्तर देता है</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>इसके मैक्रो माउस के लिए बहुत लंबे हैं</translation>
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
        <translation>%1: ऐसा लिंक जिसका लक्ष्य मौजूद नहीं है</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1: फ़ाइल की जगह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: सामान्य फ़ाइल नहीं है (FIFO, डिवाइस या सॉकेट)</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1: इसकी जगह एक लिंक है; उसका अनुसरण नहीं किया जाता</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1: फ़ाइल %2 बाइट से बड़ी है</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1: लिंक पढ़ा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1: एक के बाद एक बहुत अधिक लिंक (कोई लूप?)</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: फ़ोल्डर बनाया नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1: नई प्रति लिखी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1: फ़ाइल बदली नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1: लिख दी गई, लेकिन उसका फ़ोल्डर डिस्क से सिंक नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1: अस्वीकृत फ़ाइल अलग नहीं रखी जा सकती (%2), इसलिए उस पर अधिलेखन नहीं किया जाता</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1: शुरुआत में पढ़ी नहीं जा सकी, इसलिए उस पर अधिलेखन नहीं किया जाता</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: किसी अन्य प्रक्रिया के उपयोग में है</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1: प्रोफ़ाइल फ़ाइल नहीं है (हस्ताक्षर नहीं है)</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1: क्षतिग्रस्त प्रोफ़ाइल फ़ाइल: सभी फ़ील्ड पढ़े जाने से पहले डेटा बाइट %2 पर समाप्त हो जाता है</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1: नियम फ़ाइल नहीं है: पंक्ति %2 कोई नियम नहीं है</translation>
    </message>
</context>
<context>
    <name>FocusFollower</name>
    <message>
        <source>%1 - for %2</source>
        <translation>%1 - %2 के लिए</translation>
    </message>
    <message>
        <source>%1 - chosen on the mouse</source>
        <translation>%1 - माउस पर चुनी गई</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>माउस तैयार नहीं था</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>डेटा रास्ते में क्षतिग्रस्त हो गया</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>माउस में लिखा नहीं जा सका</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>माउस ने अनुरोध अस्वीकार कर दिया</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>अनुरोध विफल रहा</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>माउस तक पहुँच अस्वीकार की गई</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>माउस अनप्लग कर दिया गया</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>माउस काम नहीं कर रहा है</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>इसे खोला नहीं जा सकता: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>कीबोर्ड हुक सेट नहीं हो सका।</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>असाइन की जाने वाली कुंजी</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>बायाँ बटन</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>दायाँ बटन</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>बीच का बटन</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CAPS LOCK</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>PAGE UP</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>PAGE DOWN</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>END</source>
        <translation>End</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>LEFT ARROW</source>
        <translation>बायाँ तीर</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>ऊपर तीर</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>दायाँ तीर</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>नीचे तीर</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>प्रिंट</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>PRINT SCREEN</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>बायाँ Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>दायाँ Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>मेनू</translation>
    </message>
    <message>
        <source>NUM LOCK</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>SCROLL LOCK</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>Left SHIFT</source>
        <translation>बायाँ Shift</translation>
    </message>
    <message>
        <source>Right SHIFT</source>
        <translation>दायाँ Shift</translation>
    </message>
    <message>
        <source>Left CONTROL</source>
        <translation>बायाँ Ctrl</translation>
    </message>
    <message>
        <source>Right CONTROL</source>
        <translation>दायाँ Ctrl</translation>
    </message>
    <message>
        <source>Left ALT</source>
        <translation>बायाँ Alt</translation>
    </message>
    <message>
        <source>Right ALT</source>
        <translation>दायाँ Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>ब्राउज़र पीछे</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>ब्राउज़र आगे</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>ब्राउज़र रीफ़्रेश</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>आवाज़ कम</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>आवाज़ ज़्यादा</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>माउस</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>सेंसर</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>लाइटिंग</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>मैक्रो</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>प्रोफ़ाइल 1 मेनू</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>प्रोफ़ाइल 2 मेनू</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>प्रोफ़ाइल 3 मेनू</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>प्रोफ़ाइल 4 मेनू</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>प्रोफ़ाइल 5 मेनू</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>डबल क्लिक</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>स्क्रॉल गति</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>पॉइंटर त्वरण</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>सक्षम</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>X और Y अलग</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>निश्चित मान</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>निश्चित मान</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>पॉइंटर गति</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>लिफ्ट-ऑफ़ दूरी</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>जाँचें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>सतह जाँचें</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>सतह गुणवत्ता</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>स्क्रॉल व्हील</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>DPI संकेतक</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>DPI बटन</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>ब्लिंक</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>पल्स</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>ब्रीदिंग</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>रंग बदलना</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>एक रंग</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation>नया मैक्रो</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>विलंब रिकॉर्ड</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>होल्ड रिकॉर्ड</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>ऑनलाइन सहायता</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>फ़र्मवेयर जाँचें</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>फ़र्मवेयर संस्करण</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>सॉफ़्टवेयर संस्करण</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>एप्लिकेशन</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>विश्लेषण शुरू करें</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>परिणाम दिखाएँ</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>प्रोफ़ाइल का नाम बदलें</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>मैक्रो हटाएँ</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>सतह विश्लेषण</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>एकल कुंजी असाइनमेंट</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>फ़र्मवेयर पैकेज गायब है या क्षतिग्रस्त है।</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>कोई TIRA माउस नहीं मिला।</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>आपका फ़र्मवेयर अद्यतित है:</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>माउस में इस पैकेज से नया फ़र्मवेयर है।</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>फ़र्मवेयर अपडेट उपलब्ध है।</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>अपडेट में एक समस्या आई।</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>अपडेट पूरा हुआ।</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>पूरा हुआ।</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>फ़र्मवेयर सफलतापूर्वक अपडेट हो गया।</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>फ़र्मवेयर अपडेट हो रहा है। माउस को अनप्लग न करें।</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>कृपया पहले TIRA कॉन्फ़िगरेशन प्रोग्राम बंद करें।
इसे इसकी मेनू प्रविष्टि में «बंद करें» से, या tira --quit से बंद करें।</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>TIRA को उसके बूटलोडर में खोजा जा रहा है। इसमें कई मिनट लग सकते हैं।</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>फ़र्मवेयर गलत</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>नहीं मिला</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>फ़र्मवेयर अद्यतित</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>नया फ़र्मवेयर</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>फ़र्मवेयर अपडेट करें</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>समस्या आई</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>अपडेट पूरा हुआ</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>सफलतापूर्वक अपडेट हुआ</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>फ़र्मवेयर अपडेट</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>कृपया बंद करें</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>खोज रहा है</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>प्रोफ़ाइल नाम</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>हाल ही में सामने</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>इंस्टॉल किए गए ऐप</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>विश्लेषण की छवि</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>बायाँ बटन</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>दायाँ बटन</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>मध्य बटन</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>आगे वाला बटन</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>पीछे वाला बटन</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>कुंजी %1</translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation>कुंजी %1 %2, %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>छोड़ी</translation>
    </message>
    <message>
        <source>down</source>
        <translation>दबाई</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>इवेंट से पहले रिकॉर्डिंग शुरू करें</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>इवेंट के बाद रिकॉर्डिंग शुरू करें</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>माउस इवेंट डालें</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>विलंब डालें</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>विलंब संपादित करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>क्लिक</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>स्क्रॉल व्हील</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>विलंब</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>विलंब ms में, 0 से %1: माउस इससे अधिक नहीं रख सकता</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>दबाएँ</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>an event&apos;s delay in milliseconds</comment>
        <translation>%1 मि.से.</translation>
    </message>
</context>
<context>
    <name>MacroEventText</name>
    <message>
        <source>Left button Down</source>
        <translation>बायाँ बटन दबाया</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>बायाँ बटन छोड़ा</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>दायाँ बटन दबाया</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>दायाँ बटन छोड़ा</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>मध्य बटन दबाया</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>मध्य बटन छोड़ा</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>पीछे वाला बटन दबाया</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>पीछे वाला बटन छोड़ा</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>आगे वाला बटन दबाया</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>आगे वाला बटन छोड़ा</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>स्क्रॉल व्हील ऊपर</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>स्क्रॉल व्हील नीचे</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>कीबोर्ड हुक शुरू नहीं हो सका!</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>केवल इस विंडो में टाइप की गई कुंजियाँ रिकॉर्ड हो रही हैं: यह डेस्कटॉप किसी प्रोग्राम को दूसरों का इनपुट सुनने नहीं देता।</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>मैक्रो</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>मैक्रो इवेंट</translation>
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
        <translation>नाम डेटा के अंत से आगे जाता है</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>डेटा हेडर के भीतर समाप्त हो जाता है</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>इवेंट संख्या %1 के लिए बचे %2 बाइट से अधिक चाहिए</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>डेटा किसी इवेंट के भीतर समाप्त हो जाता है</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>इंडेक्स अपनी संख्या रखने के लिए बहुत छोटा है</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>इंडेक्स की संख्या ऋणात्मक है (%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>इंडेक्स अपनी %2 प्रविष्टियों में से %1 के बाद समाप्त हो जाता है</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>मैक्रो &quot;%1&quot; लाइब्रेरी में सूचीबद्ध है, पर उसकी फ़ाइल नहीं है (%2)।</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>मैक्रो &quot;%1&quot; पढ़ा नहीं जा सकता और छोड़ दिया गया है (%2); उसकी फ़ाइल जैसी है वैसी अलग रखी जाती है।</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>मैक्रो &quot;%1&quot; (%2) की ID %3 पहले से लोड किसी मैक्रो की है; इसे छोड़ दिया गया है, और इसकी फ़ाइल जैसी है वैसी रहती है।</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>मैक्रो लाइब्रेरी के इंडेक्स की प्रविष्टि &quot;%1&quot; किसी फ़ाइल का नाम नहीं देती; इसे छोड़ दिया गया है।</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1: मैक्रो फ़ाइलें खोजी नहीं जा सकतीं: %2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>मैक्रो लाइब्रेरी का इंडेक्स पढ़ा नहीं जा सकता (%1)। अपनी फ़ाइलों से पुनर्प्राप्त मैक्रो: %2; क्षतिग्रस्त इंडेक्स जैसा है वैसा अलग रखा जाता है।</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>मौजूदा सेटिंग्स सहेजें</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>प्रोफ़ाइल निर्यात करें</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>प्रोफ़ाइल आयात करें</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>अक्षम/सक्षम करें</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>एप्लिकेशन...</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>Tira माउस प्रोफ़ाइल (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>सहेजा नहीं गया: </translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>भाषा अगली शुरुआत के लिए नहीं रखी गई: </translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>प्रोफ़ाइल निर्यात नहीं हुई: </translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>प्रोफ़ाइल आयात नहीं हुई: </translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation> (वर्चुअल TIRA)</translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation>एक TIRA माउस जुड़ा है, पर यह उपयोगकर्ता इसका उपयोग नहीं कर सकता। वह udev नियम इंस्टॉल करें जो डेस्कटॉप पर बैठे उपयोगकर्ता को माउस इस्तेमाल करने देता है:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
फिर माउस को निकालकर दोबारा लगाएँ।</translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation>%1: बंद</translation>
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
        <translation>Save_LOD विफल।</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>Test_LOD विफल।</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
सतह गुणवत्ता पढ़ते समय: </translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>एंगल स्नैप</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>X अक्ष रिज़ॉल्यूशन स्तर</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>Y अक्ष रिज़ॉल्यूशन स्तर</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>सतह की छवि</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>रिज़ॉल्यूशन स्तर %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>गेमिंग माउस कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>बटन असाइनमेंट</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>पोलिंग दर (Hz)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>डबल क्लिक गति</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>स्क्रॉल गति</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>पॉइंटर त्वरण</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>तेज़</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>धीमा</translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation>रिज़ॉल्यूशन (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X और Y अलग</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>पॉइंटर गति</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>लिफ्ट-ऑफ़ दूरी</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>सतह गुणवत्ता</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>एंगल स्नैप</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>लाइटिंग ज़ोन</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>इफ़ेक्ट</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>मैक्रो</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>इवेंट</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>किसी इवेंट को संपादित करने के लिए उस पर राइट-क्लिक करें।</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>अक्सर पूछे जाने वाले प्रश्न</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>ऑनलाइन सहायता</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>सॉफ़्टवेयर अपडेट</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>फ़र्मवेयर डाउनलोड</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>फ़र्मवेयर संस्करण</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>सॉफ़्टवेयर संस्करण</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>प्रोफ़ाइल नाम</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>हाल ही में सामने</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>इंस्टॉल किए गए</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>कम से कम एक बटन में बायाँ क्लिक फ़ंक्शन रहना चाहिए।</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>चुना गया मैक्रो हटाएँ? इसका उपयोग करने वाले बटन अपने डिफ़ॉल्ट पर लौट जाएँगे।</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>माउस को अपने माउस पैड पर रखें और धीरे-धीरे गोल घुमाएँ, फिर विश्लेषण शुरू करें।</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>विश्लेषण पूरा हुआ। परिणाम सेंसर पेज पर दिखाया गया है।</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>पाँचों प्रोफ़ाइलें अपने डिफ़ॉल्ट पर लौट जाएँगी और माउस में लिखी जाएँगी।</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>वह कुंजी दबाएँ जिसे यह बटन भेजे।</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>सटीकता। गति। नियंत्रण।</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>सतह का विश्लेषण हो रहा है...</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>माउस</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>पैकेज</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>फ़र्मवेयर</translation>
    </message>
</context>
<context>
    <name>SkinKit</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>लाल %1, हरा %2, नीला %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>UI लोड नहीं हो सका!</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>सतह विश्लेषण शुरू करते समय: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>ऐसी कोई फ़ाइल या फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>अनुमति अस्वीकृत</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>कार्रवाई की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>डिवाइस पर कोई स्थान शेष नहीं है</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>केवल-पढ़ने योग्य फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>यह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>यह फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>फ़ाइल पहले से मौजूद है</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>इनपुट/आउटपुट त्रुटि</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>फ़ाइल का नाम बहुत लंबा है</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>सांकेतिक लिंक के बहुत अधिक स्तर</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>डिवाइस या संसाधन व्यस्त है</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>बहुत अधिक फ़ाइलें खुली हैं</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>फ़ोल्डर ख़ाली नहीं है</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>ऐसा कोई डिवाइस नहीं है</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>ऐसा कोई डिवाइस या पता नहीं है</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>डिवाइसों के बीच अमान्य लिंक</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>संसाधन अस्थायी रूप से अनुपलब्ध है</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>टेक्स्ट फ़ाइल व्यस्त है</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>डिस्क कोटा पार हो गया</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>एप्लिकेशन का अनुसरण करें</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>माउस कॉन्फ़िगर करें</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
वर्चुअल TIRA (कोई TIRA माउस जुड़ा नहीं है)</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>TIRA ऑप्टिकल गेमिंग माउस</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>TIRA कॉन्फ़िगरेशन प्रोग्राम चल रहा है; पहले इसे बंद करना होगा।</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>फ़र्मवेयर पैकेज पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>कोई TIRA नहीं मिला, न सामान्य मोड में और न उसके बूटलोडर में।</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>माउस का कंट्रोलर %1 से पुराना फ़र्मवेयर स्वीकार नहीं करता।</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>पैकेज में माउस के कंट्रोलर के लिए कोई फ़र्मवेयर नहीं है।</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>माउस का फ़र्मवेयर संस्करण पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>माउस अपने बूटलोडर में पुनः आरंभ नहीं हुआ।</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>पुनः आरंभ के बाद बूटलोडर दिखाई नहीं दिया।</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>बूटलोडर ने पहला ब्लॉक वापस नहीं भेजा।</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>बूटलोडर की जानकारी पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>मिला हुआ बूटलोडर TIRA का नहीं है।</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>बूटलोडर ने इमेज स्वीकार नहीं की।</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>ब्लॉक %1 लिखना विफल रहा।</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>बूटलोडर ने लिखी गई इमेज स्वीकार नहीं की।</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>अपडेट के बाद माउस वापस नहीं आया।</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>माउस में कुछ भी लिखे जाने से पहले अपडेट रोक दिया गया।</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>अपडेट विफल रहा।</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>माउस तैयार नहीं था (%1)।</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>डेटा रास्ते में खराब हो गया (%1)।</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>माउस में लिखा नहीं जा सका (%1)।</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>माउस ने अनुरोध अस्वीकार कर दिया (%1)।</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>अनुरोध विफल रहा (%1)।</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>माउस तक पहुँच अस्वीकार की गई (%1)।</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>माउस अनप्लग हो गया (%1)।</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>माउस खुला नहीं था (%1)।</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>माउस काम नहीं कर रहा है (%1)।</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>माउस का उत्तर पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>माउस ने अमान्य डेटा की सूचना दी (%1)।</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>माउस व्यस्त रहा (%1)।</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>माउस ने स्थिति %1 के साथ उत्तर दिया।</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>माउस को जुड़ा रहने दें और अपडेटर फिर से चलाएँ; यह माउस को ठीक कर देगा।</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>TIRA फ़र्मवेयर अपडेटर सॉफ़्टवेयर</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>TIRA फ़र्मवेयर अपडेटर सॉफ़्टवेयर बूटलोडर डिवाइस खोज रहा है, इसमें कई मिनट लग सकते हैं।</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>माउस फ़र्मवेयर संस्करण</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>पैकेज फ़र्मवेयर संस्करण</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>अपडेट प्रगति</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>क्या करें</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>UI लोड नहीं हो सका!</translation>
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
        <translation>स्क्रॉल व्हील</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>लोगो</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>प्रीसेट रंग %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>स्क्रॉल व्हील का रंग</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>लोगो का रंग</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>लाइटिंग पूर्वावलोकन</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>कम से कम एक बटन पर बायाँ क्लिक फ़ंक्शन रहना चाहिए।</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>चुना गया मैक्रो हटाएँ? इसका उपयोग करने वाले बटन अपने डिफ़ॉल्ट पर लौट जाएँगे।</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>माउस को माउस पैड पर रखें और उसे धीरे-धीरे गोल-गोल घुमाएँ, फिर विश्लेषण शुरू करें।</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>सतह का विश्लेषण हो रहा है...</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>विश्लेषण पूरा हुआ। परिणाम सेंसर पेज पर दिखाया गया है।</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>पाँचों प्रोफ़ाइल अपने डिफ़ॉल्ट पर लौटेंगी और माउस में लिखी जाएँगी।</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>वह कुंजी दबाएँ जो यह बटन भेजे।</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>प्रोफ़ाइल %1 का नया नाम लिखें।</translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation>इंस्टॉल किया गया फ़र्मवेयर %1</translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation>पैकेज का फ़र्मवेयर %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1। %2</translation>
    </message>
</context>
</TS>
