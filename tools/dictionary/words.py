"""Every word the app shows, one entry per dictionary key, one text per language.

Edit texts here, then run tools/dictionary/build.py to rewrite content/strings.csv.
Texts must not contain double quotes (the app's reader keeps them literally); commas are fine.
The age gate shows three digit words joined by ", " and ended by ".", so digit words are
written in lower case.
"""

# Column order of the dictionary. English stays third: a device in a language we lack falls
# back to the third column.
LANGS = ('pt', 'es', 'en', 'fr', 'de', 'it', 'nl', 'pl', 'ru', 'tr')

# The pack ids, whose names the home screen shows.
PACKS = ('amigos', 'aniversario', 'arcoiris', 'comidinhas', 'diadia', 'flores', 'ginastica',
         'natal', 'princesa', 'verao', 'viagem')

WORDS = {}


def w(key, **texts):
    assert key not in WORDS, key
    assert tuple(texts) == LANGS, (key, tuple(texts))
    WORDS[key] = texts


# ---------------------------------------------------------------- pack names
w('amigos', pt='Amigos', es='Amigos', en='Friends', fr='Les amis', de='Freunde', it='Amici',
  nl='Vrienden', pl='Przyjaciele', ru='Друзья', tr='Arkadaşlar')
w('aniversario', pt='Aniversário', es='Cumpleaños', en='Birthday', fr='Anniversaire',
  de='Geburtstag', it='Compleanno', nl='Verjaardag', pl='Urodziny', ru='День рождения',
  tr='Doğum günü')
w('arcoiris', pt='Arco-íris', es='Arcoíris', en='Rainbow', fr='Arc-en-ciel', de='Regenbogen',
  it='Arcobaleno', nl='Regenboog', pl='Tęcza', ru='Радуга', tr='Gökkuşağı')
w('comidinhas', pt='Comidinhas', es='Comiditas', en='Little Treats', fr='Petites gourmandises',
  de='Leckereien', it='Golosità', nl='Lekkernijen', pl='Smakołyki', ru='Вкусняшки',
  tr='Minik lezzetler')
w('diadia', pt='Dia a dia', es='Día a día', en='Day by Day', fr='Jour après jour',
  de='Tag für Tag', it='Giorno per giorno', nl='Dag na dag', pl='Dzień po dniu',
  ru='День за днём', tr='Günden güne')
w('flores', pt='Flores', es='Flores', en='Flowers', fr='Fleurs', de='Blumen', it='Fiori',
  nl='Bloemen', pl='Kwiaty', ru='Цветы', tr='Çiçekler')
w('ginastica', pt='Ginástica', es='Gimnasia', en='Gym', fr='Gym', de='Turnen', it='Ginnastica',
  nl='Gym', pl='Gimnastyka', ru='Гимнастика', tr='Jimnastik')
w('natal', pt='Natal', es='Navidad', en='Christmas', fr='Noël', de='Weihnachten', it='Natale',
  nl='Kerstmis', pl='Boże Narodzenie', ru='Рождество', tr='Noel')
w('princesa', pt='Princesa', es='Princesa', en='Princess', fr='Princesse', de='Prinzessin',
  it='Principessa', nl='Prinses', pl='Księżniczka', ru='Принцесса', tr='Prenses')
w('verao', pt='Verão', es='Verano', en='Summer', fr='Été', de='Sommer', it='Estate', nl='Zomer',
  pl='Lato', ru='Лето', tr='Yaz')
w('viagem', pt='Viagem', es='Viaje', en='Travel', fr='Voyage', de='Reisen', it='Viaggio',
  nl='Op reis', pl='Podróże', ru='Путешествие', tr='Yolculuk')

# ---------------------------------------------------------------- digit words (age gate)
_DIGITS = {
    'pt': 'zero um dois três quatro cinco seis sete oito nove',
    'es': 'cero uno dos tres cuatro cinco seis siete ocho nueve',
    'en': 'zero one two three four five six seven eight nine',
    'fr': 'zéro un deux trois quatre cinq six sept huit neuf',
    'de': 'null eins zwei drei vier fünf sechs sieben acht neun',
    'it': 'zero uno due tre quattro cinque sei sette otto nove',
    'nl': 'nul een twee drie vier vijf zes zeven acht negen',
    'pl': 'zero jeden dwa trzy cztery pięć sześć siedem osiem dziewięć',
    'ru': 'ноль один два три четыре пять шесть семь восемь девять',
    'tr': 'sıfır bir iki üç dört beş altı yedi sekiz dokuz',
}
for _d in range(10):
    w(str(_d), **{lang: _DIGITS[lang].split()[_d] for lang in LANGS})

