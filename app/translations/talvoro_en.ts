<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AnalysisLabels</name>
    <message>
        <source>%1,%2</source>
        <extracomment>Balls with one decimal: the whole balls, then the tenth.</extracomment>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>выигрыш</source>
        <translation>a win</translation>
    </message>
    <message>
        <source>проигрыш</source>
        <translation>a loss</translation>
    </message>
    <message>
        <source>выигрыш через %1 полуход.</source>
        <translation>a win in %1 half-moves</translation>
    </message>
    <message>
        <source>проигрыш через %1 полуход.</source>
        <translation>a loss in %1 half-moves</translation>
    </message>
    <message>
        <source>Оценка за ходившего: до хода %1, после хода %2.</source>
        <translation>The mover’s score: %1 before the move, %2 after it.</translation>
    </message>
    <message>
        <source>Ход вынужденный.</source>
        <translation>The move was forced.</translation>
    </message>
    <message>
        <source>Это лучший ход.</source>
        <translation>This is the best move.</translation>
    </message>
    <message>
        <source>Лучший ход: лунка %1.</source>
        <translation>The best move: cell %1.</translation>
    </message>
</context>
<context>
    <name>BoardLabels</name>
    <message>
        <source>игрока №%1</source>
        <translation>of player %1</translation>
    </message>
    <message>
        <source>игрока №%1 (вы)</source>
        <translation>of player %1 (you)</translation>
    </message>
    <message>
        <source>игрока №%1 (компьютер)</source>
        <translation>of player %1 (computer)</translation>
    </message>
    <message>
        <source>Лунка №%1 %2: %3</source>
        <translation>Cell %1 %2: %3</translation>
    </message>
    <message>
        <source>Туз %1</source>
        <translation>Tuz %1</translation>
    </message>
    <message>
        <source>База %1: %2</source>
        <translation>Base %1: %2</translation>
    </message>
    <message>
        <source>Ход %1: %2</source>
        <translation>Move %1: %2</translation>
    </message>
</context>
<context>
    <name>CollectionQuestion</name>
    <message>
        <source>Файл партий</source>
        <translation>File of games</translation>
    </message>
    <message>
        <source>В файле «%1» партий: %2, и среди них та, что была открыта. Что сделать с этой партией?</source>
        <translation>The file “%1” holds %2 games, the one opened among them. What is to be done with this game?</translation>
    </message>
    <message>
        <source>В файле «%1» партий: %2. Что сделать с этой партией?</source>
        <translation>The file “%1” holds %2 games. What is to be done with this game?</translation>
    </message>
    <message>
        <source>Другие партии файла останутся в нём как были.</source>
        <translation>The file&apos;s other games stay in it as they were.</translation>
    </message>
    <message>
        <source>Добавить в файл</source>
        <translation>Add to the file</translation>
    </message>
    <message>
        <source>Заменить открытую</source>
        <translation>Replace the opened one</translation>
    </message>
    <message>
        <source>В новый файл…</source>
        <translation>To a new file…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Новый файл для партии</source>
        <translation>A new file for the game</translation>
    </message>
    <message>
        <source>Записи партий (*.pgn);;Все файлы (*)</source>
        <translation>Game records (*.pgn);;All files (*)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: talvoro [--help] [--version] [--lang kk|en|ru]

Talvoro — игра для двоих: два ряда по девять лунок, 162 шарика.
Без параметров программа открывает окно игры и продолжает игру,
оставленную в прошлый раз.

  -h, --help        показать эту справку и выйти
  --version         показать версию программы и выйти
  --lang kk|en|ru   язык окна на этот запуск: kk — қазақша, en — English,
                    ru — русский; без него — язык, выбранный в меню «Язык»
  --host [PORT] [--code CODE]
                    создать игру по сети на порту PORT (по умолчанию 53891);
                    окно покажет адрес и код для друга (CODE, если задан)
  --join HOST:PORT --code CODE
                    присоединиться к игре по сети с кодом, который дал хозяин
</source>
        <translation>Usage: talvoro [--help] [--version] [--lang kk|en|ru]

Talvoro is a game for two: two rows of nine cells, 162 balls.
Without options the program opens the game window and goes on
with the game left the last time.

  -h, --help        show this help and exit
  --version         show the program&apos;s version and exit
  --lang kk|en|ru   the window&apos;s language for this run: kk — қазақша, en — English,
                    ru — русский; without it, the one chosen in the menu &quot;Language&quot;
  --host [PORT] [--code CODE]
                    host a network game on port PORT (53891 by default);
                    the window shows the address and the code (CODE, if given) for your friend
  --join HOST:PORT --code CODE
                    join a network game with the code the host gave
