<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>Steam ゲーム %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>前面にあるとき %1 に切り替え:</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>%1 を %2 からここへ移動しました。</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>%1 はすでに %2 に切り替えます。</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>%1 は %2 に切り替えるようになりました。</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>%1 はマウスのプロファイルを切り替えなくなりました。</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1。このファイルは %2 として保管されます</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>%1 にはプロファイルがありません。</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>プロファイルを持てるアプリケーションは %1 個までです。</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>プロファイル %1: 起動時にファイルを読み込めなかったため、保存もマウスへの書き込みも行いませんでした。ファイルとマウスの内容はそのままです。</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>プロファイル %1 と %2: 起動時にファイルを読み込めなかったため、保存もマウスへの書き込みも行いませんでした。ファイルとマウスの内容はそのままです。</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>保存されませんでした: </translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>プロファイル %1 はマウスに書き込まれませんでした: マクロが長すぎます。</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>プロファイル %1 はマウスに書き込まれませんでした: %2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>プロファイル %1 の有効化: %2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>ホイールクリック</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI アップ</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI ダウン</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>プロファイル巡回</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>次のプロファイル</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>前のプロファイル</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>上スクロール</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>下スクロール</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>単一キー割り当て...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>記録したマクロを割り当て</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>ボタンを無効化</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>標準コマンド</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>ボタン %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>ボタン %1 の機能</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>。マウス本体には設定済みで、プロファイルにも保持されます。</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>プロファイル フォルダーを読み込めません: </translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
その中のプロファイルは既定値で表示されますが、フォルダーを読み込めるようになるまで、ファイルへの上書き保存もマウスへの書き込みも行われません。</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
このプロファイルは既定値から始まります。元のファイルはその隣に保管されます。</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
このプロファイルは既定値で表示されますが、ファイルを読み込めるようになるまで、ファイルへの上書き保存もマウスへの書き込みも行われません。</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
ファイルを読み込めるようになるまで、どのアプリケーションもマウスのプロファイルを切り替えません。アプリケーションを最初に変更したとき、このファイルは別の名前で隣に保管されます。</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification に失敗しました!</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>マクロ ライブラリは保存されませんでした: </translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>TIRA はウィンドウなしで動作を続けます: このデスクトップには、ウィンドウを呼び戻すためのトレイ アイコンが表示されません。
ウィンドウを再表示するには、TIRA をもう一度起動してください (アプリケーション メニューから起動するか、tira を実行)。
TIRA を終了するには、アプリケーション メニューの TIRA の項目で「終了」を選ぶか、tira --quit を実行してください。</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>前面のウィンドウを通知する GNOME Shell 拡張機能が有効になっていません。次のコマンドで一度だけ有効にしてください: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>前面のウィンドウを通知する GNOME Shell 拡張機能はインストール済みですが、GNOME Shell が認識するのは次回のログイン後です。その後、次のコマンドで一度だけ有効にしてください: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>前面のウィンドウを通知する GNOME Shell 拡張機能 (%1) がインストールされていません。</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>TIRA マウスが見つかりません</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>TIRA が接続されていません</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>開いているマウスがありません</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>マウスがビジー状態のままでした</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>マウスがコマンドを確認しませんでした</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>マウスは 64 バイトのコマンドレポートでのみ応答します</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>マクロが長すぎてマウスに書き込めません</translation>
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
        <translation>%1: リンク先が存在しません</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1: ファイルのあるべき場所にフォルダーがあります</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: 通常のファイルではありません (FIFO、デバイス、ソケットのいずれか)</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1: その場所にリンクがあります。リンクはたどりません</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1: ファイルが %2 バイトを超えています</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1: リンクを読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1: リンクが続きすぎています (ループの可能性があります)</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: フォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1: 新しいコピーを書き込めません: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1: ファイルを置き換えられません: %2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1: 書き込みましたが、フォルダーをディスクに同期できませんでした: %2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1: 受け付けられなかったファイルを退避できないため (%2)、上書きしません</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1: 起動時に読み込めなかったため、上書きしません</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: 別のプロセスが使用中です</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1: プロファイル ファイルではありません (署名がありません)</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1: プロファイル ファイルが破損しています: すべての項目を読み込む前に、データが %2 バイト目で終わっています</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1: ルール ファイルではありません: %2 行目はルールではありません</translation>
    </message>
