"""The desktop texts of the twenty languages added after the first ten, one block per
language (tools/desktop/texts.py merges them into its tables)."""

TEXTS = {}

TEXTS['ar'] = dict(
    SUMMARY='ألغاز وتلوين وألعاب ذاكرة للأطفال الصغار',
    GENERIC_NAME='ألعاب للأطفال',
    KEYWORDS='لغز;أحجية;تركيب;تلوين;رسم;ذاكرة;أزواج;اختلافات;أطفال;',
    INTRO='playpacks مجموعة ألعاب بالصور للأطفال الصغار. يختار الطفل حزمة صور ذات '
          'موضوع، مثل الأصدقاء أو عيد الميلاد أو قوس قزح أو الزهور أو الصيف أو '
          'الكريسماس، ثم يلعب إحدى أربع ألعاب بصورها:',
    PRIVACY='لا يحتوي التطبيق على مشتريات ولا حسابات، ولا يحتاج إلى الشبكة ولا يرسل '
            'شيئًا: تبقى الإعدادات والرسومات على هذا الحاسوب. إعدادات الكبار محمية '
            'بحاجز بسيط.',
    GAMES=('أحجية: اثنتا عشرة قطعة تستقر في مكانها',
           'تلوين: لوّن أجزاء الصورة أو أضف الأختام، ثم احتفظ بها',
           'ذاكرة: اقلب بطاقتين في كل مرة واعثر على كل الأزواج',
           'اكتشف الفرق: اعثر على الاختلافات السبعة بين صورتين'),
    CAPTIONS=('اختر حزمة صور',
              'أحجية من اثنتي عشرة قطعة',
              'لوّن صورة',
              'اعثر على الأزواج',
              'اعثر على الاختلافات السبعة'),
)

TEXTS['he'] = dict(
    SUMMARY='פאזלים, ציור ומשחקי זיכרון לילדים קטנים',
    GENERIC_NAME='משחקים לילדים',
    KEYWORDS='פאזל;ציור;צביעה;זיכרון;זוגות;הבדלים;ילדים;',
    INTRO='playpacks הוא אוסף של משחקי תמונות לילדים קטנים. הילד בוחר חבילת תמונות '
          'בנושא מסוים, כמו חברים, יום הולדת, קשת, פרחים, קיץ או חג המולד, ואז '
          'משחק באחד מארבעה משחקים עם התמונות שלה:',
    PRIVACY='ביישום אין רכישות ואין חשבונות, הוא לא צריך רשת ולא שולח דבר: ההגדרות '
            'והציורים נשארים במחשב הזה. ההגדרות למבוגרים מוגנות במחסום פשוט.',
    GAMES=('פאזל: שתים־עשרה חתיכות שנכנסות למקומן',
           'ציור: לצבוע את חלקי התמונה או להוסיף חותמות, ואז לשמור אותה',
           'זיכרון: להפוך שני קלפים בכל פעם ולמצוא את כל הזוגות',
           'מצא את ההבדלים: למצוא את שבעת ההבדלים בין שתי תמונות'),
    CAPTIONS=('בחירת חבילת תמונות',
              'פאזל של שתים־עשרה חתיכות',
              'ציור תמונה',
              'מציאת הזוגות',
              'מציאת שבעת ההבדלים'),
)

TEXTS['hi'] = dict(
    SUMMARY='छोटे बच्चों के लिए पहेलियाँ, रंग भरना और याददाश्त के खेल',
    GENERIC_NAME='बच्चों के खेल',
    KEYWORDS='पहेली;जिगसॉ;रंग;चित्रकारी;याददाश्त;जोड़े;अंतर;बच्चे;',
    INTRO='playpacks छोटे बच्चों के लिए चित्रों वाले खेलों का एक सेट है। बच्चा '
          'किसी विषय का चित्र पैक चुनता है, जैसे दोस्त, जन्मदिन, इंद्रधनुष, फूल, '
          'गर्मी या क्रिसमस, और फिर उसके चित्रों के साथ चार में से कोई एक खेल '
          'खेलता है:',
    PRIVACY='इस ऐप में न कोई ख़रीदारी है न कोई खाता, इसे नेटवर्क की ज़रूरत नहीं और '
            'यह कुछ नहीं भेजता: सेटिंग और चित्र इसी कंप्यूटर पर रहते हैं। बड़ों की '
            'सेटिंग एक आसान रोक के पीछे हैं।',
    GAMES=('पहेली: बारह टुकड़े जो अपनी जगह पर बैठ जाते हैं',
           'रंग भरना: चित्र के हिस्सों में रंग भरो या ठप्पे लगाओ, फिर उसे रख लो',
           'याददाश्त: एक बार में दो कार्ड पलटो और सारे जोड़े ढूँढो',
           'अंतर ढूँढो: दो चित्रों के बीच सात अंतर ढूँढो'),
    CAPTIONS=('चित्र पैक चुनो',
              'बारह टुकड़ों की पहेली',
              'चित्र में रंग भरो',
              'जोड़े ढूँढो',
              'सात अंतर ढूँढो'),
)

