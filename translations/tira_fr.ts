<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Steam game %1</source>
        <translation>Jeu Steam %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsDialog</name>
    <message>
        <source>Switch to %1 when in front:</source>
        <translation>Passer à %1 quand au premier plan&#xa0;:</translation>
    </message>
    <message>
        <source>%1 moved here from %2.</source>
        <translation>%1 a été déplacé ici depuis %2.</translation>
    </message>
    <message>
        <source>%1 already switches to %2.</source>
        <translation>%1 passe déjà à %2.</translation>
    </message>
    <message>
        <source>%1 now switches to %2.</source>
        <translation>%1 passe désormais à %2.</translation>
    </message>
    <message>
        <source>%1 no longer switches the mouse.</source>
        <translation>%1 ne change plus le profil de la souris.</translation>
    </message>
    <message>
        <source>%1; it is kept as %2</source>
        <translation>%1&#xa0;; il est conservé sous le nom %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no profile.</source>
        <translation>%1 n’a pas de profil.</translation>
    </message>
    <message>
        <source>No more than %1 applications can have a profile.</source>
        <translation>%1 applications au plus peuvent avoir un profil.</translation>
    </message>
</context>
<context>
    <name>ApplySequence</name>
    <message>
        <source>Profile %1: neither saved nor written into the mouse, as its file could not be read at start; the file and the mouse keep what they hold.</source>
        <translation>Profil %1&#xa0;: ni enregistré ni écrit dans la souris, car son fichier n’a pas pu être lu au démarrage&#xa0;; le fichier et la souris conservent leur contenu.</translation>
    </message>
    <message>
        <source>Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be read at start; the files and the mouse keep what they hold.</source>
        <translation>Profils %1 et %2&#xa0;: ni enregistrés ni écrits dans la souris, car leurs fichiers n’ont pas pu être lus au démarrage&#xa0;; les fichiers et la souris conservent leur contenu.</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Non enregistré&#xa0;: </translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: its macros are too long.</source>
        <translation>Le profil %1 n’a pas été écrit dans la souris&#xa0;: ses macros sont trop longues.</translation>
    </message>
    <message>
        <source>Profile %1 was not written into the mouse: %2</source>
        <translation>Le profil %1 n’a pas été écrit dans la souris&#xa0;: %2</translation>
    </message>
    <message>
        <source>activating profile %1: %2</source>
        <translation>activation du profil %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ButtonFunction</name>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Scroll Click</source>
        <translation>Clic molette</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>Augmenter DPI</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>Réduire DPI</translation>
    </message>
    <message>
        <source>Profile switch roll</source>
        <translation>Faire défiler les profils</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Profil suivant</translation>
    </message>
    <message>
        <source>Profile switch down</source>
        <translation>Profil précédent</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Attribuer une touche...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Macro enregistrée</translation>
    </message>
    <message>
        <source>Disable Button</source>
        <translation>Désactiver le bouton</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Default Commands</source>
        <translation>Commandes par défaut</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>Button %1 function</source>
        <translation>Fonction du bouton %1</translation>
    </message>
</context>
<context>
    <name>ConfigApp</name>
    <message>
        <source>. The mouse itself is set up; the profile keeps them.</source>
        <translation>. La souris elle-même est configurée&#xa0;; le profil conserve les valeurs.</translation>
    </message>
    <message>
        <source>The profile folder cannot be read: </source>
        <translation>Impossible de lire le dossier des profils&#xa0;: </translation>
    </message>
    <message>
        <source>
The profiles in it are shown with their defaults, but none is saved over its file or written into the mouse until the folder can be read.</source>
        <translation>
Les profils qu’il contient sont affichés avec leurs valeurs par défaut, mais aucun n’est enregistré dans son fichier ni écrit dans la souris tant que le dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>
This profile starts from its defaults; the file is kept beside it.</source>
        <translation>
Ce profil repart de ses valeurs par défaut&#xa0;; le fichier est conservé à côté.</translation>
    </message>
    <message>
        <source>
This profile is shown with its defaults, but neither saved over its file nor written into the mouse until the file can be read.</source>
        <translation>
Ce profil est affiché avec ses valeurs par défaut, mais il n’est ni enregistré dans son fichier ni écrit dans la souris tant que le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>
No application switches the mouse&apos;s profile until the file can be read; the first change to the applications keeps it beside under another name.</source>
        <translation>
