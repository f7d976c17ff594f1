<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="ru">
<context>
    <name>AnalysisLabels</name>
    <message>
        <source>%1,%2</source>
        <extracomment>Balls with one decimal: the whole balls, then the tenth.</extracomment>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>выигрыш</source>
        <translation>жеңіс</translation>
    </message>
    <message>
        <source>проигрыш</source>
        <translation>жеңіліс</translation>
    </message>
    <message>
        <source>выигрыш через %1 полуход.</source>
        <translation>%1 жартылай жүрістен кейін жеңіс</translation>
    </message>
    <message>
        <source>проигрыш через %1 полуход.</source>
        <translation>%1 жартылай жүрістен кейін жеңіліс</translation>
    </message>
    <message>
        <source>Оценка за ходившего: до хода %1, после хода %2.</source>
        <translation>Жүрген жақтың бағасы: жүріске дейін %1, жүрістен кейін %2.</translation>
    </message>
    <message>
        <source>Ход вынужденный.</source>
        <translation>Жүріс мәжбүрлі болды.</translation>
    </message>
    <message>
        <source>Это лучший ход.</source>
        <translation>Бұл ең жақсы жүріс.</translation>
    </message>
    <message>
        <source>Лучший ход: лунка %1.</source>
        <translation>Ең жақсы жүріс: №%1 отау.</translation>
    </message>
</context>
<context>
    <name>BoardLabels</name>
    <message>
        <source>игрока №%1</source>
        <translation>№%1 ойыншының</translation>
    </message>
    <message>
        <source>игрока №%1 (вы)</source>
        <translation>№%1 ойыншының (сіздің)</translation>
    </message>
    <message>
        <source>игрока №%1 (компьютер)</source>
        <translation>№%1 ойыншының (компьютердің)</translation>
    </message>
    <message>
        <source>Лунка №%1 %2: %3</source>
        <translation>%2 №%1 отауы: %3</translation>
    </message>
    <message>
        <source>Туз %1</source>
        <translation>%1 тұздығы</translation>
    </message>
    <message>
        <source>База %1: %2</source>
        <translation>%1 қазаны: %2</translation>
    </message>
    <message>
        <source>Ход %1: %2</source>
        <translation>%1-жүріс: %2</translation>
    </message>
</context>
<context>
    <name>CollectionQuestion</name>
    <message>
        <source>Файл партий</source>
        <translation>Ойындар файлы</translation>
    </message>
    <message>
        <source>В файле «%1» партий: %2, и среди них та, что была открыта. Что сделать с этой партией?</source>
        <translation>«%1» файлында %2 ойын бар, ашылған ойын да солардың ішінде. Бұл ойынды не істеу керек?</translation>
    </message>
    <message>
        <source>В файле «%1» партий: %2. Что сделать с этой партией?</source>
        <translation>«%1» файлында %2 ойын бар. Бұл ойынды не істеу керек?</translation>
    </message>
    <message>
        <source>Другие партии файла останутся в нём как были.</source>
        <translation>Файлдағы басқа ойындар өзгеріссіз қалады.</translation>
    </message>
    <message>
        <source>Добавить в файл</source>
        <translation>Файлға қосу</translation>
    </message>
    <message>
        <source>Заменить открытую</source>
        <translation>Ашылғанын ауыстыру</translation>
    </message>
    <message>
        <source>В новый файл…</source>
        <translation>Жаңа файлға…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>Новый файл для партии</source>
        <translation>Ойынға арналған жаңа файл</translation>
    </message>
    <message>
        <source>Записи партий (*.pgn);;Все файлы (*)</source>
        <translation>Ойын жазбалары (*.pgn);;Барлық файлдар (*)</translation>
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
        <translation>Қолданылуы: talvoro [--help] [--version] [--lang kk|en|ru]

Talvoro — екі адамға арналған ойын: тоғыз отаудан екі қатар, 162 құмалақ.
Параметрсіз бағдарлама ойын терезесін ашады да, өткен жолы
қалған ойынды жалғастырады.

  -h, --help        осы анықтаманы көрсетіп, шығу
  --version         бағдарлама нұсқасын көрсетіп, шығу
  --lang kk|en|ru   осы жолғы терезе тілі: kk — қазақша, en — English,
                    ru — русский; онсыз — «Тіл» мәзірінде таңдалған тіл
  --host [PORT] [--code CODE]
                    PORT портында желі арқылы ойын құру (әдепкі 53891);
                    терезе досыңызға мекенжай мен кодты көрсетеді (CODE, берілсе)
  --join HOST:PORT --code CODE
                    ойын иесі берген кодпен желі арқылы ойынға қосылу
</translation>
    </message>
    <message>
        <source>talvoro: --lang знает только kk, en и ru; --help расскажет больше.
</source>
        <translation>talvoro: --lang тек kk, en және ru тілдерін біледі; толығырақ --help айтады.
</translation>
    </message>
    <message>
        <source>talvoro: игра по сети: --host [PORT] [--code CODE] или --join HOST:PORT --code CODE; --help расскажет больше.
</source>
        <translation>talvoro: желі арқылы ойын: --host [PORT] [--code CODE] немесе --join HOST:PORT --code CODE; --help көбірек айтады.
</translation>
    </message>
    <message>
        <source>talvoro: неизвестный параметр «%1»; --help расскажет больше.
</source>
        <translation>talvoro: «%1» параметрі белгісіз; толығырақ --help айтады.
</translation>
    </message>
    <message>
        <source>talvoro: нет экрана, на котором открыть окно: DISPLAY и WAYLAND_DISPLAY не заданы или недоступны.