TEXTS['bn'] = dict(
    SUMMARY='ছোট শিশুদের জন্য ধাঁধা, রং করা আর স্মৃতির খেলা',
    GENERIC_NAME='শিশুদের খেলা',
    KEYWORDS='ধাঁধা;জিগস;রং;আঁকা;স্মৃতি;জোড়া;পার্থক্য;শিশু;',
    INTRO='playpacks ছোট শিশুদের জন্য ছবির খেলার একটি সংকলন। শিশু একটি বিষয়ের '
          'ছবির প্যাক বেছে নেয়, যেমন বন্ধু, জন্মদিন, রংধনু, ফুল, গ্রীষ্ম বা '
          'বড়দিন, তারপর সেই ছবিগুলো দিয়ে চারটি খেলার একটি খেলে:',
    PRIVACY='এই অ্যাপে কোনো কেনাকাটা বা অ্যাকাউন্ট নেই, নেটওয়ার্ক লাগে না এবং কিছুই '
            'পাঠায় না: সেটিংস আর ছবিগুলো এই কম্পিউটারেই থাকে। বড়দের সেটিংস একটি '
            'সহজ বাধার পেছনে থাকে।',
    GAMES=('ধাঁধা: বারোটি টুকরো, যা নিজের জায়গায় বসে যায়',
           'রং করা: ছবির অংশগুলোতে রং করো বা স্ট্যাম্প লাগাও, তারপর রেখে দাও',
           'স্মৃতি: একবারে দুটি কার্ড উল্টাও আর সব জোড়া খুঁজে বের করো',
           'পার্থক্য খোঁজো: দুটি ছবির মধ্যে সাতটি পার্থক্য খুঁজে বের করো'),
    CAPTIONS=('একটি ছবির প্যাক বেছে নাও',
              'বারো টুকরোর ধাঁধা',
              'একটি ছবিতে রং করো',
              'জোড়াগুলো খুঁজে বের করো',
              'সাতটি পার্থক্য খুঁজে বের করো'),
)

TEXTS['zh_CN'] = dict(
    SUMMARY='适合幼儿的拼图、涂色和记忆游戏',
    GENERIC_NAME='儿童游戏',
    KEYWORDS='拼图;涂色;画画;记忆;配对;找不同;儿童;',
    INTRO='playpacks '
          '是一套给幼儿玩的图片游戏。孩子先选一个主题图片包，比如朋友、生日、彩虹、花朵、夏天或圣诞节，然后用里面的图片玩四个游戏中的一个：',
    PRIVACY='这个应用没有内购，也没有账号，不需要联网，也不发送任何数据：设置和画作都保存在这台电脑上。家长设置有一道简单的验证。',
    GAMES=('拼图：十二块拼图会自动吸附到位',
           '涂色：给图画的各个部分涂上颜色或盖上印章，然后保存下来',
           '记忆：每次翻开两张卡片，找出所有配对',
           '找不同：找出两张图片之间的七处不同'),
    CAPTIONS=('选一个图片包',
              '十二块的拼图',
              '给图画涂色',
              '找出配对',
              '找出七处不同'),
)