</translation>
    </message>
    <message>
        <source>talvoro: --lang знает только kk, en и ru; --help расскажет больше.
</source>
        <translation>talvoro: --lang knows only kk, en and ru; --help tells more.
</translation>
    </message>
    <message>
        <source>talvoro: игра по сети: --host [PORT] [--code CODE] или --join HOST:PORT --code CODE; --help расскажет больше.
</source>
        <translation>talvoro: a network game: --host [PORT] [--code CODE] or --join HOST:PORT --code CODE; --help tells more.
</translation>
    </message>
    <message>
        <source>talvoro: неизвестный параметр «%1»; --help расскажет больше.
</source>
        <translation>talvoro: unknown option “%1”; --help tells more.
</translation>
    </message>
    <message>
        <source>talvoro: нет экрана, на котором открыть окно: DISPLAY и WAYLAND_DISPLAY не заданы или недоступны.
</source>
        <translation>talvoro: no screen to open the window on: DISPLAY and WAYLAND_DISPLAY are unset or cannot be reached.
</translation>
    </message>
</context>
<context>
    <name>GameListDialog</name>
    <message>
        <source>Выбор партии</source>
        <translation>Choose a game</translation>
    </message>
    <message>
        <source>Белые – Чёрные</source>
        <translation>White – Black</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Партии файла, которые прочитать нельзя (%1):</source>
        <translation>Games of the file that cannot be read (%1):</translation>
    </message>
    <message>
        <source>Найти: игрок, дата или результат</source>
        <translation>Find: player, date or result</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Справка — Talvoro</source>
        <translation>Help — Talvoro</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>Файл больше 64 МБ: записи партий не бывают такими большими.</source>
        <translation>The file is larger than 64 MB: game records are never that large.</translation>
    </message>
    <message>
        <source>Такого файла нет.</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>Это папка, а не файл.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Нет прав на чтение этого файла.</source>
        <translation>There is no permission to read this file.</translation>
    </message>
    <message>
        <source>Файл не удалось прочитать.</source>
        <translation>The file could not be read.</translation>
    </message>
</context>
<context>
    <name>RecordMessages</name>
    <message>
        <source>Ход %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>Партия %1, ход %2</source>
        <translation>Game %1, move %2</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Game %1</translation>
    </message>
    <message>
        <source>Партия %1 (%2 – %3), ход %4</source>
        <translation>Game %1 (%2 – %3), move %4</translation>
    </message>
    <message>
        <source>Партия %1 (%2 – %3)</source>
        <translation>Game %1 (%2 – %3)</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: «%2» — %3.</source>
        <translation>%1: “%2” — %3.</translation>
    </message>
    <message>
        <source>Это не текстовая запись партий: в строке %1 стоит нулевой байт, какие бывают только в двоичных файлах.</source>
        <translation>This is not a text record of games: line %1 holds a zero byte, which only binary files have.</translation>
    </message>
    <message>
        <source>Текст записан не в кодировке UTF-8: в строке %1 стоит байт, которого в UTF-8 быть не может.</source>
        <translation>The text is not written in UTF-8: line %1 holds a byte that UTF-8 cannot have.</translation>
    </message>
    <message>
        <source>В тексте нет ни одной партии.</source>
        <translation>The text holds no game.</translation>
    </message>
    <message>
        <source>Текст начинается знаком кодировки UTF-16, но дальше записан не в ней: он обрывается посреди знака или испорчен.</source>
        <translation>The text begins with the mark of the UTF-16 encoding but is not written in it after that: it breaks off in the middle of a character or is damaged.</translation>
    </message>
