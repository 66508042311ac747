<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>BallSet</name>
    <message>
        <source>Nie można wczytać zestawu kulek „%1”: %2.</source>
        <translation>Cannot load the ball set “%1”: %2.</translation>
    </message>
    <message>
        <source>nie można otworzyć pliku</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>plik nie jest obrazem PNG</source>
        <translation>the file is not a PNG picture</translation>
    </message>
    <message>
        <source>obraz ma kanał alfa, a zestaw kulek musi być bez przezroczystości</source>
        <translation>the picture has an alpha channel, but a ball set must have no transparency</translation>
    </message>
    <message>
        <source>plik PNG jest uszkodzony</source>
        <translation>the PNG file is damaged</translation>
    </message>
</context>
<context>
    <name>ErrorReportingApplication</name>
    <message>
        <source>Nieznany błąd.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>GameMessageBox</name>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Biblioteka libcurl nie jest dostępna</source>
        <translation>The libcurl library is not available</translation>
    </message>
</context>
<context>
    <name>Komunikaty</name>
    <message>
        <source>Gratulacje!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Players online: </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Error while sending the score - please try again later</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Scores sent - do you want to see the Top List?</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>To send your scores you must hold first place in your game</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>Press &gt;OK&lt; if you want to delete all scores in the game!!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Press &gt;OK&lt; if you want to delete the scores of the game with ball colours: </translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Nie można odłożyć uszkodzonego pliku rejestru %1</source>
        <translation>Cannot set aside the damaged registry file %1</translation>
    </message>
    <message>
        <source>Żaden klucz rejestru nie jest otwarty</source>
        <translation>No registry key is open</translation>
    </message>
    <message>
        <source>Niepoprawna nazwa wartości rejestru: %1</source>
        <translation>Invalid registry value name: %1</translation>
    </message>
    <message>
        <source>Brak wartości rejestru %1</source>
        <translation>The registry value %1 is missing</translation>
    </message>
    <message>
        <source>Nie można odczytać rejestru %1: %2</source>
        <translation>Cannot read the registry %1: %2</translation>
    </message>
    <message>
        <source>niepoprawna wartość</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>Nie można zapisać rejestru %1: %2</source>
        <translation>Cannot save the registry %1: %2</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>%1 bajt</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bajty</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 bajtów</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>plik ma %1, mniej niż nagłówek.</source>
        <translation>the file has %1, less than its header.</translation>
    </message>
    <message>
        <source>nieznany poziom gry %1 (dozwolone 0–2).</source>
        <translation>unknown game level %1 (0–2 allowed).</translation>
    </message>
    <message>
        <source>za długa historia ruchów (ostatnia pozycja %1, dozwolone najwyżej %2).</source>
        <translation>the history of moves is too long (last position %1, at most %2 allowed).</translation>
    </message>
    <message>
        <source>bieżąca pozycja %1 leży poza historią ruchów (0–%2).</source>
        <translation>the current position %1 lies outside the history of moves (0–%2).</translation>
    </message>
    <message>
        <source>liczba kolumn %1 poza zakresem 3–%2.</source>
        <translation>%1 columns, outside the range 3–%2.</translation>
    </message>
    <message>
        <source>liczba wierszy %1 poza zakresem 3–%2.</source>
        <translation>%1 rows, outside the range 3–%2.</translation>
    </message>
    <message>
        <source>plik ma %1, a powinien mieć %2 albo %3.</source>
        <translation>the file has %1, but should have %2 or %3.</translation>
    </message>
    <message>
        <source>nieznane zakończenie pliku.</source>
        <translation>unknown end of the file.</translation>
    </message>
    <message>
        <source>wynik pozycji %1 nie zgadza się z zakończeniem pliku.</source>
        <translation>the score of position %1 does not match the end of the file.</translation>
    </message>
    <message>
        <source>nieznany kod pola %1 (pole %2 pozycji %3).</source>
        <translation>unknown cell code %1 (cell %2 of position %3).</translation>
    </message>
    <message>
        <source>brakuje pozycji historii ruchów.</source>
        <translation>positions of the history of moves are missing.</translation>
    </message>
    <message>
        <source>Plik zapisu gry jest uszkodzony: %1</source>
        <translation>The saved game file is damaged: %1</translation>
    </message>
    <message>
        <source>Nie można zapisać gry: %1</source>
        <translation>Cannot save the game: %1</translation>
    </message>