# ---------------------------------------------------------------- age gate
w('age_gate_title', pt='Peça a um adulto', es='Pide ayuda a un adulto', en='Ask a grown-up',
  fr='Demande à un adulte', de='Frag einen Erwachsenen', it='Chiedi a un adulto',
  nl='Vraag het een volwassene', pl='Poproś dorosłego', ru='Позови взрослого',
  tr='Bir büyüğüne sor')
w('age_gate_instructions', pt='Para adultos: digite estes números',
  es='Para adultos: escriba estos números', en='For grown-ups: enter these numbers',
  fr='Pour les adultes : saisissez ces chiffres', de='Für Erwachsene: bitte diese Zahlen eintippen',
  it='Per gli adulti: inserite questi numeri', nl='Voor volwassenen: typ deze cijfers',
  pl='Dla dorosłych: wpisz te cyfry', ru='Для взрослых: введите эти цифры',
  tr='Yetişkinler için: bu rakamları girin')

# ---------------------------------------------------------------- home and game selection
w('choose_game', pt='Escolha um jogo', es='Elige un juego', en='Pick a game', fr='Choisis un jeu',
  de='Wähle ein Spiel', it='Scegli un gioco', nl='Kies een spel', pl='Wybierz grę',
  ru='Выбери игру', tr='Bir oyun seç')
w('puzzle', pt='Quebra-cabeça', es='Rompecabezas', en='Puzzle', fr='Puzzle', de='Puzzle',
  it='Puzzle', nl='Puzzel', pl='Puzzle', ru='Пазл', tr='Yapboz')
w('paint', pt='Pintar', es='Pintar', en='Paint', fr='Colorier', de='Malen', it='Colorare',
  nl='Kleuren', pl='Malowanie', ru='Раскраска', tr='Boyama')
w('memory', pt='Memória', es='Memoria', en='Memory', fr='Mémoire', de='Paare finden',
  it='Memory', nl='Memory', pl='Pamięć', ru='Найди пару', tr='Hafıza oyunu')
w('differences', pt='Diferenças', es='Diferencias', en='Spot the Difference',
  fr='Jeu des différences', de='Unterschiede', it='Differenze', nl='Verschillen', pl='Różnice',
  ru='Найди отличия', tr='Farkları bul')
w('new', pt='Novo', es='Nuevo', en='New', fr='Nouveau', de='Neu', it='Nuovo', nl='Nieuw',
  pl='Nowość', ru='Новинка', tr='Yeni')
w('more_games', pt='Mais jogos', es='Más juegos', en='More games', fr='Plus de jeux',
  de='Mehr Spiele', it='Altri giochi', nl='Meer spellen', pl='Więcej gier', ru='Ещё игры',
  tr='Daha fazla oyun')

# ---------------------------------------------------------------- buttons
w('play', pt='Jogar', es='Jugar', en='Play', fr='Jouer', de='Spielen', it='Gioca', nl='Spelen',
  pl='Graj', ru='Играть', tr='Oyna')
w('back', pt='Voltar', es='Volver', en='Back', fr='Retour', de='Zurück', it='Indietro', nl='Terug',
  pl='Wstecz', ru='Назад', tr='Geri')
w('home', pt='Início', es='Inicio', en='Home', fr='Accueil', de='Start', it='Inizio', nl='Start',
  pl='Start', ru='Домой', tr='Ana ekran')
w('play_again', pt='Jogar de novo', es='Jugar otra vez', en='Play again', fr='Rejouer',
  de='Nochmal spielen', it='Gioca ancora', nl='Nog een keer', pl='Zagraj jeszcze raz',
  ru='Ещё раз', tr='Tekrar oyna')
w('close', pt='Fechar', es='Cerrar', en='Close', fr='Fermer', de='Schließen', it='Chiudi',
  nl='Sluiten', pl='Zamknij', ru='Закрыть', tr='Kapat')
w('yes', pt='Sim', es='Sí', en='Yes', fr='Oui', de='Ja', it='Sì', nl='Ja', pl='Tak', ru='Да',
  tr='Evet')
w('no', pt='Não', es='No', en='No', fr='Non', de='Nein', it='No', nl='Nee', pl='Nie', ru='Нет',
  tr='Hayır')

# ---------------------------------------------------------------- options and end screens
w('choose_picture', pt='Escolha uma imagem', es='Elige un dibujo', en='Pick a picture',
  fr='Choisis une image', de='Wähle ein Bild', it="Scegli un'immagine", nl='Kies een plaatje',
  pl='Wybierz obrazek', ru='Выбери картинку', tr='Bir resim seç')
w('choose_cards', pt='Quantas cartas?', es='¿Cuántas cartas?', en='How many cards?',
  fr='Combien de cartes ?', de='Wie viele Karten?', it='Quante carte?', nl='Hoeveel kaarten?',
  pl='Ile kart?', ru='Сколько карточек?', tr='Kaç kart?')
