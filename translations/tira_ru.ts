<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>Игра Steam %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>Переключать на %1, когда на переднем плане:</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>%1 перенесено сюда из %2.</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>%1 уже переключает на %2.</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>%1 теперь переключает на %2.</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>%1 больше не переключает мышь.</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1; он сохранён как %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>У %1 нет профиля.</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>Профиль может быть не более чем у %1 приложений.</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>Профиль %1 не сохранён и не записан в мышь, так как его файл не удалось прочитать при запуске; файл и мышь сохраняют прежнее содержимое.</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>Профили %1 и %2 не сохранены и не записаны в мышь, так как их файлы не удалось прочитать при запуске; файлы и мышь сохраняют прежнее содержимое.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Не сохранено: </translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>Профиль %1 не записан в мышь: его макросы слишком длинные.</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>Профиль %1 не записан в мышь: %2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>при активации профиля %1: %2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>Левый щелчок</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый щелчок</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>Щелчок колесом</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI выше</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI ниже</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>Профили по кругу</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Следующий профиль</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>Предыдущий профиль</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Назначить клавишу...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Записанный макрос</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>Отключить кнопку</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>Стандартные команды</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>Функция кнопки %1</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>. Сама мышь настроена; профиль сохраняет эти значения.</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>Не удаётся прочитать папку профилей: </translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
Профили в ней показаны со значениями по умолчанию, но ни один не будет сохранён в свой файл или записан в мышь, пока папку не удастся прочитать.</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
Этот профиль начинается со значений по умолчанию; файл сохранён рядом.</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
Этот профиль показан со значениями по умолчанию, но не будет сохранён в свой файл или записан в мышь, пока файл не удастся прочитать.</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
Ни одно приложение не переключает профиль мыши, пока файл не удастся прочитать; при первом изменении списка приложений файл будет сохранён рядом под другим именем.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>Ошибка RegisterDeviceNotification!</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>Библиотека макросов не сохранена: </translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>TIRA продолжает работать без окна: эта рабочая среда не показывает значок в системном лотке, чтобы вернуть его.
Чтобы снова показать окно, запустите TIRA ещё раз (из меню приложений или командой tira).
Чтобы завершить TIRA, выберите «Выход» в его пункте меню приложений или выполните tira --quit.</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>Расширение GNOME Shell, сообщающее, какое окно на переднем плане, не включено. Включите его один раз командой: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>Расширение GNOME Shell, сообщающее, какое окно на переднем плане, установлено, но GNOME Shell увидит его только после следующего входа в систему. Затем включите его один раз командой: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>Расширение GNOME Shell, сообщающее, какое окно на переднем плане (%1), не установлено.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>Мышь TIRA не найдена</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>TIRA не подключена</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>ни одна мышь не открыта</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>мышь оставалась занятой</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>мышь не подтвердила команду</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>мышь отвечает только 64-байтными отчётами команд</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>его макросы слишком длинные для мыши</translation>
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
        <translation>%1: ссылка в никуда</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1: на месте файла находится папка</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: не обычный файл (FIFO, устройство или сокет)</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1: на его месте находится ссылка; по ней не переходят</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1: файл больше %2 байт</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1: не удаётся прочитать ссылку: %2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1: слишком много ссылок подряд (цикл?)</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: не удаётся создать папку: %2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1: не удаётся записать новую копию: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1: не удаётся заменить файл: %2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1: записано, но папку не удалось синхронизировать с диском: %2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1: отвергнутый файл не удаётся отложить (%2), поэтому он не перезаписывается</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1: не удалось прочитать при запуске, поэтому он не перезаписывается</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: занят другим процессом</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1: не файл профиля (нет сигнатуры)</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1: повреждённый файл профиля: данные заканчиваются на байте %2, не все поля прочитаны</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1: не файл правил: строка %2 не является правилом</translation>
    </message>
