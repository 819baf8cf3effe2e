<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>Steam 游戏 %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>位于前台时切换到 %1：</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>%1 已从 %2 移到此处。</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>%1 已会切换到 %2。</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>%1 现在会切换到 %2。</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>%1 不再切换鼠标的配置文件。</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1；该文件保留为 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>%1 没有配置文件。</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>最多只能有 %1 个应用程序拥有配置文件。</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>配置文件 %1：由于启动时无法读取其文件，既未保存也未写入鼠标；文件和鼠标保持原有内容。</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>配置文件 %1 和 %2：由于启动时无法读取其文件，既未保存也未写入鼠标；文件和鼠标保持原有内容。</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>未保存：</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>配置文件 %1 未写入鼠标：其中的宏过长。</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>配置文件 %1 未写入鼠标：%2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>激活配置文件 %1 时：%2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>滚轮单击</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI 增加</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI 降低</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>循环切换配置</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>下一个配置</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>上一个配置</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>向下滚动</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>单键分配...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>分配录制的宏</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>禁用按键</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>默认命令</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>按键 %1 的功能</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>。鼠标本身已完成设置；配置文件保留这些值。</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>无法读取配置文件文件夹：</translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
其中的配置文件以默认值显示，但在能够读取该文件夹之前，不会覆盖保存到其文件，也不会写入鼠标。</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
此配置文件从默认值开始；原文件保留在旁边。</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
此配置文件以默认值显示，但在能够读取该文件之前，既不会覆盖保存到其文件，也不会写入鼠标。</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
在能够读取该文件之前，任何应用程序都不会切换鼠标的配置文件；首次更改应用程序时，该文件将以另一个名称保留在旁边。</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification 失败！</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>宏库未保存：</translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>TIRA 将在没有窗口的情况下继续运行：此桌面不显示可将其调出的托盘图标。
要再次显示窗口，请重新启动 TIRA（从应用程序菜单启动，或运行 tira）。
要退出 TIRA，请在应用程序菜单中它的条目里选择“退出”，或运行 tira --quit。</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>用于报告前台窗口的 GNOME Shell 扩展未启用。请使用以下命令启用一次：%1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>用于报告前台窗口的 GNOME Shell 扩展已安装，但 GNOME Shell 要到下次登录后才能识别它。届时请使用以下命令启用一次：%1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>用于报告前台窗口的 GNOME Shell 扩展（%1）未安装。</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>未找到 TIRA 鼠标</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>未连接 TIRA</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>没有打开的鼠标</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>鼠标一直忙碌</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>鼠标未确认该命令</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>鼠标只以 64 字节的命令报告应答</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>其宏对鼠标来说太长</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: a link to nothing</source>
        <translation>%1：指向不存在目标的链接</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1：文件所在位置是一个文件夹</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1：不是普通文件（FIFO、设备或套接字）</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1：该位置是一个链接；不会跟随它</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1：文件大于 %2 字节</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1：无法读取链接：%2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1：连续的链接过多（循环？）</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1：无法创建文件夹：%2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1：无法写入新副本：%2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1：无法替换文件：%2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1：已写入，但其文件夹无法同步到磁盘：%2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1：无法将被拒绝的文件移到一旁（%2），因此不会覆盖它</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1：启动时无法读取，因此不会覆盖它</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1：被另一个进程占用</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1：不是配置文件（缺少签名）</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1：配置文件已损坏：数据在第 %2 字节处结束，未能读取所有字段</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1：不是规则文件：第 %2 行不是规则</translation>
    </message>
