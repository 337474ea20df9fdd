"""The morning newspapers of the stories: the day lists (candidates with their conditions) and their texts in
the twelve languages. Read by make_calendar_sections.py."""

NO_CONDITION = "data/story/conditions/NoCondition"


def paper(day, sides=1, note=False):
    """One day's newspaper content: the main article and its side articles, keys under newspaper/day<N>."""
    def section(part):
        return {"Title": f"newspaper/day{day}/{part}_title", "Description": f"newspaper/day{day}/{part}_description",
                "HasHandwriting": False, "Handwriting": ""}
    main = section("main")
    if note:
        main["HasHandwriting"] = True
        main["Handwriting"] = f"newspaper/day{day}/note"
    return {"MainSection": main, "SubSections": [section(f"side{i + 1}") for i in range(sides)]}


# Day lists by day index: each a list of (condition, content) in priority order.
NEWSPAPERS = {
    "Ristova": [[(NO_CONDITION, paper(1, note=True))], [(NO_CONDITION, paper(2))], [(NO_CONDITION, paper(3))],
                [(NO_CONDITION, paper(4))]],
    "TessuqeVirus": [[(NO_CONDITION, paper(1))], [(NO_CONDITION, paper(2))]],
    "StraitofKelvora": [[(NO_CONDITION, paper(1))], [(NO_CONDITION, paper(2))]],
}

LANGUAGES = ["en", "ar", "ru", "de", "es", "ja", "pl", "fr", "pt", "id", "vi", "fa"]


def texts(rows):
    """rows: key -> list of twelve texts in LANGUAGES order; returns language -> key -> text."""
    out = {language: {} for language in LANGUAGES}
    for key, values in rows.items():
        assert len(values) == len(LANGUAGES), key
        for language, value in zip(LANGUAGES, values):
            out[language][key] = value
    return out