</context>
<context>
    <name>RecordReader</name>
    <message>
        <source>это не ход: ход пишется двумя цифрами от 1 до 9, например 87, 68X или 87(10), а пропуск хода — --</source>
        <translation>this is not a move: a move is written as two digits from 1 to 9, such as 87, 68X or 87(10), and a pass as --</translation>
    </message>
    <message>
        <source>таких правил нет: в строке Rules пишется program (правила программы) или tournament (турнирные)</source>
        <translation>there are no such rules: the Rules line says program (the program’s own rules) or tournament (the tournament rules)</translation>
    </message>
    <message>
        <source>это не строка заголовка: она пишется так: [Имя &quot;значение&quot;]</source>
        <translation>this is not a tag line: a tag line is written as [Name &quot;value&quot;]</translation>
    </message>
    <message>
        <source>строка заголовка обрывается вместе с текстом, запись не закончена</source>
        <translation>the tag line breaks off with the text: the record is not finished</translation>
    </message>
    <message>
        <source>комментарий не закрыт знаком «}» до конца текста, запись обрывается</source>
        <translation>the comment is not closed with “}” before the end of the text: the record breaks off</translation>
    </message>
    <message>
        <source>на этом месте ожидается «%1» или ход чёрных</source>
        <translation>“%1” or a move of Black is expected here</translation>
    </message>
    <message>
        <source>на этом месте ожидается «%1» или ход белых</source>
        <translation>“%1” or a move of White is expected here</translation>
    </message>
    <message>
        <source>нет результата партии (1-0, 0-1, 1/2-1/2 или *) перед строкой заголовка следующей партии, запись партии оборвана</source>
        <translation>there is no game result (1-0, 0-1, 1/2-1/2 or *) before the tag line of the next game: the game’s record is cut off</translation>
    </message>
    <message>
        <source>запись партии обрывается после строк заголовка: нет ни ходов, ни результата</source>
        <translation>the game’s record breaks off after its tag lines: there are neither moves nor a result</translation>
    </message>
    <message>
        <source>запись партии обрывается: в конце нет результата партии (1-0, 0-1, 1/2-1/2 или *)</source>
        <translation>the game’s record breaks off: there is no game result (1-0, 0-1, 1/2-1/2 or *) at its end</translation>
    </message>
    <message>
        <source>строк заголовка здесь быть не может, нужны только ходы</source>
        <translation>tag lines cannot stand here, only moves</translation>
    </message>
    <message>
        <source>после результата партии текст продолжаться не может</source>
        <translation>the text cannot go on after the game’s result</translation>
    </message>
</context>
<context>
    <name>RecordReplay</name>
    <message numerus="yes">
        <source>%n шар|%n шара|%n шаров</source>
        <translation>
            <numerusform>%n ball</numerusform>
            <numerusform>%n balls</numerusform>
        </translation>
    </message>
    <message>
        <source>в лунке %1 у белых нет ни одного шара, ходить ею нельзя</source>
        <translation>White’s cell %1 holds no ball, so it cannot be played</translation>
    </message>
    <message>
        <source>по турнирным правилам пропускать ход нельзя, пока в лунках игрока есть шары</source>
        <translation>under the tournament rules a player may not pass while his cells hold balls</translation>
    </message>
    <message>
        <source>в лунке %1 у чёрных нет ни одного шара, ходить ею нельзя</source>
        <translation>Black’s cell %1 holds no ball, so it cannot be played</translation>
    </message>
    <message>
        <source>последний шар падает в лунку %1, а не %2</source>
        <translation>the last ball falls into cell %1, not %2</translation>
    </message>
    <message>
        <source>этот ход не заводит туз, а в записи стоит X</source>
        <translation>this move claims no tuz, but the record has X</translation>
    </message>
    <message>
        <source>этот ход заводит туз в лунке %1, а в записи нет X</source>
        <translation>this move claims a tuz in cell %1, but the record has no X</translation>
    </message>
    <message>
        <source>этот ход не берёт чётного числа шаров, а в записи стоит база (%1)</source>
        <translation>this move takes no even count of balls, but the record gives a base (%1)</translation>
    </message>
    <message>
        <source>после этого хода в базе %1, а не %2</source>
        <translation>after this move the base holds %1, not %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Файл не удалось записать: %1.</source>
        <translation>The file could not be written: %1.</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>there is no room left on the disk</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk can only be read</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>an input/output error on the disk</translation>
    </message>
    <message>
        <source>имя файла слишком длинное</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>файл слишком велик для этого диска</source>
        <translation>the file is too large for this disk</translation>
    </message>
    <message>
        <source>Это папка, а не файл.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>В папке «%1» нельзя создавать файлы.</source>
        <translation>Files cannot be made in the folder “%1”.</translation>
    </message>
    <message>
        <source>Папки «%1» нет.</source>
        <translation>There is no folder “%1”.</translation>
    </message>
    <message>
        <source>Нет прав на запись в папку «%1».</source>
        <translation>There is no permission to write in the folder “%1”.</translation>
    </message>
    <message>
        <source>Файл защищён от записи.</source>
        <translation>The file is protected from writing.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Файл не похож на игру, сохранённую этой программой.</source>
        <translation>The file does not look like a game kept by this program.</translation>
    </message>
    <message>
        <source>Игрок №%1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Вы</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Компьютер (мастер)</source>
        <translation>Computer (master)</translation>
    </message>
    <message>
        <source>Компьютер (уровень %1)</source>
        <translation>Computer (level %1)</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Программа уже запущена, но не отвечает.
Эта копия сохраняет свою игру в отдельный файл «%1», чтобы не испортить игру первой копии. Открыть его можно командой «Открыть партию…».</source>
        <translation>The program is already running but does not answer.