</context>
<context>
    <name>FocusFollower</name>
    <message>
        <source>%1 - for %2</source>
        <translation>%1 - 用于 %2</translation>
    </message>
    <message>
        <source>%1 - chosen on the mouse</source>
        <translation>%1 - 在鼠标上选择</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>鼠标未就绪</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>数据在传输中损坏</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>无法写入鼠标</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>鼠标拒绝了请求</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>对鼠标的访问被拒绝</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>鼠标已拔出</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>鼠标无法工作</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>无法打开：%1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>无法设置键盘钩子。</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>要分配的按键</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>鼠标左键</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>鼠标右键</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>鼠标中键</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>CAPS LOCK</source>
        <translation>大写锁定</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>PAGE UP</source>
        <translation>上翻页</translation>
    </message>
    <message>
        <source>PAGE DOWN</source>
        <translation>下翻页</translation>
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
        <translation>左箭头</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>上箭头</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>右箭头</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>下箭头</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>PRINT SCREEN</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>帮助</translation>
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
        <translation>菜单</translation>
    </message>
    <message>
        <source>NUM LOCK</source>
        <translation>数字锁定</translation>
    </message>
    <message>
        <source>SCROLL LOCK</source>
        <translation>滚动锁定</translation>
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
        <translation>浏览器后退</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>浏览器前进</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>浏览器刷新</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量减</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>音量加</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>配置文件 1 菜单</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>配置文件 2 菜单</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>配置文件 3 菜单</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>配置文件 4 菜单</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>配置文件 5 菜单</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>滚动速度</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>指针加速</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>X/Y 分别设置</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>使用固定值</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>固定值</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>指针速度</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>抬起距离</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>分析表面</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>表面质量</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>DPI 指示灯</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>DPI 按键</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>颜色变换</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation>新建宏</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>录制延迟</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>录制按住</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>在线支持</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>检查固件</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>开始分析</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>显示结果</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>重命名配置文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>删除宏</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>表面分析</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>单键分配</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>固件包缺失或已损坏。</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>未找到 TIRA 鼠标。</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>您的固件已是最新版本：</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>鼠标的固件比此包中的更新。</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>有可用的固件更新。</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>更新时遇到问题。</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>更新已完成。</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>固件已成功更新。</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>正在更新固件。请勿拔下鼠标。</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>请先关闭 TIRA 配置程序。
可通过其菜单项中的“退出”或 tira --quit 结束它。</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>正在查找处于引导加载程序模式的 TIRA。这可能需要几分钟。</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>固件不正确</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>固件已是最新</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>固件较新</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>遇到问题</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>更新已完成</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>请退出</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>配置文件名称</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>最近的前台应用</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>已安装的应用</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>分析图像</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>前进键</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>后退键</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation>按键 %1 %2，%3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>down</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>在此事件之前开始录制</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>在此事件之后开始录制</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>插入鼠标事件</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>插入延迟</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>编辑延迟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>延迟（毫秒），0 到 %1：鼠标可保存的最大值</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>按下</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>松开</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>向下</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>向上</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>an event&apos;s delay in milliseconds</comment>
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>MacroEventText</name>
    <message>
        <source>Left button Down</source>
        <translation>左键按下</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>左键松开</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>右键按下</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>右键松开</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>中键按下</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>中键松开</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>后退键按下</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>后退键松开</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>前进键按下</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>前进键松开</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>滚轮向下</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>无法启动键盘钩子！</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>仅录制在此窗口中输入的按键：此桌面不允许任何程序监听其他程序。</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>宏事件</translation>
    </message>
