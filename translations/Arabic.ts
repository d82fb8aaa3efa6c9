<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>LTR</source>
        <translation>RTL</translation>
    </message>
    <message>
        <source>brindova</source>
        <translation>brindova</translation>
    </message>
    <message>
        <source>Show validity</source>
        <translation>إظهار صحة الإدخالات</translation>
    </message>
    <message>
        <source>Show solvability</source>
        <translation>إظهار قابلية الحل</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>إظهار الإحصائيات</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>إيقاف اللعبة مؤقتًا</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>إعادة تعيين اللعبة</translation>
    </message>
    <message>
        <source>Solve game</source>
        <translation>حل اللغز</translation>
    </message>
    <message>
        <source>Languages  </source>
        <translation>اللغات  </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>تهانينا</translation>
    </message>
    <message>
        <source>Congratulations, your time: %1 </source>
        <translation>تهانينا، وقتك: %1 </translation>
    </message>
    <message>
        <source>History file</source>
        <translation>ملف السجل</translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>الاسم </translation>
    </message>
    <message>
        <source>Difficulty </source>
        <translation>الصعوبة </translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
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
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Save image file</source>
        <translation>حفظ ملف الصورة</translation>
    </message>
    <message>
        <source>*.png</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>The image could not be saved as %1.</source>
        <translation>تعذّر حفظ الصورة باسم &#x2066;%1&#x2069;.</translation>
    </message>
    <message>
        <source>The board could not be written to %1: %2.</source>
        <translation>تعذّرت كتابة اللوحة في &#x2066;%1&#x2069;: &#x2066;%2&#x2069;.</translation>
    </message>
    <message>
        <source>The board could not be written to %1.</source>
        <translation>تعذّرت كتابة اللوحة في &#x2066;%1&#x2069;.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Invalid format</source>
        <translation>تنسيق غير صالح</translation>
    </message>
    <message>
        <source>Import images</source>
        <translation>استيراد الصور</translation>
    </message>
    <message>
        <source>Your image</source>
        <translation>صورتك</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>موافق!&#x200F;</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>مستوى الصعوبة</translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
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
        <translation>الحصول على تلميحات</translation>
    </message>
</context>
<context>
    <name>SudokuHUD</name>
    <message>
        <source>V</source>
        <translation>ص</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>S</source>
        <translation>ح</translation>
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
        <translation>أبجدهوزحط</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>اختيار اللون</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>اختيار الخط</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
</context>
</TS>