Aucune application ne change le profil de la souris tant que le fichier ne peut pas être lu&#xa0;; la première modification des applications le conserve à côté sous un autre nom.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>Échec de RegisterDeviceNotification&#xa0;!</translation>
    </message>
    <message>
        <source>The macro library was not saved: </source>
        <translation>La bibliothèque de macros n’a pas été enregistrée&#xa0;: </translation>
    </message>
    <message>
        <source>TIRA keeps running without a window: this desktop shows no tray icon to bring it back.
To show the window again, start TIRA again (from the application menu, or run tira).
To end TIRA, choose Quit in its entry of the application menu, or run tira --quit.</source>
        <translation>TIRA continue de fonctionner sans fenêtre&#xa0;: ce bureau n’affiche pas d’icône dans la zone de notification pour la rappeler.
Pour afficher à nouveau la fenêtre, relancez TIRA (depuis le menu des applications ou avec tira).
Pour quitter TIRA, choisissez Quitter dans son entrée du menu des applications ou exécutez tira --quit.</translation>
    </message>
</context>
<context>
    <name>DesktopFocusWatch</name>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is not enabled. Enable it once with: %1</source>
        <translation>L’extension GNOME Shell qui indique la fenêtre au premier plan n’est pas activée. Activez-la une fois avec&#xa0;: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front is installed, but GNOME Shell sees it only after the next login. Then enable it once with: %1</source>
        <translation>L’extension GNOME Shell qui indique la fenêtre au premier plan est installée, mais GNOME Shell ne la verra qu’après la prochaine connexion. Activez-la alors une fois avec&#xa0;: %1</translation>
    </message>
    <message>
        <source>The GNOME Shell extension that tells which window is in front (%1) is not installed.</source>
        <translation>L’extension GNOME Shell qui indique la fenêtre au premier plan (%1) n’est pas installée.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>TIRA mouse not found</source>
        <translation>Souris TIRA introuvable</translation>
    </message>
    <message>
        <source>no TIRA is connected</source>
        <translation>aucune TIRA n’est connectée</translation>
    </message>
    <message>
        <source>no mouse is open</source>
        <translation>aucune souris n’est ouverte</translation>
    </message>
    <message>
        <source>the mouse stayed busy</source>
        <translation>la souris est restée occupée</translation>
    </message>
    <message>
        <source>the mouse did not confirm the command</source>
        <translation>la souris n’a pas confirmé la commande</translation>
    </message>
    <message>
        <source>the mouse replies in 64-byte command reports only</source>
        <translation>la souris ne répond que par des rapports de commande de 64 octets</translation>
    </message>
    <message>
        <source>its macros are too long for the mouse</source>
        <translation>ses macros sont trop longues pour la souris</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: a link to nothing</source>
        <translation>%1&#xa0;: un lien vers rien</translation>
    </message>
    <message>
        <source>%1: a folder stands where the file should be</source>
        <translation>%1&#xa0;: un dossier se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1&#xa0;: pas un fichier ordinaire (une FIFO, un périphérique ou une socket)</translation>
    </message>
    <message>
        <source>%1: a link stands in its place; it is not followed</source>
        <translation>%1&#xa0;: un lien se trouve à sa place&#xa0;; il n’est pas suivi</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 bytes</source>
        <translation>%1&#xa0;: le fichier dépasse %2 octets</translation>
    </message>
    <message>
        <source>%1: cannot read the link: %2</source>
        <translation>%1&#xa0;: impossible de lire le lien&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: too many links in a row (a loop?)</source>
        <translation>%1&#xa0;: trop de liens à la suite (une boucle&#xa0;?)</translation>
    </message>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1&#xa0;: impossible de créer le dossier&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: cannot write a new copy: %2</source>
        <translation>%1&#xa0;: impossible d’écrire une nouvelle copie&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace the file: %2</source>
        <translation>%1&#xa0;: impossible de remplacer le fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: written, but its folder could not be synced to the disk: %2</source>
        <translation>%1&#xa0;: écrit, mais son dossier n’a pas pu être synchronisé sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the refused file cannot be kept aside (%2), so it is not overwritten</source>
        <translation>%1&#xa0;: le fichier refusé ne peut pas être mis de côté (%2), il n’est donc pas écrasé</translation>
    </message>
    <message>
        <source>%1: could not be read at start, so it is not overwritten</source>
        <translation>%1&#xa0;: n’a pas pu être lu au démarrage, il n’est donc pas écrasé</translation>
    </message>
    <message>
        <source>%1: held by another process</source>
        <translation>%1&#xa0;: verrouillé par un autre processus</translation>
    </message>
    <message>
        <source>%1: not a profile file (signature missing)</source>
        <translation>%1&#xa0;: pas un fichier de profil (signature absente)</translation>
    </message>
    <message>
        <source>%1: damaged profile file: the data ends at byte %2 before all fields were read</source>
        <translation>%1&#xa0;: fichier de profil endommagé&#xa0;: les données s’arrêtent à l’octet %2 avant que tous les champs soient lus</translation>
    </message>
    <message>
        <source>%1: not a rules file: line %2 is no rule</source>
        <translation>%1&#xa0;: pas un fichier de règles&#xa0;: la ligne %2 n’est pas une règle</translation>
    </message>
