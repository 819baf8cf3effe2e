<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>Jogo Steam %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>Mudar para %1 quando em primeiro plano:</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>%1 foi movido de %2 para cá.</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>%1 já muda para %2.</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>%1 agora muda para %2.</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>%1 deixou de mudar o perfil do mouse.</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1; ele é mantido como %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>%1 não tem perfil.</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>No máximo %1 aplicativos podem ter um perfil.</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>Perfil %1: não foi salvo nem gravado no mouse, porque o arquivo não pôde ser lido ao iniciar; o arquivo e o mouse mantêm o que contêm.</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>Perfis %1 e %2: não foram salvos nem gravados no mouse, porque os arquivos não puderam ser lidos ao iniciar; os arquivos e o mouse mantêm o que contêm.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Não salvo: </translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>O perfil %1 não foi gravado no mouse: as macros são longas demais.</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>O perfil %1 não foi gravado no mouse: %2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>ao ativar o perfil %1: %2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>Aumentar DPI</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>Diminuir DPI</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>Alternar perfis</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Próximo perfil</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>Perfil anterior</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rolar para cima</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rolar para baixo</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Atribuir tecla...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Macro gravada</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>Desativar botão</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>Comandos padrão</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>Função do botão %1</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>. O próprio mouse está configurado; o perfil mantém os valores.</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>Não é possível ler a pasta de perfis: </translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
Os perfis nela são mostrados com os valores padrão, mas nenhum é salvo sobre o seu arquivo nem gravado no mouse até que a pasta possa ser lida.</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
Este perfil começa com os valores padrão; o arquivo é mantido ao lado.</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
Este perfil é mostrado com os valores padrão, mas não é salvo sobre o seu arquivo nem gravado no mouse até que o arquivo possa ser lido.</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
Nenhum programa muda o perfil do mouse até que o arquivo possa ser lido; a primeira alteração nos programas preserva esse arquivo ao lado, com outro nome.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>Falha em RegisterDeviceNotification!</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>A biblioteca de macros não foi salva: </translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>O TIRA continua em execução sem janela: este ambiente de trabalho não mostra ícone na área de notificação para reabri-la.
Para mostrar a janela novamente, inicie o TIRA outra vez (no menu de programas ou executando tira).
Para encerrar o TIRA, escolha Sair na entrada dele no menu de programas ou execute tira --quit.</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>A extensão do GNOME Shell que indica a janela em primeiro plano não está ativada. Ative-a uma vez com: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>A extensão do GNOME Shell que indica a janela em primeiro plano está instalada, mas o GNOME Shell só a reconhece na próxima sessão. Depois, ative-a uma vez com: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>A extensão do GNOME Shell que indica a janela em primeiro plano (%1) não está instalada.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>Mouse TIRA não encontrado</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>nenhum TIRA está conectado</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>nenhum mouse está aberto</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>o mouse permaneceu ocupado</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>o mouse não confirmou o comando</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>o mouse só responde em relatórios de comando de 64 bytes</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>suas macros são longas demais para o mouse</translation>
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
        <translation>%1: um link para nada</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1: há uma pasta onde deveria estar o arquivo</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: não é um arquivo comum (uma FIFO, um dispositivo ou um soquete)</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1: há um link no lugar dele; ele não é seguido</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1: o arquivo tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1: não é possível ler o link: %2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1: links demais em sequência (um laço?)</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: não é possível criar a pasta: %2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1: não é possível gravar uma nova cópia: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1: não é possível substituir o arquivo: %2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1: gravado, mas não foi possível sincronizar a pasta com o disco: %2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1: o arquivo recusado não pode ser posto de lado (%2), por isso não é sobrescrito</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1: não pôde ser lido na inicialização, por isso não é sobrescrito</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: bloqueado por outro processo</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1: não é um arquivo de perfil (assinatura ausente)</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1: arquivo de perfil danificado: os dados terminam no byte %2 e faltam campos</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1: não é um arquivo de regras: a linha %2 não é uma regra</translation>
    </message>
