<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Wersja %1 (kompilacja %2)</source>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>Rysunek płyty przyłączeniowej przekaźników kVOR według kodu wersji.</source>
        <translation>Drawings of the rear connector plate of kVOR protection relays from their order code.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>batch LISTA -o KATALOG [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N] [--json]</source>
        <translation>batch LIST -o DIR [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N] [--json]</translation>
    </message>
    <message>
        <source>batch: --format przyjmuje png, jpg, svg, pdf, xml, dxf, csv, xlsx lub elmt rozdzielone przecinkami</source>
        <translation>batch: --format takes png, jpg, svg, pdf, xml, dxf, csv, xlsx or elmt, separated by commas</translation>
    </message>
    <message>
        <source>batch: nieoczekiwany argument &apos;%1&apos;</source>
        <translation>batch: unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>plik wyjściowy %1 jest wejściem wsadu (%2); wybierz inny katalog</source>
        <translation>the output %1 is an input of the batch (%2); choose another folder</translation>
    </message>
    <message>
        <source>batch: nie można czytać standardowego wejścia</source>
        <translation>batch: standard input cannot be read</translation>
    </message>
    <message>
        <source>ta sama nazwa co w wierszu %1, nie eksportowano ponownie</source>
        <translation>same name as line %1, not exported again</translation>
    </message>
    <message>
        <source>wiersz %1: %2: %3</source>
        <translation>line %1: %2: %3</translation>
    </message>
    <message>
        <source>eksport nie dał odpowiedzi</source>
        <translation>the export gave no answer</translation>
    </message>
    <message>
        <source>eksport przerwano przed końcem</source>
        <translation>the export stopped before it was complete</translation>
    </message>
    <message>
        <source>nie można uruchomić eksportu: %1</source>
        <translation>the export could not be started: %1</translation>
    </message>
    <message>
        <source>batch: %1</source>
        <translation>batch: %1</translation>
    </message>
    <message>
        <source>batch: standardowe wejście nie przyniosło niczego przez %1 s; nic do niego nie pisze</source>
        <translation>batch: standard input brought nothing for %1 s; nothing seems to write to it</translation>
    </message>
    <message>
        <source>batch: nie można czytać standardowego wejścia: %1</source>
        <translation>batch: standard input cannot be read: %1</translation>
    </message>
    <message>
        <source>batch: lista na standardowym wejściu jest za duża (ponad %1 MB)</source>
        <translation>batch: the list on standard input is too large (over %1 MB)</translation>
    </message>
    <message>
        <source>batch: nie można utworzyć katalogu %1</source>
        <translation>batch: the folder %1 cannot be made</translation>
    </message>
    <message numerus="yes">
        <source>wyeksportowano %1 z %n pozycji (pliki: %2) w %3 s, nieudane: %4
</source>
        <translation>
            <numerusform>%1 of %n item exported (files: %2) in %3 s, failed: %4
</numerusform>
            <numerusform>%1 of %n items exported (files: %2) in %3 s, failed: %4
</numerusform>
        </translation>
    </message>
    <message>
        <source>wiersz zawiera znak sterujący \x%1</source>
        <translation>the line holds the control character \x%1</translation>
    </message>
    <message>
        <source>  %1/s  pozostało %2</source>
        <translation>  %1/s  %2 left</translation>
    </message>
    <message>
        <source>validate KOD</source>
        <translation>validate CODE</translation>
    </message>
    <message>
        <source>sprawdza kod wersji dowolnej rodziny</source>
        <translation>validates an order code of any family</translation>
    </message>
    <message>
        <source>reconstruct KOD</source>
        <translation>reconstruct CODE</translation>
    </message>
    <message>
        <source>naprawia uszkodzony lub przestawiony kod wersji</source>
        <translation>repairs a damaged or reordered order code</translation>
    </message>
    <message>
        <source>values KOD ID-POLA</source>
        <translation>values CODE FIELD-ID</translation>
    </message>
    <message>
        <source>wypisuje pozycje pola wartości (np. value.Upn.24)</source>
        <translation>lists the entries of a value field (e.g. value.Upn.24)</translation>
    </message>
    <message>
        <source>hint KOD ID</source>
        <translation>hint CODE ID</translation>
    </message>
    <message>
        <source>podpowiedź pola lub pola modułu w symbolu wersji</source>
        <translation>the hint of a field or module field of the order code</translation>
    </message>
    <message>
        <source>modules KOD SLOT</source>
        <translation>modules CODE SLOT</translation>
    </message>
    <message>
        <source>wypisuje moduły oferowane dla slotu (np. 3 lub X3)</source>
        <translation>lists the modules offered for a slot (e.g. 3 or X3)</translation>
    </message>
    <message>
        <source>edit (KOD | --doc PLIK.xml) [KROK ...] [--style N] [--save PLIK.xml]</source>
        <translation>edit (CODE | --doc FILE.xml) [STEP ...] [--style N] [--save FILE.xml]</translation>
    </message>
    <message>
        <source>wykonuje kroki edytora (N=ID-MODUŁU, ID-POLA=POZYCJA, ID-TEKSTU=TEKST, move:SKĄD:DOKĄD, addr:SLOT=NUMER, names:PLIK, title:TEKST, comment:TEKST, undo, redo) i pokazuje wynik</source>
        <translation>runs the editor&apos;s steps (N=MODULE-ID, FIELD-ID=ENTRY, TEXT-ID=TEXT, move:FROM:TO, addr:SLOT=NUMBER, names:FILE, title:TEXT, comment:TEXT, undo, redo) and shows the result</translation>
    </message>
    <message>
        <source>export (KOD | --doc PLIK.xml) -o PLIK.png|.jpg|.svg|.pdf|.dxf|.csv|.xlsx|.elmt [opcje]</source>
        <translation>export (CODE | --doc FILE.xml) -o FILE.png|.jpg|.svg|.pdf|.dxf|.csv|.xlsx|.elmt [options]</translation>
    </message>
    <message>
        <source>płyta jako obraz, SVG, PDF, rysunek DXF lub element elektrycznego CAD albo jej lista zacisków jako CSV lub XLSX (--size N, --style N, --style-io N, --start-i/--start-o N,..., --version-symbol, --pdfa)</source>
        <translation>the plate as an image, SVG, PDF, DXF drawing or electrical CAD element, or its terminal list as CSV or XLSX (--size N, --style N, --style-io N, --start-i/--start-o N,..., --version-symbol, --pdfa)</translation>
    </message>
    <message>
        <source>save KOD -o PLIK.xml [--style N] [--style-io N] [--start-i/--start-o N,...]</source>
        <translation>save CODE -o FILE.xml [--style N] [--style-io N] [--start-i/--start-o N,...]</translation>
    </message>
    <message>
        <source>dokument rysunku kodu, taki jak zapisuje go edytor</source>
        <translation>the drawing document of a code, as the editor saves it</translation>
    </message>
    <message>
        <source>render WE.svg -o WY.png [--size N] [--time-limit S]</source>
        <translation>render IN.svg -o OUT.png [--size N] [--time-limit S]</translation>
    </message>
    <message>
        <source>rysuje dowolny plik SVG jako PNG (dłuższy bok N, 4800), przerywa po S sekundach (60)</source>
        <translation>renders any SVG file into a PNG (longer side N, 4800), given up after S seconds (60)</translation>
    </message>
    <message>
        <source>describe (KOD | --doc PLIK.xml) [--style N]</source>
        <translation>describe (CODE | --doc FILE.xml) [--style N]</translation>
    </message>
    <message>
        <source>opis urządzenia, jeden wiersz na akapit</source>
        <translation>the description of the device, one line per paragraph</translation>
    </message>
    <message>
        <source>batch LISTA -o KATALOG [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N]</source>
        <translation>batch LIST -o DIR [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N]</translation>
    </message>
    <message>
        <source>eksportuje do KATALOGU każdy kod lub dokument rysunku z LISTY (pliku albo - dla standardowego wejścia)</source>
        <translation>exports every code or drawing document listed in LIST (a file, or - for standard input) into DIR</translation>
    </message>
    <message>
        <source>vemra-cli - narzędzie wiersza poleceń do rysunków kVOR

Użycie: vemra-cli [--json] [--lang pl|en] POLECENIE [ARGUMENTY]
        vemra-cli --help | --version

Polecenia:
</source>
        <translation>vemra-cli - headless companion of the kVOR drawing tool

Usage: vemra-cli [--json] [--lang pl|en] COMMAND [ARGUMENTS]
       vemra-cli --help | --version

Commands:
</translation>
    </message>
    <message>
        <source>
--style N wybiera wariant symbolu wersji tam, gdzie kod go nie rozstrzyga: wersję kaset
kVOR600 (0 dwie kasety, 1 trzy).

--lang en pisze komunikaty, listy wartości, opisy i dokumenty po angielsku (moduł
językowy obok programu); bez tej opcji po polsku.

--in-place zapisuje plik mający inne dowiązania twarde w nim samym, tak że każda nazwa
widzi nową treść (bez ochrony przed pełnym dyskiem i awarią); bez tej opcji taki plik
nie jest zastępowany.

--json wypisuje jeden obiekt JSON. --json, --lang i opcje polecenia mogą stać przed
poleceniem lub po nim.

Rodzaje plików: png, jpg, svg, pdf (obrazy i dokumenty), dxf (rysunek CAD, milimetry),
csv, xlsx (lista zacisków), elmt (element elektrycznego CAD), xml (dokument rysunku: save, batch).

Kody wyjścia: 0 powodzenie, 1 odpowiedź przecząca, 2 błąd wywołania lub danych (komunikat
na stderr).
</source>
        <translation>
--style N chooses the order code style where the code does not decide it: the number of
subracks of kVOR600 (0 two, 1 three).

--lang en writes messages, value lists, descriptions and documents in English (the
language module beside the program); Polish without it.

--in-place writes a file that has other hard links into the file itself, so that every
name sees the new content (not safe against a full disk or a crash); without it such a
file is not replaced.

--json prints one JSON object. --json, --lang and the options of a command may stand
before or after the command.

Output types: png, jpg, svg, pdf (images and documents), dxf (CAD drawing, millimetres),
csv, xlsx (terminal list), elmt (electrical CAD element), xml (drawing document: save, batch).

Exit codes: 0 success, 1 negative answer, 2 usage or input error (message on stderr).
</translation>
    </message>
    <message>
        <source>brak polecenia; zobacz vemra-cli --help</source>
        <translation>no command; see vemra-cli --help</translation>
    </message>
    <message>
        <source>nieznane polecenie &apos;%1&apos;; zobacz vemra-cli --help</source>
        <translation>unknown command &apos;%1&apos;; see vemra-cli --help</translation>
    </message>
    <message>
        <source>%1: brak pamięci; dane wejściowe są za duże dla tego komputera</source>
        <translation>%1: out of memory; the input is too large for this machine</translation>
    </message>
    <message>
        <source> [… pominięte znaki: %1 …] </source>
        <translation> [… characters left out: %1 …] </translation>
    </message>
    <message>
        <source>użycie: vemra-cli %1</source>
        <translation>usage: vemra-cli %1</translation>
    </message>
    <message>
        <source>%1: plik wyjściowy %2 jest plikiem wejściowym; wybierz inną nazwę</source>
        <translation>%1: the output %2 is the input file; choose another name</translation>
    </message>
    <message>
        <source>%1: %2 przyjmuje liczbę całkowitą od %3 do %4</source>
        <translation>%1: %2 takes a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>%1: program uruchomiono bez aplikacji graficznej</source>
        <translation>%1: the program was started without a GUI application</translation>
    </message>
    <message>
        <source>%1 nie zawiera rysunku (brak elementu &quot;Profile&quot;)</source>
        <translation>%1 holds no drawing (no &quot;Profile&quot; element)</translation>
    </message>
    <message>
        <source>--lang przyjmuje pl lub en</source>
        <translation>--lang takes pl or en</translation>
    </message>
    <message>
        <source>--lang przyjmuje pl lub en, nie &apos;%1&apos;</source>
        <translation>--lang takes pl or en, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>moduł języka angielskiego jest starszy niż program</source>
        <translation>the English language module is older than the program</translation>
    </message>
    <message>
        <source>poprawny %1 %2</source>
        <translation>valid %1 %2</translation>
    </message>
    <message>
        <source>niepoprawny %1</source>
        <translation>invalid %1</translation>
    </message>
    <message>
        <source>describe: nieoczekiwany argument &apos;%1&apos;</source>
        <translation>describe: unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>edit: %1 przyjmuje %2</source>
        <translation>edit: %1 takes %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nie jest krokiem move:SKĄD:DOKĄD</source>
        <translation>&apos;%1&apos; is not move:FROM:TO</translation>
    </message>
    <message>
        <source>adres &apos;%1&apos; nie jest liczbą</source>
        <translation>address &apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>krok &apos;%1&apos; czyta plik, czego tu nie oferuje się</source>
        <translation>step &apos;%1&apos; reads a file, which is not offered here</translation>
    </message>
    <message>
        <source>krok &apos;%1&apos; nie jest żadnym z N=ID-MODUŁU, ID-POLA=POZYCJA, ID-TEKSTU=TEKST, move:SKĄD:DOKĄD, addr:SLOT=NUMER, names:PLIK, title:TEKST, comment:TEKST, undo, redo</source>
        <translation>step &apos;%1&apos; is none of N=MODULE-ID, FIELD-ID=ENTRY, TEXT-ID=TEXT, move:FROM:TO, addr:SLOT=NUMBER, names:FILE, title:TEXT, comment:TEXT, undo, redo</translation>
    </message>
    <message>
        <source>0 lub 1</source>
        <translation>0 or 1</translation>
    </message>
    <message>
        <source>nazwę pliku</source>
        <translation>a file name</translation>
    </message>
    <message>
        <source>poprawny</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>niepoprawny</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>export: %1 przyjmuje liczby całkowite od 0 do %2 rozdzielone przecinkami</source>
        <translation>export: %1 takes whole numbers from 0 to %2 separated by commas</translation>
    </message>
    <message>
        <source>export: nieoczekiwany argument &apos;%1&apos;</source>
        <translation>export: unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>export (KOD | --doc PLIK.xml) -o PLIK.png|PLIK.jpg|PLIK.svg|PLIK.pdf|PLIK.dxf|PLIK.csv|PLIK.xlsx|PLIK.elmt [--size N] [--style N] [--style-io N] [--start-i N,...] [--start-o N,...] [--version-symbol] [--pdfa]</source>
        <translation>export (CODE | --doc FILE.xml) -o FILE.png|FILE.jpg|FILE.svg|FILE.pdf|FILE.dxf|FILE.csv|FILE.xlsx|FILE.elmt [--size N] [--style N] [--style-io N] [--start-i N,...] [--start-o N,...] [--version-symbol] [--pdfa]</translation>
    </message>
    <message>
        <source>export: nazwa pliku musi kończyć się na .png, .jpg, .svg, .pdf, .dxf, .csv, .xlsx lub .elmt</source>
        <translation>export: the file name must end in .png, .jpg, .svg, .pdf, .dxf, .csv, .xlsx or .elmt</translation>
    </message>
    <message>
        <source>export: symbol wersji zapisuje się jako .png, .jpg lub .dxf</source>
        <translation>export: the order code symbol is written as .png, .jpg or .dxf</translation>
    </message>
    <message>
        <source>save KOD -o PLIK.xml [--style N] [--style-io N] [--start-i N,...] [--start-o N,...]</source>
        <translation>save CODE -o FILE.xml [--style N] [--style-io N] [--start-i N,...] [--start-o N,...]</translation>
    </message>
    <message>
        <source>- %1 (niedostępne)</source>
        <translation>- %1 (disabled)</translation>
    </message>
    <message>
        <source>%1: pozycja %2 leży poza kodem (od 1 do %3)</source>
        <translation>%1: the position of %2 is outside the code (1 to %3)</translation>
    </message>
    <message>
        <source>nieprawidłowy kod wersji &apos;%1&apos;</source>
        <translation>invalid order code &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: --style przyjmuje 0 lub 1 (kVOR600: dwie lub trzy kasety)</source>
        <translation>%1: --style takes 0 or 1 (kVOR600: two or three subracks)</translation>
    </message>
    <message>
        <source>render: --size musi być liczbą całkowitą od 1 do 20000</source>
        <translation>render: --size must be a whole number from 1 to 20000</translation>
    </message>
    <message>
        <source>render: --time-limit musi być liczbą całkowitą sekund od 1 do 3600</source>
        <translation>render: --time-limit must be a whole number of seconds from 1 to 3600</translation>
    </message>
    <message>
        <source>render: nazwa pliku wyjściowego musi kończyć się na .png</source>
        <translation>render: the output file name must end in .png</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>Slotu X%d nie ma na płycie.</source>
        <translation>Slot X%d is not on the plate.</translation>
    </message>
    <message>
        <source>Slot X%d jest zakryty przez moduł sąsiedniego slotu.</source>
        <translation>Slot X%d is covered by the module of the neighbouring slot.</translation>
    </message>
    <message>
        <source>Modułu %s nie można wybrać dla slotu X%d w tym kodzie.</source>
        <translation>Module %s cannot be chosen for slot X%d in this code.</translation>
    </message>
    <message>
        <source>Moduł %s nie jest oferowany dla slotu X%d.</source>
        <translation>Module %s is not offered for slot X%d.</translation>
    </message>
    <message>
        <source>Wartości „%s” pola %s nie można wybrać w tym kodzie.</source>
        <translation>Value “%s” of field %s cannot be chosen in this code.</translation>
    </message>
    <message>
        <source>„%s” nie jest wartością pola %s.</source>
        <translation>“%s” is not a value of field %s.</translation>
    </message>
    <message>
        <source>Modułu nie można przenieść ze slotu X%d do slotu X%d.</source>
        <translation>The module cannot be moved from slot X%d to slot X%d.</translation>
    </message>
    <message>
        <source>Slot X%d jest pusty.</source>
        <translation>Slot X%d is empty.</translation>
    </message>
    <message>
        <source>„%s” nie jest opisem płyty, który można edytować.</source>
        <translation>“%s” is not an editable text of the plate.</translation>
    </message>
    <message>
        <source>Moduł w slocie X%d nie ma adresu.</source>
        <translation>The module in slot X%d has no address.</translation>
    </message>
    <message>
        <source>Adres %d jest spoza zakresu 0–%d.</source>
        <translation>Address %d is outside the range 0–%d.</translation>
    </message>
    <message>
        <source>Adres %d ma już moduł %s.</source>
        <translation>Address %d is already used by module %s.</translation>
    </message>
    <message>
        <source>Slot X%d nie ma numerów początkowych.</source>
        <translation>Slot X%d has no start numbers.</translation>
    </message>
    <message>
        <source>Numer początkowy %d jest spoza zakresu 0–%d.</source>
        <translation>Start number %d is outside the range 0–%d.</translation>
    </message>
    <message>
        <source>Wariant %d nie istnieje.</source>
        <translation>Variant %d does not exist.</translation>
    </message>
    <message>
        <source>Styl numeracji %d nie istnieje.</source>
        <translation>Numbering style %d does not exist.</translation>
    </message>