This copy keeps its game in a file of its own, “%1”, so as not to spoil the first copy’s game. It can be opened with “Open game…”.</translation>
    </message>
</context>
<context>
    <name>TAnalysisGraph</name>
    <message>
        <source>Начало партии</source>
        <translation>The start of the game</translation>
    </message>
    <message>
        <source>После хода %1</source>
        <translation>After move %1</translation>
    </message>
</context>
<context>
    <name>TAnalysisJob</name>
    <message>
        <source>Анализ партии</source>
        <translation>Game analysis</translation>
    </message>
    <message>
        <source>Мастер оценивает каждую позицию партии.</source>
        <translation>The master is judging every position of the game.</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Соперник по сети</source>
        <translation>Network opponent</translation>
    </message>
    <message>
        <source>Дебютная книга</source>
        <translation>Opening book</translation>
    </message>
    <message>
        <source>Вставить партию	Ctrl+V</source>
        <translation>Paste a game	Ctrl+V</translation>
    </message>
    <message>
        <source>Копировать партию	Ctrl+C</source>
        <translation>Copy the game	Ctrl+C</translation>
    </message>
    <message>
        <source>Партию из буфера обмена открыть нельзя.</source>
        <translation>The game on the clipboard cannot be opened.</translation>
    </message>
    <message>
        <source>Позиция %1.png</source>
        <translation>Position %1.png</translation>
    </message>
    <message>
        <source>Рисунки PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Рисунок не удалось сохранить в файл «%1».</source>
        <translation>The picture could not be saved in the file “%1”.</translation>
    </message>
    <message>
        <source>Сохранить позицию как рисунок</source>
        <translation>Save the position as a picture</translation>
    </message>
    <message>
        <source>Сохранить позицию как рисунок…</source>
        <translation>Save the position as a picture…</translation>
    </message>
    <message>
        <source>Текст слишком велик для записи партии.</source>
        <translation>The text is too large for a game's record.</translation>
    </message>
    <message>
        <source>Счёт %1 : %2</source>
        <translation>Score %1 : %2</translation>
    </message>
    <message>
        <source>Игрок №1: %1; игрок №2: %2</source>
        <translation>Player 1: %1; player 2: %2</translation>
    </message>
    <message>
        <source>Эндшпильные таблицы…</source>
        <translation>Endgame tables…</translation>
    </message>
    <message>
        <source>20 минут</source>
        <translation>20 minutes</translation>
    </message>
    <message>
        <source>5 минут + 3 секунды</source>
        <translation>5 minutes + 3 seconds</translation>
    </message>
    <message>
        <source>60 минут</source>
        <translation>60 minutes</translation>
    </message>
    <message>
        <source>Без часов</source>
        <translation>No clock</translation>
    </message>
    <message>
        <source>Время игрока №%1 истекло.</source>
        <translation>Player %1's time is up.</translation>
    </message>
    <message>
        <source>Игрок №%1 уже не может выиграть: ничья.</source>
        <translation>Player %1 can no longer win: a draw.</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>По турнирным правилам пустую лунку выбрать нельзя</source>
        <translation>By the tournament rules an empty cell cannot be chosen</translation>
    </message>
    <message>
        <source>Победил игрок №%1.</source>
        <translation>Player %1 won.</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Правила программы</source>
        <translation>The program's rules</translation>
    </message>
    <message>
        <source>Свои…</source>
        <translation>Your own…</translation>
    </message>
    <message>
        <source>Турнирные правила</source>
        <translation>Tournament rules</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Победил игрок №1</source>
        <translation>Player 1 won</translation>
    </message>
    <message>
        <source>Победил игрок №2</source>
        <translation>Player 2 won</translation>
    </message>
    <message>
        <source>Ничья</source>
        <translation>A draw</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Продолжить игру с этой позиции? Ходы после неё будут удалены.</source>
        <translation>Go on with the game from this position? The moves after it will be deleted.</translation>
    </message>
    <message>
        <source>Ход не сыгран: игра окончена</source>
        <translation>Move not played: the game is over</translation>
    </message>
    <message>
        <source>Ход не сыгран: сейчас не ваша очередь</source>
        <translation>Move not played: it is not your turn</translation>
    </message>
    <message>
        <source>Компьютер против компьютера</source>
        <translation>Computer against computer</translation>
    </message>
    <message>
        <source>Мастер против уровня «%1»</source>
        <translation>Master against the level “%1”</translation>
    </message>
    <message>
        <source>Мастер против программы…</source>
        <translation>Master against a program…</translation>
    </message>
    <message>
        <source>Остановить партию компьютеров</source>
        <translation>Stop the computers’ game</translation>
    </message>
    <message>
        <source>Программа для игры</source>
        <translation>The program to play</translation>
    </message>
    <message>
        <source>Подсказка: лунка №%1</source>
        <translation>Hint: cell %1</translation>
    </message>
    <message>
        <source>Вы действительно хотите закончить текущую игру?</source>
        <translation>Do you really want to end the current game?</translation>
    </message>
    <message>
        <source>Открыть партию</source>
        <translation>Open game</translation>
    </message>
    <message>
        <source>Записи партий (*.pgn);;Все файлы (*)</source>
        <translation>Game records (*.pgn);;All files (*)</translation>
    </message>
    <message>
        <source>Партию из файла «%1» открыть нельзя.</source>
        <translation>The game in the file “%1” cannot be opened.</translation>
    </message>
    <message>
        <source>Партия %1.pgn</source>
        <translation>Game %1.pgn</translation>
    </message>
    <message>
        <source>Сохранить партию</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Партию не удалось сохранить в файл «%1».