TEXTS['zh_TW'] = dict(
    SUMMARY='適合幼兒的拼圖、著色和記憶遊戲',
    GENERIC_NAME='兒童遊戲',
    KEYWORDS='拼圖;著色;畫畫;記憶;配對;找不同;兒童;',
    INTRO='playpacks '
          '是一套給幼兒玩的圖片遊戲。孩子先選一個主題圖片包，例如朋友、生日、彩虹、花朵、夏天或聖誕節，然後用裡面的圖片玩四個遊戲中的一個：',
    PRIVACY='這個應用程式沒有內購，也沒有帳號，不需要連網，也不傳送任何資料：設定和畫作都留在這台電腦上。家長設定有一道簡單的驗證。',
    GAMES=('拼圖：十二塊拼圖會自動卡到定位',
           '著色：替圖畫的各個部分塗上顏色或蓋上印章，然後儲存下來',
           '記憶：每次翻開兩張卡片，找出所有配對',
           '找不同：找出兩張圖片之間的七處不同'),
    CAPTIONS=('選一個圖片包',
              '十二塊的拼圖',
              '替圖畫著色',
              '找出配對',
              '找出七處不同'),
)

TEXTS['ja'] = dict(
    SUMMARY='小さな子どものためのパズル、ぬりえ、えあわせゲーム',
    GENERIC_NAME='子ども向けゲーム',
    KEYWORDS='パズル;ジグソー;ぬりえ;お絵かき;記憶;神経衰弱;ペア;まちがいさがし;子ども;',
    INTRO='playpacks '
          'は小さな子どものための絵のゲーム集です。子どもは友だち、誕生日、虹、花、夏、クリスマスなどのテーマの絵のパックを選び、その絵で4つのゲームのどれ'
          'かを遊びます：',
    PRIVACY='このアプリには課金もアカウントもなく、ネットワークも不要で、何も送信しません。設定と作品はこのコンピューターに保存されます。保護者向けの設定は簡'
            '単な確認の先にあります。',
    GAMES=('パズル：12ピースがぴたっとはまるジグソーパズル',
           'ぬりえ：絵の部分に色をぬったりスタンプを押したりして、保存できます',
           'えあわせ：カードを2枚ずつめくって、ペアをすべて見つけます',
           'まちがいさがし：2枚の絵の7つのちがいを見つけます'),
    CAPTIONS=('絵のパックを選ぶ',
              '12ピースのパズル',
              '絵をぬる',
              'ペアを見つける',
              '7つのちがいを見つける'),
)

TEXTS['ko'] = dict(
    SUMMARY='어린아이를 위한 퍼즐, 색칠, 기억력 게임',
    GENERIC_NAME='어린이 게임',
    KEYWORDS='퍼즐;직소;색칠;그림;기억력;짝맞추기;다른그림찾기;어린이;',
    INTRO='playpacks는 어린아이를 위한 그림 게임 모음입니다. 아이가 친구, 생일, 무지개, 꽃, 여름, 크리스마스 같은 주제의 '
          '그림 팩을 고르면, 그 그림으로 네 가지 게임 중 하나를 할 수 있습니다:',
    PRIVACY='이 앱에는 결제도 계정도 없고, 네트워크가 필요 없으며, 아무것도 보내지 않습니다. 설정과 그림은 이 컴퓨터에만 남습니다. '
            '보호자 설정은 간단한 확인 뒤에 있습니다.',
    GAMES=('퍼즐: 제자리에 쏙 맞춰지는 열두 조각 직소 퍼즐',
           '색칠: 그림의 부분을 색칠하거나 도장을 찍고 저장하기',
           '기억력: 한 번에 카드 두 장씩 뒤집어 모든 짝 찾기',
           '다른 그림 찾기: 두 그림에서 다른 곳 일곱 군데 찾기'),
    CAPTIONS=('그림 팩 고르기',
              '열두 조각 퍼즐',
              '그림 색칠하기',
              '짝 찾기',
              '다른 곳 일곱 군데 찾기'),
)

TEXTS['id'] = dict(
    SUMMARY='Puzzle, mewarnai, dan permainan ingatan untuk anak kecil',
    GENERIC_NAME='Permainan anak',
    KEYWORDS='puzzle;teka-teki;jigsaw;mewarnai;melukis;ingatan;pasangan;perbedaan;anak'
             ';',
    INTRO='playpacks adalah kumpulan permainan gambar untuk anak kecil. Anak '
          'memilih paket gambar bertema, seperti teman, ulang tahun, pelangi, '
          'bunga, musim panas, atau Natal, lalu memainkan salah satu dari empat '
          'permainan dengan gambar-gambarnya:',
    PRIVACY='Aplikasi ini tidak punya pembelian maupun akun, tidak butuh jaringan, '
            'dan tidak mengirim apa pun: pengaturan dan lukisan tetap di komputer '
            'ini. Pengaturan untuk orang dewasa ada di balik pemeriksaan sederhana.',
    GAMES=('Puzzle: dua belas keping yang pas di tempatnya',
           'Mewarnai: warnai bagian-bagian gambar atau beri stempel, lalu simpan',
           'Ingatan: balik dua kartu sekaligus dan temukan semua pasangan',
           'Cari perbedaan: temukan tujuh perbedaan di antara dua gambar'),
    CAPTIONS=('Pilih paket gambar',
              'Puzzle dua belas keping',
              'Warnai gambar',
              'Temukan pasangannya',
              'Temukan tujuh perbedaan'),
)

