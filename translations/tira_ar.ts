<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>لعبة Steam %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>التبديل إلى %1 عندما يكون في المقدمة:</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>نُقل %1 إلى هنا من %2.</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>يبدّل %1 بالفعل إلى %2.</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>يبدّل %1 الآن إلى %2.</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>لم يعد %1 يبدّل ملف تعريف الماوس.</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1؛ ويُحتفظ به باسم %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>ليس لـ %1 ملف تعريف.</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>لا يمكن أن يكون لأكثر من %1 تطبيق ملف تعريف.</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>ملف التعريف %1: لم يُحفظ ولم يُكتب في الماوس، لأن ملفه تعذرت قراءته عند البدء؛ يبقى الملف والماوس على ما فيهما.</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>ملفا التعريف %1 و%2: لم يُحفظا ولم يُكتبا في الماوس، لأن ملفيهما تعذرت قراءتهما عند البدء؛ يبقى الملفان والماوس على ما فيهما.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>لم يُحفظ: </translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>لم يُكتب ملف التعريف %1 في الماوس: وحدات الماكرو فيه طويلة جدًا.</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>لم يُكتب ملف التعريف %1 في الماوس: %2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>عند تنشيط ملف التعريف %1: %2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>نقرة العجلة</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>للأمام</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>للخلف</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>رفع DPI</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>خفض DPI</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>تدوير ملفات التعريف</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>ملف التعريف التالي</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>ملف التعريف السابق</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>تعيين مفتاح واحد...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>ماكرو مسجّل</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>تعطيل الزر</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>الأوامر الافتراضية</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>الزر %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>وظيفة الزر %1</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>. الماوس نفسه مضبوط؛ ويحتفظ ملف التعريف بالقيم.</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>تتعذر قراءة مجلد ملفات التعريف: </translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
تُعرض ملفات التعريف فيه بقيمها الافتراضية، لكن لا يُحفظ أي منها فوق ملفه ولا يُكتب في الماوس حتى تمكن قراءة المجلد.</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
يبدأ ملف التعريف هذا من قيمه الافتراضية؛ ويُحتفظ بالملف بجانبه.</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
يُعرض ملف التعريف هذا بقيمه الافتراضية، لكنه لا يُحفظ فوق ملفه ولا يُكتب في الماوس حتى تمكن قراءة الملف.</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
لا يبدّل أي تطبيق ملف تعريف الماوس حتى تمكن قراءة الملف؛ وعند أول تغيير في التطبيقات يُحتفظ به بجانبه باسم آخر.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>فشل RegisterDeviceNotification!</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>لم تُحفظ مكتبة الماكرو: </translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>يستمر TIRA في العمل دون نافذة: سطح المكتب هذا لا يعرض أيقونة في علبة النظام لإعادتها.
لإظهار النافذة مجددًا، شغّل TIRA مرة أخرى (من قائمة التطبيقات، أو نفّذ tira).
لإنهاء TIRA، اختر «إنهاء» في مدخله في قائمة التطبيقات، أو نفّذ tira --quit.</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>امتداد GNOME Shell الذي يخبر بالنافذة التي في المقدمة غير مفعّل. فعّله مرة واحدة باستخدام: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>امتداد GNOME Shell الذي يخبر بالنافذة التي في المقدمة مثبّت، لكن GNOME Shell لن يراه إلا بعد تسجيل الدخول التالي. ثم فعّله مرة واحدة باستخدام: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>امتداد GNOME Shell الذي يخبر بالنافذة التي في المقدمة (%1) غير مثبّت.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>لم يُعثر على فأرة TIRA</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>لا توجد فأرة TIRA متصلة</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>لا يوجد ماوس مفتوح</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>ظل الماوس مشغولاً</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>لم يؤكد الماوس الأمر</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>لا يرد الماوس إلا بتقارير أوامر من 64 بايت</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>وحدات الماكرو الخاصة به أطول من أن يحملها الماوس</translation>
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
        <translation>%1: رابط إلى لا شيء</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1: يوجد مجلد في مكان الملف</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: ليس ملفًا عاديًا (FIFO أو جهاز أو مقبس)</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1: يوجد رابط في مكانه؛ ولا يُتبع</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1: حجم الملف أكبر من %2 بايت</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1: تتعذر قراءة الرابط: %2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1: روابط متتالية كثيرة جدًا (حلقة؟)</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: يتعذر إنشاء المجلد: %2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1: تتعذر كتابة نسخة جديدة: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1: يتعذر استبدال الملف: %2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1: كُتب، لكن تعذرت مزامنة مجلده مع القرص: %2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1: يتعذر وضع الملف المرفوض جانبًا (%2)، لذا لا يُكتب فوقه</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1: تعذرت قراءته عند البدء، لذا لا يُكتب فوقه</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: تستخدمه عملية أخرى</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1: ليس ملف تعريف (التوقيع مفقود)</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1: ملف تعريف تالف: تنتهي البيانات عند البايت %2 قبل قراءة كل الحقول</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1: ليس ملف قواعد: السطر %2 ليس قاعدة</translation>
    </message>
