"""What a desktop and a software centre show about the app, in every language of the dictionary.

Edit texts here, then run tools/desktop/build.py to rewrite the files in packaging/.
"""

# Newest first. The first entry must carry the version in CMakeLists.txt (the check says so).
RELEASES = (
    ('0.1.0', '2026-12-25', (
        'First packaged release: installs with cmake --install or as a Debian package, with a '
        'menu entry, icons, AppStream data and a man page.',
    )),
)

# One line for menus and software-centre lists.
SUMMARY = dict(
    pt='Quebra-cabeças, pintura e jogos da memória para crianças pequenas',
    es='Puzles, pintura y juegos de memoria para niños pequeños',
    en='Puzzles, painting and memory games for young children',
    fr='Puzzles, coloriage et jeux de mémoire pour les petits',
    de='Puzzles, Malen und Memo-Spiele für kleine Kinder',
    it='Puzzle, pittura e giochi di memoria per bambini piccoli',
    nl='Puzzels, kleuren en memoryspellen voor jonge kinderen',
    pl='Puzzle, malowanie i gry pamięciowe dla małych dzieci',
    ru='Пазлы, раскраски и игры на память для малышей',
    tr='Küçük çocuklar için yapboz, boyama ve hafıza oyunları',
)

# The menu's generic name.
GENERIC_NAME = dict(
    pt='Jogos infantis', es='Juegos infantiles', en="Children's games", fr='Jeux pour enfants',
    de='Kinderspiele', it='Giochi per bambini', nl='Kinderspellen', pl='Gry dla dzieci',
    ru='Детские игры', tr='Çocuk oyunları',
)

# Search words of the menu entry.
KEYWORDS = dict(
    pt='quebra-cabeça;pintura;colorir;memória;pares;diferenças;crianças;',
    es='puzle;rompecabezas;pintura;colorear;memoria;parejas;diferencias;niños;',
    en='puzzle;jigsaw;paint;colouring;coloring;memory;pairs;differences;children;kids;',
    fr='puzzle;coloriage;peinture;mémoire;paires;différences;enfants;',
    de='Puzzle;Malen;Ausmalen;Memo;Paare;Unterschiede;Kinder;',
    it='puzzle;pittura;colorare;memoria;coppie;differenze;bambini;',
    nl='puzzel;kleuren;tekenen;memory;paren;verschillen;kinderen;',
    pl='puzzle;układanka;malowanie;kolorowanie;pamięć;pary;różnice;dzieci;',
    ru='пазл;раскраска;рисование;память;пары;отличия;дети;',
    tr='yapboz;boyama;hafıza;eşler;farklar;çocuklar;',
)

# The software centre's description: a paragraph, the four games as a list, a paragraph.
INTRO = dict(
    pt='playpacks é um conjunto de jogos com imagens para crianças pequenas. A criança escolhe um '
       'pacote de imagens com um tema, como amigos, aniversário, arco-íris, flores, verão ou Natal, '
       'e depois joga um de quatro jogos com as suas imagens:',
    es='playpacks es un conjunto de juegos con dibujos para niños pequeños. El niño elige un '
       'paquete de dibujos con un tema, como amigos, cumpleaños, arcoíris, flores, verano o '
       'Navidad, y luego juega a uno de los cuatro juegos con sus dibujos:',
    en='playpacks is a set of picture games for young children. A child picks a themed picture '
       'pack, such as friends, birthday, rainbow, flowers, summer or Christmas, and then plays one '
       'of four games with its pictures:',
    fr="playpacks est un ensemble de jeux en images pour les jeunes enfants. L'enfant choisit une "
       "pochette d'images sur un thème, comme les amis, l'anniversaire, l'arc-en-ciel, les fleurs, "
       "l'été ou Noël, puis joue à l'un des quatre jeux avec ses images :",
    de='playpacks ist eine Sammlung von Bilderspielen für kleine Kinder. Das Kind wählt ein '
       'Bilderpaket zu einem Thema, etwa Freunde, Geburtstag, Regenbogen, Blumen, Sommer oder '
       'Weihnachten, und spielt dann eines von vier Spielen mit seinen Bildern:',
    it='playpacks è una raccolta di giochi con le immagini per bambini piccoli. Il bambino sceglie '
       'un pacchetto di immagini a tema, come amici, compleanno, arcobaleno, fiori, estate o '
       'Natale, e poi gioca a uno dei quattro giochi con le sue immagini:',
    nl='playpacks is een verzameling plaatjesspellen voor jonge kinderen. Een kind kiest een '
       'plaatjespakket met een thema, zoals vrienden, verjaardag, regenboog, bloemen, zomer of '
       'Kerstmis, en speelt daarna een van de vier spellen met de plaatjes:',
    pl='playpacks to zestaw gier obrazkowych dla małych dzieci. Dziecko wybiera pakiet obrazków '
       'na dany temat, na przykład przyjaciele, urodziny, tęcza, kwiaty, lato albo Boże '
       'Narodzenie, a potem gra w jedną z czterech gier z jego obrazkami:',
    ru='playpacks — это набор игр с картинками для малышей. Ребёнок выбирает набор картинок на '
       'какую-нибудь тему, например друзья, день рождения, радуга, цветы, лето или Рождество, и '
       'играет с этими картинками в одну из четырёх игр:',
    tr='playpacks, küçük çocuklar için resimli oyunlardan oluşan bir settir. Çocuk arkadaşlar, '
       'doğum günü, gökkuşağı, çiçekler, yaz ya da Noel gibi temalı bir resim paketi seçer, sonra '
       'bu resimlerle dört oyundan birini oynar:',
)