TEXTS['vi'] = dict(
    SUMMARY='Xếp hình, tô màu và trò chơi trí nhớ cho trẻ nhỏ',
    GENERIC_NAME='Trò chơi cho trẻ em',
    KEYWORDS='xếp hình;ghép hình;tô màu;vẽ;trí nhớ;cặp;tìm điểm khác;trẻ em;',
    INTRO='playpacks là bộ trò chơi bằng hình ảnh dành cho trẻ nhỏ. Bé chọn một '
          'gói hình theo chủ đề, như bạn bè, sinh nhật, cầu vồng, hoa, mùa hè hay '
          'Giáng sinh, rồi chơi một trong bốn trò chơi với những hình trong đó:',
    PRIVACY='Ứng dụng không có mua hàng, không có tài khoản, không cần mạng và không '
            'gửi gì đi: cài đặt và tranh vẽ ở lại trên máy tính này. Phần cài đặt '
            'cho người lớn có một bước kiểm tra đơn giản.',
    GAMES=('Xếp hình: mười hai mảnh tự khớp vào chỗ',
           'Tô màu: tô các phần của bức tranh hoặc đóng dấu, rồi giữ lại',
           'Trí nhớ: lật hai thẻ mỗi lần và tìm hết các cặp',
           'Tìm điểm khác: tìm bảy điểm khác nhau giữa hai bức tranh'),
    CAPTIONS=('Chọn một gói hình',
              'Xếp hình mười hai mảnh',
              'Tô màu một bức tranh',
              'Tìm các cặp',
              'Tìm bảy điểm khác nhau'),
)

TEXTS['th'] = dict(
    SUMMARY='จิ๊กซอว์ ระบายสี และเกมความจำสำหรับเด็กเล็ก',
    GENERIC_NAME='เกมสำหรับเด็ก',
    KEYWORDS='จิ๊กซอว์;ต่อภาพ;ระบายสี;วาดภาพ;ความจำ;จับคู่;จับผิดภาพ;เด็ก;',
    INTRO='playpacks คือชุดเกมภาพสำหรับเด็กเล็ก เด็กเลือกชุดภาพตามธีม เช่น เพื่อน '
          'วันเกิด สายรุ้ง ดอกไม้ ฤดูร้อน หรือคริสต์มาส '
          'แล้วเล่นหนึ่งในสี่เกมกับภาพในชุดนั้น:',
    PRIVACY='แอปนี้ไม่มีการซื้อและไม่มีบัญชี ไม่ต้องใช้เครือข่าย และไม่ส่งอะไรออกไป: '
            'การตั้งค่าและภาพวาดอยู่ในคอมพิวเตอร์เครื่องนี้เท่านั้น '
            'การตั้งค่าสำหรับผู้ใหญ่อยู่หลังด่านตรวจง่าย ๆ',
    GAMES=('จิ๊กซอว์: สิบสองชิ้นที่เข้าที่ได้พอดี',
           'ระบายสี: ระบายสีส่วนต่าง ๆ ของภาพหรือปั๊มตรา แล้วเก็บไว้',
           'ความจำ: เปิดการ์ดทีละสองใบและหาคู่ให้ครบ',
           'จับผิดภาพ: หาจุดต่างเจ็ดจุดระหว่างภาพสองภาพ'),
    CAPTIONS=('เลือกชุดภาพ',
              'จิ๊กซอว์สิบสองชิ้น',
              'ระบายสีภาพ',
              'หาคู่',
              'หาจุดต่างเจ็ดจุด'),
)