</source>
        <translation>talvoro: терезені ашатын экран жоқ: DISPLAY және WAYLAND_DISPLAY берілмеген немесе қолжетімсіз.
</translation>
    </message>
</context>
<context>
    <name>GameListDialog</name>
    <message>
        <source>Выбор партии</source>
        <translation>Ойынды таңдау</translation>
    </message>
    <message>
        <source>Белые – Чёрные</source>
        <translation>Ақ жақ – Қара жақ</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Күні</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Нәтиже</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Жүріс саны</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Ашу</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Партии файла, которые прочитать нельзя (%1):</source>
        <translation>Файлдағы оқылмайтын ойындар (%1):</translation>
    </message>
    <message>
        <source>Найти: игрок, дата или результат</source>
        <translation>Іздеу: ойыншы, күні немесе нәтиже</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Справка — Talvoro</source>
        <translation>Анықтама — Talvoro</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Да</source>
        <translation>Иә</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Жоқ</translation>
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
        <translation>Файл 64 МБ-тан үлкен: ойын жазбалары мұндай үлкен болмайды.</translation>
    </message>
    <message>
        <source>Такого файла нет.</source>
        <translation>Мұндай файл жоқ.</translation>
    </message>
    <message>
        <source>Это папка, а не файл.</source>
        <translation>Бұл файл емес, бума.</translation>
    </message>
    <message>
        <source>Нет прав на чтение этого файла.</source>
        <translation>Бұл файлды оқуға құқық жоқ.</translation>
    </message>
    <message>
        <source>Файл не удалось прочитать.</source>
        <translation>Файлды оқу мүмкін болмады.</translation>
    </message>
</context>
<context>
    <name>RecordMessages</name>
    <message>
        <source>Ход %1</source>
        <translation>%1-жүріс</translation>
    </message>
    <message>
        <source>Партия %1, ход %2</source>
        <translation>%1-ойын, %2-жүріс</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>%1-ойын</translation>
    </message>
    <message>
        <source>Партия %1 (%2 – %3), ход %4</source>
        <translation>%1-ойын (%2 – %3), %4-жүріс</translation>
    </message>
    <message>
        <source>Партия %1 (%2 – %3)</source>
        <translation>%1-ойын (%2 – %3)</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: «%2» — %3.</source>
        <translation>%1: «%2» — %3.</translation>
    </message>
    <message>
        <source>Это не текстовая запись партий: в строке %1 стоит нулевой байт, какие бывают только в двоичных файлах.</source>
        <translation>Бұл ойындардың мәтіндік жазбасы емес: %1-жолда тек екілік файлдарда болатын нөлдік байт тұр.</translation>
    </message>
    <message>
        <source>Текст записан не в кодировке UTF-8: в строке %1 стоит байт, которого в UTF-8 быть не может.</source>
        <translation>Мәтін UTF-8 кодтауында жазылмаған: %1-жолда UTF-8-те болуы мүмкін емес байт тұр.</translation>
    </message>
    <message>
        <source>В тексте нет ни одной партии.</source>
        <translation>Мәтінде бірде-бір ойын жоқ.</translation>
    </message>
    <message>
        <source>Текст начинается знаком кодировки UTF-16, но дальше записан не в ней: он обрывается посреди знака или испорчен.</source>
        <translation>Мәтін UTF-16 кодтауының белгісімен басталады, бірақ әрі қарай бұл кодтаумен жазылмаған: таңбаның ортасында үзіледі немесе бүлінген.</translation>
    </message>
</context>
<context>
    <name>RecordReader</name>
    <message>
        <source>это не ход: ход пишется двумя цифрами от 1 до 9, например 87, 68X или 87(10), а пропуск хода — --</source>
        <translation>бұл жүріс емес: жүріс 1-ден 9-ға дейінгі екі цифрмен жазылады, мысалы 87, 68X немесе 87(10), ал жүрісті өткізу — --</translation>
    </message>
    <message>
        <source>таких правил нет: в строке Rules пишется program (правила программы) или tournament (турнирные)</source>
        <translation>мұндай ереже жоқ: Rules жолына program (бағдарлама ережелері) немесе tournament (турнир ережелері) жазылады</translation>
    </message>
    <message>
        <source>это не строка заголовка: она пишется так: [Имя &quot;значение&quot;]</source>
        <translation>бұл тақырып жолы емес: ол былай жазылады: [Атау &quot;мәні&quot;]</translation>
    </message>
    <message>
        <source>строка заголовка обрывается вместе с текстом, запись не закончена</source>
        <translation>тақырып жолы мәтінмен бірге үзіледі, жазба аяқталмаған</translation>
    </message>
    <message>
        <source>комментарий не закрыт знаком «}» до конца текста, запись обрывается</source>
        <translation>түсініктеме мәтіннің соңына дейін «}» белгісімен жабылмаған, жазба үзіледі</translation>
    </message>
    <message>
        <source>на этом месте ожидается «%1» или ход чёрных</source>
        <translation>бұл жерде «%1» немесе қара жақтың жүрісі күтіледі</translation>
    </message>
    <message>
        <source>на этом месте ожидается «%1» или ход белых</source>
        <translation>бұл жерде «%1» немесе ақ жақтың жүрісі күтіледі</translation>
    </message>
    <message>
        <source>нет результата партии (1-0, 0-1, 1/2-1/2 или *) перед строкой заголовка следующей партии, запись партии оборвана</source>
        <translation>келесі ойынның тақырып жолының алдында ойын нәтижесі (1-0, 0-1, 1/2-1/2 немесе *) жоқ, ойын жазбасы үзілген</translation>
    </message>
    <message>
        <source>запись партии обрывается после строк заголовка: нет ни ходов, ни результата</source>
        <translation>ойын жазбасы тақырып жолдарынан кейін үзіледі: жүрістер де, нәтиже де жоқ</translation>
    </message>
    <message>
        <source>запись партии обрывается: в конце нет результата партии (1-0, 0-1, 1/2-1/2 или *)</source>
        <translation>ойын жазбасы үзіледі: соңында ойын нәтижесі (1-0, 0-1, 1/2-1/2 немесе *) жоқ</translation>
    </message>
    <message>
        <source>строк заголовка здесь быть не может, нужны только ходы</source>
        <translation>мұнда тақырып жолдары болмайды, тек жүрістер керек</translation>
    </message>
    <message>
        <source>после результата партии текст продолжаться не может</source>
        <translation>ойын нәтижесінен кейін мәтін жалғаспайды</translation>
    </message>