</context>
<context>
    <name>FocusFollower</name>
    <message>
        <source>%1 - for %2</source>
        <translation>%1 - لـ %2</translation>
    </message>
    <message>
        <source>%1 - chosen on the mouse</source>
        <translation>%1 - اختير على الماوس</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>لم يكن الماوس جاهزاً</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>تلفت البيانات في الطريق</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>تعذرت الكتابة إلى الماوس</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>رفض الماوس الطلب</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>رُفض الوصول إلى الماوس</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>فُصل الماوس</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>الماوس لا يعمل</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>يتعذر فتحه: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>فشل تثبيت خطاف لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>المفتاح المراد تعيينه</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>مسافة للخلف</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>مفتاح Tab</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>CAPS LOCK</source>
        <translation>مفتاح Caps Lock</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>مفتاح Esc</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>PAGE UP</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>PAGE DOWN</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>END</source>
        <translation>نهاية</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>بداية</translation>
    </message>
    <message>
        <source>LEFT ARROW</source>
        <translation>سهم لليسار</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>سهم لأعلى</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>سهم لليمين</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>سهم لأسفل</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>تنفيذ</translation>
    </message>
    <message>
        <source>PRINT SCREEN</source>
        <translation>طباعة الشاشة</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>ويندوز الأيسر</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>ويندوز الأيمن</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>NUM LOCK</source>
        <translation>مفتاح Num Lock</translation>
    </message>
    <message>
        <source>SCROLL LOCK</source>
        <translation>مفتاح Scroll Lock</translation>
    </message>
    <message>
        <source>Left SHIFT</source>
        <translation>مفتاح Shift الأيسر</translation>
    </message>
    <message>
        <source>Right SHIFT</source>
        <translation>مفتاح Shift الأيمن</translation>
    </message>
    <message>
        <source>Left CONTROL</source>
        <translation>مفتاح Ctrl الأيسر</translation>
    </message>
    <message>
        <source>Right CONTROL</source>
        <translation>مفتاح Ctrl الأيمن</translation>
    </message>
    <message>
        <source>Left ALT</source>
        <translation>مفتاح Alt الأيسر</translation>
    </message>
    <message>
        <source>Right ALT</source>
        <translation>مفتاح Alt الأيمن</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>رجوع المتصفح</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>تقدم المتصفح</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>تحديث المتصفح</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>رفع الصوت</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>المستشعر</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>الماكرو</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>قائمة ملف التعريف 1</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>قائمة ملف التعريف 2</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>قائمة ملف التعريف 3</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>قائمة ملف التعريف 4</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>قائمة ملف التعريف 5</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>النقر المزدوج</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>سرعة التمرير</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>تسارع المؤشر</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>فصل X وY</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>قيمة ثابتة</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>القيمة الثابتة</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>سرعة المؤشر</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>مسافة الرفع</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>تحليل السطح</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>جودة السطح</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>العجلة</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>مؤشر DPI</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>أزرار DPI</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>نبض</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>تنفّس</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>تغيّر الألوان</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>لون واحد</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation>ماكرو جديد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>تسجيل التأخير</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>تسجيل الضغط</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>الدعم عبر الإنترنت</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>فحص البرنامج الثابت</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>إصدار البرنامج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>بدء التحليل</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>عرض النتيجة</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>إعادة تسمية ملف التعريف</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>حذف الماكرو</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>تحليل السطح</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>تعيين مفتاح واحد</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>حزمة البرنامج الثابت مفقودة أو تالفة.</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>لم يُعثر على ماوس TIRA.</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>البرنامج الثابت محدّث:</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>في الماوس برنامج ثابت أحدث من هذه الحزمة.</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>يتوفر تحديث للبرنامج الثابت.</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>واجه التحديث مشكلة.</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>اكتمل التحديث.</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>اكتمل.</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>حُدّث البرنامج الثابت بنجاح.</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>جارٍ تحديث البرنامج الثابت. لا تفصل الماوس.</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>يُرجى إغلاق برنامج إعداد TIRA أولًا.