</context>
<context>
    <name>FocusFollower</name>
    <message>
        <source>%1 - for %2</source>
        <translation>%1 - pour %2</translation>
    </message>
    <message>
        <source>%1 - chosen on the mouse</source>
        <translation>%1 - choisi sur la souris</translation>
    </message>
</context>
<context>
    <name>HidError</name>
    <message>
        <source>the mouse was not ready</source>
        <translation>la souris n’était pas prête</translation>
    </message>
    <message>
        <source>the data was damaged on the way</source>
        <translation>les données ont été endommagées en chemin</translation>
    </message>
    <message>
        <source>the mouse could not be written to</source>
        <translation>impossible d’écrire dans la souris</translation>
    </message>
    <message>
        <source>the mouse refused the request</source>
        <translation>la souris a refusé la requête</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>la requête a échoué</translation>
    </message>
    <message>
        <source>access to the mouse was denied</source>
        <translation>l’accès à la souris a été refusé</translation>
    </message>
    <message>
        <source>the mouse was unplugged</source>
        <translation>la souris a été débranchée</translation>
    </message>
    <message>
        <source>the mouse is not working</source>
        <translation>la souris ne fonctionne pas</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>elle ne peut pas être ouverte&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureDialog</name>
    <message>
        <source>set hook failed.</source>
        <translation>Impossible d’intercepter le clavier.</translation>
    </message>
    <message>
        <source>Key to assign</source>
        <translation>Touche à attribuer</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CAPS LOCK</source>
        <translation>Verr Maj</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>PAGE UP</source>
        <translation>Page préc</translation>
    </message>
    <message>
        <source>PAGE DOWN</source>
        <translation>Page suiv</translation>
    </message>
    <message>
        <source>END</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>LEFT ARROW</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>UP ARROW </source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>RIGHT ARROW</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>DOWN ARROW</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>EXECUTE</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>PRINT SCREEN</source>
        <translation>Impr écran</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Windows gauche</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Windows droite</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>NUM LOCK</source>
        <translation>Verr Num</translation>
    </message>
    <message>
        <source>SCROLL LOCK</source>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Left SHIFT</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right SHIFT</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Left CONTROL</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right CONTROL</source>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Left ALT</source>
        <translation>Alt gauche</translation>
    </message>
    <message>
        <source>Right ALT</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Monter le volume</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Mouse Settings</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Sensor Performance</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Profile1 menu</source>
        <translation>Menu du profil 1</translation>
    </message>
    <message>
        <source>Profile2 menu</source>
        <translation>Menu du profil 2</translation>
    </message>
    <message>
        <source>Profile3 menu</source>
        <translation>Menu du profil 3</translation>
    </message>
    <message>
        <source>Profile4 menu</source>
        <translation>Menu du profil 4</translation>
    </message>
    <message>
        <source>Profile5 menu</source>
        <translation>Menu du profil 5</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Vitesse de défilement</translation>
    </message>
    <message>
        <source>Point Acceleration</source>
        <translation>Accélération du pointeur</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Enable X or Y Separate Setting</source>
        <translation>X et Y séparés</translation>
    </message>
    <message>
        <source>Enable Defined Mode</source>
        <translation>Valeur fixe</translation>
    </message>
    <message>
        <source>Defined mode value</source>
        <translation>Valeur fixe</translation>
    </message>
    <message>
        <source>Point Speed</source>
        <translation>Vitesse du pointeur</translation>
    </message>
    <message>
        <source>Lift Distance</source>
        <translation>Distance de levée</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Analyze Surface</source>
        <translation>Analyser la surface</translation>
    </message>
    <message>
        <source>Quality Analyzer</source>
        <translation>Qualité de surface</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Scroll Wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>DPI Indicator</source>
        <translation>Indicateur DPI</translation>
    </message>
    <message>
        <source>DPI Buttons</source>
        <translation>Boutons DPI</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Clignotant</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Pulsation</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Color Shift</source>
        <translation>Cycle de couleurs</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Couleur fixe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>New Macro</source>
        <translation>Nouvelle macro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>Avec délais</translation>
    </message>
    <message>
        <source>Record Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Assistance en ligne</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Vérifier le micrologiciel</translation>
    </message>
    <message>
        <source>Firm Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Start Analysis</source>
        <translation>Lancer l’analyse</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>Afficher le résultat</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Supprimer la macro</translation>
    </message>
    <message>
        <source>Surface Analysis</source>
        <translation>Analyse de surface</translation>
    </message>
    <message>
        <source>Single Key Assignment</source>
        <translation>Attribuer une touche</translation>
    </message>
    <message>
        <source>The firmware package is missing or damaged.</source>
        <translation>Le paquet du micrologiciel est manquant ou endommagé.</translation>
    </message>
    <message>
        <source>No TIRA mouse was found.</source>
        <translation>Aucune souris TIRA n’a été trouvée.</translation>
    </message>
    <message>
        <source>Your firmware is up to date:</source>
        <translation>Votre micrologiciel est à jour&#xa0;:</translation>
    </message>
    <message>
        <source>The mouse has newer firmware than this package.</source>
        <translation>La souris a un micrologiciel plus récent que ce paquet.</translation>
    </message>
    <message>
        <source>A firmware update is available.</source>
        <translation>Une mise à jour du micrologiciel est disponible.</translation>
    </message>
    <message>
        <source>The update encountered a problem.</source>
        <translation>La mise à jour a rencontré un problème.</translation>
    </message>
    <message>
        <source>Update completed.</source>
        <translation>Mise à jour terminée.</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>The firmware was updated successfully.</source>
        <translation>Le micrologiciel a été mis à jour avec succès.</translation>
    </message>
    <message>
        <source>Updating the firmware. Do not unplug the mouse.</source>
        <translation>Mise à jour du micrologiciel en cours. Ne débranchez pas la souris.</translation>
    </message>
    <message>
        <source>Please close the TIRA configuration program first.