</context>
<context>
    <name>RecordReplay</name>
    <message numerus="yes">
        <source>%n шар|%n шара|%n шаров</source>
        <translation>
            <numerusform>%n құмалақ</numerusform>
            <numerusform>%n құмалақ</numerusform>
        </translation>
    </message>
    <message>
        <source>в лунке %1 у белых нет ни одного шара, ходить ею нельзя</source>
        <translation>ақ жақтың №%1 отауында бірде-бір құмалақ жоқ, одан жүруге болмайды</translation>
    </message>
    <message>
        <source>по турнирным правилам пропускать ход нельзя, пока в лунках игрока есть шары</source>
        <translation>турнир ережелері бойынша ойыншының отауларында құмалақ бар кезде жүрісті өткізуге болмайды</translation>
    </message>
    <message>
        <source>в лунке %1 у чёрных нет ни одного шара, ходить ею нельзя</source>
        <translation>қара жақтың №%1 отауында бірде-бір құмалақ жоқ, одан жүруге болмайды</translation>
    </message>
    <message>
        <source>последний шар падает в лунку %1, а не %2</source>
        <translation>соңғы құмалақ №%2 отауға емес, №%1 отауға түседі</translation>
    </message>
    <message>
        <source>этот ход не заводит туз, а в записи стоит X</source>
        <translation>бұл жүріс тұздық алмайды, ал жазбада X тұр</translation>
    </message>
    <message>
        <source>этот ход заводит туз в лунке %1, а в записи нет X</source>
        <translation>бұл жүріс №%1 отаудан тұздық алады, ал жазбада X жоқ</translation>
    </message>
    <message>
        <source>этот ход не берёт чётного числа шаров, а в записи стоит база (%1)</source>
        <translation>бұл жүріс жұп санды құмалақ алмайды, ал жазбада қазан (%1) тұр</translation>
    </message>
    <message>
        <source>после этого хода в базе %1, а не %2</source>
        <translation>бұл жүрістен кейін қазанда %1 бар, %2 емес</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Файл не удалось записать: %1.</source>
        <translation>Файлды жазу мүмкін болмады: %1.</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>дискіде орын жоқ</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>диск квотасы таусылды</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>диск тек оқуға арналған</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>дискіде енгізу-шығару қатесі</translation>
    </message>
    <message>
        <source>имя файла слишком длинное</source>
        <translation>файл атауы тым ұзын</translation>
    </message>
    <message>
        <source>файл слишком велик для этого диска</source>
        <translation>файл бұл диск үшін тым үлкен</translation>
    </message>
    <message>
        <source>Это папка, а не файл.</source>
        <translation>Бұл файл емес, бума.</translation>
    </message>
    <message>
        <source>В папке «%1» нельзя создавать файлы.</source>
        <translation>«%1» бумасында файл жасауға болмайды.</translation>
    </message>
    <message>
        <source>Папки «%1» нет.</source>
        <translation>«%1» бумасы жоқ.</translation>
    </message>
    <message>
        <source>Нет прав на запись в папку «%1».</source>
        <translation>«%1» бумасына жазуға құқық жоқ.</translation>
    </message>
    <message>
        <source>Файл защищён от записи.</source>
        <translation>Файл жазудан қорғалған.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Файл не похож на игру, сохранённую этой программой.</source>
        <translation>Файл осы бағдарлама сақтаған ойынға ұқсамайды.</translation>
    </message>
    <message>
        <source>Игрок №%1</source>
        <translation>№%1 ойыншы</translation>
    </message>
    <message>
        <source>Вы</source>
        <translation>Сіз</translation>
    </message>
    <message>
        <source>Компьютер (мастер)</source>
        <translation>Компьютер (шебер)</translation>
    </message>
    <message>
        <source>Компьютер (уровень %1)</source>
        <translation>Компьютер (%1-деңгей)</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Программа уже запущена, но не отвечает.
Эта копия сохраняет свою игру в отдельный файл «%1», чтобы не испортить игру первой копии. Открыть его можно командой «Открыть партию…».</source>
        <translation>Бағдарлама іске қосылған, бірақ жауап бермейді.
Бірінші көшірменің ойынын бүлдірмеу үшін бұл көшірме өз ойынын «%1» деген бөлек файлға сақтайды. Оны «Ойынды ашу…» командасымен ашуға болады.</translation>
    </message>
</context>
<context>
    <name>TAnalysisGraph</name>
    <message>
        <source>Начало партии</source>
        <translation>Ойынның басы</translation>
    </message>
    <message>
        <source>После хода %1</source>
        <translation>%1-жүрістен кейін</translation>
    </message>