RISTOVA = {
    "newspaper/common/name": [
        "THE RISTOVA HERALD", "بشير ريستوفا", "ВЕСТНИК РИСТОВЫ", "RISTOVAER BOTE", "EL HERALDO DE RISTOVA",
        "リストヴァ新報", "KURIER RISTOWSKI", "LE HÉRAUT DE RISTOVA", "O ARAUTO DE RISTOVA", "WARTA RISTOVA",
        "BÁO RISTOVA", "پیک ریستوا"],
    "newspaper/day1/main_title": [
        "BORDER CHECKPOINT REOPENS", "إعادة فتح نقطة التفتيش الحدودية", "ПОГРАНИЧНЫЙ ПУНКТ СНОВА ОТКРЫТ",
        "GRENZPOSTEN WIEDER GEÖFFNET", "REABRE EL PUESTO FRONTERIZO", "国境検問所が再開", "PRZEJŚCIE GRANICZNE ZNÓW OTWARTE",
        "LE POSTE FRONTIÈRE ROUVRE", "POSTO DE FRONTEIRA REABRE", "POS PERBATASAN DIBUKA KEMBALI",
        "TRẠM KIỂM SOÁT BIÊN GIỚI MỞ CỬA TRỞ LẠI", "پاسگاه مرزی دوباره باز شد"],
    "newspaper/day1/main_description": [
        "After months of closure the northern checkpoint opens its gates again. The ministry promises strict "
        "checks of every paper shown at the booth.",
        "بعد أشهر من الإغلاق تفتح نقطة التفتيش الشمالية أبوابها من جديد. وتعد الوزارة بتدقيق صارم في كل وثيقة تُقدَّم في الكشك.",
        "После многомесячного закрытия северный пункт снова открывает ворота. Министерство обещает строгую "
        "проверку каждого документа в будке.",
        "Nach Monaten der Schließung öffnet der Nordposten wieder seine Tore. Das Ministerium verspricht eine "
        "strenge Prüfung aller Papiere am Schalter.",
        "Tras meses cerrado, el puesto del norte vuelve a abrir sus puertas. El ministerio promete revisar con "
        "rigor cada documento presentado en la caseta.",
        "数か月の閉鎖を経て、北の検問所が再び門を開く。省はブースで示されるすべての書類を厳しく審査すると約束した。",
        "Po miesiącach zamknięcia północne przejście znów otwiera bramy. Ministerstwo obiecuje surową kontrolę "
        "każdego dokumentu w budce.",
        "Après des mois de fermeture, le poste du nord rouvre ses portes. Le ministère promet un contrôle strict "
        "de chaque papier présenté au guichet.",
        "Depois de meses fechado, o posto do norte volta a abrir os portões. O ministério promete verificar com "
        "rigor cada documento apresentado na cabine.",
        "Setelah berbulan-bulan ditutup, pos utara kembali membuka gerbangnya. Kementerian menjanjikan pemeriksaan "
        "ketat atas setiap dokumen di loket.",
        "Sau nhiều tháng đóng cửa, trạm phía bắc mở cổng trở lại. Bộ hứa sẽ kiểm tra nghiêm ngặt mọi giấy tờ "
        "được trình tại quầy.",
        "پس از ماه‌ها تعطیلی، پاسگاه شمالی دوباره درهایش را باز می‌کند. وزارت وعده داده است که همهٔ مدارک در باجه با دقت بررسی شوند."],
    "newspaper/day1/side1_title": [
        "Bread prices rise again", "أسعار الخبز ترتفع مجددًا", "Хлеб снова дорожает", "Brotpreise steigen erneut",
        "El pan vuelve a subir", "パンの値段がまた上昇", "Chleb znowu drożeje", "Le prix du pain grimpe encore",
        "O preço do pão sobe outra vez", "Harga roti naik lagi", "Giá bánh mì lại tăng", "قیمت نان باز هم بالا رفت"],
    "newspaper/day1/side1_description": [
        "Bakers blame the cost of flour; families queue from dawn.",
        "الخبازون يلومون غلاء الطحين، والعائلات تصطف منذ الفجر.",
        "Пекари винят дорогую муку; семьи стоят в очередях с рассвета.",
        "Die Bäcker nennen das teure Mehl als Grund; Familien stehen ab dem Morgengrauen an.",
        "Los panaderos culpan al precio de la harina; las familias hacen cola desde el amanecer.",
        "パン屋は小麦粉の高騰のせいだと言い、家族は夜明けから列に並ぶ。",
        "Piekarze winią drogą mąkę; rodziny stoją w kolejkach od świtu.",
        "Les boulangers accusent le prix de la farine ; les familles font la queue dès l'aube.",
        "Os padeiros culpam o custo da farinha; as famílias fazem fila desde a madrugada.",
        "Tukang roti menyalahkan mahalnya tepung; keluarga mengantre sejak subuh.",
        "Thợ làm bánh đổ lỗi cho giá bột mì; các gia đình xếp hàng từ lúc rạng sáng.",
        "نانواها گرانی آرد را مقصر می‌دانند؛ خانواده‌ها از سحر در صف می‌ایستند."],
    "newspaper/day1/note": [
        "Your first day. Don't be late!", "يومك الأول. لا تتأخر!", "Твой первый день. Не опаздывай!",
        "Dein erster Tag. Komm nicht zu spät!", "Tu primer día. ¡No llegues tarde!", "初出勤の日。遅れないで!",
        "Twój pierwszy dzień. Nie spóźnij się!", "Ton premier jour. Ne sois pas en retard !",
        "O teu primeiro dia. Não te atrases!", "Hari pertamamu. Jangan terlambat!", "Ngày đầu tiên. Đừng đến muộn!",
        "روز اول کارت است. دیر نکن!"],
    "newspaper/day2/main_title": [
        "NEW INSPECTORS PRAISED", "إشادة بالمفتشين الجدد", "НОВЫХ ИНСПЕКТОРОВ ХВАЛЯТ", "LOB FÜR DIE NEUEN INSPEKTOREN",
        "ELOGIOS A LOS NUEVOS INSPECTORES", "新任検査官に称賛の声", "POCHWAŁY DLA NOWYCH INSPEKTORÓW",
        "LES NOUVEAUX INSPECTEURS SALUÉS", "NOVOS INSPETORES ELOGIADOS", "INSPEKTUR BARU DIPUJI",
        "CÁC THANH TRA MỚI ĐƯỢC KHEN NGỢI", "تقدیر از بازرسان تازه‌کار"],
    "newspaper/day2/main_description": [
        "The ministry reports that the new inspectors turned away forged passports on their very first day.",
        "تفيد الوزارة بأن المفتشين الجدد ردّوا جوازات سفر مزورة منذ يومهم الأول.",
        "Министерство сообщает, что новые инспекторы уже в первый день отсеяли поддельные паспорта.",
        "Das Ministerium meldet, dass die neuen Inspektoren schon am ersten Tag gefälschte Pässe zurückwiesen.",
        "El ministerio informa de que los nuevos inspectores rechazaron pasaportes falsos ya en su primer día.",
        "省の発表によると、新任検査官は初日から偽造旅券を見抜いて入国を拒んだ。",
        "Ministerstwo podaje, że nowi inspektorzy już pierwszego dnia odrzucili podrobione paszporty.",
        "Le ministère annonce que les nouveaux inspecteurs ont refoulé de faux passeports dès leur premier jour.",
        "O ministério informa que os novos inspetores recusaram passaportes falsos logo no primeiro dia.",
        "Kementerian melaporkan bahwa para inspektur baru menolak paspor palsu sejak hari pertama mereka.",
        "Bộ cho biết các thanh tra mới đã từ chối hộ chiếu giả ngay trong ngày đầu tiên.",
        "وزارت گزارش می‌دهد که بازرسان تازه‌کار از همان روز اول گذرنامه‌های جعلی را رد کردند."],
    "newspaper/day2/side1_title": [
        "Cold winter ahead", "شتاء بارد قادم", "Впереди холодная зима", "Ein kalter Winter naht", "Se acerca un invierno frío",
        "厳しい冬が到来", "Nadchodzi mroźna zima", "Un hiver froid s'annonce", "Vem aí um inverno frio",
        "Musim dingin yang keras akan datang", "Mùa đông lạnh giá sắp đến", "زمستانی سرد در راه است"],
    "newspaper/day2/side1_description": [
        "The weather office warns of early snow; coal will be rationed.",
        "مكتب الأرصاد يحذر من ثلوج مبكرة، وسيُوزَّع الفحم بالحصص.",
        "Метеослужба предупреждает о раннем снеге; уголь будут выдавать по нормам.",
        "Der Wetterdienst warnt vor frühem Schnee; Kohle wird rationiert.",
        "La oficina del tiempo avisa de nevadas tempranas; el carbón se racionará.",
        "気象局は早い降雪を警告。石炭は配給制になる。",
        "Służba pogodowa ostrzega przed wczesnym śniegiem; węgiel będzie racjonowany.",
        "La météo annonce une neige précoce ; le charbon sera rationné.",
        "O serviço meteorológico avisa de neve precoce; o carvão será racionado.",
        "Kantor cuaca memperingatkan salju lebih awal; batu bara akan dijatah.",
        "Cơ quan thời tiết cảnh báo tuyết rơi sớm; than sẽ được phân phối theo định mức.",
        "ادارهٔ هواشناسی از برف زودهنگام خبر می‌دهد؛ زغال‌سنگ سهمیه‌بندی می‌شود."],
    "newspaper/day3/main_title": [
        "SMUGGLERS ARRESTED AT THE BORDER", "القبض على مهربين عند الحدود", "НА ГРАНИЦЕ ЗАДЕРЖАНЫ КОНТРАБАНДИСТЫ",
        "SCHMUGGLER AN DER GRENZE GEFASST", "DETENIDOS CONTRABANDISTAS EN LA FRONTERA", "国境で密輸業者を逮捕",
        "PRZEMYTNICY ZATRZYMANI NA GRANICY", "DES CONTREBANDIERS ARRÊTÉS À LA FRONTIÈRE", "CONTRABANDISTAS PRESOS NA FRONTEIRA",
        "PENYELUNDUP DITANGKAP DI PERBATASAN", "BẮT GIỮ NHÓM BUÔN LẬU TẠI BIÊN GIỚI", "دستگیری قاچاقچیان در مرز"],
    "newspaper/day3/main_description": [
        "Police seized forged entry permits hidden in a truck of cabbages. Inspectors are asked to check every seal.",
        "ضبطت الشرطة تصاريح دخول مزورة مخبأة في شاحنة ملفوف. ويُطلب من المفتشين التحقق من كل ختم.",
        "Полиция изъяла поддельные разрешения на въезд, спрятанные в грузовике с капустой. Инспекторов просят "
        "проверять каждую печать.",
        "Die Polizei fand gefälschte Einreisegenehmigungen in einem Kohllaster. Die Inspektoren sollen jedes "
        "Siegel prüfen.",
        "La policía incautó permisos de entrada falsos escondidos en un camión de coles. Se pide a los "
        "inspectores revisar cada sello.",
        "警察はキャベツを積んだトラックに隠された偽造入国許可証を押収した。検査官はすべての印章を確かめるよう求められている。",
        "Policja przejęła podrobione zezwolenia na wjazd ukryte w ciężarówce z kapustą. Inspektorzy mają "
        "sprawdzać każdą pieczęć.",
        "La police a saisi de faux permis d'entrée cachés dans un camion de choux. Les inspecteurs doivent "
        "vérifier chaque cachet.",
        "A polícia apreendeu autorizações de entrada falsas escondidas num camião de couves. Pede-se aos "
        "inspetores que verifiquem cada selo.",
        "Polisi menyita izin masuk palsu yang disembunyikan di truk kubis. Para inspektur diminta memeriksa "
        "setiap segel.",
        "Cảnh sát thu giữ giấy phép nhập cảnh giả giấu trong xe chở bắp cải. Thanh tra được yêu cầu kiểm tra "
        "từng con dấu.",
        "پلیس مجوزهای ورود جعلی را که در کامیونی پر از کلم پنهان شده بود کشف کرد. از بازرسان خواسته شده همهٔ مهرها را بررسی کنند."],
    "newspaper/day3/side1_title": [
        "Hospital short of medicine", "نقص الأدوية في المستشفى", "В больнице не хватает лекарств",
        "Krankenhaus fehlt es an Medizin", "El hospital, sin medicinas", "病院で薬が不足", "Szpitalowi brakuje leków",
        "L'hôpital manque de médicaments", "Hospital sem medicamentos", "Rumah sakit kekurangan obat",
        "Bệnh viện thiếu thuốc", "کمبود دارو در بیمارستان"],
    "newspaper/day3/side1_description": [
        "Doctors ask the government to let supplies through the border.",
        "الأطباء يطالبون الحكومة بالسماح بمرور الإمدادات عبر الحدود.",
        "Врачи просят правительство пропустить поставки через границу.",
        "Ärzte bitten die Regierung, Lieferungen über die Grenze zu lassen.",
        "Los médicos piden al gobierno que deje pasar los suministros por la frontera.",
        "医師たちは物資を国境から通すよう政府に求めている。",
        "Lekarze proszą rząd o przepuszczenie dostaw przez granicę.",
        "Les médecins demandent au gouvernement de laisser passer les livraisons à la frontière.",
        "Os médicos pedem ao governo que deixe passar os abastecimentos pela fronteira.",
        "Para dokter meminta pemerintah meloloskan pasokan melewati perbatasan.",
        "Các bác sĩ đề nghị chính phủ cho hàng tiếp tế qua biên giới.",
        "پزشکان از دولت می‌خواهند اجازه دهد داروها از مرز عبور کنند."],
    "newspaper/day4/main_title": [
        "ID CARDS NOW REQUIRED", "بطاقات الهوية مطلوبة الآن", "ТЕПЕРЬ НУЖНО УДОСТОВЕРЕНИЕ ЛИЧНОСТИ",
        "PERSONALAUSWEIS JETZT PFLICHT", "AHORA SE EXIGE EL DOCUMENTO DE IDENTIDAD", "身分証明書の提示が義務に",
        "DOWÓD OSOBISTY TERAZ OBOWIĄZKOWY", "LA CARTE D'IDENTITÉ DÉSORMAIS EXIGÉE", "BILHETE DE IDENTIDADE AGORA OBRIGATÓRIO",
        "KARTU IDENTITAS KINI WAJIB", "TỪ NAY BẮT BUỘC CÓ THẺ CĂN CƯỚC", "کارت شناسایی از امروز الزامی است"],
    "newspaper/day4/main_description": [
        "From today every citizen crossing the border must also show an identity card.",
        "ابتداءً من اليوم يجب على كل مواطن يعبر الحدود أن يقدّم بطاقة هوية أيضًا.",
        "С сегодняшнего дня каждый гражданин, пересекающий границу, должен предъявить и удостоверение личности.",
        "Ab heute muss jeder Bürger an der Grenze auch einen Personalausweis vorzeigen.",
        "Desde hoy, todo ciudadano que cruce la frontera debe mostrar también su documento de identidad.",
        "本日から、国境を越えるすべての市民は身分証明書も提示しなければならない。",
        "Od dziś każdy obywatel przekraczający granicę musi okazać także dowód osobisty.",
        "Dès aujourd'hui, tout citoyen qui passe la frontière doit aussi présenter sa carte d'identité.",
        "A partir de hoje, todo o cidadão que atravesse a fronteira tem também de mostrar o bilhete de identidade.",
        "Mulai hari ini setiap warga yang melintasi perbatasan juga wajib menunjukkan kartu identitas.",
        "Từ hôm nay, mọi công dân qua biên giới đều phải xuất trình thêm thẻ căn cước.",
        "از امروز هر شهروندی که از مرز می‌گذرد باید کارت شناسایی هم نشان دهد."],
    "newspaper/day4/side1_title": [
        "Factory workers on strike", "عمال المصانع في إضراب", "Рабочие заводов бастуют", "Fabrikarbeiter im Streik",
        "Huelga de obreros", "工場労働者がストライキ", "Strajk robotników fabryk", "Les ouvriers en grève",
        "Operários em greve", "Buruh pabrik mogok kerja", "Công nhân nhà máy đình công", "اعتصاب کارگران کارخانه"],
    "newspaper/day4/side1_description": [
        "The workers demand that their wages be paid on time.",
        "يطالب العمال بدفع أجورهم في موعدها.",
        "Рабочие требуют вовремя выплачивать зарплату.",
        "Die Arbeiter fordern, dass ihre Löhne pünktlich gezahlt werden.",
        "Los obreros exigen cobrar sus salarios a tiempo.",
        "労働者たちは賃金の期日どおりの支払いを求めている。",
        "Robotnicy żądają terminowej wypłaty pensji.",
        "Les ouvriers exigent que leurs salaires soient versés à temps.",
        "Os operários exigem que os salários sejam pagos a tempo.",
        "Para buruh menuntut upah dibayar tepat waktu.",
        "Công nhân đòi được trả lương đúng hạn.",
        "کارگران خواستار پرداخت به‌موقع دستمزدهایشان هستند."],
}