w('memory_layout_1', pt='6 cartas', es='6 cartas', en='6 cards', fr='6 cartes', de='6 Karten',
  it='6 carte', nl='6 kaarten', pl='6 kart', ru='6 карточек', tr='6 kart')
w('memory_layout_2', pt='12 cartas', es='12 cartas', en='12 cards', fr='12 cartes',
  de='12 Karten', it='12 carte', nl='12 kaarten', pl='12 kart', ru='12 карточек', tr='12 kart')
w('memory_layout_3', pt='16 cartas', es='16 cartas', en='16 cards', fr='16 cartes',
  de='16 Karten', it='16 carte', nl='16 kaarten', pl='16 kart', ru='16 карточек', tr='16 kart')
w('memory_layout_4', pt='24 cartas', es='24 cartas', en='24 cards', fr='24 cartes',
  de='24 Karten', it='24 carte', nl='24 kaarten', pl='24 karty', ru='24 карточки', tr='24 kart')
w('well_done', pt='Muito bem!', es='¡Muy bien!', en='Well done!', fr='Bravo !',
  de='Super gemacht!', it='Bravo!', nl='Goed gedaan!', pl='Brawo!', ru='Молодец!', tr='Aferin!')

# ---------------------------------------------------------------- painting
w('brush', pt='Pincel', es='Pincel', en='Brush', fr='Pinceau', de='Pinsel', it='Pennello',
  nl='Penseel', pl='Pędzel', ru='Кисть', tr='Fırça')
w('stamp', pt='Carimbo', es='Sello', en='Stamp', fr='Tampon', de='Stempel', it='Timbro',
  nl='Stempel', pl='Stempel', ru='Штамп', tr='Damga')
w('save', pt='Salvar', es='Guardar', en='Save', fr='Enregistrer', de='Speichern', it='Salva',
  nl='Opslaan', pl='Zapisz', ru='Сохранить', tr='Kaydet')
w('clear', pt='Limpar', es='Borrar', en='Clear', fr='Effacer', de='Löschen', it='Cancella',
  nl='Wissen', pl='Wyczyść', ru='Очистить', tr='Temizle')
w('saving', pt='Salvando...', es='Guardando...', en='Saving...', fr='Enregistrement...',
  de='Wird gespeichert...', it='Salvataggio...', nl='Opslaan...', pl='Zapisywanie...',
  ru='Сохранение...', tr='Kaydediliyor...')
w('loading', pt='Carregando...', es='Cargando...', en='Loading...', fr='Chargement...',
  de='Wird geladen...', it='Caricamento...', nl='Laden...', pl='Ładowanie...',
  ru='Загрузка...', tr='Yükleniyor...')
# Under the paint screen's tick when a save failed: for the grown-up beside the child.
w('save_failed_read_only', pt='Não foi possível salvar: o armazenamento é somente leitura',
  es='No se pudo guardar: el almacenamiento es de solo lectura',
  en='Could not save: the storage is read-only',
  fr='Enregistrement impossible : le stockage est en lecture seule',
  de='Speichern nicht möglich: der Speicher ist schreibgeschützt',
  it='Impossibile salvare: la memoria è di sola lettura',
  nl='Opslaan mislukt: de opslag is alleen-lezen',
  pl='Nie można zapisać: pamięć jest tylko do odczytu',
  ru='Не удалось сохранить: хранилище только для чтения',
  tr='Kaydedilemedi: depolama salt okunur')
w('save_failed', pt='Não foi possível salvar a pintura', es='No se pudo guardar el dibujo',
  en='Could not save the painting', fr="Impossible d'enregistrer le dessin",
  de='Das Bild konnte nicht gespeichert werden', it='Impossibile salvare il disegno',
  nl='De tekening kon niet worden opgeslagen', pl='Nie można zapisać obrazka',
  ru='Не удалось сохранить рисунок', tr='Resim kaydedilemedi')

# ---------------------------------------------------------------- settings
w('settings', pt='Configurações', es='Ajustes', en='Settings', fr='Réglages', de='Einstellungen',
  it='Impostazioni', nl='Instellingen', pl='Ustawienia', ru='Настройки', tr='Ayarlar')
w('music', pt='Música', es='Música', en='Music', fr='Musique', de='Musik', it='Musica',
  nl='Muziek', pl='Muzyka', ru='Музыка', tr='Müzik')
w('sounds', pt='Sons', es='Sonidos', en='Sounds', fr='Sons', de='Töne', it='Suoni',
  nl='Geluiden', pl='Dźwięki', ru='Звуки', tr='Sesler')
# The grown-ups' switch for calm motion (no snow, wiggles or bursts; screens fade).
w('calm', pt='Calma', es='Calma', en='Calm', fr='Calme', de='Ruhig', it='Calma', nl='Rustig',
  pl='Spokój', ru='Покой', tr='Sakin')