</context>
<context>
    <name>FocusFollower</name>
    <message>
        <source>%1 - for %2</source>
        <translation>%1 — для %2</translation>
    </message>
    <message>
        <source>%1 - chosen on the mouse</source>
        <translation>%1 — выбран на мыши</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>мышь не была готова</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>данные повреждены при передаче</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>не удалось выполнить запись в мышь</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>мышь отклонила запрос</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>запрос не выполнен</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>доступ к мыши запрещён</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>мышь отключена</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>мышь не работает</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>её не удаётся открыть: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>Не удалось установить перехват клавиатуры.</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>Назначаемая клавиша</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Средняя кнопка</translation>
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
        <translation>Очистить</translation>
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
        <translation>Пробел</translation>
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
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>Стрелка вверх</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>Стрелка вниз</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>Выполнить</translation>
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
        <translation>Справка</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Левая Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Правая Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Меню</translation>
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
        <translation>Левый Shift</translation>
    </message>
    <message>
        <source>Right SHIFT</source>
        <translation>Правый Shift</translation>
    </message>
    <message>
        <source>Left CONTROL</source>
        <translation>Левый Ctrl</translation>
    </message>
    <message>
        <source>Right CONTROL</source>
        <translation>Правый Ctrl</translation>
    </message>
    <message>
        <source>Left ALT</source>
        <translation>Левый Alt</translation>
    </message>
    <message>
        <source>Right ALT</source>
        <translation>Правый Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Громче</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>Сенсор</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>Макросы</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>Меню профиля 1</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>Меню профиля 2</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>Меню профиля 3</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>Меню профиля 4</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>Меню профиля 5</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Двойной щелчок</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Скорость прокрутки</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>Ускорение указателя</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>X и Y раздельно</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>Фикс. значение</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>Фиксированное значение</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>Скорость указателя</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>Высота отрыва</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>Качество поверхности</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>Индикатор DPI</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>Кнопки DPI</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Постоянно</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Мигание</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Пульсация</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>Смена цвета</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Один цвет</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation>Новый макрос</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>Паузы</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Онлайн-поддержка</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Проверить прошивку</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>Начать анализ</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Переименовать профиль</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Удаление макроса</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>Анализ поверхности</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>Назначение клавиши</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>Пакет прошивки отсутствует или повреждён.</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>Мышь TIRA не найдена.</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>Прошивка актуальна:</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>В мыши более новая прошивка, чем в этом пакете.</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>Доступно обновление прошивки.</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>При обновлении возникла проблема.</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>Обновление завершено.</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>Прошивка успешно обновлена.</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>Идёт обновление прошивки. Не отключайте мышь.</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>Сначала закройте программу настройки TIRA.
Завершите её пунктом «Выход» в её меню или командой tira --quit.</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>Поиск TIRA в режиме загрузчика. Это может занять несколько минут.</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>Неверная прошивка</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Прошивка актуальна</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>Прошивка новее</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>Возникла проблема</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>Успешно обновлено</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>Закройте программу</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>Недавно на переднем плане</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Установленные приложения</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>Изображение анализа</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Кнопка «Вперёд»</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Кнопка «Назад»</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Клавиша %1</translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation>Клавиша %1 %2, %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>отпущена</translation>
    </message>
    <message>
        <source>down</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Начать запись до события</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Начать запись после события</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Вставить событие мыши</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Вставить паузу</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Изменить паузу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>Пауза в мс, от 0 до %1: больше мышь не сохраняет</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>Нажать</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>Отпустить</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>an event&apos;s delay in milliseconds</comment>
        <translation>%1 мс</translation>
    </message>