</context>
<context>
    <name>TAnalysisJob</name>
    <message>
        <source>Анализ партии</source>
        <translation>Ойынды талдау</translation>
    </message>
    <message>
        <source>Мастер оценивает каждую позицию партии.</source>
        <translation>Шебер ойынның әр позициясын бағалап жатыр.</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Болдырмау</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Соперник по сети</source>
        <translation>Желідегі қарсылас</translation>
    </message>
    <message>
        <source>Дебютная книга</source>
        <translation>Дебют кітабы</translation>
    </message>
    <message>
        <source>Вставить партию	Ctrl+V</source>
        <translation>Ойынды қою	Ctrl+V</translation>
    </message>
    <message>
        <source>Копировать партию	Ctrl+C</source>
        <translation>Ойынды көшіру	Ctrl+C</translation>
    </message>
    <message>
        <source>Партию из буфера обмена открыть нельзя.</source>
        <translation>Алмасу буферіндегі ойынды ашу мүмкін емес.</translation>
    </message>
    <message>
        <source>Позиция %1.png</source>
        <translation>Позиция %1.png</translation>
    </message>
    <message>
        <source>Рисунки PNG (*.png)</source>
        <translation>PNG суреттері (*.png)</translation>
    </message>
    <message>
        <source>Рисунок не удалось сохранить в файл «%1».</source>
        <translation>Суретті «%1» файлына сақтау мүмкін болмады.</translation>
    </message>
    <message>
        <source>Сохранить позицию как рисунок</source>
        <translation>Позицияны сурет етіп сақтау</translation>
    </message>
    <message>
        <source>Сохранить позицию как рисунок…</source>
        <translation>Позицияны сурет етіп сақтау…</translation>
    </message>
    <message>
        <source>Текст слишком велик для записи партии.</source>
        <translation>Мәтін ойын жазбасы үшін тым үлкен.</translation>
    </message>
    <message>
        <source>Счёт %1 : %2</source>
        <translation>Есеп %1 : %2</translation>
    </message>
    <message>
        <source>Игрок №1: %1; игрок №2: %2</source>
        <translation>№1 ойыншы: %1; №2 ойыншы: %2</translation>
    </message>
    <message>
        <source>Эндшпильные таблицы…</source>
        <translation>Эндшпиль кестелері…</translation>
    </message>
    <message>
        <source>20 минут</source>
        <translation>Әрқайсысына 20 минут</translation>
    </message>
    <message>
        <source>5 минут + 3 секунды</source>
        <translation>Әрқайсысына 5 минут + 3 секунд</translation>
    </message>
    <message>
        <source>60 минут</source>
        <translation>Әрқайсысына 60 минут</translation>
    </message>
    <message>
        <source>Без часов</source>
        <translation>Сағатсыз</translation>
    </message>
    <message>
        <source>Время игрока №%1 истекло.</source>
        <translation>№%1 ойыншының уақыты бітті.</translation>
    </message>
    <message>
        <source>Игрок №%1 уже не может выиграть: ничья.</source>
        <translation>№%1 ойыншы енді жеңе алмайды: тең ойын.</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Үзіліс</translation>
    </message>
    <message>
        <source>По турнирным правилам пустую лунку выбрать нельзя</source>
        <translation>Турнир ережесі бойынша бос отауды таңдауға болмайды</translation>
    </message>
    <message>
        <source>Победил игрок №%1.</source>
        <translation>№%1 ойыншы жеңді.</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Ережелер</translation>
    </message>
    <message>
        <source>Правила программы</source>
        <translation>Бағдарлама ережелері</translation>
    </message>
    <message>
        <source>Свои…</source>
        <translation>Өзіңіздікі…</translation>
    </message>
    <message>
        <source>Турнирные правила</source>
        <translation>Турнир ережелері</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Сағат</translation>
    </message>
    <message>
        <source>Победил игрок №1</source>
        <translation>№1 ойыншы жеңді</translation>
    </message>
    <message>
        <source>Победил игрок №2</source>
        <translation>№2 ойыншы жеңді</translation>
    </message>
    <message>
        <source>Ничья</source>
        <translation>Тең ойын</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Ойын</translation>
    </message>
    <message>
        <source>Продолжить игру с этой позиции? Ходы после неё будут удалены.</source>
        <translation>Ойынды осы позициядан жалғастырасыз ба? Одан кейінгі жүрістер өшіріледі.</translation>
    </message>
    <message>
        <source>Ход не сыгран: игра окончена</source>
        <translation>Жүріс жасалмады: ойын аяқталды</translation>
    </message>
    <message>
        <source>Ход не сыгран: сейчас не ваша очередь</source>
        <translation>Жүріс жасалмады: қазір сіздің кезегіңіз емес</translation>
    </message>
    <message>
        <source>Компьютер против компьютера</source>
        <translation>Компьютер компьютерге қарсы</translation>
    </message>
    <message>
        <source>Мастер против уровня «%1»</source>
        <translation>Шебер «%1» деңгейіне қарсы</translation>
    </message>
    <message>
        <source>Мастер против программы…</source>
        <translation>Шебер бағдарламаға қарсы…</translation>
    </message>
    <message>
        <source>Остановить партию компьютеров</source>
        <translation>Компьютерлер ойынын тоқтату</translation>
    </message>
    <message>
        <source>Программа для игры</source>
        <translation>Ойнайтын бағдарлама</translation>
    </message>
    <message>
        <source>Подсказка: лунка №%1</source>
        <translation>Кеңес: №%1 отау</translation>
    </message>
    <message>
        <source>Вы действительно хотите закончить текущую игру?</source>
        <translation>Ағымдағы ойынды шынымен аяқтағыңыз келе ме?</translation>
    </message>
    <message>
        <source>Открыть партию</source>
        <translation>Ойынды ашу</translation>
    </message>
    <message>
        <source>Записи партий (*.pgn);;Все файлы (*)</source>
        <translation>Ойын жазбалары (*.pgn);;Барлық файлдар (*)</translation>
    </message>
    <message>
        <source>Партию из файла «%1» открыть нельзя.</source>
        <translation>«%1» файлындағы ойынды ашу мүмкін емес.</translation>
    </message>
    <message>
        <source>Партия %1.pgn</source>
        <translation>Ойын %1.pgn</translation>
    </message>
    <message>
        <source>Сохранить партию</source>
        <translation>Ойынды сақтау</translation>
    </message>
    <message>
        <source>Партию не удалось сохранить в файл «%1».
