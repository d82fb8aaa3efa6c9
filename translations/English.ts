<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
        <translation>Show validity</translation>
    </message>
    <message>
        <source>Show solvability</source>
        <translation>Show solvability</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Show statistics</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Pause game</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Reset game</translation>
    </message>
    <message>
        <source>Solve game</source>
        <translation>Solve game</translation>
    </message>
    <message>
        <source>Languages  </source>
        <translation>Languages  </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Congratulations</translation>
    </message>
    <message>
        <source>Congratulations, your time: %1 </source>
        <translation>Congratulations, your time: %1 </translation>
    </message>
    <message>
        <source>History file</source>
        <translation>History file</translation>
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
        <translation>Difficulty </translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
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
        <translation>Open file</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Save image file</source>
        <translation>Save image file</translation>
    </message>
    <message>
        <source>*.png</source>
        <translation>*.png</translation>
    </message>
    <message>
        <source>The image could not be saved as %1.</source>
        <translation>The image could not be saved as %1.</translation>
    </message>
    <message>
        <source>The board could not be written to %1: %2.</source>
        <translation>The board could not be written to %1: %2.</translation>
    </message>
    <message>
        <source>The board could not be written to %1.</source>
        <translation>The board could not be written to %1.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translation>Invalid format</translation>
    </message>
    <message>
        <source>Import images</source>
        <translation>Import images</translation>
    </message>
    <message>
        <source>Your image</source>
        <translation>Your image</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Difficulty level</translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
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
        <translation>Get hints</translation>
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
        <translation>Select Color</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Select Font</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
</context>
</TS>