TEXTS['uk'] = dict(
    SUMMARY='Пазли, розмальовки та ігри на пам’ять для малюків',
    GENERIC_NAME='Дитячі ігри',
    KEYWORDS='пазл;розмальовка;малювання;пам’ять;пари;відмінності;діти;',
    INTRO='playpacks — це набір ігор з картинками для малюків. Дитина вибирає '
          'набір картинок на певну тему, наприклад друзі, день народження, '
          'веселка, квіти, літо чи Різдво, і грає з цими картинками в одну з '
          'чотирьох ігор:',
    PRIVACY='У застосунку немає покупок і облікових записів, йому не потрібна '
            'мережа, і він нічого не надсилає: налаштування та малюнки залишаються '
            'на цьому комп’ютері. Налаштування для дорослих захищені простою '
            'перевіркою.',
    GAMES=('Пазл: дванадцять шматочків, що стають на своє місце',
           'Розмальовка: розфарбовуй частини картинки або став штампи й зберігай '
           'малюнок',
           'Пам’ять: перевертай по дві картки і знайди всі пари',
           'Знайди відмінності: відшукай сім відмінностей між двома картинками'),
    CAPTIONS=('Вибери набір картинок',
              'Пазл із дванадцяти шматочків',
              'Розфарбуй картинку',
              'Знайди пари',
              'Знайди сім відмінностей'),
)

TEXTS['el'] = dict(
    SUMMARY='Παζλ, ζωγραφική και παιχνίδια μνήμης για μικρά παιδιά',
    GENERIC_NAME='Παιδικά παιχνίδια',
    KEYWORDS='παζλ;ζωγραφική;χρωματισμός;μνήμη;ζευγάρια;διαφορές;παιδιά;',
    INTRO='Το playpacks είναι μια συλλογή από παιχνίδια με εικόνες για μικρά '
          'παιδιά. Το παιδί διαλέγει ένα πακέτο εικόνων με θέμα, όπως φίλοι, '
          'γενέθλια, ουράνιο τόξο, λουλούδια, καλοκαίρι ή Χριστούγεννα, και μετά '
          'παίζει ένα από τα τέσσερα παιχνίδια με τις εικόνες του:',
    PRIVACY='Η εφαρμογή δεν έχει αγορές ούτε λογαριασμούς, δεν χρειάζεται δίκτυο και '
            'δεν στέλνει τίποτα: οι ρυθμίσεις και οι ζωγραφιές μένουν σε αυτόν τον '
            'υπολογιστή. Οι ρυθμίσεις για μεγάλους βρίσκονται πίσω από έναν απλό '
            'έλεγχο.',
    GAMES=('Παζλ: δώδεκα κομμάτια που κουμπώνουν στη θέση τους',
           'Ζωγραφική: χρωμάτισε τα μέρη μιας εικόνας ή βάλε σφραγίδες και κράτησέ '
           'την',
           'Μνήμη: γύρνα δύο κάρτες κάθε φορά και βρες όλα τα ζευγάρια',
           'Βρες τις διαφορές: βρες τις επτά διαφορές ανάμεσα σε δύο εικόνες'),
    CAPTIONS=('Διάλεξε ένα πακέτο εικόνων',
              'Ένα παζλ με δώδεκα κομμάτια',
              'Ζωγράφισε μια εικόνα',
              'Βρες τα ζευγάρια',
              'Βρες τις επτά διαφορές'),
)

TEXTS['cs'] = dict(
    SUMMARY='Puzzle, omalovánky a pexeso pro malé děti',
    GENERIC_NAME='Hry pro děti',
    KEYWORDS='puzzle;skládačka;omalovánky;malování;pexeso;paměť;dvojice;rozdíly;děti;',
    INTRO='playpacks je sada obrázkových her pro malé děti. Dítě si vybere balíček '
          'obrázků na nějaké téma, třeba kamarádi, narozeniny, duha, květiny, léto '
          'nebo Vánoce, a pak s jeho obrázky hraje jednu ze čtyř her:',
    PRIVACY='Aplikace nemá žádné nákupy ani účty, nepotřebuje síť a nic neodesílá: '
            'nastavení a obrázky zůstávají v tomto počítači. Nastavení pro dospělé '
            'chrání jednoduchá zábrana.',
    GAMES=('Puzzle: dvanáct dílků, které zapadnou na své místo',
           'Malování: vybarvi části obrázku nebo přidej razítka a obrázek si nech',
           'Pexeso: otáčej vždy dvě karty a najdi všechny dvojice',
           'Hledej rozdíly: najdi sedm rozdílů mezi dvěma obrázky'),
    CAPTIONS=('Vyber balíček obrázků',
              'Puzzle z dvanácti dílků',
              'Vybarvi obrázek',
              'Najdi dvojice',
              'Najdi sedm rozdílů'),
)