End it with Quit in its menu entry, or tira --quit.</source>
        <translation>Veuillez d’abord fermer le programme de configuration TIRA.
Quittez-le avec Quitter dans son entrée de menu, ou avec tira --quit.</translation>
    </message>
    <message>
        <source>Looking for the TIRA in its bootloader. This may take several minutes.</source>
        <translation>Recherche de la souris TIRA dans son chargeur d’amorçage. Cela peut prendre plusieurs minutes.</translation>
    </message>
    <message>
        <source>Firmware incorrect</source>
        <translation>Micrologiciel incorrect</translation>
    </message>
    <message>
        <source>Can not find</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Micrologiciel à jour</translation>
    </message>
    <message>
        <source>Firmware newer</source>
        <translation>Micrologiciel plus récent</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Encountered problem</source>
        <translation>Problème rencontré</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Successfully update</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Please exit</source>
        <translation>Veuillez quitter</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Recently in front</source>
        <translation>Récemment au premier plan</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Applications installées</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Analysis picture</source>
        <translation>Image de l&apos;analyse</translation>
    </message>
</context>
<context>
    <name>MacroEventList</name>
    <message>
        <source>Left button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Bouton Suivant</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Bouton Précédent</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Key %1 %2, %3</source>
        <translation>Touche %1 %2, %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>relâchée</translation>
    </message>
    <message>
        <source>down</source>
        <translation>enfoncée</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Commencer l’enregistrement avant l’événement</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Commencer l’enregistrement après l’événement</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Insérer un événement souris</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Insérer un délai</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Modifier le délai</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Delay in ms, 0 to %1: the most the mouse can hold</source>
        <translation>Délai en ms, de 0 à %1&#xa0;: le maximum que la souris peut stocker</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>a mouse button pressed</comment>
        <translation>Appuyer</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>a mouse button released</comment>
        <translation>Relâcher</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>the wheel turned down</comment>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>the wheel turned up</comment>
        <translation>Vers le haut</translation>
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
        <translation>Bouton gauche enfoncé</translation>
    </message>
    <message>
        <source>Left button Up</source>
        <translation>Bouton gauche relâché</translation>
    </message>
    <message>
        <source>Right button Down</source>
        <translation>Bouton droit enfoncé</translation>
    </message>
    <message>
        <source>Right button Up</source>
        <translation>Bouton droit relâché</translation>
    </message>
    <message>
        <source>Middle button Down</source>
        <translation>Bouton central enfoncé</translation>
    </message>
    <message>
        <source>Middle button Up</source>
        <translation>Bouton central relâché</translation>
    </message>
    <message>
        <source>Back button Down</source>
        <translation>Bouton Précédent enfoncé</translation>
    </message>
    <message>
        <source>Back button Up</source>
        <translation>Bouton Précédent relâché</translation>
    </message>
    <message>
        <source>Forward button Down</source>
        <translation>Bouton Suivant enfoncé</translation>
    </message>
    <message>
        <source>Forward button Up</source>
        <translation>Bouton Suivant relâché</translation>
    </message>
    <message>
        <source>Scroll wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Scroll wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