%2</source>
        <translation>The game could not be saved in the file “%1”.
%2</translation>
    </message>
    <message>
        <source>Игру не удалось сохранить на диск.
%1
Игра продолжается, но после закрытия программы её последние ходы пропадут.</source>
        <translation>The game could not be saved on the disk.
%1
The game goes on, but its last moves will be lost once the program is closed.</translation>
    </message>
    <message>
        <source>Сохранённую игру прочитать не удалось.
%1
</source>
        <translation>The kept game could not be read.
%1
</translation>
    </message>
    <message>
        <source>Файл отложен под именем «%1». Начата новая игра.</source>
        <translation>The file is set aside as “%1”. A new game has begun.</translation>
    </message>
    <message>
        <source>Файл «%1» оставлен как есть, и эта игра сохраняться не будет.</source>
        <translation>The file “%1” is left as it is, and this game will not be kept.</translation>
    </message>
    <message>
        <source>0,2 с</source>
        <translation>0.2 s</translation>
    </message>
    <message>
        <source>1 с</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>3 с</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>10 с</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Take back a move</translation>
    </message>
    <message>
        <source>Повторить ход	Ctrl+Y</source>
        <translation>Replay a move	Ctrl+Y</translation>
    </message>
    <message>
        <source>Подсказка	Ctrl+H</source>
        <translation>Hint	Ctrl+H</translation>
    </message>
    <message>
        <source>Открыть партию…	Ctrl+O</source>
        <translation>Open game…	Ctrl+O</translation>
    </message>
    <message>
        <source>Сохранить партию…	Ctrl+S</source>
        <translation>Save game…	Ctrl+S</translation>
    </message>
    <message>
        <source>Играть с компьютером</source>
        <translation>Play against the computer</translation>
    </message>
    <message>
        <source>Уровень компьютера</source>
        <translation>Computer level</translation>
    </message>
    <message>
        <source>Начальный</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Средний</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>Высокий</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Время на ход</source>
        <translation>Time for a move</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Во весь экран	F11</source>
        <translation>Full screen	F11</translation>
    </message>
    <message>
        <source>Перевернуть доску	Ctrl+T</source>
        <translation>Turn the board round	Ctrl+T</translation>
    </message>
    <message>
        <source>Вы действительно хотите закрыть программу?</source>
        <translation>Do you really want to close the program?</translation>
    </message>
    <message>
        <source>Анализ начать не удалось: системе не хватает ресурсов.</source>
        <translation>The analysis could not start: the system is short of resources.</translation>
    </message>
    <message>
        <source>победил игрок №1</source>
        <translation>player 1 won</translation>
    </message>
    <message>
        <source>победил игрок №2</source>
        <translation>player 2 won</translation>
    </message>
    <message>
        <source>ничья</source>
        <translation>a draw</translation>
    </message>
    <message>
        <source>По правилам этой программы партия окончена этим ходом: %1.
В файле игра идёт дальше, и её ходы показаны так, как они записаны.</source>
        <translation>By this program’s rules the game ends with this move: %1.
In the file play goes on, and its moves are shown as they were written.</translation>
    </message>
    <message>
        <source>Анализ партии	Ctrl+A</source>
        <translation>Analyse the game	Ctrl+A</translation>
    </message>
    <message>
        <source>Думать в ваше время</source>
        <translation>Think on your time</translation>
    </message>
    <message>
        <source>Ядра процессора</source>
        <translation>Processor cores</translation>
    </message>