</context>
<context>
    <name>DrawingProfile</name>
    <message>
        <source>Numery początkowe &quot;%s&quot; spoza zakresu 0–%s zastąpiono domyślnymi.</source>
        <translation>Start numbers &quot;%s&quot; outside the range 0–%s replaced by the defaults.</translation>
    </message>
    <message>
        <source>Styl wersji %s (styleVer) spoza zakresu zastąpiono stylem %s.</source>
        <translation>Style version %s (styleVer) out of range was replaced by style %s.</translation>
    </message>
    <message>
        <source>Styl numeracji wejść i wyjść %s (styleIO) spoza zakresu zastąpiono stylem %s.</source>
        <translation>Input and output numbering style %s (styleIO) out of range was replaced by style %s.</translation>
    </message>
    <message>
        <source>Adres modułu %s spoza zakresu 0–%s zastąpiono wolnym adresem.</source>
        <translation>Module address %s outside the range 0–%s replaced by a free address.</translation>
    </message>
</context>
<context>
    <name>DxfExport</name>
    <message>
        <source>Obrys płyty</source>
        <translation>Plate outline</translation>
    </message>
    <message>
        <source>Moduły</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Zaciski</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Numery zacisków</source>
        <translation>Terminal numbers</translation>
    </message>
    <message>
        <source>Nazwy wejść i wyjść</source>
        <translation>Input and output names</translation>
    </message>
    <message>
        <source>Nagłówki</source>
        <translation>Headers</translation>
    </message>
    <message>
        <source>Diody</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>Nie można zapisać rysunku DXF do pliku %s</source>
        <translation>Cannot write the DXF drawing to the file %s</translation>
    </message>
    <message>
        <source>Zapis urwał się przed końcem rysunku (brak miejsca na dysku?).</source>
        <translation>Writing stopped before the end of the drawing (is the disk full?).</translation>
    </message>
</context>
<context>
    <name>EditAddressFrm</name>
    <message>
        <source>&amp;Nazwa modułu:</source>
        <translation>&amp;Module name:</translation>
    </message>
    <message>
        <source>&amp;Adres modułu:</source>
        <translation>Module &amp;address:</translation>
    </message>
    <message>
        <source>Moduł %s: nazwa i adres</source>
        <translation>Module %s: name and address</translation>
    </message>
    <message>
        <source>Moduł %s</source>
        <translation>Module %s</translation>
    </message>
    <message>
        <source>binarnie: %s</source>
        <translation>binary: %s</translation>
    </message>
</context>
<context>
    <name>EditTextFrm</name>
    <message>
        <source>Edycja opisu elementu</source>
        <translation>Edit element text</translation>
    </message>
    <message>
        <source>Domyślnie</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>EditorOptions</name>
    <message>
        <source>Użycie: vemra [PLIK.xml]
Edytor rysunku płyty przyłączeniowej przekaźników kVOR.

  -h, --help     pokazuje ten opis i kończy
  --version      pokazuje wersję programu i kończy

Zobacz też: vemra-cli --help, man vemra
</source>
        <translation>Usage: vemra [FILE.xml]
Editor of the rear connector plate drawing of kVOR protection relays.

  -h, --help     shows this help and exits
  --version      shows the version of the program and exits

See also: vemra-cli --help, man vemra
</translation>
    </message>
</context>
<context>
    <name>FormatTags</name>
    <message>
        <source>pogrubienie</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>kursywa</source>
        <translation>italic</translation>
    </message>
    <message>
        <source>podkreślenie</source>
        <translation>underline</translation>
    </message>
    <message>
        <source>przekreślenie</source>
        <translation>strikethrough</translation>
    </message>
    <message>
        <source>indeks dolny</source>
        <translation>subscript</translation>
    </message>
    <message>
        <source>indeks górny</source>
        <translation>superscript</translation>
    </message>
    <message>
        <source>mniejsze litery</source>
        <translation>smaller letters</translation>
    </message>
    <message>
        <source>większe litery</source>
        <translation>larger letters</translation>
    </message>
    <message>
        <source>kolor czerwony</source>
        <translation>red</translation>
    </message>
    <message>
        <source>kolor zielony</source>
        <translation>green</translation>
    </message>
    <message>
        <source>kolor pomarańczowy</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>%1: znak tabulacji</source>
        <translation>%1: tab character</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>Nie można zapisać obrazu do pliku %s</source>
        <translation>Cannot write the image to file %s</translation>
    </message>
    <message>
        <source>Błąd kodera JPEG: %s</source>
        <translation>JPEG encoder error: %s</translation>
    </message>
</context>
<context>
    <name>OXmlToolsDoc</name>
    <message>
        <source>Błąd podczas wczytywania pliku XML:<byte value="xd"/>
%s</source>
        <translation>Error while reading the XML file:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Plik %s nie jest dokumentem aplikacji %s.</source>
        <translation>File %s is not a document of application %s.</translation>
    </message>
    <message>
        <source>Błąd struktury pliku xml (brak węzła %s).</source>
        <translation>XML file structure error (node %s missing).</translation>
    </message>
    <message>
        <source>Błąd zapisu strumienia.<byte value="xd"/>
%s</source>
        <translation>Stream write error.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>zabrakło pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>nieprawidłowy znacznik</source>
        <translation>invalid tag</translation>
    </message>
    <message>
        <source>nieprawidłowy atrybut</source>
        <translation>invalid attribute</translation>
    </message>
    <message>
        <source>znacznik zamykający nie pasuje do otwierającego</source>
        <translation>the closing tag does not match the opening one</translation>
    </message>
    <message>
        <source>brak elementu głównego</source>
        <translation>no root element</translation>
    </message>
    <message>
        <source>nieprawidłowy znacznik zamykający</source>
        <translation>invalid closing tag</translation>
    </message>
    <message>
        <source>błąd składni XML</source>
        <translation>XML syntax error</translation>
    </message>
    <message>
        <source>plik urywa się przed końcem elementu</source>
        <translation>the file ends before the end of an element</translation>
    </message>
    <message>
        <source>Wiersz %s, kolumna %s: %s.</source>
        <translation>Line %s, column %s: %s.</translation>
    </message>
    <message>
        <source>Plik nie zawiera żadnego elementu.</source>
        <translation>The file holds no element.</translation>
    </message>
    <message>
        <source>Elementy są zagnieżdżone zbyt głęboko.</source>
        <translation>The elements are nested too deeply.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Widok rozmieszczenia wejść i wyjść</source>
        <translation>Layout of inputs and outputs</translation>
    </message>
</context>
<context>
    <name>PlateLabels</name>
    <message>
        <source>We</source>
        <translation>BI</translation>
    </message>
    <message>
        <source>Wy</source>
        <translation>BO</translation>
    </message>
    <message>
        <source>We_an</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Wy_an</source>
        <translation>AO</translation>
    </message>
    <message>
        <source>We_T</source>
        <translation>TI</translation>
    </message>
    <message>
        <source>COS</source>
        <translation>ARC</translation>
    </message>
    <message>
        <source>ZAS</source>
        <translation>PWR</translation>
    </message>
    <message>
        <source>BZ</source>
        <translation>WD</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>CI</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>SG</translation>
    </message>
    <message>
        <source>P</source>
        <translation>R</translation>
    </message>
    <message>
        <source>czujnik</source>
        <translation>arc flash</translation>
    </message>
    <message>
        <source>błysku</source>
        <translation>sensor</translation>
    </message>
</context>
<context>
    <name>SafeFileSave</name>
    <message>
        <source>Nie można utworzyć pliku %s.<byte value="xd"/>
%s</source>
        <translation>Cannot create file %s.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku %s.<byte value="xd"/>
%s</source>
        <translation>Error writing file %s.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Nie można utworzyć kopii zapasowej pliku %s.<byte value="xd"/>
%s</source>
        <translation>Cannot create a backup copy of file %s.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %s.<byte value="xd"/>
%s</source>
        <translation>Cannot save file %s.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>to jest potok (FIFO)</source>
        <translation>it is a pipe (FIFO)</translation>
    </message>
    <message>
        <source>to jest gniazdo</source>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>to jest urządzenie</source>
        <translation>it is a device</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %s: %s; zapisywane są tylko zwykłe pliki.</source>
        <translation>Cannot save the file %s: %s; only regular files are written.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %s: plik jest tylko do odczytu.</source>
        <translation>Cannot save the file %s: the file is read-only.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %s: brak prawa zapisu.<byte value="xd"/>
%s</source>
        <translation>Cannot save the file %s: no permission to write.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %s: plik należy do innego użytkownika.<byte value="xd"/>
%s</source>
        <translation>Cannot save the file %s: the file belongs to another user.<byte value="xd"/>
%s</translation>
    </message>
    <message numerus="yes">
        <source>Nie można zapisać pliku %s: plik ma jeszcze inne nazwy (dowiązania twarde: %n), a zapis rozdzieliłby je. Zapis w miejscu zmienia plik pod wszystkimi nazwami.</source>
        <translation>
            <numerusform>Cannot save the file %s: it has %n other name (a hard link), which a save would split. Writing in place changes the file under all its names.</numerusform>
            <numerusform>Cannot save the file %s: it has %n other names (hard links), which a save would split. Writing in place changes the file under all its names.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartIndexFrm</name>
    <message>
        <source>Numery początkowe I/O w slocie</source>
        <translation>First I/O numbers in the slot</translation>
    </message>
    <message>
        <source>Numer początkowy wejść (I):</source>
        <translation>First input number (I):</translation>
    </message>
    <message>
        <source>Numer początkowy wyjść (O):</source>
        <translation>First output number (O):</translation>
    </message>
    <message>
        <source>Moduł:</source>
        <translation>Module:</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>kVOR Tools Vemra - Generator wersji</source>
        <translation>kVOR Tools Vemra - Order code configurator</translation>
    </message>
    <message>
        <source>Narzędzia</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Rozpocznij tworzenie nowego dokumentu</source>
        <translation>Start a new document</translation>
    </message>
    <message>
        <source>Otwórz...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Zapisz dokument i wygeneruj PDF</source>
        <translation>Save the document and generate the PDF</translation>
    </message>
    <message>
        <source>Eksport obrazu...</source>
        <translation>Export image...</translation>
    </message>
    <message>
        <source>Wygeneruj obraz płyty we/wy</source>
        <translation>Generate an image of the I/O plate</translation>
    </message>
    <message>
        <source>Wybierz typ kVOR</source>
        <translation>Choose the kVOR type</translation>
    </message>
    <message>
        <source>Wybierz wariant symbolu wersji</source>
        <translation>Choose the order code style</translation>
    </message>
    <message>
        <source>Wybierz styl numeracji wejść/wyjść</source>
        <translation>Choose the numbering style of inputs/outputs</translation>
    </message>
    <message>
        <source>Dokumentacja...</source>
        <translation>Documentation...</translation>
    </message>
    <message>
        <source>PDF/A-1</source>
        <translation>PDF/A-1</translation>
    </message>
    <message>
        <source>Vemra ver. %s.%s.%s</source>
        <translation>Vemra ver. %s.%s.%s</translation>
    </message>
    <message>
        <source>Dokument XML (*.xml);;Wszystkie pliki (*.*)</source>
        <translation>XML document (*.xml);;All files (*.*)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Błąd podczas generowania pliku:<byte value="xd"/>
%s<byte value="xd"/>
<byte value="xd"/>
Zamknij plik w przeglądarce PDF i spróbuj ponownie!</source>
        <translation>Error while generating the file:<byte value="xd"/>
%s<byte value="xd"/>
<byte value="xd"/>
Close the file in the PDF viewer and try again!</translation>
    </message>
    <message>
        <source>Niemożliwe otwarcie pliku PDF, (nie znaleziono systemowej przeglądarki PDF)</source>
        <translation>Cannot open the PDF file (no PDF viewer found on the system)</translation>
    </message>
    <message>
        <source>Tekst formatowany</source>
        <translation>Formatted text</translation>
    </message>
    <message>
        <source>Nieobsługiwany format obrazu: %s<byte value="xd"/>
Plik musi mieć rozszerzenie png, jpg, svg lub dxf.</source>
        <translation>Unsupported image format: %s<byte value="xd"/>
The file name must end in png, jpg, svg or dxf.</translation>
    </message>
    <message>
        <source>Nie można otworzyć strony dokumentacji:<byte value="xd"/>
%s<byte value="xd"/>
(nie znaleziono przeglądarki internetowej)</source>
        <translation>Cannot open the documentation page:<byte value="xd"/>