</context>
<context>
    <name>MacroPage</name>
    <message>
        <source>start hook failed!</source>
        <translation>Échec du démarrage de l’interception du clavier&#xa0;!</translation>
    </message>
    <message>
        <source>Recording only keys typed into this window: this desktop lets no program hear the others.</source>
        <translation>Seules les touches tapées dans cette fenêtre sont enregistrées&#xa0;: ce bureau ne permet à aucun programme d’écouter les autres.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>Événements de la macro</translation>
    </message>
</context>
<context>
    <name>MacroProblem</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name runs past the end of the data</source>
        <translation>le nom dépasse la fin des données</translation>
    </message>
    <message>
        <source>the data ends inside the header</source>
        <translation>les données s’arrêtent dans l’en-tête</translation>
    </message>
    <message>
        <source>the event count %1 needs more than the %2 bytes left</source>
        <translation>le nombre d’événements %1 demande plus que les %2 octets restants</translation>
    </message>
    <message>
        <source>the data ends inside an event</source>
        <translation>les données s’arrêtent au milieu d’un événement</translation>
    </message>
    <message>
        <source>the index is too short to hold its count</source>
        <translation>l’index est trop court pour contenir son nombre</translation>
    </message>
    <message>
        <source>the index has a negative count (%1)</source>
        <translation>l’index a un nombre négatif (%1)</translation>
    </message>
    <message>
        <source>the index ends after %1 of its %2 entries</source>
        <translation>l’index s’arrête après %1 de ses %2 entrées</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is listed in the library, but its file is gone (%2).</source>
        <translation>La macro «&#xa0;%1&#xa0;» figure dans la bibliothèque, mais son fichier a disparu (%2).</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; cannot be read and is left out (%2); its file is kept aside, as it is.</source>
        <translation>La macro «&#xa0;%1&#xa0;» ne peut pas être lue et est ignorée (%2)&#xa0;; son fichier est mis de côté tel quel.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; (%2) has the id %3 of a macro already loaded; it is left out, and its file stays as it is.</source>
        <translation>La macro «&#xa0;%1&#xa0;» (%2) a l’identifiant %3 d’une macro déjà chargée&#xa0;; elle est ignorée et son fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The macro library&apos;s index entry &quot;%1&quot; names no file; it is left out.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» de l’index de la bibliothèque de macros ne désigne aucun fichier&#xa0;; elle est ignorée.</translation>
    </message>
    <message>
        <source>%1: cannot look for macro files: %2</source>
        <translation>%1&#xa0;: impossible de chercher les fichiers de macro&#xa0;: %2</translation>
    </message>
    <message>
        <source>The macro library&apos;s index cannot be read (%1). Macros recovered from their own files: %2; the damaged index is kept aside, as it is.</source>
        <translation>L’index de la bibliothèque de macros ne peut pas être lu (%1). Macros récupérées depuis leurs propres fichiers&#xa0;: %2&#xa0;; l’index endommagé est mis de côté tel quel.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Enregistrer les paramètres actuels</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>Désactiver/Activer</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Applications...</translation>
    </message>
    <message>
        <source>Tira Mouse Profile (*.profile)</source>
        <translation>Profil de souris Tira (*.profile)</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Non enregistré&#xa0;: </translation>
    </message>
    <message>
        <source>The language is not kept for the next start: </source>
        <translation>La langue ne sera pas conservée au prochain démarrage&#xa0;: </translation>
    </message>
    <message>
        <source>The profile was not exported: </source>
        <translation>Le profil n’a pas été exporté&#xa0;: </translation>
    </message>
    <message>
        <source>The profile was not imported: </source>
        <translation>Le profil n’a pas été importé&#xa0;: </translation>
    </message>
</context>
<context>
    <name>MouseFollower</name>
    <message>
        <source> (virtual TIRA)</source>
        <translation> (TIRA virtuelle)</translation>
    </message>
    <message>
        <source>A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at the desktop use the mouse:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
