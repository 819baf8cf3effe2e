<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>Juego de Steam %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>Cambiar a %1 cuando esté en primer plano:</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>%1 se ha movido aquí desde %2.</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>%1 ya cambia a %2.</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>%1 ahora cambia a %2.</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>%1 ya no cambia el perfil del ratón.</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1; se conserva como %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>%1 no tiene perfil.</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>Como máximo %1 aplicaciones pueden tener un perfil.</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>Perfil %1: no se ha guardado ni escrito en el ratón porque su archivo no se pudo leer al inicio; el archivo y el ratón conservan su contenido.</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>Perfiles %1 y %2: no se han guardado ni escrito en el ratón porque sus archivos no se pudieron leer al inicio; los archivos y el ratón conservan su contenido.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>No guardado: </translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>El perfil %1 no se ha escrito en el ratón: sus macros son demasiado largas.</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>El perfil %1 no se ha escrito en el ratón: %2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>al activar el perfil %1: %2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>Subir DPI</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>Bajar DPI</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>Alternar perfiles</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Perfil siguiente</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>Perfil anterior</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Desplazar arriba</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Desplazar abajo</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Asignar una tecla...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Macro grabada</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>Desactivar botón</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>Comandos predeterminados</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botón %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>Función del botón %1</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>. El ratón ya está configurado; el perfil conserva los valores.</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>No se puede leer la carpeta de perfiles: </translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
Los perfiles que contiene se muestran con sus valores predeterminados, pero ninguno se guarda sobre su archivo ni se escribe en el ratón hasta que se pueda leer la carpeta.</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
Este perfil parte de sus valores predeterminados; el archivo se conserva a su lado.</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
Este perfil se muestra con sus valores predeterminados, pero no se guarda sobre su archivo ni se escribe en el ratón hasta que se pueda leer el archivo.</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
Ninguna aplicación cambia el perfil del ratón hasta que se pueda leer el archivo; el primer cambio en las aplicaciones lo conserva al lado con otro nombre.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>¡Error de RegisterDeviceNotification!</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>No se ha guardado la biblioteca de macros: </translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>TIRA sigue ejecutándose sin ventana: este escritorio no muestra ningún icono en la bandeja del sistema para recuperarla.
Para volver a mostrar la ventana, inicie TIRA de nuevo (desde el menú de aplicaciones o ejecutando tira).
Para cerrar TIRA, elija Salir en su entrada del menú de aplicaciones o ejecute tira --quit.</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>La extensión de GNOME Shell que indica qué ventana está en primer plano no está activada. Actívela una vez con: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>La extensión de GNOME Shell que indica qué ventana está en primer plano está instalada, pero GNOME Shell solo la reconocerá tras el próximo inicio de sesión. Actívela entonces una vez con: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>La extensión de GNOME Shell que indica qué ventana está en primer plano (%1) no está instalada.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>No se encuentra el ratón TIRA</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>no hay ningún TIRA conectado</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>no hay ningún ratón abierto</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>el ratón siguió ocupado</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>el ratón no confirmó la orden</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>el ratón solo responde con informes de órdenes de 64 bytes</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>sus macros son demasiado largas para el ratón</translation>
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
        <translation>%1: un enlace a nada</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1: hay una carpeta donde debería estar el archivo</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: no es un archivo normal (una FIFO, un dispositivo o un socket)</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1: hay un enlace en su lugar; no se sigue</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1: el archivo ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1: no se puede leer el enlace: %2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1: demasiados enlaces seguidos (¿un bucle?)</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: no se puede crear la carpeta: %2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1: no se puede escribir una copia nueva: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1: no se puede reemplazar el archivo: %2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1: escrito, pero su carpeta no se pudo sincronizar con el disco: %2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1: el archivo rechazado no se puede apartar (%2), así que no se sobrescribe</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1: no se pudo leer al inicio, así que no se sobrescribe</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1: bloqueado por otro proceso</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1: no es un archivo de perfil (falta la firma)</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1: archivo de perfil dañado: los datos terminan en el byte %2 y faltan campos</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1: no es un archivo de reglas: la línea %2 no es una regla</translation>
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
        <translation>%1 - elegido en el ratón</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>el ratón no estaba preparado</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>los datos se dañaron por el camino</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>no se pudo escribir en el ratón</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>el ratón rechazó la solicitud</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>la solicitud falló</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>se denegó el acceso al ratón</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>el ratón se desconectó</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>el ratón no funciona</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>No se pudo establecer la captura del teclado.</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>Tecla que se asignará</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>CAPS LOCK</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>PAGE UP</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>PAGE DOWN</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>END</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>LEFT ARROW</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>PRINT SCREEN</source>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Windows izq.</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Windows der.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>NUM LOCK</source>
        <translation>Bloq Num</translation>
    </message>
    <message>
        <source>SCROLL LOCK</source>
        <translation>Bloq Despl</translation>
    </message>
    <message>
        <source>Left SHIFT</source>
        <translation>Mayús izquierda</translation>
    </message>
    <message>
        <source>Right SHIFT</source>
        <translation>Mayús derecha</translation>
    </message>
    <message>
        <source>Left CONTROL</source>
        <translation>Ctrl izquierda</translation>
    </message>
    <message>
        <source>Right CONTROL</source>
        <translation>Ctrl derecha</translation>
    </message>
    <message>
        <source>Left ALT</source>
        <translation>Alt izquierda</translation>
    </message>
    <message>
        <source>Right ALT</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Subir volumen</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>Menú del perfil 1</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>Menú del perfil 2</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>Menú del perfil 3</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>Menú del perfil 4</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>Menú del perfil 5</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Versión</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>Aceleración del puntero</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>X e Y por separado</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>Valor fijo</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>Valor fijo</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>Velocidad del puntero</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>Distancia de elevación</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>Analizar superficie</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>Calidad de superficie</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>Indicador DPI</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>Botones DPI</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>Ciclo de color</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Color fijo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Nueva macro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>Grabar retardos</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>Mantener teclas</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Soporte en línea</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Comprobar firmware</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>Iniciar análisis</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>Ver resultado</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Cambiar nombre del perfil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>Análisis de superficie</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>Asignar una tecla</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>Falta el paquete de firmware o está dañado.</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>No se ha encontrado ningún ratón TIRA.</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>Su firmware está actualizado:</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>El ratón tiene un firmware más reciente que este paquete.</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>Hay una actualización de firmware disponible.</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>La actualización ha tenido un problema.</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>Actualización completada.</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Completado.</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>El firmware se ha actualizado correctamente.</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>Actualizando el firmware. No desconecte el ratón.</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>Cierre primero el programa de configuración de TIRA.