TEXTS['sv'] = dict(
    SUMMARY='Pussel, målarbilder och memory för små barn',
    GENERIC_NAME='Barnspel',
    KEYWORDS='pussel;målarbild;måla;memory;par;skillnader;barn;',
    INTRO='playpacks är en samling bildspel för små barn. Barnet väljer ett '
          'bildpaket med ett tema, till exempel vänner, födelsedag, regnbåge, '
          'blommor, sommar eller jul, och spelar sedan ett av fyra spel med '
          'bilderna:',
    PRIVACY='Appen har inga köp och inga konton, behöver inget nätverk och skickar '
            'ingenting: inställningar och målningar stannar på den här datorn. '
            'Inställningarna för vuxna ligger bakom en enkel spärr.',
    GAMES=('Pussel: tolv bitar som klickar på plats',
           'Måla: fyll bildens delar med färg eller lägg till stämplar, och spara '
           'bilden',
           'Memory: vänd två kort i taget och hitta alla par',
           'Hitta felen: hitta de sju skillnaderna mellan två bilder'),
    CAPTIONS=('Välj ett bildpaket',
              'Ett pussel med tolv bitar',
              'Måla en bild',
              'Hitta paren',
              'Hitta de sju skillnaderna'),
)

TEXTS['da'] = dict(
    SUMMARY='Puslespil, tegning og huskespil for små børn',
    GENERIC_NAME='Børnespil',
    KEYWORDS='puslespil;tegning;farvelægning;huskespil;vendespil;par;forskelle;børn;',
    INTRO='playpacks er en samling billedspil for små børn. Barnet vælger en '
          'billedpakke med et tema, for eksempel venner, fødselsdag, regnbue, '
          'blomster, sommer eller jul, og spiller derefter et af fire spil med '
          'billederne:',
    PRIVACY='Appen har ingen køb og ingen konti, har ikke brug for netværk og sender '
            'intet: indstillinger og tegninger bliver på denne computer. '
            'Indstillingerne for voksne ligger bag en enkel spærre.',
    GAMES=('Puslespil: tolv brikker, der klikker på plads',
           'Tegning: farvelæg billedets dele eller sæt stempler på, og gem billedet',
           'Vendespil: vend to kort ad gangen og find alle parrene',
           'Find forskellene: find de syv forskelle mellem to billeder'),
    CAPTIONS=('Vælg en billedpakke',
              'Et puslespil med tolv brikker',
              'Farvelæg et billede',
              'Find parrene',
              'Find de syv forskelle'),
)

TEXTS['nb'] = dict(
    SUMMARY='Puslespill, tegning og huskespill for små barn',
    GENERIC_NAME='Barnespill',
    KEYWORDS='puslespill;tegning;fargelegging;huskespill;par;forskjeller;barn;',
    INTRO='playpacks er en samling bildespill for små barn. Barnet velger en '
          'bildepakke med et tema, for eksempel venner, bursdag, regnbue, '
          'blomster, sommer eller jul, og spiller så ett av fire spill med bildene:',
    PRIVACY='Appen har ingen kjøp og ingen kontoer, trenger ikke nettverk og sender '
            'ingenting: innstillinger og tegninger blir på denne datamaskinen. '
            'Innstillingene for voksne ligger bak en enkel sperre.',
    GAMES=('Puslespill: tolv brikker som klikker på plass',
           'Tegning: fargelegg delene av et bilde eller sett på stempler, og ta '
           'vare på bildet',
           'Huskespill: snu to kort om gangen og finn alle parene',
           'Finn forskjellene: finn de sju forskjellene mellom to bilder'),
    CAPTIONS=('Velg en bildepakke',
              'Et puslespill med tolv brikker',
              'Fargelegg et bilde',
              'Finn parene',
              'Finn de sju forskjellene'),
)