then unplug the mouse and plug it in again.</source>
        <translation>Une souris TIRA est connectée, mais cet utilisateur ne peut pas l’utiliser. Installez la règle udev qui permet à l’utilisateur connecté au bureau d’utiliser la souris&#xa0;:
  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules
  sudo udevadm control --reload &amp;&amp; sudo udevadm trigger
Puis débranchez la souris et rebranchez-la.</translation>
    </message>
</context>
<context>
    <name>MousePicture</name>
    <message>
        <source>%1: unlit</source>
        <translation>%1&#xa0;: éteint</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SensorPage</name>
    <message>
        <source>Save_LOD failed.</source>
        <translation>Échec de Save_LOD.</translation>
    </message>
    <message>
        <source>Test_LOD failed.</source>
        <translation>Échec de Test_LOD.</translation>
    </message>
    <message>
        <source>
reading the surface quality: </source>
        <translation>
lecture de la qualité de surface&#xa0;: </translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Ligne droite</translation>
    </message>
    <message>
        <source>X axis resolution steps</source>
        <translation>Paliers de résolution de l&apos;axe X</translation>
    </message>
    <message>
        <source>Y axis resolution steps</source>
        <translation>Paliers de résolution de l&apos;axe Y</translation>
    </message>
    <message>
        <source>Surface picture</source>
        <translation>Image de la surface</translation>
    </message>
    <message>
        <source>Resolution step %1</source>
        <translation>Palier de résolution %1</translation>
    </message>
</context>
<context>
    <name>SkinArt</name>
    <message>
        <source>GAMING MOUSE CONFIGURATION</source>
        <translation>CONFIGURATION DE LA SOURIS GAMING</translation>
    </message>
    <message>
        <source>BUTTON ASSIGNMENT</source>
        <translation>ATTRIBUTION DES BOUTONS</translation>
    </message>
    <message>
        <source>POLLING RATE (Hz)</source>
        <translation>FRÉQUENCE D’INTERROGATION (Hz)</translation>
    </message>
    <message>
        <source>DOUBLE CLICK SPEED</source>
        <translation>VITESSE DU DOUBLE-CLIC</translation>
    </message>
    <message>
        <source>SCROLL SPEED</source>
        <translation>VITESSE DE DÉFILEMENT</translation>
    </message>
    <message>
        <source>POINTER ACCELERATION</source>
        <translation>ACCÉLÉRATION DU POINTEUR</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lent</translation>
    </message>
    <message>
        <source>RESOLUTION (DPI)</source>
        <translation>RÉSOLUTION (DPI)</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X et Y séparés</translation>
    </message>
    <message>
        <source>POINTER SPEED</source>
        <translation>VITESSE DU POINTEUR</translation>
    </message>
    <message>
        <source>LIFT-OFF DISTANCE</source>
        <translation>DISTANCE DE LEVÉE</translation>
    </message>
    <message>
        <source>SURFACE QUALITY</source>
        <translation>QUALITÉ DE SURFACE</translation>
    </message>
    <message>
        <source>Angle snap</source>
        <translation>Ligne droite</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>LIGHTING ZONES</source>
        <translation>ZONES D’ÉCLAIRAGE</translation>
    </message>
    <message>
        <source>EFFECT</source>
        <translation>EFFET</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACROS</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>ÉVÉNEMENTS</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>ENREGISTREMENT</translation>
    </message>
    <message>
        <source>Right-click an event to edit it.</source>
        <translation>Cliquez avec le bouton droit sur un événement pour le modifier.</translation>
    </message>
    <message>
        <source>FREQUENTLY ASKED QUESTIONS</source>
        <translation>FOIRE AUX QUESTIONS</translation>
    </message>
    <message>
        <source>ONLINE SUPPORT</source>
        <translation>ASSISTANCE EN LIGNE</translation>
    </message>
    <message>
        <source>SOFTWARE UPDATES</source>
        <translation>MISES À JOUR DU LOGICIEL</translation>
    </message>
    <message>
        <source>FIRMWARE DOWNLOADS</source>
        <translation>TÉLÉCHARGEMENTS DU MICROLOGICIEL</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>RECENTLY IN FRONT</source>
        <translation>RÉCEMMENT AU PREMIER PLAN</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>INSTALLÉES</translation>
    </message>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Au moins un bouton doit conserver la fonction Clic gauche.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>Supprimer la macro sélectionnée&#xa0;? Les boutons qui l’utilisent reprennent leur fonction par défaut.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Posez la souris sur votre tapis et déplacez-la lentement en cercles, puis lancez l’analyse.</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Analyse terminée. Le résultat s’affiche sur la page Capteur.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Les cinq profils reprennent leurs valeurs par défaut et sont écrits dans la souris.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Appuyez sur la touche que ce bouton doit envoyer.</translation>
    </message>
    <message>
        <source>Precision. Speed. Control.</source>
        <translation>Précision. Vitesse. Contrôle.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Analyse de la surface...</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
