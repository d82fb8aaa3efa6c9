<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>Gültigkeit anzeigen</translation>
    </message>
    <message>
        <source>Show solvability</source>
        <translation>Lösbarkeit anzeigen</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Spiel pausieren</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Spiel zurücksetzen</translation>
    </message>
    <message>
        <source>Solve game</source>
        <translation>Rätsel lösen</translation>
    </message>
    <message>
        <source>Languages  </source>
        <translation>Sprachen  </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Herzlichen Glückwunsch</translation>
    </message>
    <message>
        <source>Congratulations, your time: %1 </source>
        <translation>Herzlichen Glückwunsch! Ihre Zeit: %1 </translation>
    </message>
    <message>
        <source>History file</source>
        <translation>Verlaufsdatei</translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation>*.csv</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>Difficulty </source>
        <translation>Schwierigkeit </translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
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
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save image file</source>
        <translation>Bilddatei speichern</translation>
    </message>
    <message>
        <source>*.png</source>
        <translation>*.png</translation>
    </message>
    <message>
        <source>The image could not be saved as %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The board could not be written to %1: %2.</source>
        <translation>Das Spielfeld konnte nicht in %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The board could not be written to %1.</source>
        <translation>Das Spielfeld konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translation>Ungültiges Format</translation>
    </message>
    <message>
        <source>Import images</source>
        <translation>Bilder importieren</translation>
    </message>
    <message>
        <source>Your image</source>
        <translation>Ihr Bild</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Schwierigkeitsgrad</translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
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
        <translation>Hinweise anzeigen</translation>
    </message>
</context>
<context>
    <name>SudokuHUD</name>
    <message>
        <source>V</source>
        <translation>G</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>S</source>
        <translation>L</translation>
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
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
</context>
</TS>