</context>
<context>
    <name>FocusFollower</name>
    <message>
        <source>%1 - for %2</source>
        <translation>%1 - %2 用</translation>
    </message>
    <message>
        <source>%1 - chosen on the mouse</source>
        <translation>%1 - マウスで選択</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>マウスの準備ができていませんでした</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>データが途中で破損しました</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>マウスに書き込めませんでした</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>マウスが要求を拒否しました</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>要求が失敗しました</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>マウスへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>マウスが取り外されました</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>マウスが動作していません</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>開けません: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>キーボード フックを設定できませんでした。</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>割り当てるキー</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中ボタン</translation>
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
        <translation>Clear</translation>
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
        <translation>スペース</translation>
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
        <translation>左矢印</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>上矢印</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>右矢印</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>下矢印</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>実行</translation>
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
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>左 Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>右 Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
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
        <translation>左 Shift</translation>
    </message>
    <message>
        <source>Right SHIFT</source>
        <translation>右 Shift</translation>
    </message>
    <message>
        <source>Left CONTROL</source>
        <translation>左 Ctrl</translation>
    </message>
    <message>
        <source>Right CONTROL</source>
        <translation>右 Ctrl</translation>
    </message>
    <message>
        <source>Left ALT</source>
        <translation>左 Alt</translation>
    </message>
    <message>
        <source>Right ALT</source>
        <translation>右 Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>音量を上げる</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>プロファイル 1 のメニュー</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>プロファイル 2 のメニュー</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>プロファイル 3 のメニュー</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>プロファイル 4 のメニュー</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>プロファイル 5 のメニュー</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>スクロール速度</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>ポインターの加速</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>X/Y 個別設定</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>固定値を使用</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>固定値</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>ポインター速度</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>リフトオフ距離</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>表面を分析</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>表面品質</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>DPI インジケーター</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>DPI ボタン</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>点灯</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>パルス</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>カラーシフト</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation>新規マクロ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>遅延を記録</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>長押しを記録</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>オンライン サポート</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>ファームウェア確認</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>ファームウェア バージョン</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>ソフトウェア バージョン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>分析開始</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>結果を表示</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>プロファイル名の変更</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>マクロの削除</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>表面分析</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>単一キー割り当て</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>ファームウェア パッケージが見つからないか、破損しています。</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>TIRA マウスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>ファームウェアは最新です:</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>マウスのファームウェアはこのパッケージより新しいバージョンです。</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>ファームウェアの更新があります。</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>更新中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>更新が完了しました。</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>ファームウェアは正常に更新されました。</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>ファームウェアを更新しています。マウスを取り外さないでください。</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>先に TIRA 設定プログラムを閉じてください。
メニュー項目の「終了」か、tira --quit で終了できます。</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>ブートローダー モードの TIRA を探しています。数分かかる場合があります。</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>ファームウェアが不正</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>ファームウェアは最新</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>新しいファームウェア</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>更新に成功しました</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアの更新中</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>終了してください</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>最近前面にあったアプリ</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>インストール済みのアプリ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>分析の画像</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>中ボタン</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>進むボタン</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>戻るボタン</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>キー %1</translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation>キー %1 %2、%3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>離す</translation>
    </message>
    <message>
        <source>down</source>
        <translation>押す</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>このイベントの前から記録</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>このイベントの後から記録</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>マウス イベントを挿入</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>遅延を挿入</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>遅延を編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>遅延 (ms)、0～%1: マウスが保存できる最大値</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>押す</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>離す</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>上へ</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>an event&apos;s delay in milliseconds</comment>
        <translation>%1 ミリ秒</translation>
    </message>
