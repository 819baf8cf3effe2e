<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>Steam 게임 %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>앞에 있을 때 %1(으)로 전환:</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>%1을(를) %2에서 여기로 옮겼습니다.</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>%1은(는) 이미 %2(으)로 전환합니다.</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>%1은(는) 이제 %2(으)로 전환합니다.</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>%1은(는) 더 이상 마우스 프로필을 전환하지 않습니다.</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1; 이 파일은 %2(으)로 보관됩니다</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>%1에는 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>최대 %1개의 응용 프로그램만 프로필을 가질 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>프로필 %1: 시작할 때 파일을 읽을 수 없어서 저장하지도 마우스에 쓰지도 않았습니다. 파일과 마우스는 기존 내용을 유지합니다.</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>프로필 %1 및 %2: 시작할 때 파일을 읽을 수 없어서 저장하지도 마우스에 쓰지도 않았습니다. 파일과 마우스는 기존 내용을 유지합니다.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>저장하지 못함: </translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>프로필 %1을(를) 마우스에 쓰지 않았습니다: 매크로가 너무 깁니다.</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>프로필 %1을(를) 마우스에 쓰지 않았습니다: %2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>프로필 %1 활성화 중: %2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>휠 클릭</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI 올림</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI 내림</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>프로필 순환</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>다음 프로필</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>이전 프로필</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>단일 키 할당...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>기록한 매크로 할당</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>버튼 사용 안 함</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>기본 명령</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>버튼 %1 기능</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>. 마우스 자체는 설정되었으며 프로필이 이 값을 유지합니다.</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>프로필 폴더를 읽을 수 없습니다: </translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
그 안의 프로필은 기본값으로 표시되지만, 폴더를 읽을 수 있을 때까지 파일에 덮어 저장하거나 마우스에 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
이 프로필은 기본값에서 시작합니다. 원래 파일은 옆에 보관됩니다.</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
이 프로필은 기본값으로 표시되지만, 파일을 읽을 수 있을 때까지 파일에 덮어 저장하지도 마우스에 쓰지도 않습니다.</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
파일을 읽을 수 있을 때까지 어떤 애플리케이션도 마우스 프로필을 전환하지 않습니다. 애플리케이션을 처음 변경하면 이 파일은 다른 이름으로 옆에 보관됩니다.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification 실패!</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>매크로 라이브러리를 저장하지 못했습니다: </translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>TIRA는 창 없이 계속 실행됩니다: 이 데스크톱에는 창을 다시 불러올 트레이 아이콘이 표시되지 않습니다.
창을 다시 표시하려면 TIRA를 다시 시작하십시오(애플리케이션 메뉴에서 시작하거나 tira 실행).
TIRA를 종료하려면 애플리케이션 메뉴의 TIRA 항목에서 &quot;종료&quot;를 선택하거나 tira --quit을 실행하십시오.</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>앞에 있는 창을 알려 주는 GNOME Shell 확장이 활성화되지 않았습니다. 다음 명령으로 한 번 활성화하십시오: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>앞에 있는 창을 알려 주는 GNOME Shell 확장이 설치되었지만, GNOME Shell은 다음 로그인 후에야 인식합니다. 그런 다음 이 명령으로 한 번 활성화하십시오: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>앞에 있는 창을 알려 주는 GNOME Shell 확장(%1)이 설치되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>TIRA 마우스를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>연결된 TIRA가 없습니다</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>열린 마우스가 없습니다</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>마우스가 계속 사용 중이었습니다</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>마우스가 명령을 확인하지 않았습니다</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>마우스는 64바이트 명령 보고서로만 응답합니다</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>매크로가 마우스에 비해 너무 깁니다</translation>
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
        <translation>%1: 대상이 없는 링크</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1: 파일이 있어야 할 곳에 폴더가 있습니다</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: 일반 파일이 아닙니다(FIFO, 장치 또는 소켓)</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1: 그 자리에 링크가 있습니다. 링크를 따라가지 않습니다</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1: 파일이 %2바이트보다 큽니다</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1: 링크를 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1: 연속된 링크가 너무 많습니다(순환?)</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1: 새 사본을 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1: 파일을 바꿀 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1: 썼지만 폴더를 디스크에 동기화하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1: 거부된 파일을 따로 옮길 수 없으므로(%2) 덮어쓰지 않습니다</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1: 시작할 때 읽지 못했으므로 덮어쓰지 않습니다</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: 다른 프로세스가 사용 중입니다</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1: 프로필 파일이 아닙니다(서명 없음)</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1: 손상된 프로필 파일: 모든 항목을 읽기 전에 데이터가 %2바이트에서 끝납니다</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1: 규칙 파일이 아닙니다: %2번째 줄은 규칙이 아닙니다</translation>
    </message>