Ciérrelo con Salir en su entrada del menú o con tira --quit.</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>Buscando el ratón TIRA en su cargador de arranque. Esto puede tardar varios minutos.</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>Firmware incorrecto</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Firmware actualizado</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>Firmware más reciente</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>Se produjo un problema</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>Actualizado correctamente</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>Cierre el programa</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>Recientes en primer plano</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Aplicaciones instaladas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>Imagen del análisis</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Botón adelante</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Botón atrás</translation>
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
        <translation>soltada</translation>
    </message>
    <message>
        <source>down</source>
        <translation>pulsada</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Empezar a grabar antes del evento</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Empezar a grabar después del evento</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Insertar evento del ratón</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Insertar retardo</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Editar retardo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>Retardo en ms, de 0 a %1: el máximo que admite el ratón</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>Arriba</translation>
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
        <translation>Botón izquierdo pulsado</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>Botón izquierdo soltado</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>Botón derecho pulsado</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>Botón derecho soltado</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>Botón central pulsado</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>Botón central soltado</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>Botón atrás pulsado</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>Botón atrás soltado</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>Botón adelante pulsado</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>Botón adelante soltado</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>Rueda hacia arriba</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>Rueda hacia abajo</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>¡No se pudo iniciar la captura del teclado!</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>Solo se graban las teclas pulsadas en esta ventana: este escritorio no permite que un programa escuche a los demás.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>Eventos de la macro</translation>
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
        <translation>el nombre va más allá del final de los datos</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>los datos terminan dentro de la cabecera</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>el número de eventos %1 necesita más que los %2 bytes restantes</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>los datos terminan dentro de un evento</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>el índice es demasiado corto para contener su número</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>el índice tiene un número negativo (%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>el índice termina tras %1 de sus %2 entradas</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>La macro «%1» figura en la biblioteca, pero su archivo ya no está (%2).</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>La macro «%1» no se puede leer y se omite (%2); su archivo se aparta tal como está.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>La macro «%1» (%2) tiene el id %3 de una macro ya cargada; se omite y su archivo queda tal como está.</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>La entrada «%1» del índice de la biblioteca de macros no nombra ningún archivo; se omite.</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1: no se pueden buscar archivos de macro: %2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>No se puede leer el índice de la biblioteca de macros (%1). Macros recuperadas de sus propios archivos: %2; el índice dañado se aparta tal como está.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Guardar la configuración actual</translation>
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
        <translation>Desactivar/Activar</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Aplicaciones...</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>Perfil de ratón Tira (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>No guardado: </translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>El idioma no se conservará para el próximo inicio: </translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>No se ha exportado el perfil: </translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>No se ha importado el perfil: </translation>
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
        <translation>Hay un ratón TIRA conectado, pero este usuario no puede usarlo. Instale la regla de udev que permite al usuario del escritorio usar el ratón:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
Luego desconecte el ratón y vuelva a conectarlo.</translation>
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
        <translation>Save_LOD ha fallado.</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>Test_LOD ha fallado.</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
al leer la calidad de la superficie: </translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Línea recta</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>Niveles de resolución del eje X</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>Niveles de resolución del eje Y</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>Imagen de la superficie</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>Nivel de resolución %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>CONFIGURACIÓN DEL RATÓN GAMING</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>ASIGNACIÓN DE BOTONES</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>FRECUENCIA DE SONDEO (Hz)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>VELOCIDAD DE DOBLE CLIC</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>VELOCIDAD DE DESPLAZAMIENTO</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>ACELERACIÓN DEL PUNTERO</translation>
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
        <translation>RESOLUCIÓN (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X e Y por separado</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>VELOCIDAD DEL PUNTERO</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>DISTANCIA DE ELEVACIÓN</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>CALIDAD DE LA SUPERFICIE</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Línea recta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>ZONAS DE ILUMINACIÓN</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>EFECTO</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLOR</translation>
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
        <translation>GRABACIÓN</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>Haga clic derecho en un evento para editarlo.</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>PREGUNTAS FRECUENTES</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>SOPORTE EN LÍNEA</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>ACTUALIZACIONES DE SOFTWARE</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>DESCARGAS DE FIRMWARE</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>RECIENTES EN PRIMER PLANO</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALADAS</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Al menos un botón debe conservar la función Clic izquierdo.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>¿Eliminar la macro seleccionada? Los botones que la usan vuelven a su función predeterminada.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Coloque el ratón sobre la alfombrilla y muévalo lentamente en círculos; después inicie el análisis.</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Análisis completado. El resultado se muestra en la página Sensor.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Los cinco perfiles vuelven a sus valores predeterminados y se escriben en el ratón.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Pulse la tecla que quiere que envíe este botón.</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>Precisión. Velocidad. Control.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Analizando la superficie...</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paquete</translation>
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
        <translation>Rojo %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>¡No se pudo cargar la interfaz!</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>al iniciar el análisis de la superficie: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>La carpeta no está vacía</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>No existe el dispositivo</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Enlace entre dispositivos no válido</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso no disponible temporalmente</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Archivo de texto ocupado</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco superada</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>Seguir aplicaciones</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>Configurar ratón</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
TIRA virtual (no hay ningún ratón TIRA conectado)</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>Ratón gaming óptico TIRA</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>El programa de configuración de TIRA está en ejecución; primero debe cerrarse.</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>No se pudo leer el paquete de firmware.</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>No se encontró ningún TIRA, ni en modo normal ni en su cargador de arranque.</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>El controlador del ratón no admite firmware anterior a %1.</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>El paquete no contiene firmware para el controlador del ratón.</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>No se pudo leer la versión de firmware del ratón.</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>El ratón no se reinició en su cargador de arranque.</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>El cargador de arranque no apareció después del reinicio.</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>El cargador de arranque no devolvió el primer bloque.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>No se pudo leer la información del cargador de arranque.</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>El cargador de arranque encontrado no es el del TIRA.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>El cargador de arranque no aceptó la imagen.</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>Error al escribir el bloque %1.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>El cargador de arranque no aceptó la imagen escrita.</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>El ratón no volvió a aparecer después de la actualización.</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>La actualización se detuvo antes de escribir nada en el ratón.</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>La actualización ha fallado.</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>El ratón no estaba listo (%1).</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>Los datos se dañaron por el camino (%1).</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>No se pudo escribir en el ratón (%1).</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>El ratón rechazó la solicitud (%1).</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>La solicitud ha fallado (%1).</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>Se denegó el acceso al ratón (%1).</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>El ratón se desconectó (%1).</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>El ratón no estaba abierto (%1).</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>El ratón no funciona (%1).</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>No se pudo leer la respuesta del ratón.</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>El ratón informó de datos no válidos (%1).</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>El ratón siguió ocupado (%1).</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>El ratón respondió con el estado %1.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>Deje el ratón conectado y vuelva a ejecutar el actualizador; recuperará el ratón.</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>Software de actualización de firmware TIRA</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>El software de actualización de firmware TIRA está buscando el dispositivo en modo cargador de arranque; esto puede tardar varios minutos.</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Versión de firmware del ratón</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Versión de firmware del paquete</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progreso de la actualización</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Qué hacer</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>¡No se pudo cargar la interfaz!</translation>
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
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>Color predefinido %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>Color de la rueda</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>Color del logotipo</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>Vista previa de la iluminación</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Al menos un botón debe conservar la función Clic izquierdo.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>¿Eliminar la macro seleccionada? Los botones que la usan vuelven a su función predeterminada.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Coloque el ratón sobre la alfombrilla y muévalo despacio en círculos; después inicie el análisis.</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Analizando la superficie...</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Análisis completado. El resultado se muestra en la página Sensor.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Los cinco perfiles vuelven a sus valores predeterminados y se escriben en el ratón.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Pulse la tecla que quiere que envíe este botón.</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>Escriba el nuevo nombre del perfil %1.</translation>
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
        <translation>Firmware del paquete %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