</context>
<context>
    <name>MacroProblem</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the name runs past the end of the data</source>
        <translation>名称超出了数据末尾</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>数据在文件头中结束</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>事件数 %1 所需超过剩余的 %2 字节</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>数据在某个事件中结束</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>索引太短，无法容纳其计数</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>索引的计数为负数 (%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>索引在其 %2 个条目中的第 %1 个之后结束</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>宏“%1”列在库中，但其文件已不存在 (%2)。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>无法读取宏“%1”，已略过 (%2)；其文件原样另存。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>宏“%1”(%2) 的 ID %3 与已加载的宏相同；已略过，其文件保持原样。</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>宏库索引条目“%1”未指向任何文件；已略过。</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1：无法查找宏文件：%2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>无法读取宏库的索引 (%1)。从各自文件恢复的宏：%2；损坏的索引已原样另存。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>保存当前设置</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>禁用/启用</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>应用程序...</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>Tira 鼠标配置文件 (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>未保存：</translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>语言设置无法保留到下次启动：</translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>配置文件未导出：</translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>配置文件未导入：</translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation> (虚拟 TIRA)</translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation>已连接 TIRA 鼠标，但此用户无权使用。请安装允许桌面用户使用鼠标的 udev 规则：
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
然后拔下鼠标并重新插入。</translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation>%1：熄灭</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>SensorPage</name>
    <message>
        <source>Save_LOD failed.</source>
        <translation>Save_LOD 失败。</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>Test_LOD 失败。</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
读取表面质量：</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>直线修正</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>X 轴分辨率档位</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>Y 轴分辨率档位</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>表面图像</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>分辨率档位 %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>游戏鼠标设置</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>按键分配</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>回报率 (Hz)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>双击速度</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>滚动速度</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>指针加速</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation>分辨率 (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X/Y 分别设置</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>指针速度</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>抬起距离</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>表面质量</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>直线修正</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>灯光区域</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>右键单击事件即可编辑。</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>在线支持</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>固件下载</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>配置文件名称</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>最近的前台应用</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>至少要有一个按键保留左键单击功能。</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>删除所选宏？使用它的按键将恢复为默认功能。</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>将鼠标放在鼠标垫上并缓慢画圈移动，然后开始分析。</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>分析完成。结果显示在“传感器”页面上。</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>全部五个配置文件都将恢复为默认值并写入鼠标。</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>请按下要让此按键发送的键。</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>精准。速度。掌控。</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>正在分析表面...</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>固件包</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
</context>
<context>
    <name>SkinKit</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>红 %1，绿 %2，蓝 %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>无法加载界面！</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>启动表面分析时：%1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或文件夹</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有空间</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符号链接的层数过多</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>文件夹不为空</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>没有那个设备</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>没有那个设备或地址</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>无效的跨设备链接</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>资源暂时不可用</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>文本文件忙</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>跟随应用程序</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>配置鼠标</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
虚拟 TIRA（未连接 TIRA 鼠标）</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>TIRA 光学游戏鼠标</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>TIRA 配置程序正在运行，必须先将其关闭。</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>无法读取固件包。</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>未找到 TIRA，无论是正常模式还是引导加载程序模式。</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>鼠标的控制器不接受早于 %1 的固件。</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>固件包中没有适用于该鼠标控制器的固件。</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>无法读取鼠标的固件版本。</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>鼠标未重启进入引导加载程序。</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>重启后未出现引导加载程序。</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>引导加载程序未回显第一个数据块。</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>无法读取引导加载程序的信息。</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>找到的引导加载程序不属于 TIRA。</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>引导加载程序未接受该映像。</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>写入数据块 %1 失败。</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>引导加载程序未接受写入的映像。</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>更新后鼠标未重新连接。</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>更新在向鼠标写入任何内容之前已停止。</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>更新失败。</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>鼠标未就绪 (%1)。</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>数据在传输中损坏 (%1)。</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>无法写入鼠标 (%1)。</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>鼠标拒绝了请求 (%1)。</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>请求失败 (%1)。</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>对鼠标的访问被拒绝 (%1)。</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>鼠标已被拔下 (%1)。</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>鼠标未打开 (%1)。</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>鼠标无法工作 (%1)。</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>无法读取鼠标的回复。</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>鼠标报告数据无效 (%1)。</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>鼠标一直忙碌 (%1)。</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>鼠标返回状态 %1。</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>请保持鼠标连接并再次运行更新程序，它会恢复鼠标。</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>TIRA 固件更新程序</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>TIRA 固件更新程序正在查找引导加载程序设备，这可能需要几分钟。</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>鼠标固件版本</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>固件包版本</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新进度</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>操作说明</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>无法加载界面！</translation>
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
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>预设颜色 %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>滚轮颜色</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>标志颜色</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>灯光预览</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>至少要有一个按键保留“左键单击”功能。</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>删除所选的宏？使用它的按键将恢复默认功能。</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>将鼠标放在鼠标垫上并缓慢画圈移动，然后开始分析。</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>正在分析表面...</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>分析完成。结果显示在“传感器”页面上。</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>全部五个配置文件将恢复默认值并写入鼠标。</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>请按下希望此按键发送的键。</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>请输入配置文件 %1 的新名称。</translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation>已安装固件 %1</translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation>固件包中的固件 %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
</context>
</TS>