</context>
<context>
    <name>MacroEventText</name>
    <message>
        <source>Left button Down</source>
        <translation>左ボタンを押す</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>左ボタンを離す</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>右ボタンを押す</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>右ボタンを離す</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>中ボタンを押す</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>中ボタンを離す</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>戻るボタンを押す</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>戻るボタンを離す</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>進むボタンを押す</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>進むボタンを離す</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>ホイールを上へ</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>ホイールを下へ</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>キーボード フックを開始できませんでした!</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>このウィンドウに入力されたキーだけを記録します: このデスクトップでは、プログラムが他のプログラムの入力を受け取れません。</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>マクロのイベント</translation>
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
        <translation>名前がデータの終わりを越えています</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>データがヘッダーの途中で終わっています</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>イベント数 %1 には残りの %2 バイトでは足りません</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>データがイベントの途中で終わっています</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>インデックスが短すぎて件数を格納できません</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>インデックスの件数が負の値です (%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>インデックスが %2 件のうち %1 件で終わっています</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>マクロ「%1」はライブラリにありますが、そのファイルがありません (%2)。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>マクロ「%1」は読み込めないため除外されました (%2)。ファイルはそのまま別に保管されます。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>マクロ「%1」(%2) の ID %3 は読み込み済みのマクロと同じです。除外され、ファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>マクロライブラリのインデックス項目「%1」はファイルを指していません。除外されました。</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1: マクロファイルを探せません: %2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>マクロライブラリのインデックスを読み込めません (%1)。各ファイルから復元したマクロ: %2。破損したインデックスはそのまま別に保管されます。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>現在の設定を保存</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>プロファイルのエクスポート</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>プロファイルのインポート</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>無効/有効</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>アプリケーション...</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>Tira マウス プロファイル (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>保存されませんでした: </translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>言語の設定は次回の起動時に保持されません: </translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>プロファイルはエクスポートされませんでした: </translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>プロファイルはインポートされませんでした: </translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation> (仮想 TIRA)</translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation>TIRA マウスが接続されていますが、このユーザーは使用できません。デスクトップのユーザーがマウスを使えるようにする udev ルールをインストールしてください:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
その後、マウスを取り外してもう一度接続してください。</translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation>%1: 消灯</translation>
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
        <translation>Save_LOD に失敗しました。</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>Test_LOD に失敗しました。</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
表面品質の読み取り: </translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>直線補正</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>X 軸の解像度ステップ</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>Y 軸の解像度ステップ</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>表面の画像</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>解像度ステップ %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>ゲーミング マウス設定</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>ボタン割り当て</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>ポーリングレート (Hz)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>ダブルクリック速度</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>スクロール速度</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>ポインターの加速</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation>解像度 (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X/Y 個別設定</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>ポインター速度</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>リフトオフ距離</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>表面品質</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>直線補正</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>ライティング ゾーン</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>イベントを右クリックすると編集できます。</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>オンライン サポート</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>ファームウェアのダウンロード</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェア バージョン</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>ソフトウェア バージョン</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>最近前面にあったアプリ</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>少なくとも 1 つのボタンに左クリックの機能を残す必要があります。</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>選択したマクロを削除しますか? このマクロを使うボタンは既定の機能に戻ります。</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>マウスをマウスパッドの上に置き、ゆっくりと円を描くように動かしてから、分析を開始してください。</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>分析が完了しました。結果は「センサー」ページに表示されます。</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>5 つのプロファイルすべてが既定値に戻り、マウスに書き込まれます。</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>このボタンで送信するキーを押してください。</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>精度。スピード。コントロール。</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>表面を分析しています...</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
</context>
<context>
    <name>SkinKit</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>赤 %1、緑 %2、青 %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>UI を読み込めませんでした!</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>表面分析の開始: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>操作は許可されていません</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイル システムです</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーです</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリック リンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>デバイスまたはリソースが使用中です</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>フォルダーが空ではありません</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>そのようなデバイスはありません</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>そのようなデバイスまたはアドレスはありません</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>デバイスをまたぐリンクは無効です</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>リソースが一時的に利用できません</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>テキスト ファイルが使用中です</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク クォータを超えました</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>アプリケーションに追従</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>マウスの設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
仮想 TIRA (TIRA マウス未接続)</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>TIRA 光学式ゲーミング マウス</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>TIRA 設定プログラムが実行中です。先に終了してください。</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>ファームウェア パッケージを読み取れませんでした。</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>TIRA が見つかりませんでした (通常モードでもブートローダーでも)。</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>このマウスのコントローラーは %1 より古いファームウェアを受け付けません。</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>パッケージにこのマウスのコントローラー用のファームウェアがありません。</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>マウスのファームウェア バージョンを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>マウスがブートローダーで再起動しませんでした。</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>再起動後にブートローダーが現れませんでした。</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>ブートローダーが最初のブロックを返しませんでした。</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>ブートローダーの情報を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>見つかったブートローダーは TIRA のものではありません。</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>ブートローダーがイメージを受け付けませんでした。</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>ブロック %1 の書き込みに失敗しました。</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>ブートローダーが書き込まれたイメージを受け付けませんでした。</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>更新後にマウスが戻りませんでした。</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>マウスに何も書き込まれる前に更新が停止されました。</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>更新に失敗しました。</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>マウスの準備ができていませんでした (%1)。</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>データが転送中に破損しました (%1)。</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>マウスに書き込めませんでした (%1)。</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>マウスが要求を拒否しました (%1)。</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>要求に失敗しました (%1)。</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>マウスへのアクセスが拒否されました (%1)。</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>マウスが取り外されました (%1)。</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>マウスが開かれていませんでした (%1)。</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>マウスが動作していません (%1)。</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>マウスの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>マウスが無効なデータを報告しました (%1)。</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>マウスがビジー状態のままでした (%1)。</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>マウスがステータス %1 で応答しました。</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>マウスを接続したまま、アップデーターをもう一度実行してください。マウスが復旧されます。</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>TIRA ファームウェア アップデーター</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>TIRA ファームウェア アップデーターがブートローダー デバイスを探しています。数分かかる場合があります。</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>マウスのファームウェア バージョン</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>パッケージのファームウェア バージョン</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新の進行状況</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>操作の手順</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>UI を読み込めませんでした!</translation>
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
        <translation>ホイール</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>プリセット カラー %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>ホイールの色</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>ロゴの色</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>ライティングのプレビュー</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>少なくとも 1 つのボタンに左クリックの機能を残す必要があります。</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>選択したマクロを削除しますか? このマクロを使うボタンは既定の機能に戻ります。</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>マウスをマウスパッドに置いてゆっくり円を描くように動かし、分析を開始してください。</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>表面を分析しています...</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>分析が完了しました。結果はセンサー ページに表示されます。</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>5 つのプロファイルすべてが既定値に戻り、マウスに書き込まれます。</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>このボタンで送信するキーを押してください。</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>プロファイル %1 の新しい名前を入力してください。</translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation>インストール済みファームウェア %1</translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation>パッケージのファームウェア %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
</context>
</TS>