TESSUQE_VIRUS = {
    "newspaper/common/name": [
        "THE TESSUQE COURIER", "ساعي تيسوقي", "ТЕССУКСКИЙ КУРЬЕР", "TESSUQER KURIER", "EL CORREO DE TESSUQE",
        "テッスケ通信", "KURIER TESSUQE", "LE COURRIER DE TESSUQE", "O CORREIO DE TESSUQE", "KURIR TESSUQE",
        "BƯU TÍN TESSUQE", "پیک تسوقه"],
    "newspaper/day1/main_title": [
        "A NEW VIRUS SPREADS IN THE EAST", "فيروس جديد ينتشر في الشرق", "НА ВОСТОКЕ РАСПРОСТРАНЯЕТСЯ НОВЫЙ ВИРУС",
        "NEUES VIRUS BREITET SICH IM OSTEN AUS", "UN NUEVO VIRUS SE EXTIENDE POR EL ESTE", "東部で新型ウイルスが拡大",
        "NOWY WIRUS SZERZY SIĘ NA WSCHODZIE", "UN NOUVEAU VIRUS SE PROPAGE À L'EST", "NOVO VÍRUS ESPALHA-SE NO LESTE",
        "VIRUS BARU MENYEBAR DI TIMUR", "VIRUS MỚI LAN RỘNG Ở PHÍA ĐÔNG", "ویروسی تازه در شرق پخش می‌شود"],
    "newspaper/day1/main_description": [
        "Doctors report a fast-spreading fever. The border stays open, but every traveller must now carry a "
        "vaccine card.",
        "يبلّغ الأطباء عن حمّى سريعة الانتشار. تبقى الحدود مفتوحة، لكن على كل مسافر أن يحمل بطاقة تطعيم.",
        "Врачи сообщают о быстро распространяющейся лихорадке. Граница открыта, но каждый путник теперь должен "
        "иметь карту прививок.",
        "Ärzte melden ein sich rasch ausbreitendes Fieber. Die Grenze bleibt offen, doch jeder Reisende braucht "
        "nun einen Impfausweis.",
        "Los médicos informan de una fiebre que se propaga rápido. La frontera sigue abierta, pero todo viajero "
        "debe llevar ahora una cartilla de vacunación.",
        "医師たちは急速に広がる熱病を報告している。国境は開いたままだが、旅行者は全員ワクチン証明書を携帯しなければならない。",
        "Lekarze donoszą o szybko szerzącej się gorączce. Granica pozostaje otwarta, ale każdy podróżny musi "
        "mieć teraz kartę szczepień.",
        "Les médecins signalent une fièvre qui se répand vite. La frontière reste ouverte, mais chaque voyageur "
        "doit désormais porter un carnet de vaccination.",
        "Os médicos relatam uma febre que se espalha depressa. A fronteira continua aberta, mas cada viajante "
        "tem agora de levar um cartão de vacinação.",
        "Dokter melaporkan demam yang cepat menyebar. Perbatasan tetap dibuka, tetapi setiap pelancong kini "
        "wajib membawa kartu vaksin.",
        "Các bác sĩ báo cáo một cơn sốt lây lan nhanh. Biên giới vẫn mở, nhưng mọi du khách giờ phải mang "
        "theo thẻ tiêm chủng.",
        "پزشکان از تبی خبر می‌دهند که به‌سرعت پخش می‌شود. مرز باز می‌ماند، اما هر مسافر اکنون باید کارت واکسن همراه داشته باشد."],
    "newspaper/day1/side1_title": [
        "Masks sold out", "نفاد الكمامات", "Маски распроданы", "Masken ausverkauft", "Mascarillas agotadas",
        "マスクが売り切れ", "Maseczki wyprzedane", "Plus de masques en vente", "Máscaras esgotadas", "Masker habis terjual",
        "Khẩu trang cháy hàng", "ماسک‌ها تمام شد"],
    "newspaper/day1/side1_description": [
        "Pharmacies ran out of masks before noon.", "نفدت الكمامات من الصيدليات قبل الظهر.",
        "В аптеках маски закончились ещё до полудня.", "Die Apotheken hatten schon vor Mittag keine Masken mehr.",
        "Las farmacias se quedaron sin mascarillas antes del mediodía.", "薬局では昼前にマスクがなくなった。",
        "W aptekach zabrakło maseczek jeszcze przed południem.", "Les pharmacies n'avaient plus de masques avant midi.",
        "As farmácias ficaram sem máscaras antes do meio-dia.", "Apotek kehabisan masker sebelum tengah hari.",
        "Các hiệu thuốc hết khẩu trang trước buổi trưa.", "داروخانه‌ها پیش از ظهر ماسک نداشتند."],
    "newspaper/day2/main_title": [
        "VACCINE CARDS CHECKED AT THE BORDER", "فحص بطاقات التطعيم على الحدود", "НА ГРАНИЦЕ ПРОВЕРЯЮТ КАРТЫ ПРИВИВОК",
        "IMPFAUSWEISE AN DER GRENZE GEPRÜFT", "CONTROL DE CARTILLAS DE VACUNACIÓN EN LA FRONTERA", "国境でワクチン証明書を確認",
        "KONTROLA KART SZCZEPIEŃ NA GRANICY", "LES CARNETS DE VACCINATION CONTRÔLÉS À LA FRONTIÈRE",
        "CARTÕES DE VACINAÇÃO VERIFICADOS NA FRONTEIRA", "KARTU VAKSIN DIPERIKSA DI PERBATASAN",
        "KIỂM TRA THẺ TIÊM CHỦNG TẠI BIÊN GIỚI", "بررسی کارت واکسن در مرز"],
    "newspaper/day2/main_description": [
        "Inspectors are told to turn away anyone without a valid vaccine card.",
        "صدرت التعليمات للمفتشين بردّ كل من لا يحمل بطاقة تطعيم سارية.",
        "Инспекторам велено не пропускать никого без действующей карты прививок.",
        "Die Inspektoren sollen jeden ohne gültigen Impfausweis abweisen.",
        "Se ordena a los inspectores rechazar a quien no tenga una cartilla de vacunación válida.",
        "検査官には、有効なワクチン証明書を持たない者を全員追い返すよう指示が出た。",
        "Inspektorzy mają zawracać każdego bez ważnej karty szczepień.",
        "Les inspecteurs doivent refouler toute personne sans carnet de vaccination valable.",
        "Os inspetores devem recusar quem não tiver um cartão de vacinação válido.",
        "Para inspektur diperintahkan menolak siapa pun tanpa kartu vaksin yang sah.",
        "Thanh tra được lệnh từ chối bất kỳ ai không có thẻ tiêm chủng hợp lệ.",
        "به بازرسان دستور داده شده هر کسی را که کارت واکسن معتبر ندارد برگردانند."],
    "newspaper/day2/side1_title": [
        "Schools close for two weeks", "إغلاق المدارس أسبوعين", "Школы закрыты на две недели",
        "Schulen für zwei Wochen geschlossen", "Las escuelas cierran dos semanas", "学校が2週間休校",
        "Szkoły zamknięte na dwa tygodnie", "Les écoles ferment deux semaines", "Escolas fecham por duas semanas",
        "Sekolah ditutup dua minggu", "Trường học đóng cửa hai tuần", "مدرسه‌ها دو هفته تعطیل شدند"],
    "newspaper/day2/side1_description": [
        "Children stay at home while the fever spreads.", "يبقى الأطفال في البيوت ما دامت الحمّى تنتشر.",
        "Дети остаются дома, пока распространяется лихорадка.", "Die Kinder bleiben zu Hause, solange das Fieber umgeht.",
        "Los niños se quedan en casa mientras se extiende la fiebre.", "熱病が広がる間、子どもたちは家で過ごす。",
        "Dzieci zostają w domach, dopóki szerzy się gorączka.", "Les enfants restent à la maison tant que la fièvre se répand.",
        "As crianças ficam em casa enquanto a febre se espalha.", "Anak-anak tinggal di rumah selama demam menyebar.",
        "Trẻ em ở nhà trong khi cơn sốt lan rộng.", "تا وقتی تب پخش می‌شود، بچه‌ها در خانه می‌مانند."],
}