</context>
<context>
    <name>FocusFollower</name>
    <message>
        <source>%1 - for %2</source>
        <translation>%1 - para %2</translation>
    </message>
    <message>
        <source>%1 - chosen on the mouse</source>
        <translation>%1 - escolhido no mouse</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>o mouse não estava pronto</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>os dados foram danificados no caminho</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>não foi possível gravar no mouse</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>o mouse recusou a solicitação</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>a solicitação falhou</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>o acesso ao mouse foi negado</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>o mouse foi desconectado</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>o mouse não está funcionando</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>não é possível abri-lo: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>Não foi possível capturar o teclado.</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>Tecla a atribuir</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Botão do meio</translation>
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
        <translation>Limpar</translation>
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
        <translation>Espaço</translation>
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
        <translation>Seta esquerda</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>Seta acima</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>Seta direita</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>Seta abaixo</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>Executar</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Windows esq.</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Windows dir.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Menu</translation>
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
        <translation>Shift esquerdo</translation>
    </message>
    <message>
        <source>Right SHIFT</source>
        <translation>Shift direito</translation>
    </message>
    <message>
        <source>Left CONTROL</source>
        <translation>Ctrl esquerdo</translation>
    </message>
    <message>
        <source>Right CONTROL</source>
        <translation>Ctrl direito</translation>
    </message>
    <message>
        <source>Left ALT</source>
        <translation>Alt esquerdo</translation>
    </message>
    <message>
        <source>Right ALT</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir vol.</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Aumentar vol.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>Menu do perfil 1</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>Menu do perfil 2</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>Menu do perfil 3</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>Menu do perfil 4</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>Menu do perfil 5</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Clique duplo</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Velocidade de rolagem</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>Aceleração do ponteiro</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>X e Y separados</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>Valor fixo</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>Valor fixo</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>Velocidade do ponteiro</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>Distância de elevação</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>Analisar superfície</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>Qualidade da superfície</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Roda</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>Indicador de DPI</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>Botões de DPI</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Intermitente</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Pulsação</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>Ciclo de cores</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Cor fixa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation>Nova macro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>Gravar atrasos</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>Manter teclas</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Suporte online</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Verificar firmware</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>Iniciar análise</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>Mostrar resultado</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Renomear perfil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Apagar macro</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>Análise da superfície</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>Atribuir tecla</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>O pacote de firmware está ausente ou danificado.</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>Nenhum mouse TIRA foi encontrado.</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>O seu firmware está atualizado:</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>O mouse tem um firmware mais recente que este pacote.</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>Há uma atualização de firmware disponível.</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>A atualização encontrou um problema.</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>Atualização concluída.</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>O firmware foi atualizado com sucesso.</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>Atualizando o firmware. Não desconecte o mouse.</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>Feche primeiro o programa de configuração do TIRA.