%2</source>
        <translation>Ойынды «%1» файлына сақтау мүмкін болмады.
%2</translation>
    </message>
    <message>
        <source>Игру не удалось сохранить на диск.
%1
Игра продолжается, но после закрытия программы её последние ходы пропадут.</source>
        <translation>Ойынды дискіге сақтау мүмкін болмады.
%1
Ойын жалғасады, бірақ бағдарлама жабылғаннан кейін оның соңғы жүрістері жоғалады.</translation>
    </message>
    <message>
        <source>Сохранённую игру прочитать не удалось.
%1
</source>
        <translation>Сақталған ойынды оқу мүмкін болмады.
%1
</translation>
    </message>
    <message>
        <source>Файл отложен под именем «%1». Начата новая игра.</source>
        <translation>Файл «%1» деген атпен бөлек қойылды. Жаңа ойын басталды.</translation>
    </message>
    <message>
        <source>Файл «%1» оставлен как есть, и эта игра сохраняться не будет.</source>
        <translation>«%1» файлы сол күйінде қалдырылды, бұл ойын сақталмайды.</translation>
    </message>
    <message>
        <source>0,2 с</source>
        <translation>0,2 с</translation>
    </message>
    <message>
        <source>1 с</source>
        <translation>1 с</translation>
    </message>
    <message>
        <source>3 с</source>
        <translation>3 с</translation>
    </message>
    <message>
        <source>10 с</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Жаңа ойын бастау</translation>
    </message>
    <message>
        <source>Вернуть ход</source>
        <translation>Жүрісті қайтару</translation>
    </message>
    <message>
        <source>Повторить ход	Ctrl+Y</source>
        <translation>Жүрісті қайталау	Ctrl+Y</translation>
    </message>
    <message>
        <source>Подсказка	Ctrl+H</source>
        <translation>Кеңес	Ctrl+H</translation>
    </message>
    <message>
        <source>Открыть партию…	Ctrl+O</source>
        <translation>Ойынды ашу…	Ctrl+O</translation>
    </message>
    <message>
        <source>Сохранить партию…	Ctrl+S</source>
        <translation>Ойынды сақтау…	Ctrl+S</translation>
    </message>
    <message>
        <source>Играть с компьютером</source>
        <translation>Компьютермен ойнау</translation>
    </message>
    <message>
        <source>Уровень компьютера</source>
        <translation>Компьютер деңгейі</translation>
    </message>
    <message>
        <source>Начальный</source>
        <translation>Бастапқы</translation>
    </message>
    <message>
        <source>Средний</source>
        <translation>Орта</translation>
    </message>
    <message>
        <source>Высокий</source>
        <translation>Жоғары</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Шебер</translation>
    </message>
    <message>
        <source>Время на ход</source>
        <translation>Жүріске уақыт</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Шығу</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Анықтама</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Бағдарлама туралы</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Тіл</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Көрініс</translation>
    </message>
    <message>
        <source>Во весь экран	F11</source>
        <translation>Толық экран	F11</translation>
    </message>
    <message>
        <source>Перевернуть доску	Ctrl+T</source>
        <translation>Тақтаны аудару	Ctrl+T</translation>
    </message>
    <message>
        <source>Вы действительно хотите закрыть программу?</source>
        <translation>Бағдарламаны шынымен жапқыңыз келе ме?</translation>
    </message>
    <message>
        <source>Анализ начать не удалось: системе не хватает ресурсов.</source>
        <translation>Талдауды бастау мүмкін болмады: жүйеге ресурс жетпейді.</translation>
    </message>
    <message>
        <source>победил игрок №1</source>
        <translation>№1 ойыншы жеңді</translation>
    </message>
    <message>
        <source>победил игрок №2</source>
        <translation>№2 ойыншы жеңді</translation>
    </message>
    <message>
        <source>ничья</source>
        <translation>тең ойын</translation>
    </message>
    <message>
        <source>По правилам этой программы партия окончена этим ходом: %1.
В файле игра идёт дальше, и её ходы показаны так, как они записаны.</source>
        <translation>Бұл бағдарламаның ережелері бойынша ойын осы жүріспен аяқталды: %1.
Файлда ойын әрі қарай жалғасады, оның жүрістері жазылған күйінде көрсетілген.</translation>
    </message>
    <message>
        <source>Анализ партии	Ctrl+A</source>
        <translation>Ойынды талдау	Ctrl+A</translation>
    </message>
    <message>
        <source>Думать в ваше время</source>
        <translation>Сіздің уақытыңызда ойлау</translation>
    </message>
    <message>
        <source>Ядра процессора</source>
        <translation>Процессор ядролары</translation>
    </message>