STRAIT_OF_KELVORA = {
    "newspaper/common/name": [
        "KELVORA TIDINGS", "أنباء كيلفورا", "КЕЛВОРСКИЕ ВЕСТИ", "KELVORAER NACHRICHTEN", "NOTICIAS DE KELVORA",
        "ケルヴォラ報知", "WIEŚCI Z KELWORY", "LES NOUVELLES DE KELVORA", "NOTÍCIAS DE KELVORA", "KABAR KELVORA",
        "TIN TỨC KELVORA", "اخبار کلوورا"],
    "newspaper/day1/main_title": [
        "SHIPS WAIT AT THE STRAIT", "سفن تنتظر عند المضيق", "СУДА ЖДУТ У ПРОЛИВА", "SCHIFFE WARTEN AN DER MEERENGE",
        "BARCOS EN ESPERA EN EL ESTRECHO", "海峡で待機する船舶", "STATKI CZEKAJĄ W CIEŚNINIE", "LES NAVIRES ATTENDENT AU DÉTROIT",
        "NAVIOS À ESPERA NO ESTREITO", "KAPAL-KAPAL MENUNGGU DI SELAT", "TÀU THUYỀN CHỜ Ở EO BIỂN", "کشتی‌ها در تنگه منتظرند"],
    "newspaper/day1/main_description": [
        "Dozens of ships lie at anchor outside the harbour while the new customs post checks their cargo.",
        "عشرات السفن راسية خارج الميناء بينما يفحص مركز الجمارك الجديد حمولاتها.",
        "Десятки судов стоят на якоре у гавани, пока новый таможенный пост проверяет их груз.",
        "Dutzende Schiffe ankern vor dem Hafen, während der neue Zollposten ihre Fracht prüft.",
        "Decenas de barcos fondean fuera del puerto mientras el nuevo puesto de aduanas revisa su carga.",
        "新しい税関が積み荷を検査する間、数十隻の船が港の外に停泊している。",
        "Dziesiątki statków stoją na kotwicy przed portem, a nowy posterunek celny sprawdza ich ładunek.",
        "Des dizaines de navires mouillent devant le port pendant que le nouveau poste de douane contrôle leur cargaison.",
        "Dezenas de navios estão fundeados fora do porto enquanto o novo posto alfandegário verifica a carga.",
        "Puluhan kapal membuang sauh di luar pelabuhan sementara pos bea cukai baru memeriksa muatannya.",
        "Hàng chục con tàu neo ngoài cảng trong khi trạm hải quan mới kiểm tra hàng hóa.",
        "ده‌ها کشتی بیرون بندر لنگر انداخته‌اند و پاسگاه گمرکی تازه بارشان را بررسی می‌کند."],
    "newspaper/day1/side1_title": [
        "Fishermen fear for their catch", "الصيادون قلقون على صيدهم", "Рыбаки боятся за улов", "Fischer bangen um ihren Fang",
        "Los pescadores temen por sus capturas", "漁師たちは漁獲を心配", "Rybacy boją się o połów",
        "Les pêcheurs craignent pour leur pêche", "Pescadores temem pela pesca", "Nelayan cemas akan tangkapan mereka",
        "Ngư dân lo cho mẻ cá", "ماهیگیران نگران صیدشان هستند"],
    "newspaper/day1/side1_description": [
        "Patrol boats block the old fishing grounds.", "زوارق الدورية تغلق مناطق الصيد القديمة.",
        "Патрульные катера перекрыли старые места лова.", "Patrouillenboote sperren die alten Fanggründe.",
        "Las patrulleras bloquean los antiguos caladeros.", "巡視船が昔からの漁場を封鎖している。",
        "Łodzie patrolowe blokują dawne łowiska.", "Des patrouilleurs bloquent les anciennes zones de pêche.",
        "Barcos de patrulha bloqueiam os antigos pesqueiros.", "Kapal patroli menutup wilayah tangkapan lama.",
        "Tàu tuần tra chặn các ngư trường cũ.", "قایق‌های گشتی صیدگاه‌های قدیمی را بسته‌اند."],
    "newspaper/day2/main_title": [
        "CUSTOMS DUTY RAISED", "رفع الرسوم الجمركية", "ТАМОЖЕННАЯ ПОШЛИНА ПОВЫШЕНА", "ZOLL ERHÖHT",
        "SUBEN LOS ARANCELES", "関税を引き上げ", "CŁO PODNIESIONE", "LES DROITS DE DOUANE AUGMENTENT",
        "DIREITOS ALFANDEGÁRIOS AUMENTAM", "BEA CUKAI DINAIKKAN", "TĂNG THUẾ HẢI QUAN", "افزایش عوارض گمرکی"],
    "newspaper/day2/main_description": [
        "The harbour office doubles the duty on foreign cargo. Inspectors must collect it before a ship may sail on.",
        "يضاعف مكتب الميناء الرسوم على البضائع الأجنبية، وعلى المفتشين تحصيلها قبل أن تواصل السفينة إبحارها.",
        "Портовое управление удваивает пошлину на иностранный груз. Инспекторы должны взыскать её, прежде чем "
        "судно пойдёт дальше.",
        "Das Hafenamt verdoppelt den Zoll auf ausländische Fracht. Die Inspektoren müssen ihn erheben, bevor ein "
        "Schiff weiterfahren darf.",
        "La oficina del puerto duplica el arancel de la carga extranjera. Los inspectores deben cobrarlo antes "
        "de que un barco siga su rumbo.",
        "港湾局は外国貨物の関税を倍にした。船が出港する前に検査官が徴収しなければならない。",
        "Urząd portowy podwaja cło na zagraniczny ładunek. Inspektorzy muszą je pobrać, zanim statek popłynie dalej.",
        "La capitainerie double les droits sur les cargaisons étrangères. Les inspecteurs doivent les percevoir "
        "avant qu'un navire reparte.",
        "A capitania duplica os direitos sobre a carga estrangeira. Os inspetores têm de os cobrar antes de o "
        "navio seguir viagem.",
        "Kantor pelabuhan melipatgandakan bea untuk muatan asing. Para inspektur harus menagihnya sebelum kapal "
        "boleh berlayar lagi.",
        "Văn phòng cảng tăng gấp đôi thuế với hàng nước ngoài. Thanh tra phải thu trước khi tàu được đi tiếp.",
        "ادارهٔ بندر عوارض بار خارجی را دو برابر کرده است. بازرسان باید پیش از حرکت کشتی آن را دریافت کنند."],
    "newspaper/day2/side1_title": [
        "Storm warning", "تحذير من عاصفة", "Штормовое предупреждение", "Sturmwarnung", "Aviso de tormenta", "暴風警報",
        "Ostrzeżenie przed sztormem", "Alerte à la tempête", "Aviso de tempestade", "Peringatan badai", "Cảnh báo bão",
        "هشدار توفان"],
    "newspaper/day2/side1_description": [
        "High waves are expected along the coast tonight.", "يُتوقع ارتفاع الأمواج على طول الساحل الليلة.",
        "Этой ночью у побережья ожидаются высокие волны.", "Heute Nacht werden an der Küste hohe Wellen erwartet.",
        "Se esperan olas altas en la costa esta noche.", "今夜、沿岸では高波が予想される。",
        "Dziś w nocy na wybrzeżu spodziewane są wysokie fale.", "De fortes vagues sont attendues sur la côte cette nuit.",
        "Esperam-se ondas altas ao longo da costa esta noite.", "Ombak tinggi diperkirakan di sepanjang pantai malam ini.",
        "Đêm nay dự báo có sóng lớn dọc bờ biển.", "امشب در طول ساحل موج‌های بلند پیش‌بینی می‌شود."],
}

NEWSPAPER_TEXTS = {"Ristova": texts(RISTOVA), "TessuqeVirus": texts(TESSUQE_VIRUS),
                   "StraitofKelvora": texts(STRAIT_OF_KELVORA)}