</context>
<context>
    <name>ScorePanel</name>
    <message>
        <source>Lista światowa niedostępna</source>
        <translation>World list unavailable</translation>
    </message>
    <message>
        <source>Nie udało się pobrać planszy dnia: serwer wyników nie odpowiada. Spróbuj ponownie później.</source>
        <translation>The board of the day could not be fetched: the score server does not answer. Please try again later.</translation>
    </message>
</context>
<context>
    <name>SkinError</name>
    <message>
        <source>Błąd w skórce &quot;%1&quot;, plik &quot;%2&quot;, wiersz %3: %4</source>
        <translation>Error in skin &quot;%1&quot;, file &quot;%2&quot;, line %3: %4</translation>
    </message>
    <message>
        <source>Błąd w skórce &quot;%1&quot;, plik &quot;%2&quot;: %3</source>
        <translation>Error in skin &quot;%1&quot;, file &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>SkinLoader</name>
    <message>
        <source>wartość &quot;%1&quot; klucza &quot;%2&quot; nie jest liczbą całkowitą</source>
        <translation>value &quot;%1&quot; of key &quot;%2&quot; is not a whole number</translation>
    </message>
    <message>
        <source>nie można wczytać obrazka &quot;%1&quot;</source>
        <translation>cannot load the picture &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nie można odczytać pliku</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>obrazek &quot;%1&quot; jest większy niż %2 x %2 pikseli i został pominięty</source>
        <translation>the picture &quot;%1&quot; is larger than %2 x %2 pixels and was left out</translation>
    </message>
    <message>
        <source>%1=%2 przekracza %3 pikseli i zostało pominięte</source>
        <translation>%1=%2 exceeds %3 pixels and was left out</translation>
    </message>
    <message>
        <source>plansza %1 x %2 w punkcie (%3, %4) nie mieści się w oknie %5 x %6 i została pominięta</source>
        <translation>the board %1 x %2 at (%3, %4) does not fit in the window %5 x %6 and was left out</translation>
    </message>
    <message>
        <source>plansza szeroka na %1 pikseli daje pola mniejsze niż %2 pikseli i została pominięta</source>
        <translation>a board %1 pixels wide gives cells smaller than %2 pixels and was left out</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie jest numerem komunikatu</source>
        <translation>&quot;%1&quot; is not a message number</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>Start again!</translation>
    </message>
    <message>
        <source>Cofnij Ruch!</source>
        <translation>Undo Move!</translation>
    </message>
    <message>
        <source>Ponów Ruch!</source>
        <translation>Redo Move!</translation>
    </message>
    <message>
        <source>Poziom dla Dzieci (3 kolory Kulek)</source>
        <translation>Children&apos;s level (3 ball colours)</translation>
    </message>
    <message>
        <source>Poziom Średni (5 kolorów kulek)</source>
        <translation>Medium level (5 ball colours)</translation>
    </message>
    <message>
        <source>Poziom Normalny (7 kolorów kulek)</source>
        <translation>Normal level (7 ball colours)</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Change Player</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>Your turn to play</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Change the game settings</translation>
    </message>
    <message>
        <source>Zobacz liste wyników wszystkich graczy na świecie!</source>
        <translation>See the scores of all players in the world!</translation>
    </message>
    <message>
        <source>Po naciśnięciu tego klawisza na liście wyników bedziesz widział wyniki wszystkich graczy z Twojego komputera.</source>
        <translation>Press this button to see the scores of all players on your computer in the score list.</translation>
    </message>
    <message>
        <source>Po naciśnięciu tego klawisza na liście wyników bedziesz widział tylko swoje wyniki.</source>
        <translation>Press this button to see only your own scores in the score list.</translation>
    </message>
    <message>
        <source>Kliknij aby zobaczyć miedzynarodową listę wyników</source>
        <translation>Click to see the international score list</translation>
    </message>
    <message>
        <source>Liczba osób Online: 1</source>
        <translation>Players online: 1</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Hide, the boss is coming!</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Quit the game :-(</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Kolumn:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Wierszy:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Pozycja: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>Plik z ustawieniami i wynikami gry był uszkodzony. Został zachowany jako „%1”, a gra zaczyna bez zapisanych ustawień.</source>
        <translation>The file with the game&apos;s settings and scores was damaged. It was kept as “%1”, and the game starts without saved settings.</translation>
    </message>
    <message>
        <source>Nie można zapisać gry do pliku „%1”: %2</source>
        <translation>Cannot save the game to the file “%1”: %2</translation>
    </message>
    <message>
        <source>Nie można odczytać zapisanej gry z pliku „%1”: %2</source>
        <translation>Cannot read the saved game from the file “%1”: %2</translation>
    </message>
    <message>
        <source>%1
Plik został zachowany jako „%2”. Zaczynasz nową grę.</source>
        <translation>%1
The file was kept as “%2”. You start a new game.</translation>
    </message>
    <message>
        <source>Czyść Planszę</source>
        <translation>Clear Board</translation>
    </message>
    <message>
        <source>Wartość rejestru %1 ma niewłaściwy typ. Gra używa zamiast niej wartości domyślnej.</source>
        <translation>The registry value %1 has the wrong type. The game uses the default value instead.</translation>
    </message>
    <message>
        <source>Wartości rejestru %1 mają niewłaściwy typ. Gra używa zamiast nich wartości domyślnych.</source>
        <translation>The registry values %1 have the wrong type. The game uses the default values instead.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>One</source>
        <translation>One</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Pobieranie listy...</source>
        <translation>Fetching the list...</translation>
    </message>
</context>
<context>
    <name>TFormCzolowka</name>
    <message>
        <source>Czołówka</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>TFormEdytor</name>
    <message>
        <source>Autor Name:</source>
        <translation>Author Name:</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Informacje o grze</source>
        <translation>About the game</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Gość</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Nie można zapisać zdjęcia „%1”: %2</source>
        <translation>Cannot save the photo “%1”: %2</translation>
    </message>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Choose Player</translation>
    </message>
    <message>
        <source>Poziom Normalny (7 kolorów kulek)</source>
        <translation>Normal level (7 ball colours)</translation>
    </message>
    <message>
        <source>Poziom Średni (5 kolorów kulek)</source>
        <translation>Medium level (5 ball colours)</translation>
    </message>
    <message>
        <source>Poziom dla Dzieci (3 kolory Kulek)</source>
        <translation>Children&apos;s level (3 ball colours)</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Start! I want to play now!</translation>
    </message>
    <message>
        <source>Serwer wyników nie zna niektórych znaków nazwy „%1”: na Top Listę Internetową zostanie ona wysłana jako „%2”.</source>
        <translation>The score server does not know some characters of the name “%1”: it will be sent to the Internet Top List as “%2”.</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie</source>
        <translation>Choose a photo</translation>
    </message>
    <message>
        <source>Plik „%1” nie jest zdjęciem JPEG.</source>
        <translation>The file “%1” is not a JPEG photo.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1”.</source>
        <translation>Cannot read the file “%1”.</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Dźwięk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>Graphics Problem!</translation>
    </message>
    <message>
        <source>Kasuj wyniki: 7 kulek</source>
        <translation>Clear scores: 7 balls</translation>
    </message>
    <message>
        <source>Kasuj wyniki: 5 kulek</source>
        <translation>Clear scores: 5 balls</translation>
    </message>
    <message>
        <source>Kasuj wyniki: 3 kulki</source>
        <translation>Clear scores: 3 balls</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Clear all scores</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>Send my scores to the Internet Top List!</translation>
    </message>
    <message>
        <source>Plansza dnia</source>
        <translation>Board of the day</translation>
    </message>
    <message>
        <source>Nowa gra na planszy dnia: tej samej dla wszystkich graczy, z listą dnia na Top Liście</source>
        <translation>A new game on the board of the day: the same for every player, with a list of the day on the Top List</translation>
    </message>
    <message>
        <source>Informacje o grze</source>
        <translation>About the game</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>BUILT-IN</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WholeFileWrite</name>
    <message>
        <source>nie można zastąpić pliku</source>
        <translation>the file cannot be replaced</translation>
    </message>
</context>
</TS>