</context>
<context>
    <name>TableVerdict</name>
    <message numerus="yes">
        <source>выигрыш в %n ход|выигрыш в %n хода|выигрыш в %n ходов</source>
        <translation>
            <numerusform>%n жүрісте жеңіс</numerusform>
            <numerusform>%n жүрісте жеңіс</numerusform>
        </translation>
    </message>
    <message>
        <source>ничья при лучшей игре обеих сторон</source>
        <translation>екі жақ та ең жақсы ойнаса, тең ойын</translation>
    </message>
    <message numerus="yes">
        <source>проигрыш в %n ход|проигрыш в %n хода|проигрыш в %n ходов</source>
        <translation>
            <numerusform>%n жүрісте жеңіліс</numerusform>
            <numerusform>%n жүрісте жеңіліс</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Версия %1</source>
        <translation>Нұсқа %1</translation>
    </message>
</context>
<context>
    <name>TPlayerCard</name>
    <message>
        <source>Часы игрока №%1</source>
        <translation>№%1 ойыншының сағаты</translation>
    </message>
    <message>
        <source>База %1 · туз %2</source>
        <translation>Қазан %1 · тұздық %2</translation>
    </message>
</context>
<context>
    <name>GameLine</name>
    <message>
        <source>тур %1</source>
        <translation>%1-тур</translation>
    </message>
    <message>
        <source>Победа по времени: %1</source>
        <translation>Уақыт бойынша жеңімпаз: %1</translation>
    </message>
    <message>
        <source>Победа: %1</source>
        <translation>Жеңімпаз: %1</translation>
    </message>
    <message>
        <source>Ничья</source>
        <translation>Тең ойын</translation>
    </message>
    <message>
        <source>Счёт %1</source>
        <translation>Есеп %1</translation>
    </message>
</context>
<context>
    <name>SeatNames</name>
    <message>
        <source>Программа %1</source>
        <translation>%1 бағдарламасы</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Бағдарлама</translation>
    </message>
</context>
<context>
    <name>TitleTexts</name>
    <message>
        <source>просмотр: начало партии</source>
        <translation>қарау: ойынның басы</translation>
    </message>
    <message>
        <source>просмотр: после хода %1 (%2)</source>
        <translation>қарау: %1-жүрістен кейін (%2)</translation>
    </message>
    <message>
        <source>игра окончена</source>
        <translation>ойын аяқталды</translation>
    </message>
    <message>
        <source>ваш ход</source>
        <translation>сіздің жүрісіңіз</translation>
    </message>
    <message>
        <source>компьютер против компьютера</source>
        <translation>компьютер компьютерге қарсы</translation>
    </message>
    <message>
        <source>ход компьютера</source>
        <translation>компьютердің жүрісі</translation>
    </message>
    <message>
        <source>ход компьютера: верните ещё один ход</source>
        <translation>компьютердің жүрісі: тағы бір жүрісті қайтарыңыз</translation>
    </message>
    <message>
        <source>начинает любой игрок</source>
        <translation>кез келген ойыншы бастайды</translation>
    </message>
    <message>
        <source>ход игрока №%1</source>
        <translation>№%1 ойыншының жүрісі</translation>
    </message>
</context>
<context>
    <name>TimeControlTexts</name>
    <message>
        <source>Минут у каждого игрока:</source>
        <translation>Әр ойыншыға минут:</translation>
    </message>
    <message>
        <source>На сколько ходов:</source>
        <translation>Неше жүріске:</translation>
    </message>
    <message>
        <source>Свои часы</source>
        <translation>Өз сағатыңыз</translation>
    </message>
    <message>
        <source>Секунд за ход:</source>
        <translation>Жүріс сайын секунд:</translation>
    </message>
    <message>
        <source>Эти секунды:</source>
        <translation>Бұл секундтар:</translation>
    </message>
    <message>
        <source>возвращается потраченное, не больше их</source>
        <translation>жұмсалған уақыт қайтарылады, олардан аспай</translation>
    </message>
    <message>
        <source>на всю партию</source>
        <translation>бүкіл ойынға</translation>
    </message>
    <message>
        <source>прибавляются после хода</source>
        <translation>әр жүрістен кейін қосылады</translation>
    </message>
    <message>
        <source>часы ждут их в начале хода</source>
        <translation>сағат жүріс басында оларды күтеді</translation>
    </message>
</context>
<context>
    <name>TWindowTables</name>
    <message>
        <source>0,3 ГБ</source>
        <translation>0,3 ГБ</translation>
    </message>
    <message>
        <source>до %1 шаров по обоим правилам: %2 на диске, %3 памяти, около %4 мин</source>
        <translation>екі ереже бойынша да %1 құмалаққа дейін: дискіде %2, жадта %3, шамамен %4 мин</translation>
    </message>
    <message>
        <source>Сейчас таблицы есть до %1 шаров по правилам программы и до %2 по турнирным.</source>
        <translation>Қазір кестелер бағдарлама ережелері бойынша %1 құмалаққа дейін, турнир ережелері бойынша %2 құмалаққа дейін бар.</translation>
    </message>
    <message>
        <source>Строится слой %1 из %2 по турнирным правилам…</source>
        <translation>Турнир ережелері бойынша %2 қабаттың %1-сі құрастырылуда…</translation>
    </message>
    <message>
        <source>Строится слой %1 из %2 по правилам программы…</source>
        <translation>Бағдарлама ережелері бойынша %2 қабаттың %1-сі құрастырылуда…</translation>
    </message>
    <message>
        <source>1 ГБ</source>
        <translation>1 ГБ</translation>
    </message>
    <message>
        <source>3,2 ГБ</source>
        <translation>3,2 ГБ</translation>
    </message>
    <message>
        <source>9 ГБ</source>
        <translation>9 ГБ</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Тоқтату</translation>
    </message>
    <message>
        <source>Постройка остановлена. Готовые слои сохранены, и её можно продолжить.</source>
        <translation>Құрастыру тоқтатылды. Дайын қабаттар сақталды, оны кейін жалғастыруға болады.</translation>
    </message>
    <message>
        <source>Строятся эндшпильные таблицы…</source>
        <translation>Эндшпиль кестелері құрастырылуда…</translation>
    </message>
    <message>
        <source>Таблиц пока нет.</source>
        <translation>Әзірге кестелер жоқ.</translation>
    </message>
    <message>
        <source>Таблицы знают точный исход каждой позиции с немногими шарами на доске: в них мастер, подсказка и анализ не ошибаются. %1 Постройку можно прервать и потом продолжить. Построить таблицы:</source>
        <translation>Кестелер тақтада құмалақ аз әр позицияның нақты нәтижесін біледі: онда шебер, кеңес және талдау қателеспейді. %1 Құрастыруды тоқтатып, кейін жалғастыруға болады. Кестелерді құрастыру:</translation>
    </message>
    <message>
        <source>Таблицы построены до %1 шаров на доске.</source>
        <translation>Кестелер тақтадағы %1 құмалаққа дейін құрастырылды.</translation>
    </message>
    <message>
        <source>Таблицы построить не удалось: %1</source>
        <translation>Кестелерді құрастыру мүмкін болмады: %1</translation>
    </message>
    <message>
        <source>Эндшпильные таблицы</source>
        <translation>Эндшпиль кестелері</translation>
    </message>