Encerre-o com Sair na entrada do menu dele ou com tira --quit.</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>Procurando o mouse TIRA no seu bootloader. Isso pode levar vários minutos.</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>Firmware incorreto</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Firmware atualizado</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>Firmware mais recente</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>Problema encontrado</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>Atualizado com sucesso</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>Saia do programa</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Procurando</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>Recentes em primeiro plano</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Aplicativos instalados</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>Imagem da análise</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Botão central</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Botão Avançar</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Botão Voltar</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation>Tecla %1 %2, %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>solta</translation>
    </message>
    <message>
        <source>down</source>
        <translation>pressionada</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Começar a gravar antes do evento</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Começar a gravar depois do evento</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Inserir evento do mouse</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Inserir atraso</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Editar atraso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clique</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Roda</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>Atraso em ms, de 0 a %1: o máximo que o mouse comporta</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>Pressionar</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>Para cima</translation>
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
        <translation>Botão esquerdo pressionado</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>Botão esquerdo solto</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>Botão direito pressionado</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>Botão direito solto</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>Botão central pressionado</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>Botão central solto</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>Botão Voltar pressionado</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>Botão Voltar solto</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>Botão Avançar pressionado</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>Botão Avançar solto</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>Roda para baixo</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>Falha ao iniciar a captura do teclado!</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>Só são gravadas as teclas digitadas nesta janela: este ambiente de trabalho não permite que um programa escute os outros.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>Eventos da macro</translation>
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
        <translation>o nome ultrapassa o fim dos dados</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>os dados terminam dentro do cabeçalho</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>o número de eventos %1 precisa de mais do que os %2 bytes restantes</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>os dados terminam dentro de um evento</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>o índice é curto demais para conter sua contagem</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>o índice tem uma contagem negativa (%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>o índice termina após %1 de suas %2 entradas</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>A macro “%1” está na biblioteca, mas seu arquivo sumiu (%2).</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>A macro “%1” não pode ser lida e foi deixada de fora (%2); seu arquivo é guardado à parte, como está.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>A macro “%1” (%2) tem o id %3 de uma macro já carregada; ela foi deixada de fora e seu arquivo fica como está.</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>A entrada “%1” do índice da biblioteca de macros não indica nenhum arquivo; ela foi deixada de fora.</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1: não é possível procurar arquivos de macro: %2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>O índice da biblioteca de macros não pode ser lido (%1). Macros recuperadas de seus próprios arquivos: %2; o índice danificado é guardado à parte, como está.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Salvar configurações atuais</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>Desativar/Ativar</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Programas...</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>Perfil de mouse Tira (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Não salvo: </translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>O idioma não será mantido no próximo início: </translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>O perfil não foi exportado: </translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>O perfil não foi importado: </translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation> (TIRA virtual)</translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation>Um mouse TIRA está conectado, mas este usuário não pode usá-lo. Instale a regra udev que permite ao usuário da sessão usar o mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
Depois desconecte o mouse e conecte-o novamente.</translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation>%1: apagado</translation>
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
        <translation>Falha em Save_LOD.</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>Falha em Test_LOD.</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
ao ler a qualidade da superfície: </translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Linha reta</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>Níveis de resolução do eixo X</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>Níveis de resolução do eixo Y</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>Imagem da superfície</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>Nível de resolução %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>CONFIGURAÇÃO DO MOUSE PARA JOGOS</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>ATRIBUIÇÃO DE BOTÕES</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>TAXA DE SONDAGEM (Hz)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>VELOCIDADE DO CLIQUE DUPLO</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>VELOCIDADE DE ROLAGEM</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>ACELERAÇÃO DO PONTEIRO</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápido</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lento</translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation>RESOLUÇÃO (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X e Y separados</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>VELOCIDADE DO PONTEIRO</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>DISTÂNCIA DE ELEVAÇÃO</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>QUALIDADE DA SUPERFÍCIE</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Linha reta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>ZONAS DE ILUMINAÇÃO</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>EFEITO</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COR</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACROS</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EVENTOS</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>GRAVAÇÃO</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>Clique com o botão direito sobre um evento para editá-lo.</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>PERGUNTAS FREQUENTES</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>SUPORTE ONLINE</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>ATUALIZAÇÕES DE SOFTWARE</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>DOWNLOADS DE FIRMWARE</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>RECENTES EM PRIMEIRO PLANO</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALADOS</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Pelo menos um botão deve manter a função Clique esquerdo.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>Apagar a macro selecionada? Os botões que a usam voltam à função padrão.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Coloque o mouse sobre o mousepad e mova-o lentamente em círculos; depois, inicie a análise.</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Análise concluída. O resultado aparece na página Sensor.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Os cinco perfis voltam aos valores padrão e são gravados no mouse.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Pressione a tecla que este botão deve enviar.</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>Precisão. Velocidade. Controle.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Analisando a superfície...</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Pacote</translation>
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
        <translation>Vermelho %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>Falha ao carregar a interface!</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>ao iniciar a análise da superfície: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Muitos níveis de links simbólicos</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo ou recurso ocupado</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Muitos arquivos abertos</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>A pasta não está vazia</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inexistente</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Dispositivo ou endereço inexistente</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Link entre dispositivos inválido</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso temporariamente indisponível</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Arquivo de texto ocupado</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>Seguir programas</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>Configurar mouse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
TIRA virtual (nenhum mouse TIRA conectado)</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>Mouse óptico para jogos TIRA</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>O programa de configuração do TIRA está em execução; ele precisa ser fechado primeiro.</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>Não foi possível ler o pacote de firmware.</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>Nenhum TIRA foi encontrado, nem no modo normal nem no bootloader.</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>O controlador do mouse não aceita firmware anterior a %1.</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>O pacote não tem firmware para o controlador do mouse.</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>Não foi possível ler a versão do firmware do mouse.</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>O mouse não reiniciou no bootloader.</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>O bootloader não apareceu após a reinicialização.</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>O bootloader não devolveu o primeiro bloco.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>Não foi possível ler as informações do bootloader.</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>O bootloader encontrado não é o do TIRA.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>O bootloader não aceitou a imagem.</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>Falha ao gravar o bloco %1.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>O bootloader não aceitou a imagem gravada.</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>O mouse não voltou após a atualização.</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>A atualização foi interrompida antes de qualquer gravação no mouse.</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>A atualização falhou.</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>O mouse não estava pronto (%1).</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>Os dados foram danificados no caminho (%1).</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>Não foi possível gravar no mouse (%1).</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>O mouse recusou a solicitação (%1).</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>A solicitação falhou (%1).</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>O acesso ao mouse foi negado (%1).</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>O mouse foi desconectado (%1).</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>O mouse não estava aberto (%1).</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>O mouse não está funcionando (%1).</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>Não foi possível ler a resposta do mouse.</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>O mouse informou dados inválidos (%1).</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>O mouse permaneceu ocupado (%1).</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>O mouse respondeu com o status %1.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>Mantenha o mouse conectado e execute o atualizador novamente; ele recupera o mouse.</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>Software de atualização de firmware TIRA</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>O software de atualização de firmware TIRA está procurando o dispositivo no modo bootloader; isso pode levar vários minutos.</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Versão do firmware do mouse</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Versão do firmware do pacote</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progresso da atualização</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>O que fazer</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>Falha ao carregar a interface!</translation>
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
        <translation>Roda</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>Cor predefinida %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>Cor da roda</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>Cor do logotipo</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>Pré-visualização da iluminação</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Pelo menos um botão deve manter a função Clique esquerdo.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>Apagar a macro selecionada? Os botões que a usam voltam à função padrão.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Coloque o mouse sobre o mousepad e mova-o devagar em círculos; depois inicie a análise.</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Analisando a superfície...</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Análise concluída. O resultado é mostrado na página Sensor.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Os cinco perfis voltam aos padrões e são gravados no mouse.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Pressione a tecla que este botão deve enviar.</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>Digite o novo nome do perfil %1.</translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation>Firmware instalado %1</translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation>Firmware do pacote %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