</context>
<context>
    <name>FocusFollower</name>
    <message>
        <source>%1 - for %2</source>
        <translation>%1 - %2용</translation>
    </message>
    <message>
        <source>%1 - chosen on the mouse</source>
        <translation>%1 - 마우스에서 선택함</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>마우스가 준비되지 않았습니다</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>데이터가 전송 중에 손상되었습니다</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>마우스에 쓸 수 없었습니다</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>마우스가 요청을 거부했습니다</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>요청이 실패했습니다</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>마우스에 대한 액세스가 거부되었습니다</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>마우스가 분리되었습니다</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>마우스가 작동하지 않습니다</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>실패했습니다</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>열 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>키보드 후크를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>할당할 키</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>가운데 버튼</translation>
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
        <translation>지우기</translation>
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
        <translation>스페이스</translation>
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
        <translation>왼쪽 화살표</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>위쪽 화살표</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>아래쪽 화살표</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>실행</translation>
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
        <translation>도움말</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>왼쪽 Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>오른쪽 Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>메뉴</translation>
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
        <translation>왼쪽 Shift</translation>
    </message>
    <message>
        <source>Right SHIFT</source>
        <translation>오른쪽 Shift</translation>
    </message>
    <message>
        <source>Left CONTROL</source>
        <translation>왼쪽 Ctrl</translation>
    </message>
    <message>
        <source>Right CONTROL</source>
        <translation>오른쪽 Ctrl</translation>
    </message>
    <message>
        <source>Left ALT</source>
        <translation>왼쪽 Alt</translation>
    </message>
    <message>
        <source>Right ALT</source>
        <translation>오른쪽 Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>브라우저 뒤로</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>브라우저 앞으로</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>브라우저 새로 고침</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 작게</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>볼륨 크게</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>프로필 1 메뉴</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>프로필 2 메뉴</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>프로필 3 메뉴</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>프로필 4 메뉴</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>프로필 5 메뉴</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>더블 클릭</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>스크롤 속도</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>포인터 가속</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>X/Y 개별 설정</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>고정값 사용</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>고정값</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>포인터 속도</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>리프트 오프 거리</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>표면 분석</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>표면 품질</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>DPI 표시등</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>DPI 버튼</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>펄스</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>호흡</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>색상 변환</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation>새 매크로</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>지연 기록</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>누름 유지 기록</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>기록 시작</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>기록 중지</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>온라인 지원</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>펌웨어 확인</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>분석 시작</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>결과 보기</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>프로필 이름 바꾸기</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>매크로 삭제</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>표면 분석</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>단일 키 할당</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>펌웨어 패키지가 없거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>TIRA 마우스를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>펌웨어가 최신 버전입니다:</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>마우스의 펌웨어가 이 패키지보다 최신입니다.</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>펌웨어 업데이트를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>업데이트 중 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>업데이트가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>완료되었습니다.</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>펌웨어가 업데이트되었습니다.</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>펌웨어를 업데이트하는 중입니다. 마우스를 분리하지 마십시오.</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>먼저 TIRA 설정 프로그램을 닫으십시오.