</context>
<context>
    <name>NetDialogs</name>
    <message>
        <source>верхним рядом</source>
        <translation>жоғарғы қатармен</translation>
    </message>
    <message>
        <source>нижним рядом, ходите первым</source>
        <translation>төменгі қатармен, бірінші жүресіз</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Ойыншы</translation>
    </message>
    <message>
        <source>Вы играете</source>
        <translation>Сіз ойнайсыз</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Ережелер</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Сағат</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Мекенжай</translation>
    </message>
    <message>
        <source>Игры в локальной сети:</source>
        <translation>Жергілікті желідегі ойындар:</translation>
    </message>
    <message>
        <source>Поиск игр в локальной сети…</source>
        <translation>Жергілікті желіден ойындар ізделуде…</translation>
    </message>
    <message>
        <source>Искать игры в сети не удалось.</source>
        <translation>Желіден ойын іздеу мүмкін болмады.</translation>
    </message>
    <message>
        <source>Создать игру по сети</source>
        <translation>Желі арқылы ойын құру</translation>
    </message>
    <message>
        <source>Нижний ряд (первый ход)</source>
        <translation>Төменгі қатар (бірінші жүреді)</translation>
    </message>
    <message>
        <source>Верхний ряд</source>
        <translation>Жоғарғы қатар</translation>
    </message>
    <message>
        <source>Вы играете:</source>
        <translation>Сіз ойнайсыз:</translation>
    </message>
    <message>
        <source>Правила:</source>
        <translation>Ережелер:</translation>
    </message>
    <message>
        <source>Часы:</source>
        <translation>Сағат:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Присоединиться к игре</source>
        <translation>Ойынға қосылу</translation>
    </message>
    <message>
        <source>Адрес и порт:</source>
        <translation>Мекенжай және порт:</translation>
    </message>
    <message>
        <source>Код:</source>
        <translation>Код:</translation>
    </message>
</context>
<context>
    <name>TNetPlay</name>
    <message>
        <source>соперником</source>
        <translation>қарсыласыңызбен</translation>
    </message>
    <message>
        <source>Вы ждали его на порту %1.</source>
        <translation>Сіз оны %1 портында күттіңіз.</translation>
    </message>
    <message>
        <source>Хозяин игры: %1, порт %2.</source>
        <translation>Ойын иесі: %1, порт %2.</translation>
    </message>
    <message>
        <source>Игра по сети с %1 не окончена, ход %2. %3
Продолжить её? Введите код игры.</source>
        <translation>%1 желі арқылы ойын аяқталмаған, %2-жүріс. %3
Жалғастырасыз ба? Ойын кодын енгізіңіз.</translation>
    </message>
    <message>
        <source>Ждём соперника: партия продолжится, когда он подключится.
Порт: %1
Код: %2</source>
        <translation>Қарсыласты күтеміз: ол қосылғанда ойын жалғасады.