أنهِه باختيار «إنهاء» في مدخل قائمته، أو باستخدام tira --quit.</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>جارٍ البحث عن TIRA في وضع محمّل الإقلاع. قد يستغرق ذلك عدة دقائق.</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>برنامج ثابت غير صحيح</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>لم يُعثر عليه</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>البرنامج الثابت محدَّث</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>برنامج ثابت أحدث</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>حدثت مشكلة</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>اكتمل التحديث</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>تحديث البرنامج الثابت جارٍ</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>يُرجى الخروج</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>جارٍ البحث</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>اسم ملف التعريف</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>في المقدمة مؤخرًا</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>التطبيقات المثبّتة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>صورة التحليل</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>زر الأمام</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>زر الخلف</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>المفتاح %1</translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation>المفتاح %1 %2، %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>محرَّر</translation>
    </message>
    <message>
        <source>down</source>
        <translation>مضغوط</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>بدء التسجيل قبل الحدث</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>بدء التسجيل بعد الحدث</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>إدراج حدث ماوس</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>إدراج تأخير</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>تحرير التأخير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقر</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>العجلة</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>تأخير</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>التأخير بالمللي ثانية، من 0 إلى %1: أقصى ما يمكن للماوس حفظه</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>an event&apos;s delay in milliseconds</comment>
        <translation>%1 مللي ثانية</translation>
    </message>