TEXTS['fi'] = dict(
    SUMMARY='Palapelejä, värityskuvia ja muistipelejä pienille lapsille',
    GENERIC_NAME='Lasten pelit',
    KEYWORDS='palapeli;väritys;maalaus;muistipeli;parit;erot;lapset;',
    INTRO='playpacks on kokoelma kuvapelejä pienille lapsille. Lapsi valitsee '
          'aiheen mukaisen kuvapaketin, esimerkiksi ystävät, syntymäpäivä, '
          'sateenkaari, kukat, kesä tai joulu, ja pelaa sitten sen kuvilla yhtä '
          'neljästä pelistä:',
    PRIVACY='Sovelluksessa ei ole ostoksia eikä tilejä, se ei tarvitse verkkoa eikä '
            'lähetä mitään: asetukset ja maalaukset pysyvät tällä tietokoneella. '
            'Aikuisten asetukset ovat yksinkertaisen tarkistuksen takana.',
    GAMES=('Palapeli: kaksitoista palaa, jotka napsahtavat paikoilleen',
           'Maalaus: väritä kuvan osat tai lisää leimoja ja tallenna kuva',
           'Muistipeli: käännä kaksi korttia kerrallaan ja löydä kaikki parit',
           'Etsi erot: löydä seitsemän eroa kahden kuvan välillä'),
    CAPTIONS=('Valitse kuvapaketti',
              'Kahdentoista palan palapeli',
              'Väritä kuva',
              'Löydä parit',
              'Löydä seitsemän eroa'),
)

TEXTS['hu'] = dict(
    SUMMARY='Kirakós, színezős és memóriajátékok kisgyerekeknek',
    GENERIC_NAME='Gyerekjátékok',
    KEYWORDS='kirakó;puzzle;színező;festés;memória;párok;különbségek;gyerekek;',
    INTRO='A playpacks képes játékok gyűjteménye kisgyerekeknek. A gyerek '
          'kiválaszt egy témás képcsomagot, például barátok, születésnap, '
          'szivárvány, virágok, nyár vagy karácsony, majd a képeivel játszik a '
          'négy játék egyikével:',
    PRIVACY='Az alkalmazásban nincs vásárlás és nincs fiók, nem kell hozzá hálózat, '
            'és nem küld el semmit: a beállítások és a festmények ezen a '
            'számítógépen maradnak. A felnőtteknek szóló beállítások egy egyszerű '
            'ellenőrzés mögött vannak.',
    GAMES=('Kirakó: tizenkét darab, amely a helyére pattan',
           'Festés: színezd ki a kép részeit vagy tegyél rá pecsétet, aztán tartsd '
           'meg',
           'Memória: egyszerre két kártyát fordíts fel, és találd meg az összes párt',
           'Különbségkereső: találd meg a hét különbséget két kép között'),
    CAPTIONS=('Válassz képcsomagot',
              'Tizenkét darabos kirakó',
              'Színezz ki egy képet',
              'Találd meg a párokat',
              'Találd meg a hét különbséget'),
)

TEXTS['ro'] = dict(
    SUMMARY='Puzzle, colorat și jocuri de memorie pentru copii mici',
    GENERIC_NAME='Jocuri pentru copii',
    KEYWORDS='puzzle;colorat;desen;pictură;memorie;perechi;diferențe;copii;',
    INTRO='playpacks este un set de jocuri cu imagini pentru copii mici. Copilul '
          'alege un pachet de imagini cu o temă, de exemplu prieteni, zi de '
          'naștere, curcubeu, flori, vară sau Crăciun, apoi joacă unul dintre cele '
          'patru jocuri cu imaginile lui:',
    PRIVACY='Aplicația nu are cumpărături și nici conturi, nu are nevoie de rețea și '
            'nu trimite nimic: setările și desenele rămân pe acest calculator. '
            'Setările pentru adulți sunt protejate de o verificare simplă.',
    GAMES=('Puzzle: douăsprezece piese care se potrivesc la locul lor',
           'Colorat: colorează părțile unui desen sau pune ștampile, apoi '
           'păstrează-l',
           'Memorie: întoarce câte două cărți și găsește toate perechile',
           'Găsește diferențele: găsește cele șapte diferențe dintre două imagini'),
    CAPTIONS=('Alege un pachet de imagini',
              'Un puzzle de douăsprezece piese',
              'Colorează un desen',
              'Găsește perechile',
              'Găsește cele șapte diferențe'),
)