Порт: %1
Код: %2</translation>
    </message>
    <message>
        <source>Код игры: %1, порт %2</source>
        <translation>Ойын коды: %1, порт %2</translation>
    </message>
    <message>
        <source>Игра по сети</source>
        <translation>Желі арқылы ойын</translation>
    </message>
    <message>
        <source>Создать игру…</source>
        <translation>Ойын құру…</translation>
    </message>
    <message>
        <source>Присоединиться…</source>
        <translation>Қосылу…</translation>
    </message>
    <message>
        <source>Предложить ничью</source>
        <translation>Тең ойын ұсыну</translation>
    </message>
    <message>
        <source>Сдаться</source>
        <translation>Жеңілісті мойындау</translation>
    </message>
    <message>
        <source>Сообщение…</source>
        <translation>Хабарлама…</translation>
    </message>
    <message>
        <source>Подключиться снова</source>
        <translation>Қайта қосылу</translation>
    </message>
    <message>
        <source>Отключиться</source>
        <translation>Ажырау</translation>
    </message>
    <message>
        <source>Не удалось открыть порт %1: %2</source>
        <translation>%1 портын ашу мүмкін болмады: %2</translation>
    </message>
    <message>
        <source>Вы отключились. Партия осталась на доске.</source>
        <translation>Сіз ажырадыңыз. Ойын тақтада қалды.</translation>
    </message>
    <message>
        <source>Связь с соперником потеряна. Партия сохранена; подключаюсь снова…</source>
        <translation>Қарсыласпен байланыс үзілді. Ойын сақталды; қайта қосылып жатырмын…</translation>
    </message>
    <message>
        <source>Связь с соперником потеряна. Партия сохранена; соперник может подключиться снова.</source>
        <translation>Қарсыласпен байланыс үзілді. Ойын сақталды; қарсылас қайта қосыла алады.</translation>
    </message>
    <message>
        <source>Связь не восстановлена. Партия сохранена; подключитесь снова из меню «Игра по сети».</source>
        <translation>Байланыс қалпына келмеді. Ойын сақталды; «Желі арқылы ойын» мәзірінен қайта қосылыңыз.</translation>
    </message>
    <message>
        <source>Не удалось подключиться к игре.</source>
        <translation>Ойынға қосылу мүмкін болмады.</translation>
    </message>
    <message>
        <source>Просьба вернуть ход отправлена сопернику.</source>
        <translation>Қарсыласқа жүрісті қайтару өтініші жіберілді.</translation>
    </message>
    <message>
        <source>Ничья предложена сопернику.</source>
        <translation>Қарсыласқа тең ойын ұсынылды.</translation>
    </message>
    <message>
        <source>Вы сдались.</source>
        <translation>Сіз жеңілісті мойындадыңыз.</translation>
    </message>
    <message>
        <source>без часов</source>
        <translation>сағатсыз</translation>
    </message>
    <message>
        <source>турнирные</source>
        <translation>турнир ережелері</translation>
    </message>
    <message>
        <source>правила программы</source>
        <translation>бағдарлама ережелері</translation>
    </message>
    <message>
        <source>Игра создана. Передайте другу адрес и код.
Адрес: %1
Порт: %2
Код: %3</source>
        <translation>Ойын құрылды. Досыңызға мекенжай мен кодты беріңіз.
Мекенжай: %1
Порт: %2
Код: %3</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Хабарлама</translation>
    </message>
    <message>
        <source>Сообщение сопернику:</source>
        <translation>Қарсыласқа хабарлама:</translation>
    </message>
    <message>
        <source>Код не подошёл.</source>
        <translation>Код сәйкес келмеді.</translation>
    </message>
    <message>
        <source>Хозяин уже играет с другим.</source>
        <translation>Ойын иесі басқа біреумен ойнап жатыр.</translation>
    </message>
    <message>
        <source>У соперника другая версия программы.</source>
        <translation>Қарсыласта бағдарламаның басқа нұсқасы бар.</translation>
    </message>
    <message>
        <source>Партии на двух компьютерах разошлись.</source>
        <translation>Екі компьютердегі ойындар әртүрлі болып шықты.</translation>
    </message>
    <message>
        <source>Соперник долго молчит.</source>
        <translation>Қарсылас тым ұзақ үндемеді.</translation>
    </message>
    <message>
        <source>Соперник прислал непонятное.</source>
        <translation>Қарсылас бағдарлама оқи алмайтын нәрсе жіберді.</translation>
    </message>
    <message>
        <source>Связь восстановлена: партия продолжается.</source>
        <translation>Байланыс қалпына келді: ойын жалғасады.</translation>
    </message>
    <message>
        <source>Игра по сети началась. Вы играете нижним рядом.</source>
        <translation>Желі арқылы ойын басталды. Сіз төменгі қатармен ойнайсыз.</translation>
    </message>
    <message>
        <source>Игра по сети началась. Вы играете верхним рядом.</source>
        <translation>Желі арқылы ойын басталды. Сіз жоғарғы қатармен ойнайсыз.</translation>
    </message>
    <message>
        <source>Соперник просит вернуть ход. Согласиться?</source>
        <translation>Қарсылас жүрісті қайтаруды сұрайды. Келісесіз бе?</translation>
    </message>
    <message>
        <source>Соперник предлагает ничью. Согласиться?</source>
        <translation>Қарсылас тең ойын ұсынады. Келісесіз бе?</translation>
    </message>
    <message>
        <source>Ход возвращён.</source>
        <translation>Жүріс қайтарылды.</translation>
    </message>
    <message>
        <source>Соперник не согласился вернуть ход.</source>
        <translation>Қарсылас жүрісті қайтаруға келіспеді.</translation>
    </message>
    <message>
        <source>Ничья по согласию.</source>
        <translation>Келісім бойынша тең ойын.</translation>
    </message>
    <message>
        <source>Соперник отклонил ничью.</source>
        <translation>Қарсылас тең ойыннан бас тартты.</translation>
    </message>
    <message>
        <source>Соперник сдался. Вы победили.</source>
        <translation>Қарсылас жеңілісін мойындады. Сіз жеңдіңіз.</translation>
    </message>
    <message>
        <source>Соперник пишет: %1</source>
        <translation>Қарсылас жазады: %1</translation>
    </message>
    <message>
        <source>Соперник вышел из игры.</source>
        <translation>Қарсылас ойыннан шықты.</translation>
    </message>
</context>
<context>
    <name>RemoteGame</name>
    <message>
        <source>сдался игрок №%1</source>
        <translation>№%1 ойыншы берілді</translation>
    </message>
    <message>
        <source>ничья по соглашению</source>
        <translation>келісім бойынша тең</translation>
    </message>
</context>
<context>
    <name>NetResume</name>
    <message>
        <source>Игра по сети</source>
        <translation>Желі арқылы ойын</translation>
    </message>
    <message>
        <source>Код игры</source>
        <translation>Ойын коды</translation>
    </message>
</context>
</TS>