# The grown-ups' switch for the helping hand that shows a stuck child the next move.
w('helping_hand', pt='Ajuda', es='Ayuda', en='Help', fr='Aide', de='Hilfe', it='Aiuto', nl='Hulp',
  pl='Pomoc', ru='Помощь', tr='Yardım')
# The grown-ups' switches for playing by switches: with two, one steps the focus and the other
# chooses; with one, the focus steps by itself and the switch chooses.
w('two_switches', pt='Dois acionadores', es='Dos pulsadores', en='Two switches',
  fr='Deux contacteurs', de='Zwei Taster', it='Due sensori', nl='Twee schakelaars',
  pl='Dwa przyciski', ru='Две кнопки', tr='İki düğme')
w('one_switch', pt='Um acionador', es='Un pulsador', en='One switch', fr='Un contacteur',
  de='Ein Taster', it='Un sensore', nl='Eén schakelaar', pl='Jeden przycisk', ru='Одна кнопка',
  tr='Tek düğme')
# With one switch, how often the focus steps by itself; {seconds} is e.g. "1.5", written with
# the language's decimal mark (the next key).
w('switch_step', pt='Um passo a cada {seconds} s', es='Un paso cada {seconds} s',
  en='A step every {seconds} s', fr='Un pas toutes les {seconds} s',
  de='Ein Schritt alle {seconds} s', it='Un passo ogni {seconds} s',
  nl='Elke {seconds} s een stap', pl='Krok co {seconds} s', ru='Шаг каждые {seconds} с',
  tr='{seconds} sn\'de bir adım')
w('decimal_mark', pt=',', es=',', en='.', fr=',', de=',', it=',', nl=',', pl=',', ru=',', tr=',')
w('language', pt='Idioma', es='Idioma', en='Language', fr='Langue', de='Sprache', it='Lingua',
  nl='Taal', pl='Język', ru='Язык', tr='Dil')
w('on', pt='Ligado', es='Activado', en='On', fr='Activé', de='An', it='Acceso', nl='Aan',
  pl='Włączone', ru='Вкл.', tr='Açık')
w('off', pt='Desligado', es='Desactivado', en='Off', fr='Désactivé', de='Aus', it='Spento',
  nl='Uit', pl='Wyłączone', ru='Выкл.', tr='Kapalı')

# ---------------------------------------------------------------- rate reminder (for grown-ups)
w('rate_title', pt='Você gosta do nosso app?', es='¿Le gusta nuestra app?',
  en='Do you like our app?', fr='Vous aimez notre appli ?', de='Gefällt Ihnen unsere App?',
  it='Vi piace la nostra app?', nl='Vindt u onze app leuk?',
  pl='Podoba się Wam nasza aplikacja?', ru='Вам нравится наше приложение?',
  tr='Uygulamamızı beğendiniz mi?')
w('rate_text',
  pt='Se você gosta do app, deixe sua avaliação. Isso nos ajuda a criar mais jogos!',
  es='Si le gusta la app, valórela. ¡Así podremos crear más juegos!',
  en='If you enjoy the app, please rate it. It helps us make more games!',
  fr="Si l'appli vous plaît, notez-la. Cela nous aide à créer d'autres jeux !",
  de='Wenn Ihnen die App gefällt, bewerten Sie sie bitte. So können wir mehr Spiele machen!',
  it="Se l'app vi piace, lasciateci un voto. Ci aiuta a creare altri giochi!",
  nl='Vindt u de app leuk, geef ons dan een beoordeling. Zo kunnen we meer spellen maken!',
  pl='Jeśli podoba się Wam aplikacja, oceńcie ją. Dzięki temu stworzymy więcej gier!',
  ru='Если вам нравится приложение, оцените его. Так мы сможем сделать больше игр!',
  tr='Uygulamayı beğendiyseniz, lütfen değerlendirin. Böylece daha çok oyun yapabiliriz!')
w('rate_now', pt='Avaliar agora', es='Valorar ahora', en='Rate now', fr='Noter maintenant',
  de='Jetzt bewerten', it='Valuta ora', nl='Nu beoordelen', pl='Oceń teraz', ru='Оценить',
  tr='Şimdi değerlendir')
w('rate_later', pt='Mais tarde', es='Más tarde', en='Later', fr='Plus tard', de='Später',
  it='Più tardi', nl='Later', pl='Później', ru='Позже', tr='Sonra')
w('rate_dont_remind', pt='Não lembrar de novo', es='No volver a recordar',
  en="Don't remind me again", fr='Ne plus me le rappeler', de='Nicht mehr erinnern',
  it='Non ricordarmelo più', nl='Niet meer herinneren', pl='Nie przypominaj więcej',
  ru='Больше не напоминать', tr='Bir daha hatırlatma')