</context>
<context>
    <name>MacroEventText</name>
    <message>
        <source>Left button Down</source>
        <translation>Левая кнопка нажата</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>Левая кнопка отпущена</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>Правая кнопка нажата</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>Правая кнопка отпущена</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>Средняя кнопка нажата</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>Средняя кнопка отпущена</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>Кнопка «Назад» нажата</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>Кнопка «Назад» отпущена</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>Кнопка «Вперёд» нажата</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>Кнопка «Вперёд» отпущена</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>Не удалось запустить перехват клавиатуры!</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>Записываются только клавиши, нажатые в этом окне: эта рабочая среда не позволяет программам слышать ввод других программ.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Макросы</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>События макроса</translation>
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
        <translation>имя выходит за конец данных</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>данные обрываются в заголовке</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>для числа событий %1 нужно больше, чем оставшиеся %2 байт</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>данные обрываются внутри события</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>индекс слишком короткий, чтобы вместить число записей</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>в индексе отрицательное число записей (%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>индекс обрывается после %1 из %2 записей</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>Макрос «%1» есть в библиотеке, но его файл пропал (%2).</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>Макрос «%1» не удаётся прочитать, он пропущен (%2); его файл отложен в сторону как есть.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>Макрос «%1» (%2) имеет идентификатор %3 уже загруженного макроса; он пропущен, а его файл остаётся как есть.</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>Запись индекса библиотеки макросов «%1» не указывает на файл; она пропущена.</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1: не удаётся найти файлы макросов: %2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>Индекс библиотеки макросов не удаётся прочитать (%1). Макросов восстановлено из их собственных файлов: %2; повреждённый индекс отложен в сторону как есть.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Сохранить текущие настройки</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Экспорт профиля</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Импорт профиля</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>Отключить/включить</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Приложения...</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>Профиль мыши Tira (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Не сохранено: </translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>Язык не будет сохранён до следующего запуска: </translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>Профиль не экспортирован: </translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>Профиль не импортирован: </translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation> (виртуальная TIRA)</translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation>Мышь TIRA подключена, но этому пользователю нельзя её использовать. Установите правило udev, которое разрешает пользователю за компьютером пользоваться мышью:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
затем отсоедините мышь и подключите её снова.</translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation>%1: не горит</translation>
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
        <translation>Ошибка Save_LOD.</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>Ошибка Test_LOD.</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
чтение качества поверхности: </translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Выпрямление</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>Ступени разрешения по оси X</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>Ступени разрешения по оси Y</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>Изображение поверхности</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>Ступень разрешения %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>НАСТРОЙКА ИГРОВОЙ МЫШИ</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>НАЗНАЧЕНИЕ КНОПОК</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>ЧАСТОТА ОПРОСА (Гц)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>СКОРОСТЬ ДВОЙНОГО ЩЕЛЧКА</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>СКОРОСТЬ ПРОКРУТКИ</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>УСКОРЕНИЕ УКАЗАТЕЛЯ</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>быстро</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>медленно</translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation>РАЗРЕШЕНИЕ (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X и Y раздельно</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>СКОРОСТЬ УКАЗАТЕЛЯ</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>ВЫСОТА ОТРЫВА</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>КАЧЕСТВО ПОВЕРХНОСТИ</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Выпрямление</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>ЗОНЫ ПОДСВЕТКИ</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>ЭФФЕКТ</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>ЦВЕТ</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>МАКРОСЫ</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>СОБЫТИЯ</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>ЗАПИСЬ</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>Щёлкните событие правой кнопкой, чтобы изменить его.</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>ЧАСТЫЕ ВОПРОСЫ</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>ПОДДЕРЖКА ОНЛАЙН</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>ОБНОВЛЕНИЯ ПО</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>ЗАГРУЗКА ПРОШИВКИ</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>НЕДАВНО НА ПЕРЕДНЕМ ПЛАНЕ</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>УСТАНОВЛЕННЫЕ</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Хотя бы одна кнопка должна сохранить функцию «Левый щелчок».</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>Удалить выбранный макрос? Кнопки, которые его используют, вернутся к функциям по умолчанию.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Положите мышь на коврик и медленно двигайте её по кругу, затем начните анализ.</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Анализ завершён. Результат показан на вкладке «Сенсор».</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Все пять профилей вернутся к значениям по умолчанию и будут записаны в мышь.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Нажмите клавишу, которую должна отправлять эта кнопка.</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>Точность. Скорость. Контроль.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Анализ поверхности...</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
</context>
<context>
    <name>SkinKit</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Красный %1, зелёный %2, синий %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>Не удалось загрузить интерфейс!</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>при запуске анализа поверхности: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не позволена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>Это не папка</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс занято</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Папка не пуста</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Нет такого устройства</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Нет такого устройства или адреса</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Недопустимая ссылка между устройствами</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ресурс временно недоступен</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Текстовый файл занят</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>Следовать за приложениями</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>Настроить мышь</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
Виртуальная TIRA (мышь TIRA не подключена)</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>Оптическая игровая мышь TIRA</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>Программа настройки TIRA запущена; сначала её нужно закрыть.</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>Не удалось прочитать пакет прошивки.</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>TIRA не найдена ни в обычном режиме, ни в режиме загрузчика.</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>Контроллер мыши не принимает прошивку старше %1.</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>В пакете нет прошивки для контроллера мыши.</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>Не удалось прочитать версию прошивки мыши.</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>Мышь не перезапустилась в режим загрузчика.</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>После перезапуска загрузчик не появился.</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>Загрузчик не вернул первый блок.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>Не удалось прочитать сведения загрузчика.</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>Найденный загрузчик не принадлежит TIRA.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>Загрузчик не принял образ.</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>Не удалось записать блок %1.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>Загрузчик не принял записанный образ.</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>После обновления мышь не появилась снова.</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>Обновление остановлено до записи чего-либо в мышь.</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>Обновление не удалось.</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>Мышь не была готова (%1).</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>Данные повреждены при передаче (%1).</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>Не удалось записать в мышь (%1).</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>Мышь отклонила запрос (%1).</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>Запрос не выполнен (%1).</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>Доступ к мыши запрещён (%1).</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>Мышь отключена (%1).</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>Мышь не была открыта (%1).</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>Мышь не работает (%1).</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>Не удалось прочитать ответ мыши.</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>Мышь сообщила о неверных данных (%1).</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>Мышь оставалась занятой (%1).</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>Мышь ответила с состоянием %1.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>Не отключайте мышь и запустите программу обновления снова: она восстановит мышь.</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>Программа обновления прошивки TIRA</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>Программа обновления прошивки TIRA ищет устройство в режиме загрузчика; это может занять несколько минут.</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Версия прошивки мыши</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Версия прошивки в пакете</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Ход обновления</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Что делать</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>Не удалось загрузить интерфейс!</translation>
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
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>Готовый цвет %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>Цвет колеса</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>Цвет логотипа</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>Предпросмотр подсветки</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Хотя бы одна кнопка должна сохранить функцию «Левый щелчок».</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>Удалить выбранный макрос? Кнопки, которые его используют, вернутся к функциям по умолчанию.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Положите мышь на коврик и медленно водите ею по кругу, затем запустите анализ.</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Анализ поверхности...</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Анализ завершён. Результат показан на странице «Сенсор».</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Все пять профилей вернутся к значениям по умолчанию и будут записаны в мышь.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Нажмите клавишу, которую должна посылать эта кнопка.</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>Введите новое имя профиля %1.</translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation>Установленная прошивка %1</translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation>Прошивка из пакета %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
