<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>LTR</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>brindova</source>
        <translation>brindova</translation>
    </message>
    <message>
        <source>Show validity</source>
        <translation>Afficher la validité</translation>
    </message>
    <message>
        <source>Show solvability</source>
        <translation>Afficher la résolubilité</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Recommencer la partie</translation>
    </message>
    <message>
        <source>Solve game</source>
        <translation>Résoudre la grille</translation>
    </message>
    <message>
        <source>Languages  </source>
        <translation>Langues  </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>Congratulations, your time: %1 </source>
        <translation>Félicitations&#x202F;! Votre temps&#x00A0;: %1 </translation>
    </message>
    <message>
        <source>History file</source>
        <translation>Fichier d'historique</translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation>*.csv</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Nom </translation>
    </message>
    <message>
        <source>Difficulty </source>
        <translation>Difficulté </translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Ctrl+</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ctrl+S,</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer un fichier</translation>
    </message>
    <message>
        <source>Save image file</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>*.png</source>
        <translation>*.png</translation>
    </message>
    <message>
        <source>The image could not be saved as %1.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1.</translation>
    </message>
    <message>
        <source>The board could not be written to %1: %2.</source>
        <translation>La grille n&apos;a pas pu être écrite dans %1&#x00A0;: %2.</translation>
    </message>
    <message>
        <source>The board could not be written to %1.</source>
        <translation>La grille n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translation>Format non valide</translation>
    </message>
    <message>
        <source>Import images</source>
        <translation>Importer des images</translation>
    </message>
    <message>
        <source>Your image</source>
        <translation>Votre image</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK&#x202F;!</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Niveau de difficulté</translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
</context>
<context>
    <name>SudokuElement</name>
    <message>
        <source>Get hints</source>
        <translation>Obtenir des indices</translation>
    </message>
</context>
<context>
    <name>SudokuHUD</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>SudokuScene</name>
    <message>
        <source>ABCDEFGHI</source>
        <translation>ABCDEFGHI</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
</context>
</TS>