</context>
<context>
    <name>SkinKit</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>ui load failed!</source>
        <translation>Échec du chargement de l’interface&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SurfaceStartDialog</name>
    <message>
        <source>starting the surface analysis: %1</source>
        <translation>démarrage de l’analyse de surface&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d’espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Folder not empty</source>
        <translation>Le dossier n’est pas vide</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Périphérique introuvable</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Périphérique ou adresse introuvable</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Lien entre périphériques non valide</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource temporairement indisponible</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier exécutable occupé</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Follow applications</source>
        <translation>Suivre les applications</translation>
    </message>
    <message>
        <source>Config Mouse</source>
        <translation>Configurer la souris</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>
Virtual TIRA (no TIRA mouse connected)</source>
        <translation>
TIRA virtuelle (aucune souris TIRA connectée)</translation>
    </message>
    <message>
        <source>TIRA Optical Gaming Mouse</source>
        <translation>Souris gaming optique TIRA</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The TIRA configuration program is running; it must be closed first.</source>
        <translation>Le programme de configuration TIRA est en cours d’exécution&#xa0;; il doit d’abord être fermé.</translation>
    </message>
    <message>
        <source>The firmware package could not be read.</source>
        <translation>Le paquet du micrologiciel n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>No TIRA was found, neither in normal mode nor in its bootloader.</source>
        <translation>Aucune TIRA n’a été trouvée, ni en mode normal ni dans son chargeur d’amorçage.</translation>
    </message>
    <message>
        <source>The mouse&apos;s controller takes no firmware older than %1.</source>
        <translation>Le contrôleur de la souris n’accepte pas de micrologiciel antérieur à %1.</translation>
    </message>
    <message>
        <source>The package has no firmware for the mouse&apos;s controller.</source>
        <translation>Le paquet ne contient pas de micrologiciel pour le contrôleur de la souris.</translation>
    </message>
    <message>
        <source>The mouse&apos;s firmware version could not be read.</source>
        <translation>La version du micrologiciel de la souris n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The mouse did not restart into its bootloader.</source>
        <translation>La souris n’a pas redémarré dans son chargeur d’amorçage.</translation>
    </message>
    <message>
        <source>The bootloader did not appear after the restart.</source>
        <translation>Le chargeur d’amorçage n’est pas apparu après le redémarrage.</translation>
    </message>
    <message>
        <source>The bootloader did not echo the first block.</source>
        <translation>Le chargeur d’amorçage n’a pas renvoyé le premier bloc.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s information could not be read.</source>
        <translation>Les informations du chargeur d’amorçage n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The bootloader found is not the TIRA&apos;s.</source>
        <translation>Le chargeur d’amorçage trouvé n’est pas celui de la TIRA.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the image.</source>
        <translation>Le chargeur d’amorçage n’a pas accepté l’image.</translation>
    </message>
    <message>
        <source>Writing block %1 failed.</source>
        <translation>L’écriture du bloc %1 a échoué.</translation>
    </message>
    <message>
        <source>The bootloader did not accept the written image.</source>
        <translation>Le chargeur d’amorçage n’a pas accepté l’image écrite.</translation>
    </message>
    <message>
        <source>The mouse did not come back after the update.</source>
        <translation>La souris n’est pas réapparue après la mise à jour.</translation>
    </message>
    <message>
        <source>The update was stopped before anything was written to the mouse.</source>
        <translation>La mise à jour a été arrêtée avant que quoi que ce soit ne soit écrit dans la souris.</translation>
    </message>
    <message>
        <source>The update failed.</source>
        <translation>La mise à jour a échoué.</translation>
    </message>
    <message>
        <source>The mouse was not ready (%1).</source>
        <translation>La souris n’était pas prête (%1).</translation>
    </message>
    <message>
        <source>The data was damaged on the way (%1).</source>
        <translation>Les données ont été endommagées en route (%1).</translation>
    </message>
    <message>
        <source>The mouse could not be written to (%1).</source>
        <translation>Impossible d’écrire dans la souris (%1).</translation>
    </message>
    <message>
        <source>The mouse refused the request (%1).</source>
        <translation>La souris a refusé la demande (%1).</translation>
    </message>
    <message>
        <source>The request failed (%1).</source>
        <translation>La demande a échoué (%1).</translation>
    </message>
    <message>
        <source>Access to the mouse was denied (%1).</source>
        <translation>L’accès à la souris a été refusé (%1).</translation>
    </message>
    <message>
        <source>The mouse was unplugged (%1).</source>
        <translation>La souris a été débranchée (%1).</translation>
    </message>
    <message>
        <source>The mouse was not open (%1).</source>
        <translation>La souris n’était pas ouverte (%1).</translation>
    </message>
    <message>
        <source>The mouse is not working (%1).</source>
        <translation>La souris ne fonctionne pas (%1).</translation>
    </message>
    <message>
        <source>The mouse&apos;s reply could not be read.</source>
        <translation>La réponse de la souris n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The mouse reported invalid data (%1).</source>
        <translation>La souris a signalé des données non valides (%1).</translation>
    </message>
    <message>
        <source>The mouse stayed busy (%1).</source>
        <translation>La souris est restée occupée (%1).</translation>
    </message>
    <message>
        <source>The mouse answered with status %1.</source>
        <translation>La souris a répondu avec l’état %1.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Keep the mouse plugged in and run the updater again; it recovers the mouse.</source>
        <translation>Laissez la souris branchée et relancez l’outil de mise à jour&#xa0;; il récupère la souris.</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software</source>
        <translation>Logiciel de mise à jour du micrologiciel TIRA</translation>
    </message>
    <message>
        <source>TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>Le logiciel de mise à jour du micrologiciel TIRA recherche le périphérique en mode chargeur d’amorçage&#xa0;; cela peut prendre plusieurs minutes.</translation>
    </message>