GAMES = dict(
    pt=('Quebra-cabeça: doze peças que se encaixam no lugar',
        'Pintura: pinte as partes de um desenho ou ponha carimbos, e guarde-o',
        'Memória: vire duas cartas de cada vez e encontre todos os pares',
        'Jogo dos erros: encontre as sete diferenças entre duas imagens'),
    es=('Puzle: doce piezas que encajan en su sitio',
        'Pintura: colorea las partes de un dibujo o pon sellos, y guárdalo',
        'Memoria: da la vuelta a dos cartas cada vez y encuentra todas las parejas',
        'Las diferencias: encuentra las siete cosas que cambian entre dos dibujos'),
    en=('Puzzle: a twelve-piece jigsaw whose pieces snap into place',
        'Paint: fill the parts of a picture with colour or add stamps, then keep it',
        'Memory: turn over two cards at a time and find every pair',
        'Spot the difference: find the seven things that differ between two pictures'),
    fr=('Puzzle : douze pièces qui se mettent en place',
        "Coloriage : colorie les parties d'un dessin ou ajoute des tampons, puis garde-le",
        'Mémoire : retourne deux cartes à la fois et trouve toutes les paires',
        'Jeu des différences : trouve les sept différences entre deux images'),
    de=('Puzzle: zwölf Teile, die an ihrem Platz einrasten',
        'Malen: die Flächen eines Bildes ausmalen oder Stempel setzen und das Bild behalten',
        'Memo: immer zwei Karten umdrehen und alle Paare finden',
        'Fehlersuche: die sieben Unterschiede zwischen zwei Bildern finden'),
    it=('Puzzle: dodici pezzi che si incastrano al loro posto',
        'Pittura: colora le parti di un disegno o aggiungi dei timbri, poi conservalo',
        'Memoria: gira due carte alla volta e trova tutte le coppie',
        'Trova le differenze: scopri le sette cose che cambiano tra due immagini'),
    nl=('Puzzel: twaalf stukjes die op hun plek klikken',
        'Kleuren: kleur de vlakken van een tekening of zet stempels, en bewaar hem',
        'Memory: draai steeds twee kaarten om en vind alle paren',
        'Zoek de verschillen: vind de zeven verschillen tussen twee plaatjes'),
    pl=('Puzzle: dwanaście elementów, które wskakują na swoje miejsce',
        'Malowanie: koloruj części obrazka albo dodawaj pieczątki i zachowaj rysunek',
        'Memory: odwracaj po dwie karty i znajdź wszystkie pary',
        'Znajdź różnice: odszukaj siedem różnic między dwoma obrazkami'),
    ru=('Пазл: двенадцать кусочков, которые встают на своё место',
        'Раскраска: раскрашивай части картинки или ставь штампы и сохраняй рисунок',
        'Память: переворачивай по две карточки и найди все пары',
        'Найди отличия: отыщи семь отличий между двумя картинками'),
    tr=('Yapboz: yerine oturan on iki parça',
        'Boyama: bir resmin bölümlerini boya ya da damga ekle, sonra resmi sakla',
        'Hafıza: her seferinde iki kart çevir ve bütün eşleri bul',
        'Farkı bul: iki resim arasındaki yedi farkı bul'),
)