</context>
<context>
    <name>MacroEventText</name>
    <message>
        <source>Left button Down</source>
        <translation>ضغط الزر الأيسر</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>تحرير الزر الأيسر</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>ضغط الزر الأيمن</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>تحرير الزر الأيمن</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>ضغط الزر الأوسط</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>تحرير الزر الأوسط</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>ضغط زر الخلف</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>تحرير زر الخلف</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>ضغط زر الأمام</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>تحرير زر الأمام</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>فشل بدء خطاف لوحة المفاتيح!</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>تُسجَّل فقط المفاتيح المكتوبة في هذه النافذة: سطح المكتب هذا لا يسمح لأي برنامج بالتقاط ما يُكتب في غيره.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>وحدات الماكرو</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>أحداث الماكرو</translation>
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
        <translation>يتجاوز الاسم نهاية البيانات</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>تنتهي البيانات داخل الترويسة</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>يحتاج عدد الأحداث %1 إلى أكثر من %2 بايت المتبقية</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>تنتهي البيانات داخل حدث</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>الفهرس أقصر من أن يحمل عدده</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>للفهرس عدد سالب (%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>ينتهي الفهرس بعد %1 من مدخلاته الـ %2</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>الماكرو «%1» مدرج في المكتبة، لكن ملفه لم يعد موجوداً (%2).</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>يتعذر قراءة الماكرو «%1» فاستُبعد (%2)؛ ويُحفظ ملفه جانباً كما هو.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>للماكرو «%1» (%2) المعرّف %3 الخاص بماكرو محمّل من قبل؛ فاستُبعد، ويبقى ملفه كما هو.</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>مدخل فهرس مكتبة الماكرو «%1» لا يسمّي أي ملف؛ فاستُبعد.</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1: يتعذر البحث عن ملفات الماكرو: %2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>يتعذر قراءة فهرس مكتبة الماكرو (%1). وحدات الماكرو المستعادة من ملفاتها: %2؛ ويُحفظ الفهرس التالف جانباً كما هو.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>حفظ الإعدادات الحالية</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>تصدير ملف التعريف</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>استيراد ملف التعريف</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>تعطيل/تمكين</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>التطبيقات...</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>ملف تعريف ماوس Tira (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>لم يُحفظ: </translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>لن تُحفظ اللغة للتشغيل التالي: </translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>لم يُصدَّر ملف التعريف: </translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>لم يُستورد ملف التعريف: </translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation> (TIRA افتراضي)</translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation>ماوس TIRA متصل، لكن لا يُسمح لهذا المستخدم باستخدامه. ثبّت قاعدة udev التي تسمح للمستخدم الجالس أمام سطح المكتب باستخدام الماوس:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
ثم افصل الماوس وأعد توصيله.</translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation>%1: مطفأ</translation>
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
        <translation>فشل Save_LOD.</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>فشل Test_LOD.</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
قراءة جودة السطح: </translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>تصحيح الزاوية</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>مستويات دقة المحور X</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>مستويات دقة المحور Y</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>صورة السطح</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>مستوى الدقة %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>إعداد ماوس الألعاب</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>تعيين الأزرار</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>معدل الاستقصاء (هرتز)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>سرعة النقر المزدوج</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>سرعة التمرير</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>تسارع المؤشر</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation>الدقة (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>فصل X وY</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>سرعة المؤشر</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>مسافة الرفع</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>جودة السطح</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>تصحيح الزاوية</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>مناطق الإضاءة</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>التأثير</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>الماكرو</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>الأحداث</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>انقر بزر الماوس الأيمن على حدث لتحريره.</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>الدعم عبر الإنترنت</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>تحديثات البرنامج</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>تنزيلات البرنامج الثابت</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>إصدار البرنامج</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>اسم ملف التعريف</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>في المقدمة مؤخرًا</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>المثبّتة</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>يجب أن يحتفظ زر واحد على الأقل بوظيفة «نقرة يسرى».</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>هل تريد حذف الماكرو المحدد؟ ستعود الأزرار التي تستخدمه إلى وظيفتها الافتراضية.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>ضع الماوس على لوحة الماوس وحرّكه ببطء في دوائر، ثم ابدأ التحليل.</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>اكتمل التحليل. تظهر النتيجة في صفحة «المستشعر».</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>ستعود ملفات التعريف الخمسة كلها إلى قيمها الافتراضية وتُكتب في الماوس.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>اضغط المفتاح الذي تريد أن يرسله هذا الزر.</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>دقة. سرعة. تحكّم.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>جارٍ تحليل السطح...</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>الحزمة</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>البرنامج الثابت</translation>
    </message>
</context>
<context>
    <name>SkinKit</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>أحمر %1، أخضر %2، أزرق %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>فشل تحميل الواجهة!</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>عند بدء تحليل السطح: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>العملية غير مسموح بها</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>لم تتبق مساحة على الجهاز</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام ملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>هذا مجلد</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>هذا ليس مجلدًا</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>الملف موجود بالفعل</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>مستويات كثيرة جدًا من الروابط الرمزية</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>الجهاز أو المورد مشغول</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>ملفات مفتوحة كثيرة جدًا</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>المجلد ليس فارغًا</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>لا يوجد جهاز بهذا الاسم</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>لا يوجد جهاز أو عنوان بهذا الاسم</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>رابط غير صالح بين الأجهزة</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>المورد غير متاح مؤقتًا</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>الملف النصي مشغول</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>تم تجاوز حصة القرص</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>اتباع التطبيقات</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>إعداد الماوس</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
ماوس TIRA افتراضي (لا يوجد ماوس TIRA متصل)</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>ماوس الألعاب البصري TIRA</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>برنامج إعداد TIRA قيد التشغيل؛ يجب إغلاقه أولاً.</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>تعذّرت قراءة حزمة البرنامج الثابت.</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>لم يُعثر على TIRA، لا في الوضع العادي ولا في وضع محمّل الإقلاع.</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>لا تقبل وحدة تحكم الماوس برنامجًا ثابتًا أقدم من %1.</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>لا تحتوي الحزمة على برنامج ثابت لوحدة تحكم الماوس.</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>تعذّرت قراءة إصدار البرنامج الثابت للماوس.</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>لم يُعِد الماوس التشغيل في وضع محمّل الإقلاع.</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>لم يظهر محمّل الإقلاع بعد إعادة التشغيل.</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>لم يُعِد محمّل الإقلاع الكتلة الأولى.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>تعذّرت قراءة معلومات محمّل الإقلاع.</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>محمّل الإقلاع الذي عُثر عليه ليس خاصًا بـ TIRA.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>لم يقبل محمّل الإقلاع الصورة.</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>فشلت كتابة الكتلة %1.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>لم يقبل محمّل الإقلاع الصورة المكتوبة.</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>لم يَعُد الماوس بعد التحديث.</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>أُوقف التحديث قبل كتابة أي شيء إلى الماوس.</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>فشل التحديث.</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>لم يكن الماوس جاهزًا (%1).</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>تلفت البيانات أثناء النقل (%1).</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>تعذّرت الكتابة إلى الماوس (%1).</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>رفض الماوس الطلب (%1).</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>فشل الطلب (%1).</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>رُفض الوصول إلى الماوس (%1).</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>فُصل الماوس (%1).</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>لم يكن الماوس مفتوحًا (%1).</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>الماوس لا يعمل (%1).</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>تعذّرت قراءة رد الماوس.</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>أبلغ الماوس عن بيانات غير صالحة (%1).</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>ظل الماوس مشغولاً (%1).</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>ردّ الماوس بالحالة %1.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>أبقِ الماوس موصولاً وشغّل برنامج التحديث مرة أخرى؛ سيستعيد الماوس.</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>برنامج تحديث البرنامج الثابت TIRA</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>يبحث برنامج تحديث البرنامج الثابت TIRA عن جهاز محمّل الإقلاع، وقد يستغرق ذلك عدة دقائق.</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>إصدار البرنامج الثابت في الماوس</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>إصدار البرنامج الثابت في الحزمة</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>تقدّم التحديث</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>ما يجب فعله</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>فشل تحميل الواجهة!</translation>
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
        <translation>العجلة</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>اللون المعدّ مسبقًا %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>لون العجلة</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>لون الشعار</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>معاينة الإضاءة</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>يجب أن يحتفظ زر واحد على الأقل بوظيفة «نقرة يسرى».</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>هل تريد حذف الماكرو المحدد؟ تعود الأزرار التي تستخدمه إلى وظيفتها الافتراضية.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>ضع الفأرة على لوحة الفأرة وحرّكها ببطء في دوائر، ثم ابدأ التحليل.</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>جارٍ تحليل السطح...</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>اكتمل التحليل. تظهر النتيجة في صفحة «المستشعر».</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>تعود ملفات التعريف الخمسة إلى قيمها الافتراضية وتُكتب في الفأرة.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>اضغط المفتاح الذي تريد أن يرسله هذا الزر.</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>اكتب الاسم الجديد لملف التعريف %1.</translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation>البرنامج الثابت المثبّت %1</translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation>البرنامج الثابت في الحزمة %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