</context>
<context>
    <name>TableVerdict</name>
    <message numerus="yes">
        <source>выигрыш в %n ход|выигрыш в %n хода|выигрыш в %n ходов</source>
        <translation>
            <numerusform>a win in %n move</numerusform>
            <numerusform>a win in %n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>ничья при лучшей игре обеих сторон</source>
        <translation>a draw with best play on both sides</translation>
    </message>
    <message numerus="yes">
        <source>проигрыш в %n ход|проигрыш в %n хода|проигрыш в %n ходов</source>
        <translation>
            <numerusform>a loss in %n move</numerusform>
            <numerusform>a loss in %n moves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TPlayerCard</name>
    <message>
        <source>Часы игрока №%1</source>
        <translation>Player %1's clock</translation>
    </message>
    <message>
        <source>База %1 · туз %2</source>
        <translation>Base %1 · tuz %2</translation>
    </message>
</context>
<context>
    <name>GameLine</name>
    <message>
        <source>тур %1</source>
        <translation>round %1</translation>
    </message>
    <message>
        <source>Победа по времени: %1</source>
        <translation>Winner on time: %1</translation>
    </message>
    <message>
        <source>Победа: %1</source>
        <translation>Winner: %1</translation>
    </message>
    <message>
        <source>Ничья</source>
        <translation>A draw</translation>
    </message>
    <message>
        <source>Счёт %1</source>
        <translation>Score %1</translation>
    </message>
</context>
<context>
    <name>SeatNames</name>
    <message>
        <source>Программа %1</source>
        <translation>Program %1</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Engine program</translation>
    </message>
</context>
<context>
    <name>TitleTexts</name>
    <message>
        <source>просмотр: начало партии</source>
        <translation>review: the start of the game</translation>
    </message>
    <message>
        <source>просмотр: после хода %1 (%2)</source>
        <translation>review: after move %1 (%2)</translation>
    </message>
    <message>
        <source>игра окончена</source>
        <translation>game over</translation>
    </message>
    <message>
        <source>ваш ход</source>
        <translation>your move</translation>
    </message>
    <message>
        <source>компьютер против компьютера</source>
        <translation>computer against computer</translation>
    </message>
    <message>
        <source>ход компьютера</source>
        <translation>the computer’s move</translation>
    </message>
    <message>
        <source>ход компьютера: верните ещё один ход</source>
        <translation>the computer’s move: take back one more move</translation>
    </message>
    <message>
        <source>начинает любой игрок</source>
        <translation>either player begins</translation>
    </message>
    <message>
        <source>ход игрока №%1</source>
        <translation>player %1 to move</translation>
    </message>
</context>
<context>
    <name>TimeControlTexts</name>
    <message>
        <source>Минут у каждого игрока:</source>
        <translation>Minutes for each player:</translation>
    </message>
    <message>
        <source>На сколько ходов:</source>
        <translation>For how many moves:</translation>
    </message>
    <message>
        <source>Свои часы</source>
        <translation>Your own clock</translation>
    </message>
    <message>
        <source>Секунд за ход:</source>
        <translation>Seconds a move:</translation>
    </message>
    <message>
        <source>Эти секунды:</source>
        <translation>These seconds:</translation>
    </message>
    <message>
        <source>возвращается потраченное, не больше их</source>
        <translation>the time used is given back, up to them</translation>
    </message>
    <message>
        <source>на всю партию</source>
        <translation>the whole game</translation>
    </message>
    <message>
        <source>прибавляются после хода</source>
        <translation>are added after each move</translation>
    </message>
    <message>
        <source>часы ждут их в начале хода</source>
        <translation>the clock waits them out at a move's start</translation>
    </message>
</context>
<context>
    <name>TWindowTables</name>
    <message>
        <source>0,3 ГБ</source>
        <translation>0.3 GB</translation>
    </message>
    <message>
        <source>до %1 шаров по обоим правилам: %2 на диске, %3 памяти, около %4 мин</source>
        <translation>up to %1 balls by both rules: %2 on disk, %3 of memory, about %4 min</translation>
    </message>
    <message>
        <source>Сейчас таблицы есть до %1 шаров по правилам программы и до %2 по турнирным.</source>
        <translation>There are tables up to %1 balls by the program's rules and up to %2 by the tournament rules now.</translation>
    </message>
    <message>
        <source>Строится слой %1 из %2 по турнирным правилам…</source>
        <translation>Building layer %1 of %2 by the tournament rules…</translation>
    </message>
    <message>
        <source>Строится слой %1 из %2 по правилам программы…</source>
        <translation>Building layer %1 of %2 by the program's rules…</translation>
    </message>
    <message>
        <source>1 ГБ</source>
        <translation>1 GB</translation>
    </message>
    <message>
        <source>3,2 ГБ</source>
        <translation>3.2 GB</translation>
    </message>
    <message>
        <source>9 ГБ</source>
        <translation>9 GB</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Постройка остановлена. Готовые слои сохранены, и её можно продолжить.</source>
        <translation>The build was stopped. The layers done are kept, and it can be continued.</translation>
    </message>
    <message>
        <source>Строятся эндшпильные таблицы…</source>
        <translation>Building the endgame tables…</translation>
    </message>
    <message>
        <source>Таблиц пока нет.</source>
        <translation>There are no tables yet.</translation>
    </message>
    <message>
        <source>Таблицы знают точный исход каждой позиции с немногими шарами на доске: в них мастер, подсказка и анализ не ошибаются. %1 Постройку можно прервать и потом продолжить. Построить таблицы:</source>
        <translation>The tables know the exact outcome of every position with few balls on the board: there the master, the hint and the analysis make no mistake. %1 The build can be stopped and continued later. Build the tables:</translation>
    </message>
    <message>
        <source>Таблицы построены до %1 шаров на доске.</source>
        <translation>The tables are built up to %1 balls on the board.</translation>
    </message>
    <message>
        <source>Таблицы построить не удалось: %1</source>
        <translation>The tables could not be built: %1</translation>
    </message>
    <message>
        <source>Эндшпильные таблицы</source>
        <translation>Endgame tables</translation>
    </message>