# ---------------------------------------------------------------- exit question
w('exit_question', pt='Quer sair do jogo?', es='¿Quieres salir?', en='Do you want to leave?',
  fr='Tu veux quitter ?', de='Möchtest du aufhören?', it='Vuoi uscire?', nl='Wil je stoppen?',
  pl='Chcesz wyjść?', ru='Хочешь выйти?', tr='Çıkmak istiyor musun?')

# ---------------------------------------------------------------- grown-ups' corner (grown-ups)
# Each language's own name, shown on its button in the corner whatever language is on.
w('language_name', pt='Português', es='Español', en='English', fr='Français', de='Deutsch',
  it='Italiano', nl='Nederlands', pl='Polski', ru='Русский', tr='Türkçe')
w('grownups_title', pt='Para adultos', es='Para adultos', en='For grown-ups',
  fr='Pour les adultes', de='Für Erwachsene', it='Per gli adulti', nl='Voor volwassenen',
  pl='Dla dorosłych', ru='Для взрослых', tr='Yetişkinler için')
w('language_device', pt='Como o aparelho', es='Como el dispositivo', en='As the device',
  fr="Comme l'appareil", de='Wie das Gerät', it='Come il dispositivo',
  nl='Zoals het apparaat', pl='Jak w urządzeniu', ru='Как на устройстве', tr='Cihaz gibi')
w('privacy_text',
  pt='Este app não envia nada e não precisa de internet. As configurações e as pinturas ficam só neste aparelho.',
  es='Esta app no envía nada y no necesita conexión. Los ajustes y los dibujos se guardan solo en este dispositivo.',
  en='This app sends nothing and needs no network. Settings and paintings are kept only on this device.',
  fr="Cette appli n'envoie rien et n'a pas besoin de réseau. Les réglages et les dessins restent sur cet appareil.",
  de='Diese App sendet nichts und braucht kein Netz. Einstellungen und Bilder bleiben nur auf diesem Gerät.',
  it='Questa app non invia nulla e non ha bisogno di rete. Impostazioni e disegni restano solo su questo dispositivo.',
  nl='Deze app verstuurt niets en heeft geen netwerk nodig. Instellingen en tekeningen blijven alleen op dit apparaat.',
  pl='Ta aplikacja niczego nie wysyła i nie potrzebuje sieci. Ustawienia i obrazki zostają tylko na tym urządzeniu.',
  ru='Это приложение ничего не отправляет и не требует сети. Настройки и рисунки хранятся только на этом устройстве.',
  tr='Bu uygulama hiçbir şey göndermez ve internet gerektirmez. Ayarlar ve resimler yalnızca bu cihazda kalır.')
# Said in the grown-ups' corner of the browser app, after it asked the browser to keep the saves.
w('storage_kept', pt='Este navegador guarda as pinturas até alguém apagá-las.',
  es='Este navegador guarda los dibujos hasta que alguien los borre.',
  en='This browser keeps the paintings until someone deletes them.',
  fr="Ce navigateur garde les dessins jusqu'à ce que quelqu'un les efface.",
  de='Dieser Browser behält die Bilder, bis jemand sie löscht.',
  it='Questo browser conserva i disegni finché qualcuno non li cancella.',
  nl='Deze browser bewaart de tekeningen tot iemand ze wist.',
  pl='Ta przeglądarka zachowa obrazki, dopóki ktoś ich nie usunie.',
  ru='Этот браузер хранит рисунки, пока их кто-нибудь не удалит.',
  tr='Bu tarayıcı resimleri biri silene kadar saklar.')
w('storage_not_kept', pt='Este navegador pode apagar as pinturas se faltar espaço.',
  es='Este navegador puede borrar los dibujos si le falta espacio.',
  en='This browser may delete the paintings when it runs short of space.',
  fr="Ce navigateur peut effacer les dessins s'il manque de place.",
  de='Dieser Browser kann die Bilder löschen, wenn der Platz knapp wird.',
  it='Questo browser può cancellare i disegni se manca spazio.',
  nl='Deze browser kan de tekeningen wissen als de ruimte opraakt.',
  pl='Ta przeglądarka może usunąć obrazki, gdy zabraknie miejsca.',
  ru='Этот браузер может удалить рисунки, если не хватит места.',
  tr='Bu tarayıcı yer kalmazsa resimleri silebilir.')
w('version', pt='Versão', es='Versión', en='Version', fr='Version', de='Version',
  it='Versione', nl='Versie', pl='Wersja', ru='Версия', tr='Sürüm')
w('licences', pt='Licenças', es='Licencias', en='Licences', fr='Licences', de='Lizenzen',
  it='Licenze', nl='Licenties', pl='Licencje', ru='Лицензии', tr='Lisanslar')
w('keep_paintings', pt='Guardar minhas pinturas', es='Guardar mis dibujos', en='Keep my paintings',
  fr='Garder mes dessins', de='Meine Bilder behalten', it='Conserva i miei disegni',
  nl='Mijn tekeningen bewaren', pl='Zachowaj moje obrazki', ru='Сохранить мои рисунки',
  tr='Resimlerimi sakla')