메뉴 항목의 &quot;종료&quot; 또는 tira --quit으로 끝낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>부트로더 모드의 TIRA를 찾는 중입니다. 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>펌웨어 오류</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>펌웨어 최신 상태</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>최신 펌웨어</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>문제 발생</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트 중</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>종료하십시오</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>최근 앞에 있던 앱</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>설치된 앱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>분석 이미지</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>앞으로 버튼</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>뒤로 버튼</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>키 %1</translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation>키 %1 %2, %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>뗌</translation>
    </message>
    <message>
        <source>down</source>
        <translation>누름</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>이 이벤트 앞에서 기록 시작</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>이 이벤트 뒤에서 기록 시작</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>마우스 이벤트 삽입</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>지연 삽입</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>지연 편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>지연(ms), 0~%1: 마우스가 저장할 수 있는 최대값</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>누르기</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>떼기</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>위로</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>an event&apos;s delay in milliseconds</comment>
        <translation>%1ms</translation>
    </message>
</context>
<context>
    <name>MacroEventText</name>
    <message>
        <source>Left button Down</source>
        <translation>왼쪽 버튼 누름</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>왼쪽 버튼 뗌</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>오른쪽 버튼 누름</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>오른쪽 버튼 뗌</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>가운데 버튼 누름</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>가운데 버튼 뗌</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>뒤로 버튼 누름</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>뒤로 버튼 뗌</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>앞으로 버튼 누름</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>앞으로 버튼 뗌</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>키보드 후크를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>이 창에 입력한 키만 기록합니다: 이 데스크톱에서는 어떤 프로그램도 다른 프로그램의 입력을 받을 수 없습니다.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>매크로 이벤트</translation>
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
        <translation>이름이 데이터 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>데이터가 헤더 안에서 끝납니다</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>이벤트 수 %1에는 남은 %2바이트보다 많이 필요합니다</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>데이터가 이벤트 중간에서 끝납니다</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>인덱스가 너무 짧아 개수를 담을 수 없습니다</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>인덱스의 개수가 음수입니다(%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>인덱스가 %2개 항목 중 %1개 뒤에서 끝납니다</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>매크로 &quot;%1&quot;은(는) 라이브러리에 있지만 파일이 없습니다(%2).</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>매크로 &quot;%1&quot;을(를) 읽을 수 없어 제외했습니다(%2). 파일은 그대로 따로 보관합니다.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>매크로 &quot;%1&quot;(%2)의 ID %3은(는) 이미 불러온 매크로의 것입니다. 제외했으며 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>매크로 라이브러리 인덱스 항목 &quot;%1&quot;은(는) 파일을 가리키지 않습니다. 제외했습니다.</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1: 매크로 파일을 찾을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>매크로 라이브러리 인덱스를 읽을 수 없습니다(%1). 각 파일에서 복구한 매크로: %2. 손상된 인덱스는 그대로 따로 보관합니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>현재 설정 저장</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>사용 안 함/사용</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>애플리케이션...</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>Tira 마우스 프로필 (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>저장하지 못함: </translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>언어 설정이 다음 시작 때 유지되지 않습니다: </translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>프로필을 내보내지 못했습니다: </translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>프로필을 가져오지 못했습니다: </translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation> (가상 TIRA)</translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation>TIRA 마우스가 연결되어 있지만 이 사용자는 사용할 수 없습니다. 데스크톱 사용자가 마우스를 사용할 수 있게 하는 udev 규칙을 설치하십시오:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
그런 다음 마우스를 뽑았다가 다시 꽂으십시오.</translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation>%1: 꺼짐</translation>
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
        <translation>Save_LOD 실패.</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>Test_LOD 실패.</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
표면 품질 읽기: </translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>직선 보정</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>X축 해상도 단계</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>Y축 해상도 단계</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>표면 이미지</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>해상도 단계 %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>게이밍 마우스 설정</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>버튼 할당</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>폴링 속도 (Hz)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>더블 클릭 속도</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>스크롤 속도</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>포인터 가속</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation>해상도 (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X/Y 개별 설정</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>포인터 속도</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>리프트 오프 거리</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>표면 품질</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>직선 보정</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>조명 영역</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>이벤트를 우클릭하여 편집합니다.</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>온라인 지원</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>펌웨어 다운로드</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>최근 앞에 있던 앱</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>적어도 하나의 버튼은 왼쪽 클릭 기능을 유지해야 합니다.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>선택한 매크로를 삭제하시겠습니까? 이 매크로를 사용하는 버튼은 기본 기능으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>마우스를 마우스 패드 위에 놓고 천천히 원을 그리며 움직인 다음 분석을 시작하십시오.</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>분석이 완료되었습니다. 결과는 &apos;센서&apos; 페이지에 표시됩니다.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>다섯 개 프로필이 모두 기본값으로 돌아가고 마우스에 기록됩니다.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>이 버튼이 보낼 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>정밀함. 속도. 제어.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>표면 분석 중...</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>패키지</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
</context>
<context>
    <name>SkinKit</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>빨강 %1, 초록 %2, 파랑 %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>UI를 불러오지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>표면 분석 시작 중: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>그런 파일이나 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>허용되지 않는 작업입니다</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>장치에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>폴더가 아닙니다</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>입력/출력 오류</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>심볼릭 링크 단계가 너무 많습니다</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>장치나 리소스가 사용 중입니다</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>폴더가 비어 있지 않습니다</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>그런 장치가 없습니다</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>그런 장치나 주소가 없습니다</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>장치 간 링크가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>리소스를 일시적으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>텍스트 파일이 사용 중입니다</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량을 초과했습니다</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>애플리케이션 따라가기</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>마우스 설정</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
가상 TIRA (TIRA 마우스 연결 안 됨)</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>TIRA 광학 게이밍 마우스</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>TIRA 구성 프로그램이 실행 중입니다. 먼저 종료해야 합니다.</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>펌웨어 패키지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>일반 모드와 부트로더 모드 모두에서 TIRA를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>마우스 컨트롤러는 %1보다 오래된 펌웨어를 받지 않습니다.</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>패키지에 마우스 컨트롤러용 펌웨어가 없습니다.</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>마우스의 펌웨어 버전을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>마우스가 부트로더로 다시 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>다시 시작한 후 부트로더가 나타나지 않았습니다.</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>부트로더가 첫 번째 블록을 돌려보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>부트로더 정보를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>찾은 부트로더는 TIRA의 것이 아닙니다.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>부트로더가 이미지를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>블록 %1을(를) 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>부트로더가 기록된 이미지를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>업데이트 후 마우스가 다시 연결되지 않았습니다.</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>마우스에 아무것도 쓰기 전에 업데이트가 중지되었습니다.</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>마우스가 준비되지 않았습니다(%1).</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>전송 중 데이터가 손상되었습니다(%1).</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>마우스에 쓸 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>마우스가 요청을 거부했습니다(%1).</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>요청이 실패했습니다(%1).</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>마우스에 대한 액세스가 거부되었습니다(%1).</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>마우스가 분리되었습니다(%1).</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>마우스가 열려 있지 않았습니다(%1).</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>마우스가 작동하지 않습니다(%1).</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>마우스의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>마우스가 잘못된 데이터를 보고했습니다(%1).</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>마우스가 계속 사용 중이었습니다(%1).</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>마우스가 상태 %1(으)로 응답했습니다.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>마우스를 연결한 상태로 업데이트 프로그램을 다시 실행하십시오. 마우스가 복구됩니다.</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>TIRA 펌웨어 업데이트 프로그램</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>TIRA 펌웨어 업데이트 프로그램이 부트로더 장치를 찾는 중입니다. 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>마우스 펌웨어 버전</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>패키지 펌웨어 버전</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>업데이트 진행률</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>UI를 불러오지 못했습니다!</translation>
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
        <translation>휠</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>사전 설정 색상 %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>휠 색상</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>로고 색상</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>조명 미리 보기</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>하나 이상의 버튼에 왼쪽 클릭 기능이 있어야 합니다.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>선택한 매크로를 삭제하시겠습니까? 이 매크로를 사용하는 버튼은 기본 기능으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>마우스를 마우스 패드에 놓고 천천히 원을 그리며 움직인 다음 분석을 시작하십시오.</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>표면 분석 중...</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>분석이 완료되었습니다. 결과는 센서 페이지에 표시됩니다.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>다섯 개의 프로필이 모두 기본값으로 돌아가고 마우스에 기록됩니다.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>이 버튼이 보낼 키를 누르십시오.</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>프로필 %1의 새 이름을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation>설치된 펌웨어 %1</translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation>패키지 펌웨어 %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