%s<byte value="xd"/>
(no web browser found)</translation>
    </message>
    <message>
        <source>Typ i numeracja</source>
        <translation>Type and numbering</translation>
    </message>
    <message>
        <source>Lista zacisków...</source>
        <translation>Terminal list...</translation>
    </message>
    <message>
        <source>Zapisz listę zacisków płyty we/wy</source>
        <translation>Save the terminal list of the I/O plate</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cofnij ostatnią zmianę rysunku (Ctrl+Z)</source>
        <translation>Undo the last change of the drawing (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ponów cofniętą zmianę rysunku (Ctrl+Y)</source>
        <translation>Redo the undone change of the drawing (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Lista CSV (*.csv);;Skoroszyt XLSX (*.xlsx)</source>
        <translation>CSV list (*.csv);;XLSX workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png);;Grafika wektorowa SVG (*.svg);;Obraz JPEG (*.jpg);;Rysunek DXF (*.dxf)</source>
        <translation>PNG image (*.png);;SVG vector graphics (*.svg);;JPEG image (*.jpg);;DXF drawing (*.dxf)</translation>
    </message>
    <message>
        <source>Uwagi do kodu wersji:<byte value="xd"/>
%s<byte value="xd"/>
<byte value="xd"/>
Eksportować mimo to?</source>
        <translation>Remarks on the order code:<byte value="xd"/>
%s<byte value="xd"/>
<byte value="xd"/>
Export anyway?</translation>
    </message>
    <message>
        <source>Importuj nazwy...</source>
        <translation>Import names...</translation>
    </message>
    <message>
        <source>Wczytaj nazwy zacisków z wypełnionej listy zacisków</source>
        <translation>Read the terminal names from a filled-in terminal list</translation>
    </message>
    <message>
        <source>Lista zacisków (*.csv *.xlsx);;Wszystkie pliki (*.*)</source>
        <translation>Terminal list (*.csv *.xlsx);;All files (*.*)</translation>
    </message>
    <message>
        <source>Otwórz zapisany dokument rysunku</source>
        <translation>Open a saved drawing document</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz dokument rysunku</source>
        <translation>Save the drawing document</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Zapisz dokument rysunku pod nową nazwą</source>
        <translation>Save the drawing document under a new name</translation>
    </message>
    <message>
        <source>Eksport PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>Drukuj...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Podgląd wydruku i drukowanie</source>
        <translation>Print preview and printing</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Ostatnie pliki</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Powiększ</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Pomniejsz</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Dopasuj do okna</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>Rzeczywisty rozmiar (1:1)</source>
        <translation>Actual Size (1:1)</translation>
    </message>
    <message>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Dokument XML (*.xml)</source>
        <translation>XML document (*.xml)</translation>
    </message>
    <message>
        <source>Zapisano %s</source>
        <translation>Saved %s</translation>
    </message>
    <message>
        <source>Bez nazwy</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Rysunek %s ma niezapisane zmiany.<byte value="xd"/>
Czy zapisać je teraz?</source>
        <translation>The drawing %s has unsaved changes.<byte value="xd"/>
Save them now?</translation>
    </message>
    <message>
        <source>Zapisz|Odrzuć|Anuluj</source>
        <translation>Save|Discard|Cancel</translation>
    </message>
    <message>
        <source>Usunięto z ostatnich plików dokumenty, których już nie ma: %s</source>
        <translation>Removed from the recent files the documents that no longer exist: %s</translation>
    </message>
    <message>
        <source>Dokument %s już nie istnieje; usunięto go z ostatnich plików.</source>
        <translation>The document %s no longer exists; it was removed from the recent files.</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>&amp;Typ:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>Typ kVOR</source>
        <translation>kVOR type</translation>
    </message>
    <message>
        <source>Wa&amp;riant:</source>
        <translation>Va&amp;riant:</translation>
    </message>
    <message>
        <source>Wariant symbolu wersji</source>
        <translation>Order code style</translation>
    </message>
    <message>
        <source>&amp;Styl numeracji:</source>
        <translation>&amp;Numbering:</translation>
    </message>
    <message>
        <source>Styl numeracji wejść/wyjść</source>
        <translation>Numbering of inputs and outputs</translation>
    </message>
    <message>
        <source>Dotyczy</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Zapisuj PDF w archiwalnej odmianie PDF/A-1</source>
        <translation>Write the PDF in the archival form PDF/A-1</translation>
    </message>
    <message>
        <source>&amp;Dotyczy:</source>
        <translation>&amp;Concerns:</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Uwagi:</source>
        <translation>N&amp;otes:</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Wersja programu</source>
        <translation>Version of the program</translation>
    </message>
</context>
<context>
    <name>TSVGModulesFrame</name>
    <message>
        <source>Dostępne moduły</source>
        <translation>Available modules</translation>
    </message>
    <message>
        <source>Numer początkowy I/O</source>
        <translation>First I/O number</translation>
    </message>
    <message>
        <source>Uwaga! Docelowy slot %d nie jest pusty!</source>
        <translation>Slot %d is occupied.</translation>
    </message>
    <message>
        <source>Chcesz usunąć moduł %s z tego slotu?</source>
        <translation>Replace module %s?</translation>
    </message>
    <message>
        <source>Wariant symbolu wersji</source>
        <translation>Order code style</translation>
    </message>
    <message>
        <source>Styl numeracji</source>
        <translation>Numbering style</translation>
    </message>
    <message>
        <source>Wybór modułu</source>
        <translation>Module choice</translation>
    </message>
    <message>
        <source>Wybór wartości</source>
        <translation>Value choice</translation>
    </message>
    <message>
        <source>Przeniesienie modułu</source>
        <translation>Module move</translation>
    </message>
    <message>
        <source>Opis domyślny</source>
        <translation>Default label</translation>
    </message>
    <message>
        <source>Edycja opisu</source>
        <translation>Label edit</translation>
    </message>
    <message>
        <source>Zmiana adresu</source>
        <translation>Address change</translation>
    </message>
    <message>
        <source>Import nazw</source>
        <translation>Name import</translation>
    </message>
    <message>
        <source>Zmiana typu</source>
        <translation>Change of type</translation>
    </message>
    <message>
        <source>Symbol wersji</source>
        <translation>Order code</translation>
    </message>
    <message>
        <source>Płyta przyłączeniowa</source>
        <translation>Connector plate</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>Moduł %s</source>
        <translation>Module %s</translation>
    </message>
    <message>
        <source>Moduł %s, opis domyślny: %s</source>
        <translation>Module %s, default name: %s</translation>
    </message>
    <message>
        <source>Moduły w slotach %s nie będą widoczne i zostaną usunięte.</source>
        <translation>The modules in slots %s will not be shown and will be removed.</translation>
    </message>
    <message>
        <source>Czy usunąć je?</source>
        <translation>Remove them?</translation>
    </message>
</context>
<context>
    <name>TZoomStatus</name>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Pomniejsz (Ctrl + -, Ctrl + kółko myszy)</source>
        <translation>Zoom out (Ctrl + -, Ctrl + mouse wheel)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Powiększ (Ctrl + =, Ctrl + kółko myszy)</source>
        <translation>Zoom in (Ctrl + =, Ctrl + mouse wheel)</translation>
    </message>
    <message>
        <source>Dopasuj</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Cała płyta w oknie (Ctrl + 0)</source>
        <translation>Whole plate in the window (Ctrl + 0)</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Płyta w rzeczywistym rozmiarze</source>
        <translation>Plate at its real size</translation>
    </message>
    <message>
        <source>Powiększenie: %1&#xa0;% (dopasowane)</source>
        <translation>Zoom: %1&#xa0;% (fitted)</translation>
    </message>
    <message>
        <source>Powiększenie: %1&#xa0;%</source>
        <translation>Zoom: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Pomniejsz</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Powiększ</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Rzeczywisty rozmiar</source>
        <translation>Real size</translation>
    </message>
</context>
<context>
    <name>TerminalList</name>
    <message>
        <source>Kod urządzenia</source>
        <translation>Order code</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Moduł</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Złącze</source>
        <translation>Connector</translation>
    </message>
    <message>
        <source>Zacisk</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wpisana</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Nazwa modułu</source>
        <translation>Module name</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Nie można zapisać listy zacisków do pliku %s</source>
        <translation>Cannot write the terminal list to the file %s</translation>
    </message>
    <message>
        <source>Zaciski</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Kaseta %1</source>
        <translation>Subrack %1</translation>
    </message>
    <message>
        <source>wejście dwustanowe</source>
        <translation>binary input</translation>
    </message>
    <message>
        <source>wyjście</source>
        <translation>output</translation>
    </message>
    <message>
        <source>analogowe prądowe</source>
        <translation>analog current</translation>
    </message>
    <message>
        <source>analogowe napięciowe</source>
        <translation>analog voltage</translation>
    </message>
    <message>
        <source>zasilanie</source>
        <translation>supply</translation>
    </message>
    <message>
        <source>uziemienie</source>
        <translation>earth</translation>
    </message>
    <message>
        <source>komunikacja</source>
        <translation>communication</translation>
    </message>
    <message>
        <source>wspólny</source>
        <translation>common</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Zabrakło pamięci.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku pomocniczego w folderze plików tymczasowych%1.</source>
        <translation>Cannot write an auxiliary file in the folder of temporary files%1.</translation>
    </message>
    <message>
        <source>Zapis skoroszytu nie powiódł się%1.</source>
        <translation>Writing the workbook failed%1.</translation>
    </message>
</context>
<context>
    <name>TerminalNames</name>
    <message>
        <source>Nie można odczytać pliku %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>Plik %1 nie jest zapisany w kodowaniu UTF-8</source>
        <translation>The file %1 is not written in UTF-8</translation>
    </message>
    <message>
        <source>Wiersz %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Arkusz %1, wiersz %2</source>
        <translation>Sheet %1, row %2</translation>
    </message>
    <message>
        <source>%1: kod urządzenia %2 nie jest kodem rysunku</source>
        <translation>%1: order code %2 is not the order code of the drawing</translation>
    </message>
    <message>
        <source>Plik %1 nie jest listą zacisków</source>
        <translation>The file %1 is not a terminal list</translation>
    </message>
    <message>
        <source>Plik %1 jest listą zacisków innego urządzenia (%2), nie %3</source>
        <translation>The file %1 is the terminal list of another device (%2), not %3</translation>
    </message>
    <message>
        <source>%1: identyfikator %2 nie należy do rysunku</source>
        <translation>%1: the key %2 is not in the drawing</translation>
    </message>
    <message>
        <source>%1: identyfikator %2 nie jest identyfikatorem zacisku %3 %4:%5</source>
        <translation>%1: the key %2 is not the key of terminal %3 %4:%5</translation>
    </message>
    <message>
        <source>%1: rysunek nie ma zacisku %2 %3:%4</source>
        <translation>%1: the drawing has no terminal %2 %3:%4</translation>
    </message>
    <message>
        <source>%1: zacisk powtórzony (%2)</source>
        <translation>%1: terminal repeated (%2)</translation>
    </message>
    <message>
        <source>%1: nazwy tego zacisku nie można zmienić</source>
        <translation>%1: the name of this terminal cannot be changed</translation>
    </message>
    <message>
        <source>%1: nazwa zawiera znak sterujący, którego nie można zapisać</source>
        <translation>%1: the name holds a control character that cannot be stored</translation>
    </message>
    <message>
        <source>%1: inna nazwa tego samego opisu niż w: %2</source>
        <translation>%1: another name for the same text than in: %2</translation>
    </message>
    <message>
        <source>Plik %1 nie jest listą zacisków CSV ani XLSX</source>
        <translation>The file %1 is neither a CSV nor an XLSX terminal list</translation>
    </message>
    <message>
        <source>Ustawione nazwy: %1</source>
        <translation>Names set: %1</translation>
    </message>
</context>
<context>
    <name>TkvForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VerInfoRes</name>
    <message>
        <source>Nieznana platforma systemowa</source>
        <translation>Unknown system platform</translation>
    </message>
    <message>
        <source>Niedostępna informacja o wersji</source>
        <translation>Version information not available</translation>
    </message>
    <message>
        <source>Wersja prywatna</source>
        <translation>Private build</translation>
    </message>
    <message>
        <source>Wersja specjalna</source>
        <translation>Special build</translation>
    </message>
    <message>
        <source>Wersja testowa</source>
        <translation>Debug build</translation>
    </message>
    <message>
        <source>Wersja przedpremierowa</source>
        <translation>Pre-release</translation>
    </message>
</context>
<context>
    <name>XlsxSheets</name>
    <message>
        <source>Nie można odczytać skoroszytu %1</source>
        <translation>Cannot read the workbook %1</translation>
    </message>
</context>
<context>
    <name>kVOR</name>
    <message>
        <source>Łańcuch symbolu wersji jest pusty!</source>
        <translation>The order code is empty!</translation>
    </message>
    <message>
        <source>Łańcuch symbolu wersji jest zbyt długi!</source>
        <translation>The order code is too long!</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod kVOR!%s(jest %s, wymagany %s)</source>
        <translation>Invalid kVOR code!%s(found %s, required %s)</translation>
    </message>
    <message>
        <source>Nieznany typ kVOR (%s)</source>
        <translation>Unknown kVOR type (%s)</translation>
    </message>
    <message>
        <source>Nieprawidłowe ID slotu: %s</source>
        <translation>Invalid slot ID: %s</translation>
    </message>
    <message>
        <source>Nieprawidłowe ID wartości: %s</source>
        <translation>Invalid value ID: %s</translation>
    </message>
    <message>
        <source>Nieprawidłowe ID znaku wersji: %s</source>
        <translation>Invalid order code character ID: %s</translation>
    </message>
    <message>
        <source>Nieznany styl numeracji IO (%s)</source>
        <translation>Unknown IO numbering style (%s)</translation>
    </message>
    <message>
        <source>Dostępne wartości</source>
        <translation>Available values</translation>
    </message>
    <message>
        <source>&apos;%s&apos; nie jest poprawną liczbą całkowitą</source>
        <translation>&apos;%s&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>uwaga: %s</source>
        <translation>warning: %s</translation>
    </message>
</context>
<context>
    <name>kVOR100</name>
    <message>
        <source>4 wyjścia konfigurowalne</source>
        <translation>4 configurable outputs</translation>
    </message>
    <message>
        <source>wejście sterujące, 4 wyjścia przekaźnikowe programowalne oraz przekaźnik sygnalizacji sprawności BZ</source>
        <translation>control input, 4 programmable relay outputs and the watchdog relay WD</translation>
    </message>
    <message>
        <source>3 wyjścia, we.czujnika błysku</source>
        <translation>3 outputs, arc flash sensor input</translation>
    </message>
    <message>
        <source>wejście sterujące, 3 wyjścia przekaźnikowe programowalne, przekaźnik sygnalizacji sprawności BZ oraz wejście czujnika błysku do zabezpieczenia łukochronnego</source>
        <translation>control input, 3 programmable relay outputs, the watchdog relay WD and an arc flash sensor input for arc protection</translation>
    </message>
    <message>
        <source>3 wyjścia, RS-485</source>
        <translation>3 outputs, RS-485</translation>
    </message>
    <message>
        <source>wejście sterujące, 3 wyjścia przekaźnikowe programowalne, przekaźnik sygnalizacji sprawności BZ oraz wejście komunikacji RS-485 z&#xa0;protokołem Modbus</source>
        <translation>control input, 3 programmable relay outputs, the watchdog relay WD and an RS-485 communication port with the&#xa0;Modbus protocol</translation>
    </message>
    <message>
        <source>wersja specjalna Belkor</source>
        <translation>special variant Belkor</translation>
    </message>
    <message>
        <source>wejście sterujące, dodatkowe wejście dwustanowe do przełączania banku nastaw, 3 wyjścia przekaźnikowe programowalne, przekaźnik sygnalizacji sprawności BZ oraz wejście komunikacji RS-485 z&#xa0;protokołem Modbus</source>
        <translation>control input, an additional binary input for setting group switching, 3 programmable relay outputs, the watchdog relay WD and an RS-485 communication port with the&#xa0;Modbus protocol</translation>
    </message>
    <message>
        <source>I.3f - In = 1 A</source>
        <translation>I.3ph - In = 1 A</translation>
    </message>
    <message>
        <source>trzy wejścia prądowe I&lt;sub&gt;L1&lt;/sub&gt;, I&lt;sub&gt;L2&lt;/sub&gt;, I&lt;sub&gt;L3&lt;/sub&gt; o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A</source>
        <translation>three current inputs I&lt;sub&gt;L1&lt;/sub&gt;, I&lt;sub&gt;L2&lt;/sub&gt;, I&lt;sub&gt;L3&lt;/sub&gt;, rated current I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A</translation>
    </message>
    <message>
        <source>I.3f - In = 5 A</source>
        <translation>I.3ph - In = 5 A</translation>
    </message>
    <message>
        <source>trzy wejścia prądowe I&lt;sub&gt;L1&lt;/sub&gt;, I&lt;sub&gt;L2&lt;/sub&gt;, I&lt;sub&gt;L3&lt;/sub&gt; o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A</source>
        <translation>three current inputs I&lt;sub&gt;L1&lt;/sub&gt;, I&lt;sub&gt;L2&lt;/sub&gt;, I&lt;sub&gt;L3&lt;/sub&gt;, rated current I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A</translation>
    </message>
    <message>
        <source>I.3f - we.sensorów prądowych</source>
        <translation>I.3ph - current sensor inputs</translation>
    </message>
    <message>
        <source>trzy wejścia sensorów prądowych I&lt;sub&gt;L1&lt;/sub&gt;, I&lt;sub&gt;L2&lt;/sub&gt;, I&lt;sub&gt;L3&lt;/sub&gt; o zakresie pomiarowym 9999&#xa0;A</source>
        <translation>three current sensor inputs I&lt;sub&gt;L1&lt;/sub&gt;, I&lt;sub&gt;L2&lt;/sub&gt;, I&lt;sub&gt;L3&lt;/sub&gt;, measuring range 9999&#xa0;A</translation>
    </message>
    <message>
        <source>3Io, 3Uo</source>
        <translation>3Io, 3Uo</translation>
    </message>
    <message>
        <source>wejścia składowej zerowej: prądowe 3Io i napięciowe 3Uo, U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</source>
        <translation>residual inputs: current 3Io and voltage 3Uo, U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</translation>
    </message>
    <message>
        <source>U.3f - Un = 100 V</source>
        <translation>U.3ph - Un = 100 V</translation>
    </message>
    <message>
        <source>trzy wejścia napięciowe U&lt;sub&gt;L1&lt;/sub&gt;, U&lt;sub&gt;L2&lt;/sub&gt;, U&lt;sub&gt;L3&lt;/sub&gt; o napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</source>
        <translation>three voltage inputs U&lt;sub&gt;L1&lt;/sub&gt;, U&lt;sub&gt;L2&lt;/sub&gt;, U&lt;sub&gt;L3&lt;/sub&gt;, rated voltage U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</translation>
    </message>
    <message>
        <source>U.3f - Un = 230 V</source>
        <translation>U.3ph - Un = 230 V</translation>
    </message>
    <message>
        <source>trzy wejścia napięciowe U&lt;sub&gt;L1&lt;/sub&gt;, U&lt;sub&gt;L2&lt;/sub&gt;, U&lt;sub&gt;L3&lt;/sub&gt; o napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=230&#xa0;V</source>
        <translation>three voltage inputs U&lt;sub&gt;L1&lt;/sub&gt;, U&lt;sub&gt;L2&lt;/sub&gt;, U&lt;sub&gt;L3&lt;/sub&gt;, rated voltage U&lt;sub&gt;n&lt;/sub&gt;=230&#xa0;V</translation>
    </message>
    <message>
        <source>wejścia pomiarowe specjalne przystosowane do transformatorów powietrznych, pomiar składowej zerowej prądu 3Io oraz napięcia 3Uo z&#xa0;napięć fazowych</source>
        <translation>special measuring inputs for air-core transformers, residual current 3Io and residual voltage 3Uo derived from the&#xa0;phase voltages</translation>
    </message>
    <message>
        <source>012 - Upn=12 VDC</source>
        <translation>012 - Upn=12 VDC</translation>
    </message>
    <message>
        <source>024 - Upn=24 VDC</source>
        <translation>024 - Upn=24 VDC</translation>
    </message>
    <message>
        <source>048 - Upn=48 VDC</source>
        <translation>048 - Upn=48 VDC</translation>
    </message>
    <message>
        <source>060 - Upn=60 VDC</source>
        <translation>060 - Upn=60 VDC</translation>
    </message>
    <message>
        <source>110 - Upn=110 VDC</source>
        <translation>110 - Upn=110 VDC</translation>
    </message>
    <message>
        <source>220 - Upn=220 VDC / 230 VAC</source>
        <translation>220 - Upn=220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>Zespół zabezpieczeń typu kVOR100%s wyposażony w następujące moduły:</source>
        <translation>Protection relay type kVOR100%s fitted with the following modules:</translation>
    </message>
    <message>
        <source>%s&lt;tab&gt;%s %s, %s</source>
        <translation>%s&lt;tab&gt;%s %s, %s</translation>
    </message>
    <message>
        <source>typu</source>
        <translation>type</translation>
    </message>
    <message>
        <source>Zasilanie - znamionowe napięcie pomocnicze: U&lt;sub&gt;pn&lt;/sub&gt;=220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC,&lt;br&gt;napięcie sterownicze U&lt;sub&gt;sn&lt;/sub&gt;=220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC.</source>
        <translation>Power supply - rated auxiliary voltage: U&lt;sub&gt;pn&lt;/sub&gt;=220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC,&lt;br&gt;control voltage U&lt;sub&gt;sn&lt;/sub&gt;=220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC.</translation>
    </message>
    <message>
        <source>Zasilanie - znamionowe napięcie pomocnicze: U&lt;sub&gt;pn&lt;/sub&gt;=%d&#xa0;VDC, napięcie sterownicze U&lt;sub&gt;sn&lt;/sub&gt;=%d&#xa0;VDC.</source>
        <translation>Power supply - rated auxiliary voltage: U&lt;sub&gt;pn&lt;/sub&gt;=%d&#xa0;VDC, control voltage U&lt;sub&gt;sn&lt;/sub&gt;=%d&#xa0;VDC.</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod modułu IO!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid IO module code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid IA module code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowa kombinacja modułu IO oraz IA!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid combination of IO and IA modules!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid auxiliary voltage code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Pomocnicze napięcie zasilające</source>
        <translation>Auxiliary supply voltage</translation>
    </message>
</context>
<context>
    <name>kVOR200</name>
    <message>
        <source>I1.3f, 3Io</source>
        <translation>I1.3ph, 3Io</translation>
    </message>
    <message>
        <source>U1.3f, 3Uo</source>
        <translation>U1.3ph, 3Uo</translation>
    </message>
    <message>
        <source>I2L1, I2L2, 3Uo, 3Io</source>
        <translation>I2L1, I2L2, 3Uo, 3Io</translation>
    </message>
    <message>
        <source>U2L1, U2L2, I2L1, I2L2</source>
        <translation>U2L1, U2L2, I2L1, I2L2</translation>
    </message>
    <message>
        <source>3Io.WN, 3Uo</source>
        <translation>3Io.WN, 3Uo</translation>
    </message>
    <message>
        <source>I1.3f, 3Uo</source>
        <translation>I1.3ph, 3Uo</translation>
    </message>
    <message>
        <source>U1.3f, I1.1f</source>
        <translation>U1.3ph, I1.1ph</translation>
    </message>
    <message>
        <source>U1.3f, Ia1 (4-20 mA)</source>
        <translation>U1.3ph, Ia1 (4-20 mA)</translation>
    </message>
    <message>
        <source>Wersja specjalna S41</source>
        <translation>Special variant S41</translation>
    </message>
    <message>
        <source>Automat SPZ</source>
        <translation>Auto-recloser</translation>
    </message>
    <message>
        <source>1 - In=1 A, 3Ion=100 mA (Ferranti)</source>
        <translation>1 - In=1 A, 3Ion=100 mA (core-balance CT)</translation>
    </message>
    <message>
        <source>5 - In=5 A, 3Ion=100 mA (Ferranti)</source>
        <translation>5 - In=5 A, 3Ion=100 mA (core-balance CT)</translation>
    </message>
    <message>
        <source>L - %s (÷1.5 V)</source>
        <translation>L - %s (0–1.5 V)</translation>
    </message>
    <message>
        <source>M - %s (÷5 V)</source>
        <translation>M - %s (0–5 V)</translation>
    </message>
    <message>
        <source>N - %s (÷9 V)</source>
        <translation>N - %s (0–9 V)</translation>
    </message>
    <message>
        <source>O - %s (÷30 V)</source>
        <translation>O - %s (0–30 V)</translation>
    </message>
    <message>
        <source>X - brak kanału prądowego</source>
        <translation>X - no current channel</translation>
    </message>
    <message>
        <source>1 - Un=100 V</source>
        <translation>1 - Un=100 V</translation>
    </message>
    <message>
        <source>4 - Un=400 V</source>
        <translation>4 - Un=400 V</translation>
    </message>
    <message>
        <source>X - brak kanału napięciowego</source>
        <translation>X - no voltage channel</translation>
    </message>
    <message>
        <source>024 - Upn=24 VDC</source>
        <translation>024 - Upn=24 VDC</translation>
    </message>
    <message>
        <source>048 - Upn=48 VDC</source>
        <translation>048 - Upn=48 VDC</translation>
    </message>
    <message>
        <source>060 - Upn=60 VDC</source>
        <translation>060 - Upn=60 VDC</translation>
    </message>
    <message>
        <source>110 - Upn=110 VDC</source>
        <translation>110 - Upn=110 VDC</translation>
    </message>
    <message>
        <source>220 - Upn=220 VDC / 230 VAC</source>
        <translation>220 - Upn=220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>1 - Upn=110 VDC</source>
        <translation>1 - Upn=110 VDC</translation>
    </message>
    <message>
        <source>2 - Upn=220 VDC / 230 VAC</source>
        <translation>2 - Upn=220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>4 - Upn=24 VDC</source>
        <translation>4 - Upn=24 VDC</translation>
    </message>
    <message>
        <source>5 - Upn=48 VDC</source>
        <translation>5 - Upn=48 VDC</translation>
    </message>
    <message>
        <source>6 - Upn=60 VDC</source>
        <translation>6 - Upn=60 VDC</translation>
    </message>
    <message>
        <source>A - 2 wejścia, 7 wyjść</source>
        <translation>A - 2 inputs, 7 outputs</translation>
    </message>
    <message>
        <source>B - 10 wejść, 3 wyjścia</source>
        <translation>B - 10 inputs, 3 outputs</translation>
    </message>
    <message>
        <source>S - Automat SPZ</source>
        <translation>S - Auto-recloser</translation>
    </message>
    <message>
        <source>T - Wersja specjalna S41</source>
        <translation>T - Special variant S41</translation>
    </message>
    <message>
        <source>Zespół zabezpieczeń typu kVOR200%s wyposażony w następujące moduły:</source>
        <translation>Protection relay type kVOR200%s fitted with the following modules:</translation>
    </message>
    <message>
        <source> (wersja specjalna S41)</source>
        <translation> (special variant S41)</translation>
    </message>
    <message>
        <source> (wersja specjalna - Automat SPZ)</source>
        <translation> (special variant - auto-recloser)</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, 3Io</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, 3Io</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu U1&lt;sub&gt;3f&lt;/sub&gt;, 3Uo</source>
        <translation>analog input module, variant U1&lt;sub&gt;3ph&lt;/sub&gt;, 3Uo</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I2&lt;sub&gt;2f&lt;/sub&gt;, 3Uo, 3Io</source>
        <translation>analog input module, variant I2&lt;sub&gt;2ph&lt;/sub&gt;, 3Uo, 3Io</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu U2&lt;sub&gt;2f&lt;/sub&gt;, I2&lt;sub&gt;2f&lt;/sub&gt;</source>
        <translation>analog input module, variant U2&lt;sub&gt;2ph&lt;/sub&gt;, I2&lt;sub&gt;2ph&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu 3Io&lt;sub&gt;WN&lt;/sub&gt;, 3Uo</source>
        <translation>analog input module, variant 3Io&lt;sub&gt;WN&lt;/sub&gt;, 3Uo</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, 3Uo</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, 3Uo</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu U1&lt;sub&gt;3f&lt;/sub&gt;, I1&lt;sub&gt;1f&lt;/sub&gt;</source>
        <translation>analog input module, variant U1&lt;sub&gt;3ph&lt;/sub&gt;, I1&lt;sub&gt;1ph&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu U1&lt;sub&gt;3f&lt;/sub&gt;, I&lt;sub&gt;a1&lt;/sub&gt;</source>
        <translation>analog input module, variant U1&lt;sub&gt;3ph&lt;/sub&gt;, I&lt;sub&gt;a1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3f&lt;/sub&gt;, U2&lt;sub&gt;3f&lt;/sub&gt;</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3ph&lt;/sub&gt;, U2&lt;sub&gt;3ph&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>IA&lt;tab&gt;%s %s%s%s, %s</source>
        <translation>IA&lt;tab&gt;%s %s%s%s, %s</translation>
    </message>
    <message>
        <source>IA&lt;tab&gt;%s %s%s%s, %s; %s, %s</source>
        <translation>IA&lt;tab&gt;%s %s%s%s, %s; %s, %s</translation>
    </message>
    <message>
        <source>typu</source>
        <translation>type</translation>
    </message>
    <message>
        <source>brak kanałów napięciowych</source>
        <translation>no voltage channels</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</source>
        <translation>voltage channels with&#xa0;rated voltage U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V</source>
        <translation>voltage channels with&#xa0;rated voltage U&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V</translation>
    </message>
    <message>
        <source>brak kanałów prądowych</source>
        <translation>no current channels</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=%d&#xa0;A; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=%d&#xa0;A; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=%d&#xa0;A</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=%d&#xa0;A</translation>
    </message>
    <message>
        <source>, 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation>, 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source>kanały prądowe - %s (÷1.5 V)%s</source>
        <translation>current channels - %s (0–1.5 V)%s</translation>
    </message>
    <message>
        <source>kanały prądowe - %s (÷5 V)%s</source>
        <translation>current channels - %s (0–5 V)%s</translation>
    </message>
    <message>
        <source>kanały prądowe - %s (÷9 V)%s</source>
        <translation>current channels - %s (0–9 V)%s</translation>
    </message>
    <message>
        <source>kanały prądowe - %s (÷30 V)%s</source>
        <translation>current channels - %s (0–30 V)%s</translation>
    </message>
    <message>
        <source>IO&lt;tab&gt;typu %s, 2 wejścia dwustanowe w wykonaniu na %s, 7 wyjść przekaźnikowych programowalnych oraz przekaźnik sygnalizacji sprawności BZ</source>
        <translation>IO&lt;tab&gt;type %s, 2 binary inputs rated %s, 7 programmable relay outputs and the watchdog relay WD</translation>
    </message>
    <message>
        <source>IO&lt;tab&gt;typu %s, 10 wejść dwustanowych w wykonaniu na %s, 3 wyjścia przekaźnikowe programowalne oraz przekaźnik sygnalizacji sprawności BZ</source>
        <translation>IO&lt;tab&gt;type %s, 10 binary inputs rated %s, 3 programmable relay outputs and the watchdog relay WD</translation>
    </message>
    <message>
        <source>IO&lt;tab&gt;typu %s, 10 wejść dwustanowych w wykonaniu na %s, 3 wyjścia przekaźnikowe programowalne</source>
        <translation>IO&lt;tab&gt;type %s, 10 binary inputs rated %s, 3 programmable relay outputs</translation>
    </message>
    <message>
        <source>110 VDC</source>
        <translation>110 VDC</translation>
    </message>
    <message>
        <source>220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</source>
        <translation>220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</translation>
    </message>
    <message>
        <source>24 VDC</source>
        <translation>24 VDC</translation>
    </message>
    <message>
        <source>48 VDC</source>
        <translation>48 VDC</translation>
    </message>
    <message>
        <source>60 VDC</source>
        <translation>60 VDC</translation>
    </message>
    <message>
        <source>… VDC</source>
        <translation>… VDC</translation>
    </message>
    <message>
        <source>%d&#xa0;VDC</source>
        <translation>%d&#xa0;VDC</translation>
    </message>
    <message>
        <source>Zasilanie - znamionowe napięcie pomocnicze: U&lt;sub&gt;pn&lt;/sub&gt;=220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</source>
        <translation>Power supply - rated auxiliary voltage: U&lt;sub&gt;pn&lt;/sub&gt;=220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</translation>
    </message>
    <message>
        <source>Zasilanie - znamionowe napięcie pomocnicze: U&lt;sub&gt;pn&lt;/sub&gt;=%d&#xa0;VDC</source>
        <translation>Power supply - rated auxiliary voltage: U&lt;sub&gt;pn&lt;/sub&gt;=%d&#xa0;VDC</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid IA module code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod kanałów prądowych!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid current channel code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod kanałów napięciowych!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid voltage channel code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod wersji IO!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid IO variant in the order code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid auxiliary voltage code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Typ kanałów prądowych</source>
        <translation>Current channel type</translation>
    </message>
    <message>
        <source>Typ kanałów napięciowych</source>
        <translation>Voltage channel type</translation>
    </message>
    <message>
        <source>Pomocnicze napięcie zasilające</source>
        <translation>Auxiliary supply voltage</translation>
    </message>
    <message>
        <source>Typ modułu wejść/wyjść binarnych</source>
        <translation>Binary input/output module type</translation>
    </message>
    <message>
        <source>Konfiguracja modułów</source>
        <translation>Module configuration</translation>
    </message>
    <message>
        <source>cewka Rogowskiego</source>
        <translation>Rogowski coil</translation>
    </message>
    <message>
        <source>BZ|Przekaźnik sygnalizacji sprawności kVOR</source>
        <translation>WD|kVOR watchdog relay</translation>
    </message>
    <message>
        <source>Niedozwolona wartość napięcia modułu IA: %s</source>
        <translation>Voltage value not allowed for the IA module: %s</translation>
    </message>
    <message>
        <source>Niedozwolona kombinacja konfiguracji i typu kanałów prądowych %s%s</source>
        <translation>Combination of configuration and current channel type not allowed %s%s</translation>
    </message>
    <message>
        <source>Niedozwolony typ modułu IA: %s</source>
        <translation>IA module type not allowed: %s</translation>
    </message>
</context>
<context>
    <name>kVOR300</name>
    <message>
        <source>wycofane z oferty</source>
        <translation>discontinued</translation>
    </message>
    <message>
        <source>9 wejść, 11 wyjść, I1-3f, 3Io, U1-3f, 3Uo</source>
        <translation>9 inputs, 11 outputs, I1-3ph, 3Io, U1-3ph, 3Uo</translation>
    </message>
    <message>
        <source>9 wejść, 11 wyjść, I1-3f, I2-3f, UL12, 3Uo</source>
        <translation>9 inputs, 11 outputs, I1-3ph, I2-3ph, UL12, 3Uo</translation>
    </message>
    <message>
        <source>1 - In=1 A(z)</source>
        <translation>1 - In=1 A (protection)</translation>
    </message>
    <message>
        <source>5 - In=5 A(z)</source>
        <translation>5 - In=5 A (protection)</translation>
    </message>
    <message>
        <source>6 - In=1 A(m)</source>
        <translation>6 - In=1 A (measuring)</translation>
    </message>
    <message>
        <source>7 - In=5 A(m)</source>
        <translation>7 - In=5 A (measuring)</translation>
    </message>
    <message>
        <source>1 - In=1 A(z), 3Ion=100 mA (Ferranti)</source>
        <translation>1 - In=1 A (protection), 3Ion=100 mA (core-balance CT)</translation>
    </message>
    <message>
        <source>2 - In=1 A(z), 3Ion=1 A(z)</source>
        <translation>2 - In=1 A (protection), 3Ion=1 A (protection)</translation>
    </message>
    <message>
        <source>3 - In=1 A(z), 3Ion=5 A(z)</source>
        <translation>3 - In=1 A (protection), 3Ion=5 A (protection)</translation>
    </message>
    <message>
        <source>4 - In=5 A(z), 3Ion=1 A(z)</source>
        <translation>4 - In=5 A (protection), 3Ion=1 A (protection)</translation>
    </message>
    <message>
        <source>5 - In=5 A(z), 3Ion=100 mA (Ferranti)</source>
        <translation>5 - In=5 A (protection), 3Ion=100 mA (core-balance CT)</translation>
    </message>
    <message>
        <source>6 - In=1 A(m), 3Ion=100 mA (Ferranti)</source>
        <translation>6 - In=1 A (measuring), 3Ion=100 mA (core-balance CT)</translation>
    </message>
    <message>
        <source>7 - In=5 A(m), 3Ion=100 mA (Ferranti)</source>
        <translation>7 - In=5 A (measuring), 3Ion=100 mA (core-balance CT)</translation>
    </message>
    <message>
        <source>9 - In=5 A(z), 3Ion=5 A(z)</source>
        <translation>9 - In=5 A (protection), 3Ion=5 A (protection)</translation>
    </message>
    <message>
        <source>L - %s (÷1.5 V)</source>
        <translation>L - %s (0–1.5 V)</translation>
    </message>
    <message>
        <source>M - %s (÷5 V)</source>
        <translation>M - %s (0–5 V)</translation>
    </message>
    <message>
        <source>N - %s (÷9 V)</source>
        <translation>N - %s (0–9 V)</translation>
    </message>
    <message>
        <source>O - %s (÷30 V)</source>
        <translation>O - %s (0–30 V)</translation>
    </message>
    <message>
        <source>1 - Un=100 V</source>
        <translation>1 - Un=100 V</translation>
    </message>
    <message>
        <source>4 - Un=400 V</source>
        <translation>4 - Un=400 V</translation>
    </message>
    <message>
        <source>024 - Upn=24 VDC</source>
        <translation>024 - Upn=24 VDC</translation>
    </message>
    <message>
        <source>048 - Upn=48 VDC</source>
        <translation>048 - Upn=48 VDC</translation>
    </message>
    <message>
        <source>060 - Upn=60 VDC</source>
        <translation>060 - Upn=60 VDC</translation>
    </message>
    <message>
        <source>110 - Upn=110 VDC</source>
        <translation>110 - Upn=110 VDC</translation>
    </message>
    <message>
        <source>220 - Upn=220 VDC / 230 VAC</source>
        <translation>220 - Upn=220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>Zespół zabezpieczeń typu kVOR300%s wyposażony w następujące moduły:</source>
        <translation>Protection relay type kVOR300%s fitted with the following modules:</translation>
    </message>
    <message>
        <source>IA&lt;tab&gt;%s, %s, %s</source>
        <translation>IA&lt;tab&gt;%s, %s, %s</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</source>
        <translation>voltage channels with&#xa0;rated voltage U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V</source>
        <translation>voltage channels with&#xa0;rated voltage U&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy;</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range;</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy;</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range;</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres pomiarowy;</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - measuring range;</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres pomiarowy;</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - measuring range;</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy; 3Io&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range; 3Io&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy; 3Io&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range; 3Io&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy; 3Io&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range; 3Io&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres pomiarowy; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - measuring range; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres pomiarowy; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - measuring range; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy; 3Io&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range; 3Io&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range</translation>
    </message>
    <message>
        <source> kanały prądowe - %s (÷1.5 V); 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation> current channels - %s (0–1.5 V); 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source> kanały prądowe - %s (÷5 V); 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation> current channels - %s (0–5 V); 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source> kanały prądowe - %s (÷9 V); 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation> current channels - %s (0–9 V); 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source> kanały prądowe - %s (÷30 V); 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation> current channels - %s (0–30 V); 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3f&lt;/sub&gt;, 3Uo</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3ph&lt;/sub&gt;, 3Uo</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, I2&lt;sub&gt;3f&lt;/sub&gt;, UL12, 3Uo</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, I2&lt;sub&gt;3ph&lt;/sub&gt;, UL12, 3Uo</translation>
    </message>
    <message>
        <source>IO&lt;tab&gt;typu %s, 9 wejść dwustanowych w wykonaniu na %s, 11 wyjść przekaźnikowych programowalnych oraz przekaźnik sygnalizacji sprawności BZ</source>
        <translation>IO&lt;tab&gt;type %s, 9 binary inputs rated %s, 11 programmable relay outputs and the watchdog relay WD</translation>
    </message>
    <message>
        <source>IO&lt;tab&gt;typu %s, 4 wejścia dwustanowe w wykonaniu na %s, 11 wyjść przekaźnikowych programowalnych oraz przekaźnik sygnalizacji sprawności BZ</source>
        <translation>IO&lt;tab&gt;type %s, 4 binary inputs rated %s, 11 programmable relay outputs and the watchdog relay WD</translation>
    </message>
    <message>
        <source>220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</source>
        <translation>220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</translation>
    </message>
    <message>
        <source>… VDC</source>
        <translation>… VDC</translation>
    </message>
    <message>
        <source>%d&#xa0;VDC</source>
        <translation>%d&#xa0;VDC</translation>
    </message>
    <message>
        <source>Zasilanie - znamionowe napięcie pomocnicze: U&lt;sub&gt;pn&lt;/sub&gt;=220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</source>
        <translation>Power supply - rated auxiliary voltage: U&lt;sub&gt;pn&lt;/sub&gt;=220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</translation>
    </message>
    <message>
        <source>Zasilanie - znamionowe napięcie pomocnicze: U&lt;sub&gt;pn&lt;/sub&gt;=%d&#xa0;VDC</source>
        <translation>Power supply - rated auxiliary voltage: U&lt;sub&gt;pn&lt;/sub&gt;=%d&#xa0;VDC</translation>
    </message>
    <message>
        <source>BZ|Przekaźnik sygnalizacji sprawności kVOR</source>
        <translation>WD|kVOR watchdog relay</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid IA module code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod kanałów prądowych!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid current channel code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod kanałów napięciowych!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid voltage channel code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid auxiliary voltage code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Typ kanałów prądowych</source>
        <translation>Current channel type</translation>
    </message>
    <message>
        <source>Typ kanałów napięciowych</source>
        <translation>Voltage channel type</translation>
    </message>
    <message>
        <source>Pomocnicze napięcie zasilające</source>
        <translation>Auxiliary supply voltage</translation>
    </message>
    <message>
        <source>Konfiguracja modułów</source>
        <translation>Module configuration</translation>
    </message>
    <message>
        <source>cewka Rogowskiego</source>
        <translation>Rogowski coil</translation>
    </message>
    <message>
        <source>Niedozwolona wartość napięcia modułu IA: %s</source>
        <translation>Voltage value not allowed for the IA module: %s</translation>
    </message>
    <message>
        <source>Niedozwolona kombinacja konfiguracji i typu kanałów prądowych %s%s</source>
        <translation>Combination of configuration and current channel type not allowed %s%s</translation>
    </message>
    <message>
        <source>Niedozwolony typ modułu IA: %s</source>
        <translation>IA module type not allowed: %s</translation>
    </message>
</context>
<context>
    <name>kVOR400</name>
    <message>
        <source>brak modułu IO</source>
        <translation>no IO module</translation>
    </message>
    <message>
        <source>12(3x4) wejść dwustanowych, 9 wyjść przekaźnikowych</source>
        <translation>12(3x4) binary inputs, 9 relay outputs</translation>
    </message>
    <message>
        <source>11(4,7) wejść dwustanowych, wejście oLUM, 9 wyjść przekaźnikowych</source>
        <translation>11(4,7) binary inputs, oLUM input, 9 relay outputs</translation>
    </message>
    <message>
        <source>9(5x1,4) wejść dwustanowych, 9 wyjść przekaźnikowych</source>
        <translation>9(5x1,4) binary inputs, 9 relay outputs</translation>
    </message>
    <message>
        <source>15(3x1,3x4) wejść dwustanowych, 6 wyjść przekaźnikowych</source>
        <translation>15(3x1,3x4) binary inputs, 6 relay outputs</translation>
    </message>
    <message>
        <source>14(4,7,3x1) wejść dwustanowych, wejście oLUM, 6 wyjść przekaźnikowych</source>
        <translation>14(4,7,3x1) binary inputs, oLUM input, 6 relay outputs</translation>
    </message>
    <message>
        <source>11(4,7) wejść dwustanowych, 4 wejścia oLUM, 6 wyjść przekaźnikowych</source>
        <translation>11(4,7) binary inputs, 4 oLUM inputs, 6 relay outputs</translation>
    </message>
    <message>
        <source>12(8x1,1x4) wejść dwustanowych, 6 wyjść przekaźnikowych</source>
        <translation>12(8x1,1x4) binary inputs, 6 relay outputs</translation>
    </message>
    <message>
        <source>6(6x1) wejść dwustanowych, 3 wyjścia przekaźnikowe, 3 wyjścia kontaktronowe mocne</source>
        <translation>6(6x1) binary inputs, 3 relay outputs, 3 heavy-duty reed outputs</translation>
    </message>
    <message>
        <source>6 wejść 4-20 mA</source>
        <translation>6 inputs 4-20 mA</translation>
    </message>
    <message>
        <source>6 wejść PT100</source>
        <translation>6 PT100 inputs</translation>
    </message>
    <message>
        <source>4 wyjścia 4-20 mA</source>
        <translation>4 outputs 4-20 mA</translation>
    </message>
    <message>
        <source>6 wejść 4-20 mA, 4 wyjścia 4-20 mA</source>
        <translation>6 inputs 4-20 mA, 4 outputs 4-20 mA</translation>
    </message>
    <message>
        <source>6 wejść PT100, 4 wyjścia 4-20 mA</source>
        <translation>6 PT100 inputs, 4 outputs 4-20 mA</translation>
    </message>
    <message>
        <source>6 wejść INFRARED</source>
        <translation>6 INFRARED inputs</translation>
    </message>
    <message>
        <source>brak modułu IA</source>
        <translation>no IA module</translation>
    </message>
    <message>
        <source>I1.3f, 3Io, I3, U1.3f, U2, 3Uo</source>
        <translation>I1.3ph, 3Io, I3, U1.3ph, U2, 3Uo</translation>
    </message>
    <message>
        <source>I1.3f, I2.3f, 3Io, U1.3f, U2, 3Uo</source>
        <translation>I1.3ph, I2.3ph, 3Io, U1.3ph, U2, 3Uo</translation>
    </message>
    <message>
        <source>I1.3f, 3Io, U1.3f, U2.3f, 3Uo</source>
        <translation>I1.3ph, 3Io, U1.3ph, U2.3ph, 3Uo</translation>
    </message>
    <message>
        <source>I1.3f, U1.3f, U2.3f, U3.3f</source>
        <translation>I1.3ph, U1.3ph, U2.3ph, U3.3ph</translation>
    </message>
    <message>
        <source>I1.3f, I2.3f, 3Uo, U1.3f, Uw1, Uw2</source>
        <translation>I1.3ph, I2.3ph, 3Uo, U1.3ph, Uw1, Uw2</translation>
    </message>
    <message>
        <source>I1.3f, 3Io, U1.3f, U2, 3Uo</source>
        <translation>I1.3ph, 3Io, U1.3ph, U2, 3Uo</translation>
    </message>
    <message>
        <source>I1.3f, I2.3f, I3.3f, I4.3f</source>
        <translation>I1.3ph, I2.3ph, I3.3ph, I4.3ph</translation>
    </message>
    <message>
        <source>I1.3f, I2.3f, I3.3f, U1.3f</source>
        <translation>I1.3ph, I2.3ph, I3.3ph, U1.3ph</translation>
    </message>
    <message>
        <source>I1.3f, I2.3f, I3.3f, U1.L1L2, 3Io, 3Uo</source>
        <translation>I1.3ph, I2.3ph, I3.3ph, U1.L1L2, 3Io, 3Uo</translation>
    </message>
    <message>
        <source>Ut1, Ut2, Us1.3f, Us2.3f</source>
        <translation>Ut1, Ut2, Us1.3ph, Us2.3ph</translation>
    </message>
    <message>
        <source>COM1, COM2 – przewodowe, LAN – przewodowy</source>
        <translation>COM1, COM2 – electrical, LAN – electrical</translation>
    </message>
    <message>
        <source>COM1, COM2 – przewodowe, LAN – przewodowy + IEC61850</source>
        <translation>COM1, COM2 – electrical, LAN – electrical + IEC 61850</translation>
    </message>
    <message>
        <source>COM1, COM2 – światłowodowe do pracy w pętli, LAN – przewodowy</source>
        <translation>COM1, COM2 – fibre-optic for ring operation, LAN – electrical</translation>
    </message>
    <message>
        <source>COM1, COM2 – światłowodowe do pracy w pętli, LAN – przewodowy + IEC61850</source>
        <translation>COM1, COM2 – fibre-optic for ring operation, LAN – electrical + IEC 61850</translation>
    </message>
    <message>
        <source>COM1, COM2 – przewodowe, LAN – przewodowy i światłowodowy</source>
        <translation>COM1, COM2 – electrical, LAN – electrical and fibre-optic</translation>
    </message>
    <message>
        <source>COM1, COM2 – przewodowe, LAN – przewodowy i światłowodowy + IEC61850</source>
        <translation>COM1, COM2 – electrical, LAN – electrical and fibre-optic + IEC 61850</translation>
    </message>
    <message>
        <source>COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy i światłowodowy + IEC61850</source>
        <translation>COM1 – electrical, COM2 – fibre-optic, LAN – electrical and fibre-optic + IEC 61850</translation>
    </message>
    <message>
        <source>COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy i światłowodowy</source>
        <translation>COM1 – electrical, COM2 – fibre-optic, LAN – electrical and fibre-optic</translation>
    </message>
    <message>
        <source>COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy</source>
        <translation>COM1 – electrical, COM2 – fibre-optic, LAN – electrical</translation>
    </message>
    <message>
        <source>COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy + IEC61850</source>
        <translation>COM1 – electrical, COM2 – fibre-optic, LAN – electrical + IEC 61850</translation>
    </message>
    <message>
        <source>COM1 – przewodowy, COM2 – brak, LAN – przewodowy i światłowodowy, PRP-A,B – IEC61850 w wersji redundantnej PRP</source>
        <translation>COM1 – electrical, COM2 – none, LAN – electrical and fibre-optic, PRP-A,B – IEC 61850 in the redundant PRP variant</translation>
    </message>
    <message>
        <source>Upn1=110 V; Upn2 - brak</source>
        <translation>Upn1=110 V; Upn2 - none</translation>
    </message>
    <message>
        <source>Upn1=220 V; Upn2 - brak</source>
        <translation>Upn1=220 V; Upn2 - none</translation>
    </message>
    <message>
        <source>Upn1=24 V; Upn2 - brak</source>
        <translation>Upn1=24 V; Upn2 - none</translation>
    </message>
    <message>
        <source>Upn1=110 V; Upn2=110 V</source>
        <translation>Upn1=110 V; Upn2=110 V</translation>
    </message>
    <message>
        <source>Upn1=220 V; Upn2=220 V</source>
        <translation>Upn1=220 V; Upn2=220 V</translation>
    </message>
    <message>
        <source>Upn1=24 V; Upn2=24 V</source>
        <translation>Upn1=24 V; Upn2=24 V</translation>
    </message>
    <message>
        <source>Upn1=110 V; Upn2=220 V</source>
        <translation>Upn1=110 V; Upn2=220 V</translation>
    </message>
    <message>
        <source>Upn1=110 V; Upn2=24 V</source>
        <translation>Upn1=110 V; Upn2=24 V</translation>
    </message>
    <message>
        <source>Upn1=220 V; Upn2=24 V</source>
        <translation>Upn1=220 V; Upn2=24 V</translation>
    </message>
    <message>
        <source>Upn=24 V</source>
        <translation>Upn=24 V</translation>
    </message>
    <message>
        <source>Upn=110 V</source>
        <translation>Upn=110 V</translation>
    </message>
    <message>
        <source>Upn=220 V</source>
        <translation>Upn=220 V</translation>
    </message>
    <message>
        <source>P - z panelem operatora w wersji 1</source>
        <translation>P - with operator panel, variant 1</translation>
    </message>
    <message>
        <source>S - z panelem operatora w wersji 2</source>
        <translation>S - with operator panel, variant 2</translation>
    </message>
    <message>
        <source>X - bez panelu operatora</source>
        <translation>X - without operator panel</translation>
    </message>
    <message>
        <source>1 - In=1 A(z), 3Ion=100 mA (Ferranti)</source>
        <translation>1 - In=1 A (protection), 3Ion=100 mA (core-balance CT)</translation>
    </message>
    <message>
        <source>2 - In=3Ion=1 A(z)</source>
        <translation>2 - In=3Ion=1 A (protection)</translation>
    </message>
    <message>
        <source>3 - In=3Ion=5 A(z)</source>
        <translation>3 - In=3Ion=5 A (protection)</translation>
    </message>
    <message>
        <source>4 - [B,G: I1n=5 A(z), I2n=1 A(z)][D: I[1|2|3]n=5 A, I4n=1 A]</source>
        <translation>4 - [B,G: I1n=5 A (protection), I2n=1 A (protection)][D: I[1|2|3]n=5 A, I4n=1 A]</translation>
    </message>
    <message>
        <source>5 - In=5 A(z)</source>
        <translation>5 - In=5 A (protection)</translation>
    </message>
    <message>
        <source>6 - In - B,G: I1n=1 A(z), I2n=1 A(m)</source>
        <translation>6 - In - B,G: I1n=1 A (protection), I2n=1 A (measuring)</translation>
    </message>
    <message>
        <source>7 - In - B,G: I1n=5 A(m), I2n=1 A(z)</source>
        <translation>7 - In - B,G: I1n=5 A (measuring), I2n=1 A (protection)</translation>
    </message>
    <message>
        <source>8 - In - B,G: I1n=5 A(z), I2n=1 A(m)</source>
        <translation>8 - In - B,G: I1n=5 A (protection), I2n=1 A (measuring)</translation>
    </message>
    <message>
        <source>9 - In - B,G: I1n=5 A(z), I2n=5 A(m)</source>
        <translation>9 - In - B,G: I1n=5 A (protection), I2n=5 A (measuring)</translation>
    </message>
    <message>
        <source>X - brak kanału prądowego</source>
        <translation>X - no current channel</translation>
    </message>
    <message>
        <source>1 - In=1 A(z)</source>
        <translation>1 - In=1 A (protection)</translation>
    </message>
    <message>
        <source>2 - In=1 A(m)</source>
        <translation>2 - In=1 A (measuring)</translation>
    </message>
    <message>
        <source>6 - In=5 A(m)</source>
        <translation>6 - In=5 A (measuring)</translation>
    </message>
    <message>
        <source>7 - In=100 mA(Ferranti)</source>
        <translation>7 - In=100 mA (core-balance CT)</translation>
    </message>
    <message>
        <source>L - %s (÷1.5 V)</source>
        <translation>L - %s (0–1.5 V)</translation>
    </message>
    <message>
        <source>M - %s (÷5 V)</source>
        <translation>M - %s (0–5 V)</translation>
    </message>
    <message>
        <source>N - %s (÷9 V)</source>
        <translation>N - %s (0–9 V)</translation>
    </message>
    <message>
        <source>O - %s (÷30 V)</source>
        <translation>O - %s (0–30 V)</translation>
    </message>
    <message>
        <source>1 - Un=100 V</source>
        <translation>1 - Un=100 V</translation>
    </message>
    <message>
        <source>3 - U1n=100 V, 3Uon=U2n=400 V</source>
        <translation>3 - U1n=100 V, 3Uon=U2n=400 V</translation>
    </message>
    <message>
        <source>4 - Un=400 V</source>
        <translation>4 - Un=400 V</translation>
    </message>
    <message>
        <source>S - U1n=100 V, 3Uon, U2n - wyk.specjalne</source>
        <translation>S - U1n=100 V, 3Uon, U2n - special variant</translation>
    </message>
    <message>
        <source>X - brak kanału napięciowego</source>
        <translation>X - no voltage channel</translation>
    </message>
    <message>
        <source>1 - U1n=100 V</source>
        <translation>1 - U1n=100 V</translation>
    </message>
    <message>
        <source>2 - U1n=100 V, 3Uon=U2n=400 V</source>
        <translation>2 - U1n=100 V, 3Uon=U2n=400 V</translation>
    </message>
    <message>
        <source>3 - U1n=400 V, 3Uon=U2n=100 V</source>
        <translation>3 - U1n=400 V, 3Uon=U2n=100 V</translation>
    </message>
    <message>
        <source>4 - U1n=400 V</source>
        <translation>4 - U1n=400 V</translation>
    </message>
    <message>
        <source>5 - U1n=220 VDC</source>
        <translation>5 - U1n=220 VDC</translation>
    </message>
    <message>
        <source>6 - U1n=100 V, 3Uon=U2n=220 VDC</source>
        <translation>6 - U1n=100 V, 3Uon=U2n=220 VDC</translation>
    </message>
    <message>
        <source>7 - U1n=400 V, 3Uon=U2n=220 VDC</source>
        <translation>7 - U1n=400 V, 3Uon=U2n=220 VDC</translation>
    </message>
    <message>
        <source>024 - Upn=24 VDC</source>
        <translation>024 - Upn=24 VDC</translation>
    </message>
    <message>
        <source>110 - Upn=110 VDC</source>
        <translation>110 - Upn=110 VDC</translation>
    </message>
    <message>
        <source>220 - Upn=220 VDC / 230 VAC</source>
        <translation>220 - Upn=220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>1 - Upn=110 VDC (wycofane z oferty)</source>
        <translation>1 - Upn=110 VDC (discontinued)</translation>
    </message>
    <message>
        <source>2 - Upn=110 VDC / 220 VDC / 230 VAC</source>
        <translation>2 - Upn=110 VDC / 220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>4 - Upn=24 VDC</source>
        <translation>4 - Upn=24 VDC</translation>
    </message>
    <message>
        <source>X - brak zasilacza</source>
        <translation>X - no power supply</translation>
    </message>
    <message>
        <source>024 - Usn=24 VDC</source>
        <translation>024 - Usn=24 VDC</translation>
    </message>
    <message>
        <source>110 - Usn=110 VDC</source>
        <translation>110 - Usn=110 VDC</translation>
    </message>
    <message>
        <source>220 - Usn=220 VDC / 230 VAC</source>
        <translation>220 - Usn=220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>1 - Usn=110 VDC</source>
        <translation>1 - Usn=110 VDC</translation>
    </message>
    <message>
        <source>2 - Usn=220 VDC / 230 VAC</source>
        <translation>2 - Usn=220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>4 - Usn=24 VDC</source>
        <translation>4 - Usn=24 VDC</translation>
    </message>
    <message>
        <source>X - brak modułu IO</source>
        <translation>X - no IO module</translation>
    </message>
    <message>
        <source>Zespół zabezpieczeń typu kVOR400 %s wyposażony w następujące moduły:</source>
        <translation>Protection relay type kVOR400 %s fitted with the following modules:</translation>
    </message>
    <message>
        <source>z panelem operatora w wersji 1,</source>
        <translation>with operator panel, variant 1,</translation>
    </message>
    <message>
        <source>z panelem operatora w wersji 2,</source>
        <translation>with operator panel, variant 2,</translation>
    </message>
    <message>
        <source>bez panelu operatora,</source>
        <translation>without operator panel,</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu XP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, LAN – przewodowy</source>
        <translation>CPU&lt;tab&gt;type XP, communication ports: COM1, COM2 – electrical, LAN – electrical</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu YP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, LAN – przewodowy z&#xa0;dostępnym dodatkowo protokołem IEC61850</source>
        <translation>CPU&lt;tab&gt;type YP, communication ports: COM1, COM2 – electrical, LAN – electrical with&#xa0;IEC 61850</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu XZ, wyjścia komunikacyjne w wariancie: COM1, COM2 – światłowodowe do pracy w pętli, LAN – przewodowy</source>
        <translation>CPU&lt;tab&gt;type XZ, communication ports: COM1, COM2 – fibre-optic for ring operation, LAN – electrical</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu YZ, wyjścia komunikacyjne w wariancie: COM1, COM2 – światłowodowe do pracy w pętli, LAN – przewodowy z&#xa0;dostępnym dodatkowo protokołem IEC61850</source>
        <translation>CPU&lt;tab&gt;type YZ, communication ports: COM1, COM2 – fibre-optic for ring operation, LAN – electrical with&#xa0;IEC 61850</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu XF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy</source>
        <translation>CPU&lt;tab&gt;type XF, communication ports: COM1 – electrical, COM2 – fibre-optic, LAN – electrical</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu YF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy z&#xa0;dostępnym dodatkowo protokołem IEC61850</source>
        <translation>CPU&lt;tab&gt;type YF, communication ports: COM1 – electrical, COM2 – fibre-optic, LAN – electrical with&#xa0;IEC 61850</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu FP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, LAN – przewodowy i&#xa0;światłowodowy</source>
        <translation>CPU&lt;tab&gt;type FP, communication ports: COM1, COM2 – electrical, LAN – electrical and&#xa0;fibre-optic</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu IP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, LAN – przewodowy i&#xa0;światłowodowy z&#xa0;dostępnym dodatkowo protokołem IEC61850</source>
        <translation>CPU&lt;tab&gt;type IP, communication ports: COM1, COM2 – electrical, LAN – electrical and&#xa0;fibre-optic with&#xa0;IEC 61850</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu FF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy i&#xa0;światłowodowy</source>
        <translation>CPU&lt;tab&gt;type FF, communication ports: COM1 – electrical, COM2 – fibre-optic, LAN – electrical and&#xa0;fibre-optic</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu IF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy i&#xa0;światłowodowy z&#xa0;dostępnym dodatkowo protokołem IEC61850</source>
        <translation>CPU&lt;tab&gt;type IF, communication ports: COM1 – electrical, COM2 – fibre-optic, LAN – electrical and&#xa0;fibre-optic with&#xa0;IEC 61850</translation>
    </message>
    <message>
        <source>CPU&lt;tab&gt;typu JX, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – brak, LAN – przewodowy i&#xa0;światłowodowy, PRP-A, PRP-B – IEC61850 w&#xa0;wersji redundantnej PRP</source>
        <translation>CPU&lt;tab&gt;type JX, communication ports: COM1 – electrical, COM2 – none, LAN – electrical and&#xa0;fibre-optic, PRP-A, PRP-B – IEC 61850 in&#xa0;the redundant PRP variant</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;brak modułu</source>
        <translation>IO%d&lt;tab&gt;no module</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 12 wejść dwustanowych w wykonaniu na %s, 9 wyjść przekaźnikowych</source>
        <translation>IO%d&lt;tab&gt;type %s, 12 binary inputs rated %s, 9 relay outputs</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 11 wejść dwustanowych w wykonaniu na %s, wejście czujnika błysku oLUM, 9 wyjść przekaźnikowych</source>
        <translation>IO%d&lt;tab&gt;type %s, 11 binary inputs rated %s, oLUM arc flash sensor input, 9 relay outputs</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 9 wejść dwustanowych w wykonaniu na %s, 9 wyjść przekaźnikowych</source>
        <translation>IO%d&lt;tab&gt;type %s, 9 binary inputs rated %s, 9 relay outputs</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 15 wejść dwustanowych w wykonaniu na %s, 6 wyjść przekaźnikowych</source>
        <translation>IO%d&lt;tab&gt;type %s, 15 binary inputs rated %s, 6 relay outputs</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 14 wejść dwustanowych w wykonaniu na %s, wejście czujnika błysku oLUM, 6 wyjść przekaźnikowych</source>
        <translation>IO%d&lt;tab&gt;type %s, 14 binary inputs rated %s, oLUM arc flash sensor input, 6 relay outputs</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 11 wejść dwustanowych w wykonaniu na %s, 4 wejścia z czujników błysku oLUM, 6 wyjść przekaźnikowych</source>
        <translation>IO%d&lt;tab&gt;type %s, 11 binary inputs rated %s, 4 oLUM arc flash sensor inputs, 6 relay outputs</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 12 wejść dwustanowych w wykonaniu na %s, 6 wyjść przekaźnikowych</source>
        <translation>IO%d&lt;tab&gt;type %s, 12 binary inputs rated %s, 6 relay outputs</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 6 wejść dwustanowych w wykonaniu na %s, 3 wyjścia podwójne kontaktronowe mocne-szybkie oraz 3&#xa0;wyjścia przekaźnikowe sygnalizacyjne. UWAGA:&#xa0;moduł K zajmuje dwie pozycje w obudowie!</source>
        <translation>IO%d&lt;tab&gt;type %s, 6 binary inputs rated %s, 3 double heavy-duty fast reed outputs and 3&#xa0;signalling relay outputs; the K module occupies two positions in the case</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 6 wejść w standardzie 4-20 mA</source>
        <translation>IO%d&lt;tab&gt;type %s, 6 inputs 4-20 mA</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 6 wejść od czujników PT100</source>
        <translation>IO%d&lt;tab&gt;type %s, 6 PT100 sensor inputs</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 4 wyjścia w standardzie 4-20 mA</source>
        <translation>IO%d&lt;tab&gt;type %s, 4 outputs 4-20 mA</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 6 wejść w standardzie 4-20 mA oraz 4 wyjścia w standardzie 4-20 mA</source>
        <translation>IO%d&lt;tab&gt;type %s, 6 inputs 4-20 mA and 4 outputs 4-20 mA</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 6 wejść od czujników PT100 oraz 4 wyjścia w standardzie 4-20 mA</source>
        <translation>IO%d&lt;tab&gt;type %s, 6 PT100 sensor inputs and 4 outputs 4-20 mA</translation>
    </message>
    <message>
        <source>IO%d&lt;tab&gt;typu %s, 6 wejść INFRARED</source>
        <translation>IO%d&lt;tab&gt;type %s, 6 INFRARED inputs</translation>
    </message>
    <message>
        <source>24 VDC</source>
        <translation>24 VDC</translation>
    </message>
    <message>
        <source>110 VDC</source>
        <translation>110 VDC</translation>
    </message>
    <message>
        <source>220 VDC / 230 VAC</source>
        <translation>220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>brak kanałów napięciowych</source>
        <translation>no voltage channels</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</source>
        <translation>voltage channels with&#xa0;rated voltage U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V</source>
        <translation>voltage channels with&#xa0;rated voltage U&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U1&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V, 3Uo&lt;sub&gt;n&lt;/sub&gt;=U2&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V</source>
        <translation>voltage channels with&#xa0;rated voltage U1&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V, 3Uo&lt;sub&gt;n&lt;/sub&gt;=U2&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U1&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V, 3Uo&lt;sub&gt;n&lt;/sub&gt;=U2&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</source>
        <translation>voltage channels with&#xa0;rated voltage U1&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V, 3Uo&lt;sub&gt;n&lt;/sub&gt;=U2&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=220&#xa0;VDC</source>
        <translation>voltage channels with&#xa0;rated voltage U&lt;sub&gt;n&lt;/sub&gt;=220&#xa0;VDC</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U1&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V, 3Uo&lt;sub&gt;n&lt;/sub&gt;=U2&lt;sub&gt;n&lt;/sub&gt;=220&#xa0;VDC</source>
        <translation>voltage channels with&#xa0;rated voltage U1&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V, 3Uo&lt;sub&gt;n&lt;/sub&gt;=U2&lt;sub&gt;n&lt;/sub&gt;=220&#xa0;VDC</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U1&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V, 3Uo&lt;sub&gt;n&lt;/sub&gt;=U2&lt;sub&gt;n&lt;/sub&gt;=220&#xa0;VDC</source>
        <translation>voltage channels with&#xa0;rated voltage U1&lt;sub&gt;n&lt;/sub&gt;=400&#xa0;V, 3Uo&lt;sub&gt;n&lt;/sub&gt;=U2&lt;sub&gt;n&lt;/sub&gt;=220&#xa0;VDC</translation>
    </message>
    <message>
        <source>kanały napięciowe o&#xa0;napięciu znamionowym U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V, U2,3Uo - wykonanie specjalne</source>
        <translation>voltage channels with&#xa0;rated voltage U&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;V, U2,3Uo - special variant</translation>
    </message>
    <message>
        <source>brak kanałów prądowych</source>
        <translation>no current channels</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym:</source>
        <translation>current channels with rated current:</translation>
    </message>
    <message>
        <source> %s=1&#xa0;A - zakres zabezpieczeniowy,</source>
        <translation> %s=1&#xa0;A - protection range,</translation>
    </message>
    <message>
        <source> %s=1&#xa0;A - zakres pomiarowy,</source>
        <translation> %s=1&#xa0;A - measuring range,</translation>
    </message>
    <message>
        <source> %s=5&#xa0;A - zakres zabezpieczeniowy,</source>
        <translation> %s=5&#xa0;A - protection range,</translation>
    </message>
    <message>
        <source> %s=5&#xa0;A - zakres pomiarowy,</source>
        <translation> %s=5&#xa0;A - measuring range,</translation>
    </message>
    <message>
        <source> %s=100&#xa0;mA - Ferranti,</source>
        <translation> %s=100&#xa0;mA - core-balance CT,</translation>
    </message>
    <message>
        <source> %s - %s (÷1.5 V),</source>
        <translation> %s - %s (0–1.5 V),</translation>
    </message>
    <message>
        <source> %s - %s (÷5 V),</source>
        <translation> %s - %s (0–5 V),</translation>
    </message>
    <message>
        <source> %s - %s (÷9 V),</source>
        <translation> %s - %s (0–9 V),</translation>
    </message>
    <message>
        <source> %s - %s (÷30 V),</source>
        <translation> %s - %s (0–30 V),</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (Ferranti)</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range; 3Io&lt;sub&gt;n&lt;/sub&gt;=100&#xa0;mA (core-balance CT)</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=3Io&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=3Io&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=3Io&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=3Io&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy</source>
        <translation>current channels with rated current I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I1&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy, I2&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy</source>
        <translation>current channels with rated current I1&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range, I2&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I1&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy, I2&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres pomiarowy</source>
        <translation>current channels with rated current I1&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range, I2&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - measuring range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I1&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres pomiarowy, I2&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres zabezpieczeniowy</source>
        <translation>current channels with rated current I1&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - measuring range, I2&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - protection range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I1&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy, I2&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - zakres pomiarowy</source>
        <translation>current channels with rated current I1&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range, I2&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A - measuring range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I1&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres zabezpieczeniowy, I2&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - zakres pomiarowy</source>
        <translation>current channels with rated current I1&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - protection range, I2&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A - measuring range</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I1, I2, I3 - I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A; I4 - I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A</source>
        <translation>current channels with rated current I1, I2, I3 - I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A; I4 - I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A</translation>
    </message>
    <message>
        <source>kanały prądowe o prądzie znamionowym I1, I2 - I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A; I4 - I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A</source>
        <translation>current channels with rated current I1, I2 - I&lt;sub&gt;n&lt;/sub&gt;=5&#xa0;A; I4 - I&lt;sub&gt;n&lt;/sub&gt;=1&#xa0;A</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, 3Io, I3, U1&lt;sub&gt;3f&lt;/sub&gt;, U2, 3Uo</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, 3Io, I3, U1&lt;sub&gt;3ph&lt;/sub&gt;, U2, 3Uo</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, I2&lt;sub&gt;3f&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3f&lt;/sub&gt;, U2, 3Uo</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, I2&lt;sub&gt;3ph&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3ph&lt;/sub&gt;, U2, 3Uo</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3f&lt;/sub&gt;, U2&lt;sub&gt;3f&lt;/sub&gt;, 3Uo</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3ph&lt;/sub&gt;, U2&lt;sub&gt;3ph&lt;/sub&gt;, 3Uo</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, U1&lt;sub&gt;3f&lt;/sub&gt;, U2&lt;sub&gt;3f&lt;/sub&gt;, U3&lt;sub&gt;3f&lt;/sub&gt;</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, U1&lt;sub&gt;3ph&lt;/sub&gt;, U2&lt;sub&gt;3ph&lt;/sub&gt;, U3&lt;sub&gt;3ph&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, I2&lt;sub&gt;3f&lt;/sub&gt;, 3Uo, U1&lt;sub&gt;3f&lt;/sub&gt;, Uw1, Uw2</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, I2&lt;sub&gt;3ph&lt;/sub&gt;, 3Uo, U1&lt;sub&gt;3ph&lt;/sub&gt;, Uw1, Uw2</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3f&lt;/sub&gt;, U2, 3Uo</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, 3Io, U1&lt;sub&gt;3ph&lt;/sub&gt;, U2, 3Uo</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, I2&lt;sub&gt;3f&lt;/sub&gt;, I3&lt;sub&gt;3f&lt;/sub&gt;, I4&lt;sub&gt;3f&lt;/sub&gt;</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, I2&lt;sub&gt;3ph&lt;/sub&gt;, I3&lt;sub&gt;3ph&lt;/sub&gt;, I4&lt;sub&gt;3ph&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, I2&lt;sub&gt;3f&lt;/sub&gt;, I3&lt;sub&gt;3f&lt;/sub&gt;, U1&lt;sub&gt;3f&lt;/sub&gt;</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, I2&lt;sub&gt;3ph&lt;/sub&gt;, I3&lt;sub&gt;3ph&lt;/sub&gt;, U1&lt;sub&gt;3ph&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu I1&lt;sub&gt;3f&lt;/sub&gt;, I2&lt;sub&gt;3f&lt;/sub&gt;, I3&lt;sub&gt;3f&lt;/sub&gt;, U1&lt;sub&gt;L1L2&lt;/sub&gt;, 3Uo, 3Io</source>
        <translation>analog input module, variant I1&lt;sub&gt;3ph&lt;/sub&gt;, I2&lt;sub&gt;3ph&lt;/sub&gt;, I3&lt;sub&gt;3ph&lt;/sub&gt;, U1&lt;sub&gt;L1L2&lt;/sub&gt;, 3Uo, 3Io</translation>
    </message>
    <message>
        <source>moduł wejść analogowych w wykonaniu S – Ut1, Ut2, Us1&lt;sub&gt;3f&lt;/sub&gt;, Us2&lt;sub&gt;3f&lt;/sub&gt;</source>
        <translation>analog input module, variant S – Ut1, Ut2, Us1&lt;sub&gt;3ph&lt;/sub&gt;, Us2&lt;sub&gt;3ph&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>IA1&lt;tab&gt;brak modułu</source>
        <translation>IA1&lt;tab&gt;no module</translation>
    </message>
    <message>
        <source>typu</source>
        <translation>type</translation>
    </message>
    <message>
        <source>IA1&lt;tab&gt;%s %s%s%s%s%s, %s; %s %s</source>
        <translation>IA1&lt;tab&gt;%s %s%s%s%s%s, %s; %s %s</translation>
    </message>
    <message>
        <source>IA1&lt;tab&gt;%s %s%s%s, %s; %s, %s</source>
        <translation>IA1&lt;tab&gt;%s %s%s%s, %s; %s, %s</translation>
    </message>
    <message>
        <source>Niedozwolona wartość napięcia modułu IA: %s</source>
        <translation>Voltage value not allowed for the IA module: %s</translation>
    </message>
    <message>
        <source>Niedozwolona kombinacja konfiguracji i typu kanałów prądowych %s%s</source>
        <translation>Combination of configuration and current channel type not allowed %s%s</translation>
    </message>
    <message>
        <source>Niedozwolony typ modułu IA: %s</source>
        <translation>IA module type not allowed: %s</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;pn1&lt;/sub&gt;=110&#xa0;VDC</source>
        <translation>U&lt;sub&gt;pn1&lt;/sub&gt;=110&#xa0;VDC</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;pn2&lt;/sub&gt;=110&#xa0;VDC</source>
        <translation>U&lt;sub&gt;pn2&lt;/sub&gt;=110&#xa0;VDC</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;pn1&lt;/sub&gt;=110&#xa0;VDC&#xa0;/&#xa0;220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</source>
        <translation>U&lt;sub&gt;pn1&lt;/sub&gt;=110&#xa0;VDC&#xa0;/&#xa0;220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;pn2&lt;/sub&gt;=110&#xa0;VDC&#xa0;/&#xa0;220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</source>
        <translation>U&lt;sub&gt;pn2&lt;/sub&gt;=110&#xa0;VDC&#xa0;/&#xa0;220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;pn1&lt;/sub&gt;=24&#xa0;VDC</source>
        <translation>U&lt;sub&gt;pn1&lt;/sub&gt;=24&#xa0;VDC</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;pn2&lt;/sub&gt;=24&#xa0;VDC</source>
        <translation>U&lt;sub&gt;pn2&lt;/sub&gt;=24&#xa0;VDC</translation>
    </message>
    <message>
        <source>Zasilanie - jeden zasilacz o znamionowym napięciu pomocniczym: %s</source>
        <translation>Power supply - one power supply unit with rated auxiliary voltage: %s</translation>
    </message>
    <message>
        <source>Zasilanie - dwa zasilacze o znamionowym napięciu pomocniczym: %s,&lt;br&gt;%s</source>
        <translation>Power supply - two power supply units with rated auxiliary voltages: %s,&lt;br&gt;%s</translation>
    </message>
    <message>
        <source>Zasilanie - znamionowe napięcie pomocnicze: U&lt;sub&gt;pn&lt;/sub&gt;=%s</source>
        <translation>Power supply - rated auxiliary voltage: U&lt;sub&gt;pn&lt;/sub&gt;=%s</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod panelu operatora!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid operator panel code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod modułu We/Wy (IO)!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid I/O module (IO) code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Moduł We/Wy typu K zajmuje dwie pozycje!%s(wymagana sekwencja ...XK...)</source>
        <translation>The I/O module of type K takes two positions!%s(sequence ...XK... required)</translation>
    </message>
    <message>
        <source>Dopuszczalny slot dla modułu We/Wy typu [%s] to slot nr 6|5 (IO4|IO3)!</source>
        <translation>The I/O module of type [%s] is allowed in slot no. 6|5 (IO4|IO3) only!</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod modułu CPU!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid CPU module code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid IA module code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod kanałów prądowych!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid current channel code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod kanałów prądowych (%d)!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid current channel code (%d)!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod kanałów napięciowych!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid voltage channel code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid auxiliary voltage code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod napięcia sterującego!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid control voltage code!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod napięcia pomocniczego Upn1!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid auxiliary voltage code Upn1!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod napięcia pomocniczego Upn2!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid auxiliary voltage code Upn2!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod napięcia sterującego IO%d!%s(jest %s, wymagany [%s])</source>
        <translation>Invalid control voltage code IO%d!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nieprawidłowy numer wartości Usn: [%d]</source>
        <translation>Invalid Usn value number: [%d]</translation>
    </message>
    <message>
        <source>Typ kanałów prądowych</source>
        <translation>Current channel type</translation>
    </message>
    <message>
        <source>Typ kanałów napięciowych</source>
        <translation>Voltage channel type</translation>
    </message>
    <message>
        <source>Pomocnicze napięcie zasilające</source>
        <translation>Auxiliary supply voltage</translation>
    </message>
    <message>
        <source>Pomocnicze napięcie zasilające Upn%d</source>
        <translation>Auxiliary supply voltage Upn%d</translation>
    </message>
    <message>
        <source>Napięcie sterujące (wejść dwustanowych)</source>
        <translation>Control voltage (of binary inputs)</translation>
    </message>
    <message>
        <source>Napięcie sterujące (wejść dwustanowych) modułu IO%d</source>
        <translation>Control voltage (of binary inputs) of module IO%d</translation>
    </message>
    <message>
        <source>Konfiguracja panelu operatora</source>
        <translation>Operator panel configuration</translation>
    </message>
    <message>
        <source>Konfiguracja modułu IA</source>
        <translation>IA module configuration</translation>
    </message>
    <message>
        <source>Konfiguracja modułu IO</source>
        <translation>IO module configuration</translation>
    </message>
    <message>
        <source>Konfiguracja modułu CPU</source>
        <translation>CPU module configuration</translation>
    </message>
    <message>
        <source>cewka Rogowskiego</source>
        <translation>Rogowski coil</translation>
    </message>
    <message>
        <source>[We/Wy][numer]</source>
        <translation>[BI/BO][number]</translation>
    </message>
    <message>
        <source>[I/O][slot][numer]</source>
        <translation>[I/O][slot][number]</translation>
    </message>
    <message>
        <source>niewybrane jeszcze napięcie sterujące</source>
        <translation>(control voltage not chosen yet)</translation>
    </message>
    <message>
        <source>Nie wybrano napięcia sterującego modułu IO%d (typu %s)!%s(jest %s, wymagany [%s])</source>
        <translation>No control voltage chosen for module IO%d (type %s)!%s(found %s, required [%s])</translation>
    </message>
</context>
<context>
    <name>kVOR600</name>
    <message>
        <source>brak modułu</source>
        <translation>no module</translation>
    </message>
    <message>
        <source>moduł 4 wejść prądowych %s</source>
        <translation>module with 4 current inputs %s</translation>
    </message>
    <message>
        <source>moduł 4 wejść napięciowych %s</source>
        <translation>module with 4 voltage inputs %s</translation>
    </message>
    <message>
        <source>moduł 3 wejść napięciowych i wejścia od czujnika PT100 %s</source>
        <translation>module with 3 voltage inputs and a PT100 sensor input %s</translation>
    </message>
    <message>
        <source>moduł 3 wejść napięciowych i wejścia pętli prądowej 4-20mA %s</source>
        <translation>module with 3 voltage inputs and a 4-20 mA current loop input %s</translation>
    </message>
    <message>
        <source>moduł 3 wejść analogowych od czujników PT100 %s</source>
        <translation>module with 3 analog PT100 sensor inputs %s</translation>
    </message>
    <message>
        <source>moduł 4 wejść analogowych pętli prądowej 4-20mA %s</source>
        <translation>module with 4 analog 4-20 mA current loop inputs %s</translation>
    </message>
    <message>
        <source>moduł 8 wejść dwustanowych %s</source>
        <translation>module with 8 binary inputs %s</translation>
    </message>
    <message>
        <source>moduł 8 niezależnych wyjść przekaźnikowych (1B, 7C) %s</source>
        <translation>module with 8 independent relay outputs (1B, 7C) %s</translation>
    </message>
    <message>
        <source>moduł 8 niezależnych wyjść przekaźnikowych (8C) %s</source>
        <translation>module with 8 independent relay outputs (8C) %s</translation>
    </message>
    <message>
        <source>moduł 8 niezależnych wyjść przekaźnikowych (4C, 4B) %s</source>
        <translation>module with 8 independent relay outputs (4C, 4B) %s</translation>
    </message>
    <message>
        <source>moduł 8 niezależnych wyjść przekaźnikowych (1C, 7B) %s</source>
        <translation>module with 8 independent relay outputs (1C, 7B) %s</translation>
    </message>
    <message>
        <source>moduł 8 niezależnych wyjść przekaźnikowych (8B) %s</source>
        <translation>module with 8 independent relay outputs (8B) %s</translation>
    </message>
    <message>
        <source>moduł 15 wyjść przekaźnikowych na wspólnym potencjale (1B, 14C) %s</source>
        <translation>module with 15 relay outputs on a common potential (1B, 14C) %s</translation>
    </message>
    <message>
        <source>moduł 15 wyjść przekaźnikowych na wspólnym potencjale (15C) %s</source>
        <translation>module with 15 relay outputs on a common potential (15C) %s</translation>
    </message>
    <message>
        <source>moduł 15 wyjść przekaźnikowych na wspólnym potencjale (14C, 2B) %s</source>
        <translation>module with 15 relay outputs on a common potential (14C, 2B) %s</translation>
    </message>
    <message>
        <source>moduł 15 wyjść przekaźnikowych na wspólnym potencjale (1C, 14B) %s</source>
        <translation>module with 15 relay outputs on a common potential (1C, 14B) %s</translation>
    </message>
    <message>
        <source>moduł 15 wyjść przekaźnikowych na wspólnym potencjale (14B) %s</source>
        <translation>module with 15 relay outputs on a common potential (14B) %s</translation>
    </message>
    <message>
        <source>moduł 2 kompletów wyjść przekaźnikowych wyłączających %s</source>
        <translation>module with 2 sets of trip relay outputs %s</translation>
    </message>
    <message>
        <source>moduł sterowania wyjściami wyłączającymi %s</source>
        <translation>trip output control module %s</translation>
    </message>
    <message>
        <source>moduł zasilacza z dwiema niezależnymi przetwornicami %s</source>
        <translation>power supply module with two independent converters %s</translation>
    </message>
    <message>
        <source>moduł zasilacza z jedną przetwornicą %s</source>
        <translation>power supply module with one converter %s</translation>
    </message>
    <message>
        <source>moduł CPU %s</source>
        <translation>CPU module %s</translation>
    </message>
    <message>
        <source>moduł komunikacji %s</source>
        <translation>communication module %s</translation>
    </message>
    <message>
        <source>moduł komunikacji PRP %s</source>
        <translation>PRP communication module %s</translation>
    </message>
    <message>
        <source>moduł podłączenia panelu operatora %s</source>
        <translation>operator panel connection module %s</translation>
    </message>
    <message>
        <source>zaślepka pojedynczej szerokości %s</source>
        <translation>single-width blanking plate %s</translation>
    </message>
    <message>
        <source>zaślepka podwójnej szerokości %s</source>
        <translation>double-width blanking plate %s</translation>
    </message>
    <message>
        <source>W - wbudowany w kasecie (bez modułu QOP-50)</source>
        <translation>W - built into the subrack (without QOP-50 module)</translation>
    </message>
    <message>
        <source>P - montowany niezależnie - wersja 1 (z modułem QOP-50)</source>
        <translation>P - mounted separately - variant 1 (with QOP-50 module)</translation>
    </message>
    <message>
        <source>S - montowany niezależnie - wersja 2 (z modułem QOP-50)</source>
        <translation>S - mounted separately - variant 2 (with QOP-50 module)</translation>
    </message>
    <message>
        <source>1 - Usn=110 VDC</source>
        <translation>1 - Usn=110 VDC</translation>
    </message>
    <message>
        <source>2 - Usn=220 VDC</source>
        <translation>2 - Usn=220 VDC</translation>
    </message>
    <message>
        <source>1 - In=1 A(z)</source>
        <translation>1 - In=1 A (protection)</translation>
    </message>
    <message>
        <source>4 - L1,2,3: In=5 A(z); L4: In=1 A(z)</source>
        <translation>4 - L1,2,3: In=5 A (protection); L4: In=1 A (protection)</translation>
    </message>
    <message>
        <source>5 - In=5 A(z)</source>
        <translation>5 - In=5 A (protection)</translation>
    </message>
    <message>
        <source>6 - In=1 A(m)</source>
        <translation>6 - In=1 A (measuring)</translation>
    </message>
    <message>
        <source>8 - L1,2,3: In=5 A(m); L4: In=5 A(z)</source>
        <translation>8 - L1,2,3: In=5 A (measuring); L4: In=5 A (protection)</translation>
    </message>
    <message>
        <source>9 - In=5 A(m)</source>
        <translation>9 - In=5 A (measuring)</translation>
    </message>
    <message>
        <source>X - brak kanałów prądowych</source>
        <translation>X - no current channels</translation>
    </message>
    <message>
        <source>X - porty LAN Z132, Z133 bez protokołu IEC61850</source>
        <translation>X - LAN ports Z132, Z133 without IEC 61850</translation>
    </message>
    <message>
        <source>Y - porty LAN Z132, Z133 z protokołem IEC61850</source>
        <translation>Y - LAN ports Z132, Z133 with IEC 61850</translation>
    </message>
    <message>
        <source>J - porty LAN Z132, Z143 z protokołem IEC61850, porty Z141 A, Z141 B w wersji redundatnej PRP</source>
        <translation>J - LAN ports Z132, Z143 with IEC 61850, ports Z141 A, Z141 B in the redundant PRP variant</translation>
    </message>
    <message>
        <source>1 - jeden zasilacz QPS-20 z jedną przetwornicą</source>
        <translation>1 - one QPS-20 power supply with one converter</translation>
    </message>
    <message>
        <source>2 - dwa niezależne redundatne zasilacze QPS-20</source>
        <translation>2 - two independent redundant QPS-20 power supplies</translation>
    </message>
    <message>
        <source>3 - jeden zasilacz QPD-20 z dwiema przetwornicami</source>
        <translation>3 - one QPD-20 power supply with two converters</translation>
    </message>
    <message>
        <source>1 - Upn=110 VDC</source>
        <translation>1 - Upn=110 VDC</translation>
    </message>
    <message>
        <source>2 - Upn=220 VDC / 230 VAC</source>
        <translation>2 - Upn=220 VDC / 230 VAC</translation>
    </message>
    <message>
        <source>3 - Upn1=220 VDC / 230 VAC, Upn2=110 VDC</source>
        <translation>3 - Upn1=220 VDC / 230 VAC, Upn2=110 VDC</translation>
    </message>
    <message>
        <source>Zespół zabezpieczeń typu kVOR600 %s</source>
        <translation>Protection relay type kVOR600 %s</translation>
    </message>
    <message>
        <source>z oddzielnym panelem operatora w wersji 1. montowanym niezależnie</source>
        <translation>with a separate operator panel, variant 1, mounted separately</translation>
    </message>
    <message>
        <source>z oddzielnym panelem operatora w wersji 2. montowanym niezależnie</source>
        <translation>with a separate operator panel, variant 2, mounted separately</translation>
    </message>
    <message>
        <source>z panelem operatora wbudowanym w kasecie</source>
        <translation>with the operator panel built into the subrack</translation>
    </message>
    <message>
        <source>porty LAN Z132, Z143 z&#xa0;protokołem IEC61850, porty Z141&#xa0;A, Z142&#xa0;B w&#xa0;wersji redundantnej PRP</source>
        <translation>LAN ports Z132, Z143 with&#xa0;IEC 61850, ports Z141&#xa0;A, Z142&#xa0;B in&#xa0;the redundant PRP variant</translation>
    </message>
    <message>
        <source>porty LAN Z132, Z133 %s IEC61850</source>
        <translation>LAN ports Z132, Z133 %s IEC 61850</translation>
    </message>
    <message>
        <source>z&#xa0;protokołem</source>
        <translation>with</translation>
    </message>
    <message>
        <source>bez&#xa0;protokołu</source>
        <translation>without</translation>
    </message>
    <message>
        <source>110 VDC</source>
        <translation>110 VDC</translation>
    </message>
    <message>
        <source>220 VDC</source>
        <translation>220 VDC</translation>
    </message>
    <message>
        <source>110&#xa0;VDC</source>
        <translation>110&#xa0;VDC</translation>
    </message>
    <message>
        <source>220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</source>
        <translation>220&#xa0;VDC&#xa0;/&#xa0;230&#xa0;VAC</translation>
    </message>
    <message>
        <source>Zasilanie - jeden zasilacz QPS-20 z jedną przetwornicą o znamionowym napięciu pomocniczym:&lt;br&gt;U&lt;sub&gt;pn&lt;/sub&gt;=%s</source>
        <translation>Power supply - one QPS-20 power supply with one converter, rated auxiliary voltage:&lt;br&gt;U&lt;sub&gt;pn&lt;/sub&gt;=%s</translation>
    </message>
    <message>
        <source>Zasilanie - dwa niezależne redundantne zasilacze QPS-20 z jedną przetwornicą o znamionowych napięciach pomocniczych: U&lt;sub&gt;pn1&lt;/sub&gt;=%s,&#xa0;U&lt;sub&gt;pn2&lt;/sub&gt;=%s</source>
        <translation>Power supply - two independent redundant QPS-20 power supplies with one converter each, rated auxiliary voltages: U&lt;sub&gt;pn1&lt;/sub&gt;=%s,&#xa0;U&lt;sub&gt;pn2&lt;/sub&gt;=%s</translation>
    </message>
    <message>
        <source>Zasilanie - jeden zasilacz QPD-20 z dwiema niezależnymi przetwornicami o znamionowych napięciach pomocniczych: U&lt;sub&gt;pn1&lt;/sub&gt;=%s,&#xa0;U&lt;sub&gt;pn2&lt;/sub&gt;=%s</source>
        <translation>Power supply - one QPD-20 power supply with two independent converters, rated auxiliary voltages: U&lt;sub&gt;pn1&lt;/sub&gt;=%s,&#xa0;U&lt;sub&gt;pn2&lt;/sub&gt;=%s</translation>
    </message>
    <message>
        <source>Zestaw modułów:</source>
        <translation>Set of modules:</translation>
    </message>
    <message>
        <source>&lt;sup&gt;*&lt;/sup&gt; zakres wejść prądowych (z)-zabezpieczeniowy 25In; (m)-pomiarowy 2In</source>
        <translation>&lt;sup&gt;*&lt;/sup&gt; current input range: protection 25In; measuring 2In</translation>
    </message>
    <message>
        <source>Un=100 V</source>
        <translation>Un=100 V</translation>
    </message>
    <message>
        <source>In=1 A(z)&lt;sup&gt;*&lt;/sup&gt;</source>
        <translation>In=1 A (protection)&lt;sup&gt;*&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>In=5/1 A(z)&lt;sup&gt;*&lt;/sup&gt;</source>
        <translation>In=5/1 A (protection)&lt;sup&gt;*&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>In=5 A(z)&lt;sup&gt;*&lt;/sup&gt;</source>
        <translation>In=5 A (protection)&lt;sup&gt;*&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>In=1 A(m)&lt;sup&gt;*&lt;/sup&gt;</source>
        <translation>In=1 A (measuring)&lt;sup&gt;*&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>In=5 A(m)/5 A(z)&lt;sup&gt;*&lt;/sup&gt;</source>
        <translation>In=5 A (measuring)/5 A (protection)&lt;sup&gt;*&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>In=5 A(m)&lt;sup&gt;*&lt;/sup&gt;</source>
        <translation>In=5 A (measuring)&lt;sup&gt;*&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Łańcuch symbolu wersji jest zbyt krótki!</source>
        <translation>The order code is too short!</translation>
    </message>
    <message>
        <source>Konfiguracja panelu operatora</source>
        <translation>Operator panel configuration</translation>
    </message>
    <message>
        <source>Napięcie sterujące (wejść dwustanowych)</source>
        <translation>Control voltage (of binary inputs)</translation>
    </message>
    <message>
        <source>Typ kanałów prądowych AJ%d: zakres (z)-zabezpieczeniowy 25In; (m)-pomiarowy 2In</source>
        <translation>Current channel type of AJ%d: protection range 25In; measuring range 2In</translation>
    </message>
    <message>
        <source>Konfiguracja IEC61850</source>
        <translation>IEC 61850 configuration</translation>
    </message>
    <message>
        <source>Pomocnicze napięcie zasilające</source>
        <translation>Auxiliary supply voltage</translation>
    </message>
    <message>
        <source>Liczba modułów wyjść przekaźnikowych QCO-YZ (15 przekaźników)</source>
        <translation>Number of relay output modules QCO-YZ (15 relays)</translation>
    </message>
    <message>
        <source>Liczba modułów wyjść przekaźnikowych QSO-YS (8 przekaźników)</source>
        <translation>Number of relay output modules QSO-YS (8 relays)</translation>
    </message>
    <message>
        <source>Liczba modułów wyjść wyłączających QTO-YW (2 komplety styków)</source>
        <translation>Number of trip output modules QTO-YW (2 contact sets)</translation>
    </message>
    <message>
        <source>Liczba modułów wejść dwustanowych QBI-AD</source>
        <translation>Number of binary input modules QBI-AD</translation>
    </message>
    <message>
        <source>Liczba modułów kanałów napięciowych QUV-AU</source>
        <translation>Number of voltage channel modules QUV-AU</translation>
    </message>
    <message>
        <source>Typ kanałów prądowych QIC-AJ%d</source>
        <translation>Current channel type QIC-AJ%d</translation>
    </message>
    <message>
        <source>Konfiguracja zasilaczy QP</source>
        <translation>QP power supply configuration</translation>
    </message>
    <message>
        <source>Adres modułu w grupie wyjść YW</source>
        <translation>Module address in output group YW</translation>
    </message>
    <message>
        <source>%d kolejny w grupie kanałów</source>
        <translation>no. %d in the channel group</translation>
    </message>
    <message>
        <source>%d kolejny w grupie wejść dwustanowych</source>
        <translation>no. %d in the binary input group</translation>
    </message>
    <message>
        <source>%d kolejny w grupie wyjść przekaźnikowych</source>
        <translation>no. %d in the relay output group</translation>
    </message>
    <message numerus="yes">
        <source>- %n moduł(y/ów) wejść prądowych QIC</source>
        <translation>
            <numerusform>- %n current input module QIC</numerusform>
            <numerusform>- %n current input modules QIC</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> - %n kanał(y/ów)</source>
        <translation>
            <numerusform> - %n channel</numerusform>
            <numerusform> - %n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n moduł(y/ów) wejść napięciowych QUV - </source>
        <translation>
            <numerusform>- %n voltage input module QUV - </numerusform>
            <numerusform>- %n voltage input modules QUV - </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kanał(y/ów) napięciow(e/ych)</source>
        <translation>
            <numerusform>%n voltage channel</numerusform>
            <numerusform>%n voltage channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wejście(a) od czujnika PT100</source>
        <translation>
            <numerusform>%n PT100 sensor input</numerusform>
            <numerusform>%n PT100 sensor inputs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wejście(a) pętli prądowej 4-20mA</source>
        <translation>
            <numerusform>%n 4-20 mA current loop input</numerusform>
            <numerusform>%n 4-20 mA current loop inputs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n moduł(y/ów) QBI</source>
        <translation>
            <numerusform>- %n QBI module</numerusform>
            <numerusform>- %n QBI modules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> - %n wejść(ia) dwustanow(e/ych) o napięciu sterującym %s</source>
        <translation>
            <numerusform> - %n binary input with control voltage %s</numerusform>
            <numerusform> - %n binary inputs with control voltage %s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n moduł(y/ów) QCO</source>
        <translation>
            <numerusform>- %n QCO module</numerusform>
            <numerusform>- %n QCO modules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n moduł(y/ów) QSO</source>
        <translation>
            <numerusform>- %n QSO module</numerusform>
            <numerusform>- %n QSO modules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> - %n wyjść(ia) sygnalizacyjn(e/ych)</source>
        <translation>
            <numerusform> - %n signalling output</numerusform>
            <numerusform> - %n signalling outputs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n moduł(y/ów) QTO</source>
        <translation>
            <numerusform>- %n QTO module</numerusform>
            <numerusform>- %n QTO modules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> - %n komplet(y/ów) wyjść wyłączających mocnych</source>
        <translation>
            <numerusform> - %n set of heavy-duty trip outputs</numerusform>
            <numerusform> - %n sets of heavy-duty trip outputs</numerusform>
        </translation>
    </message>
    <message>
        <source>jeszcze niewybranym</source>
        <translation>not chosen yet</translation>
    </message>
    <message>
        <source>(jeszcze niewybrane)</source>
        <translation>(not chosen yet)</translation>
    </message>
    <message>
        <source>Nie wybrano napięcia sterującego modułów wejść dwustanowych QBI-40!%s(jest %s, wymagany [%s])</source>
        <translation>No control voltage chosen for the QBI-40 binary input modules!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nie wybrano pomocniczego napięcia zasilającego!%s(jest %s, wymagany [%s])</source>
        <translation>No auxiliary supply voltage chosen!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>Nie wybrano typu kanałów prądowych modułu %s (X%d)!%s(jest %s, wymagany [%s])</source>
        <translation>No current channel type chosen for module %s (X%d)!%s(found %s, required [%s])</translation>
    </message>
    <message>
        <source>%s w pozycji %d</source>
        <translation>%s in position %d</translation>
    </message>
    <message>
        <source>Pozycję %d zakrywa moduł z pozycji %d.</source>
        <translation>Position %d is covered by the module in position %d.</translation>
    </message>
    <message>
        <source>Moduł %s nie mieści się w pozycji %d.</source>
        <translation>Module %s does not fit in position %d.</translation>
    </message>
    <message>
        <source>Moduł %s w pozycji %d zakryłby moduł z pozycji %d.</source>
        <translation>Module %s in position %d would cover the module in position %d.</translation>
    </message>
    <message>
        <source>Moduł %s z pozycji %d, którą zakrywa moduł z pozycji %d, pominięto.</source>
        <translation>Module %s in position %d, covered by the module in position %d, was left out.</translation>
    </message>
    <message>
        <source>Moduł %s z pozycji %d trzeciej kasety, której rysunek nie pokazuje, pominięto.</source>
        <translation>Module %s in position %d of the third subrack, which the drawing does not show, was left out.</translation>
    </message>
    <message numerus="yes">
        <source>%n kasety</source>
        <translation>
            <numerusform>%n subrack</numerusform>
            <numerusform>%n subracks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kvDataModule</name>
    <message>
        <source>Błąd ładowania zasobu o nazwie %s!<byte value="xd"/>
Wymagana interwencja producenta!</source>
        <translation>Error loading the resource named %s!<byte value="xd"/>
Please contact the manufacturer!</translation>
    </message>
</context>
<context>
    <name>kvMessageFrm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignoruj</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Kopiuj do schowka</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Skopiowano do schowka</source>
        <translation>Copied to clipboard</translation>
    </message>
</context>
<context>
    <name>kvor::svg</name>
    <message>
        <source>Nieprawidłowy rozmiar obrazu: %1</source>
        <translation>Invalid image size: %1</translation>
    </message>
    <message>
        <source>Za mało pamięci na obraz %1 × %1</source>
        <translation>Not enough memory for an image of %1 × %1</translation>
    </message>
    <message>
        <source>%1: rysunek nie ma powierzchni (viewBox %2 × %3)</source>
        <translation>%1: the drawing has no area (viewBox %2 × %3)</translation>
    </message>
    <message>
        <source>%1: rysunek jest zbyt złożony, by narysować go w %2 s; rysowanie przerwano</source>
        <translation>%1: the drawing is too complex to be drawn in %2 s; drawing stopped</translation>
    </message>
</context>
<context>
    <name>kvor::svg::InputFile</name>
    <message>
        <source>%1: to nie jest zwykły plik</source>
        <translation>%1: not a regular file</translation>
    </message>
    <message>
        <source>%1: plik jest za duży (ponad %2 MB)</source>
        <translation>%1: the file is too large (over %2 MB)</translation>
    </message>
    <message>
        <source>%1: nie można odczytać pliku (%2)</source>
        <translation>%1: cannot read the file (%2)</translation>
    </message>
</context>
<context>
    <name>kvor::svg::SvgDocument</name>
    <message>
        <source>dokument SVG</source>
        <translation>SVG document</translation>
    </message>
    <message>
        <source>%1: to nie jest dokument XML (%2, pozycja %3)</source>
        <translation>%1: not an XML document (%2, position %3)</translation>
    </message>
    <message>
        <source>%1: to nie jest rysunek SVG (element główny &lt;%2&gt;)</source>
        <translation>%1: not an SVG drawing (root element &lt;%2&gt;)</translation>
    </message>
    <message>
        <source>Nie znaleziono zasobu %1</source>
        <translation>Resource %1 not found</translation>
    </message>
    <message>
        <source>%1: elementy zagnieżdżone głębiej niż %2 poziomów</source>
        <translation>%1: elements nested deeper than %2 levels</translation>
    </message>
</context>
<context>
    <name>kvor::svg::SvgRenderer</name>
    <message>
        <source>Rysunek wymaga zbyt wielu obrazów pośrednich dla grup z przezroczystością (ponad %1 MB).</source>
        <translation>The drawing needs too many intermediate images for translucent groups (over %1 MB).</translation>
    </message>
</context>
<context>
    <name>kvor::svg::SvgScene</name>
    <message>
        <source>viewBox &quot;%1&quot; nie wyznacza obszaru rysunku (potrzebne są cztery liczby, szerokość i wysokość większe od zera)</source>
        <translation>viewBox &quot;%1&quot; gives the drawing no area (four numbers are needed, width and height above zero)</translation>
    </message>
    <message>
        <source>element use odwołuje się do &quot;%1&quot;, w którym sam się znajduje</source>
        <translation>a use element refers to &quot;%1&quot;, which contains it</translation>
    </message>
    <message>
        <source>odwołania use (&quot;%1&quot;) zagnieżdżone głębiej niż %2 poziomy</source>
        <translation>use references (&quot;%1&quot;) nested deeper than %2 levels</translation>
    </message>
    <message>
        <source>ścieżka ma %1 punktów, więcej niż %2, które można narysować</source>
        <translation>a path has %1 points, more than the %2 that can be drawn</translation>
    </message>
</context>
</TS>