# The gallery of the child's paintings (its title; the way in is a picture of a frame).
w('my_paintings', pt='Minhas pinturas', es='Mis dibujos', en='My paintings', fr='Mes dessins',
  de='Meine Bilder', it='I miei disegni', nl='Mijn tekeningen', pl='Moje obrazki',
  ru='Мои рисунки', tr='Resimlerim')
# The grown-ups' packs: what Home shows, and the family's own packs.
w('packs_title', pt='Pacotes', es='Paquetes', en='Packs', fr='Packs', de='Pakete',
  it='Pacchetti', nl='Pakketten', pl='Pakiety', ru='Наборы', tr='Paketler')
w('pack_shown', pt='Mostrar', es='Mostrar', en='Show', fr='Afficher', de='Zeigen',
  it='Mostra', nl='Tonen', pl='Pokaż', ru='Видно', tr='Göster')
w('pack_delete', pt='Apagar', es='Borrar', en='Delete', fr='Supprimer', de='Löschen',
  it='Elimina', nl='Verwijderen', pl='Usuń', ru='Удалить', tr='Sil')
w('pack_delete_sure', pt='Apagar mesmo?', es='¿Borrar de verdad?', en='Really delete?',
  fr='Vraiment supprimer ?', de='Wirklich löschen?', it='Eliminare davvero?',
  nl='Echt verwijderen?', pl='Na pewno usunąć?', ru='Точно удалить?', tr='Silinsin mi?')
w('pack_damaged', pt='Algumas fotos estão danificadas', es='Algunas fotos están dañadas',
  en='Some photos are damaged', fr='Certaines photos sont abîmées',
  de='Einige Fotos sind beschädigt', it='Alcune foto sono danneggiate',
  nl='Sommige foto’s zijn beschadigd', pl='Niektóre zdjęcia są uszkodzone',
  ru='Некоторые фото повреждены', tr='Bazı fotoğraflar bozuk')
# {done}, {count} and {folder} are filled in by the grown-ups' corner.
w('paintings_keeping', pt='Guardando as pinturas: {done} de {count}',
  es='Guardando los dibujos: {done} de {count}', en='Keeping the paintings: {done} of {count}',
  fr='Enregistrement des dessins : {done} sur {count}', de='Bilder werden gespeichert: {done} von {count}',
  it='Salvataggio dei disegni: {done} di {count}', nl='Tekeningen bewaren: {done} van {count}',
  pl='Zapisywanie obrazków: {done} z {count}', ru='Сохранение рисунков: {done} из {count}',
  tr='Resimler saklanıyor: {done} / {count}')
w('paintings_kept', pt='Pinturas guardadas: {count}, em {folder}',
  es='Dibujos guardados: {count}, en {folder}', en='Paintings kept: {count}, in {folder}',
  fr='Dessins enregistrés : {count}, dans {folder}', de='Gespeicherte Bilder: {count}, in {folder}',
  it='Disegni salvati: {count}, in {folder}', nl='Bewaarde tekeningen: {count}, in {folder}',
  pl='Zapisane obrazki: {count}, w {folder}', ru='Сохранено рисунков: {count}, в {folder}',
  tr='Saklanan resimler: {count}, {folder} içinde')
w('paintings_none', pt='Ainda não há pinturas guardadas.', es='Todavía no hay dibujos guardados.',
  en='There are no saved paintings yet.', fr="Il n'y a pas encore de dessins enregistrés.",
  de='Es gibt noch keine gespeicherten Bilder.', it='Non ci sono ancora disegni salvati.',
  nl='Er zijn nog geen bewaarde tekeningen.', pl='Nie ma jeszcze zapisanych obrazków.',
  ru='Сохранённых рисунков пока нет.', tr='Henüz kaydedilmiş resim yok.')
w('paintings_failed', pt='Não foi possível guardar as pinturas em {folder}.',
  es='No se pudieron guardar los dibujos en {folder}.', en='The paintings could not be written to {folder}.',
  fr="Les dessins n'ont pas pu être enregistrés dans {folder}.",
  de='Die Bilder konnten nicht in {folder} gespeichert werden.',
  it='Non è stato possibile salvare i disegni in {folder}.',
  nl='De tekeningen konden niet in {folder} worden bewaard.',
  pl='Nie udało się zapisać obrazków w {folder}.', ru='Не удалось сохранить рисунки в {folder}.',
  tr='Resimler {folder} klasörüne yazılamadı.')
w('thanks_title', pt='Obrigado!', es='¡Gracias!', en='Thank you!', fr='Merci !', de='Danke!',
  it='Grazie!', nl='Dank u wel!', pl='Dziękujemy!', ru='Спасибо!', tr='Teşekkürler!')