</context>
<context>
    <name>UpdaterWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Version du micrologiciel de la souris</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Version du micrologiciel du paquet</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progression de la mise à jour</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Que faire</translation>
    </message>
    <message>
        <source>UI load failed!</source>
        <translation>Échec du chargement de l’interface&#xa0;!</translation>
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
        <translation>Molette</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Preset color %1</source>
        <translation>Couleur prédéfinie %1</translation>
    </message>
    <message>
        <source>Scroll wheel color</source>
        <translation>Couleur de la molette</translation>
    </message>
    <message>
        <source>Logo color</source>
        <translation>Couleur du logo</translation>
    </message>
    <message>
        <source>Lighting preview</source>
        <translation>Aperçu de l&apos;éclairage</translation>
    </message>
</context>
<context>
    <name>tira::pages::PopupDialog</name>
    <message>
        <source>At least one button must keep the Left Click function.</source>
        <translation>Au moins un bouton doit garder la fonction Clic gauche.</translation>
    </message>
    <message>
        <source>Delete the selected macro? Buttons that use it go back to their default.</source>
        <translation>Supprimer la macro sélectionnée&#xa0;? Les boutons qui l’utilisent reprennent leur fonction par défaut.</translation>
    </message>
    <message>
        <source>Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.</source>
        <translation>Posez la souris sur votre tapis et déplacez-la lentement en cercles, puis lancez l’analyse.</translation>
    </message>
    <message>
        <source>Analysing the surface...</source>
        <translation>Analyse de la surface...</translation>
    </message>
    <message>
        <source>Analysis complete. The result is shown on the Sensor Performance page.</source>
        <translation>Analyse terminée. Le résultat s’affiche sur la page Capteur.</translation>
    </message>
    <message>
        <source>All five profiles go back to their defaults and are written to the mouse.</source>
        <translation>Les cinq profils reprennent leurs valeurs par défaut et sont écrits dans la souris.</translation>
    </message>
    <message>
        <source>Press the key you want this button to send.</source>
        <translation>Appuyez sur la touche que ce bouton doit envoyer.</translation>
    </message>
</context>
<context>
    <name>tira::pages::RenameDialog</name>
    <message>
        <source>Type the new name of profile %1.</source>
        <translation>Saisissez le nouveau nom du profil %1.</translation>
    </message>
</context>
<context>
    <name>tira::updater_gui::UpdaterWindow</name>
    <message>
        <source>Installed firmware %1</source>
        <translation>Micrologiciel installé %1</translation>
    </message>
    <message>
        <source>Package firmware %1</source>
        <translation>Micrologiciel du paquet %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