PRIVACY = dict(
    pt='O aplicativo não tem compras nem contas, não precisa de internet e não envia nada: as '
       'configurações e as pinturas ficam neste computador. As opções para adultos ficam atrás de '
       'uma pequena barreira.',
    es='La aplicación no tiene compras ni cuentas, no necesita internet y no envía nada: los '
       'ajustes y los dibujos se quedan en este ordenador. Las opciones para adultos están detrás '
       'de una sencilla comprobación.',
    en='The app has no purchases and no accounts, needs no network and sends nothing: settings and '
       'paintings stay on this computer. Grown-up settings sit behind a simple gate.',
    fr="L'application n'a ni achats ni comptes, n'a pas besoin de réseau et n'envoie rien : les "
       "réglages et les coloriages restent sur cet ordinateur. Les réglages pour les adultes sont "
       "protégés par une petite vérification.",
    de='Die App hat keine Käufe und keine Konten, braucht kein Netzwerk und sendet nichts: '
       'Einstellungen und Bilder bleiben auf diesem Computer. Einstellungen für Erwachsene liegen '
       'hinter einer einfachen Sperre.',
    it="L'app non ha acquisti né account, non ha bisogno della rete e non invia nulla: "
       "impostazioni e disegni restano su questo computer. Le impostazioni per gli adulti sono "
       "protette da un semplice controllo.",
    nl='De app heeft geen aankopen en geen accounts, heeft geen netwerk nodig en verstuurt niets: '
       'instellingen en tekeningen blijven op deze computer. Instellingen voor volwassenen zitten '
       'achter een eenvoudige controle.',
    pl='Aplikacja nie ma zakupów ani kont, nie potrzebuje sieci i niczego nie wysyła: ustawienia '
       'i obrazki zostają na tym komputerze. Ustawienia dla dorosłych są chronione prostą blokadą.',
    ru='В приложении нет покупок и учётных записей, ему не нужна сеть и оно ничего не отправляет: '
       'настройки и рисунки остаются на этом компьютере. Настройки для взрослых закрыты простой '
       'проверкой.',
    tr='Uygulamada satın alma ve hesap yoktur, ağ gerektirmez ve hiçbir şey göndermez: ayarlar ve '
       'resimler bu bilgisayarda kalır. Yetişkin ayarları basit bir kilidin arkasındadır.',
)

# Screenshots in docs/screenshots/ (made by tools/desktop/screenshots), with their captions.
SCREENSHOTS = ('home', 'puzzle', 'paint', 'memory', 'differences')
CAPTIONS = dict(
    pt=('Escolha um pacote de imagens', 'Um quebra-cabeça de doze peças', 'Pinte um desenho',
        'Encontre os pares', 'Encontre as sete diferenças'),
    es=('Elige un paquete de dibujos', 'Un puzle de doce piezas', 'Colorea un dibujo',
        'Encuentra las parejas', 'Encuentra las siete diferencias'),
    en=('Pick a picture pack', 'A twelve-piece puzzle', 'Paint a picture', 'Find the pairs',
        'Spot the seven differences'),
    fr=("Choisis une pochette d'images", 'Un puzzle de douze pièces', 'Colorie un dessin',
        'Trouve les paires', 'Trouve les sept différences'),
    de=('Ein Bilderpaket wählen', 'Ein Puzzle mit zwölf Teilen', 'Ein Bild ausmalen',
        'Die Paare finden', 'Die sieben Unterschiede finden'),
    it=('Scegli un pacchetto di immagini', 'Un puzzle di dodici pezzi', 'Colora un disegno',
        'Trova le coppie', 'Trova le sette differenze'),
    nl=('Kies een plaatjespakket', 'Een puzzel van twaalf stukjes', 'Kleur een tekening',
        'Vind de paren', 'Vind de zeven verschillen'),
    pl=('Wybierz pakiet obrazków', 'Puzzle z dwunastu elementów', 'Pokoloruj obrazek',
        'Znajdź pary', 'Znajdź siedem różnic'),
    ru=('Выбери набор картинок', 'Пазл из двенадцати кусочков', 'Раскрась картинку', 'Найди пары',
        'Найди семь отличий'),
    tr=('Bir resim paketi seç', 'On iki parçalı bir yapboz', 'Bir resmi boya', 'Eşleri bul',
        'Yedi farkı bul'),
)

# The twenty languages added after the first ten, after them in the dictionary's column order.
from more_texts import TEXTS as _MORE  # noqa: E402

for _name, _table in (('SUMMARY', SUMMARY), ('GENERIC_NAME', GENERIC_NAME),
                      ('KEYWORDS', KEYWORDS), ('INTRO', INTRO), ('GAMES', GAMES),
                      ('PRIVACY', PRIVACY), ('CAPTIONS', CAPTIONS)):
    _table.update({lang: texts[_name] for lang, texts in _MORE.items()})