w('thanks_text',
  pt='Não há loja de apps para abrir neste aparelho. Obrigado por querer nos avaliar!',
  es='No hay tienda de apps que abrir en este dispositivo. ¡Gracias por querer valorarnos!',
  en='There is no app store to open on this device. Thank you for wanting to rate us!',
  fr="Il n'y a pas de boutique d'applis à ouvrir sur cet appareil. Merci de vouloir nous noter !",
  de='Auf diesem Gerät gibt es keinen App-Store zum Öffnen. Danke, dass Sie uns bewerten möchten!',
  it="Su questo dispositivo non c'è uno store da aprire. Grazie per volerci valutare!",
  nl='Er is op dit apparaat geen appwinkel om te openen. Bedankt dat u ons wilt beoordelen!',
  pl='Na tym urządzeniu nie ma sklepu z aplikacjami. Dziękujemy, że chcecie nas ocenić!',
  ru='На этом устройстве нет магазина приложений. Спасибо, что хотите нас оценить!',
  tr='Bu cihazda açılacak bir uygulama mağazası yok. Bizi değerlendirmek istediğiniz için teşekkürler!')

# ---------------------------------------------------------------- the browser (grown-ups)
w('keep_packs_offline', pt='Guardar todos os pacotes para usar sem internet',
  es='Guardar todos los paquetes para usar sin conexión', en='Keep every pack for offline play',
  fr='Garder tous les packs pour jouer hors ligne', de='Alle Pakete für offline behalten',
  it='Conserva tutti i pacchetti per giocare offline', nl='Alle pakketten offline bewaren',
  pl='Zachowaj wszystkie pakiety do gry offline', ru='Сохранить все наборы для игры без сети',
  tr='Tüm paketleri çevrimdışı oyun için sakla')
# {percent} is filled in while the packs come; {size} is the space they take, e.g. "26 MB".
w('packs_keeping', pt='Guardando os pacotes: {percent} %', es='Guardando los paquetes: {percent} %',
  en='Keeping the packs: {percent} %', fr='Enregistrement des packs : {percent} %',
  de='Pakete werden gespeichert: {percent} %', it='Salvataggio dei pacchetti: {percent} %',
  nl='Pakketten bewaren: {percent} %', pl='Zapisywanie pakietów: {percent} %',
  ru='Сохранение наборов: {percent} %', tr='Paketler saklanıyor: % {percent}')
w('packs_kept', pt='Todos os pacotes estão guardados: {size}', es='Todos los paquetes están guardados: {size}',
  en='Every pack is kept for offline play: {size}', fr='Tous les packs sont gardés : {size}',
  de='Alle Pakete sind gespeichert: {size}', it='Tutti i pacchetti sono salvati: {size}',
  nl='Alle pakketten zijn bewaard: {size}', pl='Wszystkie pakiety są zapisane: {size}',
  ru='Все наборы сохранены: {size}', tr='Tüm paketler saklandı: {size}')
w('packs_keep_failed', pt='Alguns pacotes não vieram. Tente de novo com internet.',
  es='Algunos paquetes no llegaron. Inténtelo de nuevo con conexión.',
  en='Some packs could not be fetched. Try again when online.',
  fr="Certains packs n'ont pas pu être téléchargés. Réessayez une fois en ligne.",
  de='Einige Pakete konnten nicht geladen werden. Versuchen Sie es online erneut.',
  it='Alcuni pacchetti non sono arrivati. Riprova quando sei online.',
  nl='Sommige pakketten konden niet worden opgehaald. Probeer het opnieuw als u online bent.',
  pl='Nie udało się pobrać niektórych pakietów. Spróbuj ponownie w sieci.',
  ru='Некоторые наборы не загрузились. Попробуйте снова, когда будет сеть.',
  tr='Bazı paketler indirilemedi. İnternete bağlıyken yeniden deneyin.')
# The page shown instead of the app where the browser cannot draw it (no WebGL).
w('browser_unsupported', pt='Este navegador não consegue mostrar o Play Packs.',
  es='Este navegador no puede mostrar Play Packs.', en='This browser cannot show Play Packs.',
  fr='Ce navigateur ne peut pas afficher Play Packs.', de='Dieser Browser kann Play Packs nicht anzeigen.',
  it='Questo browser non può mostrare Play Packs.', nl='Deze browser kan Play Packs niet tonen.',
  pl='Ta przeglądarka nie może wyświetlić Play Packs.', ru='Этот браузер не может показать Play Packs.',
  tr='Bu tarayıcı Play Packs uygulamasını gösteremiyor.')