</context>
<context>
    <name>NetDialogs</name>
    <message>
        <source>верхним рядом</source>
        <translation>the upper row</translation>
    </message>
    <message>
        <source>нижним рядом, ходите первым</source>
        <translation>the lower row, you move first</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Вы играете</source>
        <translation>You play</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Игры в локальной сети:</source>
        <translation>Games on the local network:</translation>
    </message>
    <message>
        <source>Поиск игр в локальной сети…</source>
        <translation>Looking for games on the local network…</translation>
    </message>
    <message>
        <source>Искать игры в сети не удалось.</source>
        <translation>Could not look for games on the network.</translation>
    </message>
    <message>
        <source>Создать игру по сети</source>
        <translation>Host a network game</translation>
    </message>
    <message>
        <source>Нижний ряд (первый ход)</source>
        <translation>The lower row (moves first)</translation>
    </message>
    <message>
        <source>Верхний ряд</source>
        <translation>The upper row</translation>
    </message>
    <message>
        <source>Вы играете:</source>
        <translation>You play:</translation>
    </message>
    <message>
        <source>Правила:</source>
        <translation>Rules:</translation>
    </message>
    <message>
        <source>Часы:</source>
        <translation>Clock:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Присоединиться к игре</source>
        <translation>Join a game</translation>
    </message>
    <message>
        <source>Адрес и порт:</source>
        <translation>Address and port:</translation>
    </message>
    <message>
        <source>Код:</source>
        <translation>Code:</translation>
    </message>
</context>
<context>
    <name>TNetPlay</name>
    <message>
        <source>соперником</source>
        <translation>your opponent</translation>
    </message>
    <message>
        <source>Вы ждали его на порту %1.</source>
        <translation>You were waiting for him on port %1.</translation>
    </message>
    <message>
        <source>Хозяин игры: %1, порт %2.</source>
        <translation>The host: %1, port %2.</translation>
    </message>
    <message>
        <source>Игра по сети с %1 не окончена, ход %2. %3
Продолжить её? Введите код игры.</source>
        <translation>The network game with %1 is not over, move %2. %3
Go on with it? Enter the game's code.</translation>
    </message>
    <message>
        <source>Ждём соперника: партия продолжится, когда он подключится.
Порт: %1
Код: %2</source>
        <translation>Waiting for the opponent: the game goes on once he connects.