w('browser_unsupported_try',
  pt='Experimente outro navegador atualizado, ou ative a aceleração por hardware (WebGL) nas configurações do navegador.',
  es='Pruebe otro navegador actualizado, o active la aceleración por hardware (WebGL) en los ajustes del navegador.',
  en='Try another, up-to-date browser, or turn on hardware acceleration (WebGL) in this browser\'s settings.',
  fr="Essayez un autre navigateur à jour, ou activez l'accélération matérielle (WebGL) dans les réglages du navigateur.",
  de='Versuchen Sie einen anderen, aktuellen Browser, oder schalten Sie die Hardwarebeschleunigung (WebGL) in den Browser-Einstellungen ein.',
  it="Prova un altro browser aggiornato, oppure attiva l'accelerazione hardware (WebGL) nelle impostazioni del browser.",
  nl='Probeer een andere, bijgewerkte browser, of zet hardwareversnelling (WebGL) aan in de instellingen van de browser.',
  pl='Spróbuj innej, aktualnej przeglądarki albo włącz przyspieszanie sprzętowe (WebGL) w ustawieniach przeglądarki.',
  ru='Попробуйте другой, обновлённый браузер или включите аппаратное ускорение (WebGL) в настройках браузера.',
  tr='Güncel başka bir tarayıcı deneyin ya da tarayıcı ayarlarında donanım hızlandırmayı (WebGL) açın.')

# ---------------------------------------------------------------- painting, later additions
w('undo', pt='Desfazer', es='Deshacer', en='Undo', fr='Annuler', de='Rückgängig',
  it='Annulla', nl='Ongedaan maken', pl='Cofnij', ru='Отменить', tr='Geri al')

# ---------------------------------------------------------------- what the grown-ups decide
# What the grown-ups decide about play: the games shown, the counts, the reminder, saving,
# the play time a day. {minutes} is filled in with 10, 20, 30 or 45.
w('play_choices', pt='Jogos e tempo', es='Juegos y tiempo', en='Games and time', fr='Jeux et temps',
  de='Spiele und Zeit', it='Giochi e tempo', nl='Spellen en tijd', pl='Gry i czas',
  ru='Игры и время', tr='Oyunlar ve süre')
w('games_shown', pt='Jogos mostrados', es='Juegos visibles', en='Games shown', fr='Jeux affichés',
  de='Gezeigte Spiele', it='Giochi mostrati', nl='Getoonde spellen', pl='Widoczne gry',
  ru='Показанные игры', tr='Gösterilen oyunlar')
w('puzzle_pieces', pt='Peças do quebra-cabeça', es='Piezas del puzle', en='Puzzle pieces',
  fr='Pièces du puzzle', de='Puzzleteile', it='Pezzi del puzzle', nl='Puzzelstukjes',
  pl='Elementy puzzli', ru='Детали пазла', tr='Yapboz parçaları')
w('differences_to_find', pt='Diferenças a achar', es='Diferencias que buscar',
  en='Differences to find', fr='Différences à trouver', de='Zu findende Unterschiede',
  it='Differenze da trovare', nl='Te vinden verschillen', pl='Różnice do znalezienia',
  ru='Сколько отличий', tr='Bulunacak farklar')
w('child_chooses', pt='A criança escolhe', es='Elige el niño', en='Child picks',
  fr='L’enfant choisit', de='Das Kind wählt', it='Sceglie il bimbo', nl='Kind kiest',
  pl='Wybiera dziecko', ru='Выбирает ребёнок', tr='Çocuk seçer')
w('play_time', pt='Tempo de jogo por dia', es='Tiempo de juego al día', en='Play time a day',
  fr='Temps de jeu par jour', de='Spielzeit pro Tag', it='Tempo di gioco al giorno',
  nl='Speeltijd per dag', pl='Czas gry dziennie', ru='Время игры в день', tr='Günlük oyun süresi')
w('no_limit', pt='Sem limite', es='Sin límite', en='No limit', fr='Sans limite', de='Ohne Limit',
  it='Nessun limite', nl='Geen limiet', pl='Bez limitu', ru='Без ограничений', tr='Sınır yok')
w('minutes', pt='{minutes} min', es='{minutes} min', en='{minutes} min', fr='{minutes} min',
  de='{minutes} Min.', it='{minutes} min', nl='{minutes} min', pl='{minutes} min',
  ru='{minutes} мин', tr='{minutes} dk')
w('rate_reminder', pt='Lembrete de avaliação', es='Aviso para valorar', en='Rate reminder',
  fr='Rappel pour noter', de='Bewertungshinweis', it='Promemoria voto', nl='Herinnering beoordelen',
  pl='Przypomnienie o ocenie', ru='Напоминание об оценке', tr='Puan hatırlatıcısı')
w('save_paintings', pt='Guardar pinturas', es='Guardar dibujos', en='Save paintings',
  fr='Garder les dessins', de='Bilder speichern', it='Salva i disegni', nl='Tekeningen bewaren',
  pl='Zapisuj obrazki', ru='Сохранять рисунки', tr='Resimleri kaydet')