Port: %1
Code: %2</translation>
    </message>
    <message>
        <source>Код игры: %1, порт %2</source>
        <translation>Game code: %1, port %2</translation>
    </message>
    <message>
        <source>Игра по сети</source>
        <translation>Network game</translation>
    </message>
    <message>
        <source>Создать игру…</source>
        <translation>Host a game…</translation>
    </message>
    <message>
        <source>Присоединиться…</source>
        <translation>Join…</translation>
    </message>
    <message>
        <source>Предложить ничью</source>
        <translation>Offer a draw</translation>
    </message>
    <message>
        <source>Сдаться</source>
        <translation>Resign</translation>
    </message>
    <message>
        <source>Сообщение…</source>
        <translation>Message…</translation>
    </message>
    <message>
        <source>Подключиться снова</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>Отключиться</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Не удалось открыть порт %1: %2</source>
        <translation>Could not open port %1: %2</translation>
    </message>
    <message>
        <source>Вы отключились. Партия осталась на доске.</source>
        <translation>You have disconnected. The game stays on the board.</translation>
    </message>
    <message>
        <source>Связь с соперником потеряна. Партия сохранена; подключаюсь снова…</source>
        <translation>The connection to your opponent is lost. The game is kept; reconnecting…</translation>
    </message>
    <message>
        <source>Связь с соперником потеряна. Партия сохранена; соперник может подключиться снова.</source>
        <translation>The connection to your opponent is lost. The game is kept; your opponent may connect again.</translation>
    </message>
    <message>
        <source>Связь не восстановлена. Партия сохранена; подключитесь снова из меню «Игра по сети».</source>
        <translation>The connection could not be restored. The game is kept; reconnect from the “Network game” menu.</translation>
    </message>
    <message>
        <source>Не удалось подключиться к игре.</source>
        <translation>Could not connect to the game.</translation>
    </message>
    <message>
        <source>Просьба вернуть ход отправлена сопернику.</source>
        <translation>Your opponent has been asked to take back a move.</translation>
    </message>
    <message>
        <source>Ничья предложена сопернику.</source>
        <translation>A draw has been offered to your opponent.</translation>
    </message>
    <message>
        <source>Вы сдались.</source>
        <translation>You resigned.</translation>
    </message>
    <message>
        <source>без часов</source>
        <translation>no clock</translation>
    </message>
    <message>
        <source>турнирные</source>
        <translation>tournament rules</translation>
    </message>
    <message>
        <source>правила программы</source>
        <translation>the program’s rules</translation>
    </message>
    <message>
        <source>Игра создана. Передайте другу адрес и код.
Адрес: %1
Порт: %2
Код: %3</source>
        <translation>The game is hosted. Give your friend the address and the code.
Address: %1
Port: %2
Code: %3</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Сообщение сопернику:</source>
        <translation>Message to your opponent:</translation>
    </message>
    <message>
        <source>Код не подошёл.</source>
        <translation>The code did not match.</translation>
    </message>
    <message>
        <source>Хозяин уже играет с другим.</source>
        <translation>The host is already playing someone else.</translation>
    </message>
    <message>
        <source>У соперника другая версия программы.</source>
        <translation>Your opponent has another version of the program.</translation>
    </message>
    <message>
        <source>Партии на двух компьютерах разошлись.</source>
        <translation>The games on the two computers differ.</translation>
    </message>
    <message>
        <source>Соперник долго молчит.</source>
        <translation>Your opponent has been silent too long.</translation>
    </message>
    <message>
        <source>Соперник прислал непонятное.</source>
        <translation>Your opponent sent something this program cannot read.</translation>
    </message>
    <message>
        <source>Связь восстановлена: партия продолжается.</source>
        <translation>The connection is back: the game goes on.</translation>
    </message>
    <message>
        <source>Игра по сети началась. Вы играете нижним рядом.</source>
        <translation>The network game has begun. You play the lower row.</translation>
    </message>
    <message>
        <source>Игра по сети началась. Вы играете верхним рядом.</source>
        <translation>The network game has begun. You play the upper row.</translation>
    </message>
    <message>
        <source>Соперник просит вернуть ход. Согласиться?</source>
        <translation>Your opponent asks to take back a move. Do you agree?</translation>
    </message>
    <message>
        <source>Соперник предлагает ничью. Согласиться?</source>
        <translation>Your opponent offers a draw. Do you agree?</translation>
    </message>
    <message>
        <source>Ход возвращён.</source>
        <translation>The move was taken back.</translation>
    </message>
    <message>
        <source>Соперник не согласился вернуть ход.</source>
        <translation>Your opponent did not agree to take back the move.</translation>
    </message>
    <message>
        <source>Ничья по согласию.</source>
        <translation>A draw by agreement.</translation>
    </message>
    <message>
        <source>Соперник отклонил ничью.</source>
        <translation>Your opponent declined the draw.</translation>
    </message>
    <message>
        <source>Соперник сдался. Вы победили.</source>
        <translation>Your opponent resigned. You win.</translation>
    </message>
    <message>
        <source>Соперник пишет: %1</source>
        <translation>Your opponent writes: %1</translation>
    </message>
    <message>
        <source>Соперник вышел из игры.</source>
        <translation>Your opponent has left the game.</translation>
    </message>
</context>
<context>
    <name>RemoteGame</name>
    <message>
        <source>сдался игрок №%1</source>
        <translation>player %1 resigned</translation>
    </message>
    <message>
        <source>ничья по соглашению</source>
        <translation>draw by agreement</translation>
    </message>
</context>
<context>
    <name>NetResume</name>
    <message>
        <source>Игра по сети</source>
        <translation>Network game</translation>
    </message>
    <message>
        <source>Код игры</source>
        <translation>Game code</translation>
    </message>
</context>
</TS>
