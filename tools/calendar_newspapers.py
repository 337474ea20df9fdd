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

# ---- Later days -------------------------------------------------------------------------------------------
# Each: main title, main text, side title, side text; twelve languages in LANGUAGES order.

def day_rows(day, main_title, main_text, side_title, side_text):
    return {f"newspaper/day{day}/main_title": main_title, f"newspaper/day{day}/main_description": main_text,
            f"newspaper/day{day}/side1_title": side_title, f"newspaper/day{day}/side1_description": side_text}


RISTOVA.update(day_rows(
    5,
    ["WORK PASSES FOR FOREIGN WORKERS", "تصاريح عمل للعمال الأجانب", "РАЗРЕШЕНИЯ НА РАБОТУ ДЛЯ ИНОСТРАНЦЕВ",
     "ARBEITSPÄSSE FÜR AUSLÄNDISCHE ARBEITER", "PERMISOS DE TRABAJO PARA EXTRANJEROS", "外国人労働者に就労許可証",
     "PRZEPUSTKI PRACY DLA CUDZOZIEMCÓW", "DES PERMIS DE TRAVAIL POUR LES ÉTRANGERS",
     "AUTORIZAÇÕES DE TRABALHO PARA ESTRANGEIROS", "IZIN KERJA UNTUK PEKERJA ASING",
     "GIẤY PHÉP LAO ĐỘNG CHO NGƯỜI NƯỚC NGOÀI", "کارت کار برای کارگران خارجی"],
    ["The factories need hands. Foreigners who come to work must now show a work pass at the border.",
     "المصانع بحاجة إلى أيدٍ عاملة. وعلى الأجانب القادمين للعمل أن يُبرزوا تصريح عمل عند الحدود.",
     "Заводам нужны рабочие руки. Иностранцы, едущие на работу, теперь должны предъявлять разрешение на границе.",
     "Die Fabriken brauchen Hände. Wer zum Arbeiten kommt, muss an der Grenze jetzt einen Arbeitspass zeigen.",
     "Las fábricas necesitan manos. Los extranjeros que vienen a trabajar deben mostrar un permiso en la frontera.",
     "工場は人手を求めている。働きに来る外国人は、国境で就労許可証を示さなければならない。",
     "Fabryki potrzebują rąk do pracy. Cudzoziemcy jadący do pracy muszą teraz okazać na granicy przepustkę.",
     "Les usines manquent de bras. Les étrangers qui viennent travailler doivent présenter un permis à la "
     "frontière.",
     "As fábricas precisam de mãos. Os estrangeiros que vêm trabalhar têm agora de mostrar uma autorização na "
     "fronteira.",
     "Pabrik-pabrik butuh tenaga. Orang asing yang datang untuk bekerja kini wajib menunjukkan izin kerja di "
     "perbatasan.",
     "Các nhà máy cần nhân công. Người nước ngoài đến làm việc nay phải trình giấy phép lao động ở biên giới.",
     "کارخانه‌ها به کارگر نیاز دارند. خارجی‌هایی که برای کار می‌آیند حالا باید در مرز کارت کار نشان دهند."],
    ["Rent goes up in the city", "الإيجارات ترتفع في المدينة", "В городе дорожает жильё",
     "Mieten in der Stadt steigen", "Sube el alquiler en la ciudad", "市内の家賃が上昇",
     "Czynsze w mieście rosną", "Les loyers augmentent en ville", "As rendas sobem na cidade",
     "Sewa rumah di kota naik", "Giá thuê nhà trong thành phố tăng", "اجاره‌بها در شهر بالا رفت"],
    ["Landlords blame the newcomers; tenants blame the landlords.",
     "الملاك يلومون القادمين الجدد، والمستأجرون يلومون الملاك.",
     "Хозяева винят приезжих, жильцы винят хозяев.",
     "Vermieter geben den Zugezogenen die Schuld, Mieter den Vermietern.",
     "Los caseros culpan a los recién llegados; los inquilinos, a los caseros.",
     "家主は新参者のせいにし、借り手は家主のせいにする。",
     "Właściciele winią przybyszów, lokatorzy winią właścicieli.",
     "Les propriétaires accusent les nouveaux venus ; les locataires accusent les propriétaires.",
     "Os senhorios culpam os recém-chegados; os inquilinos culpam os senhorios.",
     "Pemilik rumah menyalahkan pendatang; penyewa menyalahkan pemilik rumah.",
     "Chủ nhà đổ lỗi cho người mới đến; người thuê đổ lỗi cho chủ nhà.",
     "صاحبخانه‌ها تازه‌واردها را مقصر می‌دانند و مستأجرها صاحبخانه‌ها را."]))

RISTOVA.update(day_rows(
    6,
    ["BOMB FOUND NEAR THE STATION", "العثور على قنبلة قرب المحطة", "У ВОКЗАЛА НАЙДЕНА БОМБА",
     "BOMBE AM BAHNHOF GEFUNDEN", "HALLAN UNA BOMBA CERCA DE LA ESTACIÓN", "駅の近くで爆弾発見",
     "BOMBA ZNALEZIONA PRZY DWORCU", "UNE BOMBE DÉCOUVERTE PRÈS DE LA GARE", "BOMBA ENCONTRADA JUNTO À ESTAÇÃO",
     "BOM DITEMUKAN DEKAT STASIUN", "PHÁT HIỆN BOM GẦN NHÀ GA", "کشف بمب در نزدیکی ایستگاه"],
    ["Soldiers defused a bomb left in a suitcase. Guards at the border are told to watch the queue closely.",
     "أبطل الجنود قنبلة تُركت في حقيبة. وطُلب من حرّاس الحدود مراقبة الطابور عن كثب.",
     "Солдаты обезвредили бомбу, оставленную в чемодане. Охране границы велено внимательно следить за очередью.",
     "Soldaten entschärften eine Bombe in einem Koffer. Die Grenzwachen sollen die Schlange genau beobachten.",
     "Los soldados desactivaron una bomba dejada en una maleta. Se pide a los guardias vigilar de cerca la cola.",
     "兵士がスーツケースに仕掛けられた爆弾を処理した。国境の警備兵は列を注意深く見張るよう命じられた。",
     "Żołnierze rozbroili bombę zostawioną w walizce. Straż graniczna ma uważnie pilnować kolejki.",
     "Des soldats ont désamorcé une bombe laissée dans une valise. Les gardes doivent surveiller la file de "
     "près.",
     "Soldados desativaram uma bomba deixada numa mala. Os guardas da fronteira devem vigiar a fila de perto.",
     "Tentara menjinakkan bom yang ditinggalkan dalam koper. Penjaga perbatasan diminta mengawasi antrean dengan "
     "ketat.",
     "Binh lính đã tháo gỡ một quả bom để trong vali. Lính gác biên giới được lệnh theo dõi sát hàng người.",
     "سربازها بمبی را که در چمدانی جا گذاشته شده بود خنثی کردند. به نگهبانان مرز گفته شده صف را دقیق زیر نظر "
     "بگیرند."],
    ["Football match cancelled", "إلغاء مباراة كرة القدم", "Футбольный матч отменён", "Fußballspiel abgesagt",
     "Se suspende el partido de fútbol", "サッカーの試合が中止に", "Mecz piłkarski odwołany",
     "Match de football annulé", "Jogo de futebol cancelado", "Pertandingan sepak bola dibatalkan",
     "Trận bóng đá bị hủy", "مسابقهٔ فوتبال لغو شد"],
    ["The stadium stays closed until the police have searched it.",
     "يبقى الملعب مغلقًا حتى تنتهي الشرطة من تفتيشه.",
     "Стадион закрыт, пока его не обыщет полиция.",
     "Das Stadion bleibt zu, bis die Polizei es durchsucht hat.",
     "El estadio seguirá cerrado hasta que la policía lo registre.",
     "警察の捜索が終わるまで、スタジアムは閉鎖される。",
     "Stadion pozostanie zamknięty, dopóki policja go nie przeszuka.",
     "Le stade reste fermé jusqu'à ce que la police l'ait fouillé.",
     "O estádio fica fechado até a polícia o revistar.",
     "Stadion tetap ditutup sampai polisi selesai menggeledahnya.",
     "Sân vận động đóng cửa cho đến khi cảnh sát khám xét xong.",
     "ورزشگاه تا وقتی پلیس بازرسی‌اش نکرده بسته می‌ماند."]))

RISTOVA.update(day_rows(
    7,
    ["WANTED: A FORGER OF PASSPORTS", "مطلوب: مزوّر جوازات سفر", "РАЗЫСКИВАЕТСЯ ПОДДЕЛЬЩИК ПАСПОРТОВ",
     "GESUCHT: EIN PASSFÄLSCHER", "SE BUSCA A UN FALSIFICADOR DE PASAPORTES", "旅券偽造犯を指名手配",
     "POSZUKIWANY FAŁSZERZ PASZPORTÓW", "AVIS DE RECHERCHE : UN FAUSSAIRE DE PASSEPORTS",
     "PROCURA-SE FALSIFICADOR DE PASSAPORTES", "DICARI: PEMALSU PASPOR", "TRUY NÃ KẺ LÀM GIẢ HỘ CHIẾU",
     "تحت تعقیب: جاعل گذرنامه"],
    ["The police believe he will try to leave the country. His face is on the wanted page at every booth.",
     "تعتقد الشرطة أنه سيحاول مغادرة البلاد. وصورته على صفحة المطلوبين في كل كشك.",
     "Полиция считает, что он попытается покинуть страну. Его лицо есть на листе розыска в каждой будке.",
     "Die Polizei glaubt, dass er das Land verlassen will. Sein Gesicht hängt an jedem Schalter.",
     "La policía cree que intentará salir del país. Su cara está en la hoja de buscados de cada caseta.",
     "警察は彼が出国を図るとみている。その顔写真はすべてのブースの手配書に載っている。",
     "Policja sądzi, że spróbuje opuścić kraj. Jego twarz jest na liście poszukiwanych w każdej budce.",
     "La police pense qu'il tentera de quitter le pays. Son visage figure sur l'avis de recherche de chaque "
     "guichet.",
     "A polícia acredita que ele tentará sair do país. A cara dele está na folha de procurados de cada cabine.",
     "Polisi yakin ia akan mencoba keluar negeri. Wajahnya ada di lembar buronan di setiap loket.",
     "Cảnh sát tin rằng hắn sẽ tìm cách rời khỏi đất nước. Mặt hắn có trên tờ truy nã ở mọi quầy.",
     "پلیس گمان می‌کند او می‌کوشد از کشور خارج شود. چهره‌اش روی برگهٔ تحت تعقیب‌های همهٔ باجه‌ها هست."],
    ["Tram fares frozen", "تجميد أسعار الترام", "Цены на трамвай заморожены", "Straßenbahnpreise eingefroren",
     "Congelan el precio del tranvía", "路面電車の運賃を据え置き", "Ceny biletów tramwajowych zamrożone",
     "Le prix du tramway gelé", "Preço do elétrico congelado", "Tarif trem dibekukan",
     "Giá vé tàu điện được giữ nguyên", "کرایهٔ تراموا ثابت ماند"],
    ["The city council promises not to raise them before spring.",
     "يعد مجلس المدينة بعدم رفعها قبل الربيع.",
     "Горсовет обещает не повышать их до весны.",
     "Der Stadtrat verspricht, sie vor dem Frühling nicht zu erhöhen.",
     "El ayuntamiento promete no subirlo antes de la primavera.",
     "市議会は春まで値上げしないと約束した。",
     "Rada miasta obiecuje nie podnosić ich przed wiosną.",
     "Le conseil municipal promet de ne pas l'augmenter avant le printemps.",
     "A câmara promete não o aumentar antes da primavera.",
     "Dewan kota berjanji tidak menaikkannya sebelum musim semi.",
     "Hội đồng thành phố hứa không tăng giá trước mùa xuân.",
     "شورای شهر قول داده تا بهار آن را بالا نبرد."]))

RISTOVA.update(day_rows(
    8,
    ["TALKS WITH THE NEIGHBOURS", "محادثات مع الجيران", "ПЕРЕГОВОРЫ С СОСЕДЯМИ", "GESPRÄCHE MIT DEN NACHBARN",
     "CONVERSACIONES CON LOS VECINOS", "隣国との協議", "ROZMOWY Z SĄSIADAMI", "POURPARLERS AVEC LES VOISINS",
     "CONVERSAÇÕES COM OS VIZINHOS", "PERUNDINGAN DENGAN NEGARA TETANGGA", "ĐÀM PHÁN VỚI CÁC NƯỚC LÁNG GIỀNG",
     "گفت‌وگو با همسایگان"],
    ["Diplomats meet to keep the truce. Until they agree, diplomats' papers must carry the ministry's seal.",
     "يلتقي الدبلوماسيون للحفاظ على الهدنة. وحتى يتفقوا، يجب أن تحمل أوراق الدبلوماسيين ختم الوزارة.",
     "Дипломаты встречаются, чтобы сохранить перемирие. Пока они не договорятся, их бумаги должны нести печать "
     "министерства.",
     "Diplomaten treffen sich, um den Waffenstillstand zu halten. Bis zur Einigung brauchen Diplomatenpapiere "
     "das Siegel des Ministeriums.",
     "Los diplomáticos se reúnen para mantener la tregua. Hasta que haya acuerdo, sus papeles deben llevar el "
     "sello del ministerio.",
     "停戦を守るため外交官が会談する。合意に至るまで、外交官の書類には省の印が必要だ。",
     "Dyplomaci spotykają się, by utrzymać rozejm. Do czasu porozumienia ich dokumenty muszą mieć pieczęć "
     "ministerstwa.",
     "Les diplomates se réunissent pour préserver la trêve. D'ici un accord, leurs papiers doivent porter le "
     "sceau du ministère.",
     "Os diplomatas reúnem-se para manter a trégua. Até haver acordo, os seus papéis têm de levar o selo do "
     "ministério.",
     "Para diplomat bertemu untuk menjaga gencatan senjata. Sampai ada kesepakatan, dokumen diplomat wajib "
     "bercap kementerian.",
     "Các nhà ngoại giao họp để giữ lệnh ngừng bắn. Cho đến khi thỏa thuận, giấy tờ ngoại giao phải có dấu của "
     "Bộ.",
     "دیپلمات‌ها برای حفظ آتش‌بس دیدار می‌کنند. تا به توافق نرسند، مدارک دیپلمات‌ها باید مهر وزارت را داشته "
     "باشد."],
    ["Coal arrives at last", "وصول الفحم أخيرًا", "Уголь наконец привезли", "Endlich kommt Kohle",
     "Por fin llega el carbón", "ようやく石炭が到着", "Węgiel wreszcie dotarł", "Le charbon arrive enfin",
     "O carvão chega finalmente", "Batu bara akhirnya tiba", "Than cuối cùng cũng về", "زغال‌سنگ بالاخره رسید"],
    ["The first trains with coal for the winter crossed the border last night.",
     "عبرت أولى قطارات الفحم للشتاء الحدود الليلة الماضية.",
     "Первые поезда с углём на зиму пересекли границу прошлой ночью.",
     "Die ersten Kohlezüge für den Winter haben letzte Nacht die Grenze passiert.",
     "Los primeros trenes con carbón para el invierno cruzaron anoche la frontera.",
     "冬に備えた石炭を積む最初の列車が、昨夜国境を越えた。",
     "Pierwsze pociągi z węglem na zimę przekroczyły granicę zeszłej nocy.",
     "Les premiers trains de charbon pour l'hiver ont passé la frontière cette nuit.",
     "Os primeiros comboios com carvão para o inverno passaram a fronteira ontem à noite.",
     "Kereta pertama pengangkut batu bara untuk musim dingin melintasi perbatasan tadi malam.",
     "Những chuyến tàu than đầu tiên cho mùa đông đã qua biên giới đêm qua.",
     "نخستین قطارهای زغال‌سنگ برای زمستان دیشب از مرز گذشتند."]))

TESSUQE_VIRUS.update(day_rows(
    3,
    ["HOSPITALS FULL", "المستشفيات ممتلئة", "БОЛЬНИЦЫ ПЕРЕПОЛНЕНЫ", "KRANKENHÄUSER ÜBERFÜLLT",
     "HOSPITALES LLENOS", "病院は満床", "SZPITALE PRZEPEŁNIONE", "LES HÔPITAUX SONT PLEINS",
     "HOSPITAIS CHEIOS", "RUMAH SAKIT PENUH", "BỆNH VIỆN QUÁ TẢI", "بیمارستان‌ها پر شدند"],
    ["Doctors work day and night. Travellers with a fever are to be turned back at the border.",
     "يعمل الأطباء ليلًا ونهارًا. ويجب ردّ المسافرين المصابين بالحمّى عند الحدود.",
     "Врачи работают днём и ночью. Путников с жаром велено разворачивать на границе.",
     "Die Ärzte arbeiten Tag und Nacht. Reisende mit Fieber sollen an der Grenze zurückgewiesen werden.",
     "Los médicos trabajan día y noche. Los viajeros con fiebre deben ser devueltos en la frontera.",
     "医師たちは昼夜を問わず働いている。発熱のある旅行者は国境で引き返させることになった。",
     "Lekarze pracują dniem i nocą. Podróżnych z gorączką należy zawracać na granicy.",
     "Les médecins travaillent jour et nuit. Les voyageurs fiévreux doivent être refoulés à la frontière.",
     "Os médicos trabalham dia e noite. Os viajantes com febre devem ser mandados para trás na fronteira.",
     "Para dokter bekerja siang dan malam. Pelancong yang demam harus ditolak di perbatasan.",
     "Các bác sĩ làm việc ngày đêm. Người đi đường bị sốt sẽ bị trả lại ở biên giới.",
     "پزشکان شب و روز کار می‌کنند. مسافران تب‌دار باید در مرز برگردانده شوند."],
    ["Markets open only in the morning", "الأسواق تفتح صباحًا فقط", "Рынки работают только утром",
     "Märkte nur noch morgens offen", "Los mercados abren solo por la mañana", "市場は午前中のみ営業",
     "Targi czynne tylko rano", "Les marchés n'ouvrent que le matin", "Os mercados só abrem de manhã",
     "Pasar hanya buka pagi hari", "Chợ chỉ mở cửa buổi sáng", "بازارها فقط صبح‌ها باز هستند"],
    ["Sellers wear masks and take coins in a bowl of vinegar.",
     "يرتدي الباعة الكمامات ويأخذون النقود في وعاء من الخل.",
     "Продавцы носят маски и принимают монеты в миску с уксусом.",
     "Die Händler tragen Masken und nehmen Münzen in einer Schale mit Essig entgegen.",
     "Los vendedores llevan mascarilla y cogen las monedas en un cuenco con vinagre.",
     "売り手はマスクをつけ、硬貨を酢の入った器で受け取る。",
     "Sprzedawcy noszą maski i przyjmują monety do miski z octem.",
     "Les vendeurs portent un masque et prennent les pièces dans un bol de vinaigre.",
     "Os vendedores usam máscara e recebem as moedas numa tigela com vinagre.",
     "Para pedagang memakai masker dan menerima uang logam di mangkuk berisi cuka.",
     "Người bán đeo khẩu trang và nhận tiền xu trong bát giấm.",
     "فروشنده‌ها ماسک می‌زنند و سکه‌ها را در کاسه‌ای سرکه می‌گیرند."]))

TESSUQE_VIRUS.update(day_rows(
    4,
    ["BOATS TO THE ISLAND", "قوارب إلى الجزيرة", "ЛОДКИ НА ОСТРОВ", "BOOTE ZUR INSEL", "BARCOS A LA ISLA",
     "島へ向かう船", "ŁODZIE NA WYSPĘ", "DES BATEAUX POUR L'ÎLE", "BARCOS PARA A ILHA", "KAPAL MENUJU PULAU",
     "THUYỀN RA ĐẢO", "قایق‌هایی به سوی جزیره"],
    ["The island has no fever yet. Boats leave every week, but a seat costs more than a month's wages.",
     "لم تصل الحمّى إلى الجزيرة بعد. تبحر القوارب كل أسبوع، لكن المقعد يكلّف أكثر من أجر شهر.",
     "На острове лихорадки пока нет. Лодки уходят каждую неделю, но место стоит дороже месячного жалованья.",
     "Auf der Insel gibt es noch kein Fieber. Jede Woche legen Boote ab, doch ein Platz kostet mehr als ein "
     "Monatslohn.",
     "En la isla aún no hay fiebre. Salen barcos cada semana, pero un asiento cuesta más que el sueldo de un "
     "mes.",
     "島にはまだ熱病がない。船は毎週出るが、席一つがひと月分の給料より高い。",
     "Na wyspie nie ma jeszcze gorączki. Łodzie odpływają co tydzień, ale miejsce kosztuje więcej niż miesięczna "
     "pensja.",
     "L'île n'a pas encore de fièvre. Des bateaux partent chaque semaine, mais une place coûte plus d'un mois de "
     "salaire.",
     "A ilha ainda não tem febre. Partem barcos todas as semanas, mas um lugar custa mais do que um mês de "
     "salário.",
     "Pulau itu belum terjangkit demam. Kapal berangkat tiap minggu, tetapi satu kursi lebih mahal dari gaji "
     "sebulan.",
     "Hòn đảo chưa có dịch sốt. Thuyền rời bến mỗi tuần, nhưng một chỗ ngồi đắt hơn một tháng lương.",
     "جزیره هنوز تب ندارد. قایق‌ها هر هفته می‌روند، اما یک جا گران‌تر از مزد یک ماه است."],
    ["Bread queue turns violent", "شجار في طابور الخبز", "Драка в очереди за хлебом",
     "Streit in der Brotschlange", "Pelea en la cola del pan", "パンの行列で乱闘", "Bójka w kolejce po chleb",
     "Bagarre dans la file du pain", "Briga na fila do pão", "Antrean roti berujung ricuh",
     "Ẩu đả trong hàng mua bánh mì", "درگیری در صف نان"],
    ["Soldiers now stand guard outside the bakeries.",
     "يقف الجنود الآن حراسًا أمام المخابز.",
     "Теперь у пекарен дежурят солдаты.",
     "Vor den Bäckereien stehen jetzt Soldaten Wache.",
     "Ahora hay soldados de guardia ante las panaderías.",
     "パン屋の前には今、兵士が見張りに立っている。",
     "Przed piekarniami stoją teraz żołnierze.",
     "Des soldats montent désormais la garde devant les boulangeries.",
     "Há agora soldados de guarda à porta das padarias.",
     "Kini tentara berjaga di depan toko-toko roti.",
     "Giờ đây binh lính đứng gác trước các tiệm bánh.",
     "حالا سربازها جلوی نانوایی‌ها نگهبانی می‌دهند."]))

TESSUQE_VIRUS.update(day_rows(
    5,
    ["SCIENTISTS SEARCH FOR A CURE", "العلماء يبحثون عن علاج", "УЧЁНЫЕ ИЩУТ ЛЕКАРСТВО", "FORSCHER SUCHEN EIN HEILMITTEL",
     "LOS CIENTÍFICOS BUSCAN UNA CURA", "科学者が治療法を探る", "NAUKOWCY SZUKAJĄ LEKARSTWA",
     "LES SCIENTIFIQUES CHERCHENT UN REMÈDE", "CIENTISTAS PROCURAM UMA CURA", "ILMUWAN MENCARI OBAT",
     "CÁC NHÀ KHOA HỌC TÌM THUỐC CHỮA", "دانشمندان در جست‌وجوی درمان"],
    ["A laboratory abroad says it is close. Its researchers may need to cross our border to reach it.",
     "يقول مختبر في الخارج إنه اقترب من العلاج. وقد يحتاج باحثوه إلى عبور حدودنا للوصول إليه.",
     "Лаборатория за границей говорит, что близка к цели. Её исследователям, возможно, придётся пересечь нашу "
     "границу.",
     "Ein Labor im Ausland meldet, es sei nah dran. Seine Forscher müssen dafür womöglich unsere Grenze "
     "überqueren.",
     "Un laboratorio extranjero dice estar cerca. Sus investigadores quizá deban cruzar nuestra frontera para "
     "llegar.",
     "国外の研究所は完成が近いという。研究者たちはそこへ行くため、この国境を越える必要があるかもしれない。",
     "Laboratorium za granicą twierdzi, że jest blisko. Jego badacze mogą musieć przekroczyć naszą granicę.",
     "Un laboratoire étranger se dit tout proche. Ses chercheurs pourraient devoir passer notre frontière pour "
     "l'atteindre.",
     "Um laboratório no estrangeiro diz estar perto. Os seus investigadores podem ter de atravessar a nossa "
     "fronteira.",
     "Sebuah laboratorium di luar negeri mengaku sudah dekat. Para penelitinya mungkin harus melintasi "
     "perbatasan kita.",
     "Một phòng thí nghiệm ở nước ngoài nói đã gần thành công. Các nhà nghiên cứu có thể phải qua biên giới của "
     "ta.",
     "آزمایشگاهی در خارج می‌گوید به درمان نزدیک است. شاید پژوهشگرانش برای رسیدن به آن از مرز ما بگذرند."],
    ["Children kidnapped for ransom", "خطف أطفال مقابل فدية", "Похищают детей ради выкупа",
     "Kinder für Lösegeld entführt", "Secuestran niños para pedir rescate", "身代金目的の子どもの誘拐",
     "Porwania dzieci dla okupu", "Des enfants enlevés contre rançon", "Crianças raptadas por resgate",
     "Anak-anak diculik demi tebusan", "Trẻ em bị bắt cóc đòi tiền chuộc", "ربودن کودکان برای باج"],
    ["Gangs take advantage of the chaos. Parents are asked to keep their children at home.",
     "تستغل العصابات الفوضى. ويُطلب من الأهل إبقاء أطفالهم في البيوت.",
     "Банды пользуются хаосом. Родителей просят не выпускать детей из дома.",
     "Banden nutzen das Chaos. Eltern sollen ihre Kinder zu Hause lassen.",
     "Las bandas aprovechan el caos. Se pide a los padres que dejen a los niños en casa.",
     "ギャングが混乱に乗じている。親は子どもを家から出さないよう求められている。",
     "Gangi wykorzystują chaos. Rodzice mają trzymać dzieci w domu.",
     "Des bandes profitent du chaos. Les parents sont priés de garder leurs enfants à la maison.",
     "Os gangues aproveitam o caos. Pede-se aos pais que mantenham os filhos em casa.",
     "Geng memanfaatkan kekacauan. Orang tua diminta menjaga anak-anak tetap di rumah.",
     "Các băng nhóm lợi dụng hỗn loạn. Cha mẹ được khuyên giữ con ở nhà.",
     "باندها از آشوب سوءاستفاده می‌کنند. از والدین خواسته شده بچه‌ها را در خانه نگه دارند."]))

STRAIT_OF_KELVORA.update(day_rows(
    3,
    ["WEAPONS FOUND IN A CARGO OF RICE", "العثور على أسلحة في شحنة أرز", "В ГРУЗЕ РИСА НАЙДЕНО ОРУЖИЕ",
     "WAFFEN IN EINER REISLADUNG", "ARMAS EN UN CARGAMENTO DE ARROZ", "米の積み荷から武器", "BROŃ W ŁADUNKU RYŻU",
     "DES ARMES DANS UNE CARGAISON DE RIZ", "ARMAS NUMA CARGA DE ARROZ", "SENJATA DI DALAM MUATAN BERAS",
     "PHÁT HIỆN VŨ KHÍ TRONG HÀNG GẠO", "کشف سلاح در محمولهٔ برنج"],
    ["Customs found rifles under sacks of rice. Every ship's cargo list must now match what is in its hold.",
     "عثرت الجمارك على بنادق تحت أكياس الأرز. ويجب الآن أن تطابق قائمة حمولة كل سفينة ما في عنبرها.",
     "Таможня нашла винтовки под мешками риса. Теперь список груза каждого судна должен совпадать с тем, что в "
     "трюме.",
     "Der Zoll fand Gewehre unter Reissäcken. Die Ladeliste jedes Schiffs muss jetzt zu seinem Laderaum passen.",
     "La aduana halló fusiles bajo sacos de arroz. La lista de carga de cada barco debe coincidir con su bodega.",
     "税関は米袋の下からライフルを見つけた。今後、各船の積荷目録は船倉の中身と一致していなければならない。",
     "Celnicy znaleźli karabiny pod workami ryżu. Lista ładunku każdego statku musi teraz zgadzać się z ładownią.",
     "La douane a trouvé des fusils sous des sacs de riz. La liste de cargaison de chaque navire doit "
     "correspondre à sa cale.",
     "A alfândega encontrou espingardas sob sacos de arroz. A lista de carga de cada navio tem de bater com o "
     "porão.",
     "Bea cukai menemukan senapan di bawah karung beras. Daftar muatan setiap kapal kini harus sesuai dengan "
     "isi palkanya.",
     "Hải quan tìm thấy súng trường dưới các bao gạo. Nay danh sách hàng của mỗi tàu phải khớp với hàng trong "
     "khoang.",
     "گمرک زیر کیسه‌های برنج تفنگ پیدا کرد. حالا فهرست بار هر کشتی باید با آنچه در انبارش است بخواند."],
    ["Fish prices fall", "انخفاض أسعار السمك", "Рыба дешевеет", "Fischpreise fallen", "Baja el precio del pescado",
     "魚の値段が下落", "Ryby tanieją", "Le prix du poisson baisse", "O preço do peixe desce",
     "Harga ikan turun", "Giá cá giảm", "قیمت ماهی پایین آمد"],
    ["With the ships held at anchor, the market is full of unsold catch.",
     "مع احتجاز السفن عند المرسى، امتلأت السوق بصيد لم يُبع.",
     "Пока суда стоят на якоре, рынок завален непроданным уловом.",
     "Weil die Schiffe vor Anker liegen, ist der Markt voller unverkaufter Fänge.",
     "Con los barcos retenidos en el fondeadero, el mercado está lleno de capturas sin vender.",
     "船が停泊したままなので、市場は売れ残りの魚であふれている。",
     "Statki stoją na kotwicy, więc targ pełen jest niesprzedanych ryb.",
     "Les navires restant au mouillage, le marché déborde de poisson invendu.",
     "Com os navios retidos ao largo, o mercado está cheio de peixe por vender.",
     "Karena kapal-kapal tertahan di jangkar, pasar penuh ikan yang tak terjual.",
     "Tàu bị giữ lại ngoài khơi nên chợ đầy cá không bán được.",
     "با لنگر ماندن کشتی‌ها، بازار پر از صید فروش‌نرفته است."]))

STRAIT_OF_KELVORA.update(day_rows(
    4,
    ["FOREIGN WARSHIPS NEAR THE COAST", "سفن حربية أجنبية قرب الساحل", "ЧУЖИЕ ВОЕННЫЕ КОРАБЛИ У БЕРЕГА",
     "FREMDE KRIEGSSCHIFFE VOR DER KÜSTE", "BUQUES DE GUERRA EXTRANJEROS CERCA DE LA COSTA", "沿岸に外国の軍艦",
     "OBCE OKRĘTY WOJENNE U WYBRZEŻA", "DES NAVIRES DE GUERRE ÉTRANGERS PRÈS DES CÔTES",
     "NAVIOS DE GUERRA ESTRANGEIROS JUNTO À COSTA", "KAPAL PERANG ASING DEKAT PANTAI",
     "TÀU CHIẾN NƯỚC NGOÀI GẦN BỜ BIỂN", "ناوهای جنگی بیگانه نزدیک ساحل"],
    ["Three powers send ships to watch the strait. Each wants the port to favour its own trade.",
     "ترسل ثلاث قوى سفنًا لمراقبة المضيق. وكل منها تريد أن يميل الميناء إلى تجارتها.",
     "Три державы прислали корабли следить за проливом. Каждая хочет, чтобы порт благоволил её торговле.",
     "Drei Mächte schicken Schiffe, um die Meerenge zu beobachten. Jede will, dass der Hafen ihren Handel "
     "bevorzugt.",
     "Tres potencias envían barcos a vigilar el estrecho. Cada una quiere que el puerto favorezca su comercio.",
     "三つの大国が海峡を監視するため艦船を送った。どの国も港が自国の貿易を優遇することを望んでいる。",
     "Trzy mocarstwa wysyłają okręty, by pilnować cieśniny. Każde chce, by port sprzyjał jego handlowi.",
     "Trois puissances envoient des navires surveiller le détroit. Chacune veut que le port favorise son "
     "commerce.",
     "Três potências enviam navios para vigiar o estreito. Cada uma quer que o porto favoreça o seu comércio.",
     "Tiga kekuatan mengirim kapal untuk mengawasi selat. Masing-masing ingin pelabuhan mengutamakan "
     "perdagangannya.",
     "Ba cường quốc gửi tàu đến canh eo biển. Nước nào cũng muốn cảng ưu ái việc buôn bán của mình.",
     "سه قدرت برای زیر نظر گرفتن تنگه کشتی فرستاده‌اند. هر کدام می‌خواهد بندر به سود تجارت خودش کار کند."],
    ["Navy calls for volunteers", "البحرية تدعو إلى التطوع", "Флот призывает добровольцев",
     "Marine sucht Freiwillige", "La armada pide voluntarios", "海軍が志願兵を募集",
     "Marynarka wzywa ochotników", "La marine appelle des volontaires", "A marinha pede voluntários",
     "Angkatan laut memanggil sukarelawan", "Hải quân kêu gọi tình nguyện viên", "نیروی دریایی داوطلب می‌خواهد"],
    ["Young men queue at the harbour office to sign up.",
     "يصطف الشبان أمام مكتب الميناء للتسجيل.",
     "Молодые люди выстраиваются у портовой конторы, чтобы записаться.",
     "Junge Männer stehen am Hafenamt Schlange, um sich zu melden.",
     "Los jóvenes hacen cola en la oficina del puerto para alistarse.",
     "若者たちが入隊のため港湾事務所に列を作っている。",
     "Młodzi mężczyźni ustawiają się w kolejce w biurze portu, by się zaciągnąć.",
     "Des jeunes gens font la queue au bureau du port pour s'engager.",
     "Os jovens fazem fila no escritório do porto para se alistarem.",
     "Para pemuda mengantre di kantor pelabuhan untuk mendaftar.",
     "Thanh niên xếp hàng ở văn phòng cảng để đăng ký.",
     "مردان جوان برای نام‌نویسی جلوی ادارهٔ بندر صف کشیده‌اند."]))

STRAIT_OF_KELVORA.update(day_rows(
    5,
    ["SMUGGLERS' BOAT SUNK IN THE STORM", "غرق قارب المهربين في العاصفة", "ЛОДКА КОНТРАБАНДИСТОВ ЗАТОНУЛА В ШТОРМ",
     "SCHMUGGLERBOOT IM STURM GESUNKEN", "SE HUNDE EN LA TORMENTA UNA LANCHA DE CONTRABANDISTAS",
     "密輸船が嵐で沈没", "ŁÓDŹ PRZEMYTNIKÓW ZATONĘŁA W SZTORMIE", "UN BATEAU DE CONTREBANDIERS COULE DANS LA TEMPÊTE",
     "BARCO DE CONTRABANDISTAS AFUNDA NA TEMPESTADE", "KAPAL PENYELUNDUP TENGGELAM DIHANTAM BADAI",
     "THUYỀN BUÔN LẬU CHÌM TRONG BÃO", "قایق قاچاقچیان در طوفان غرق شد"],
    ["The crew had tried to pass the strait at night to avoid the customs post. Two men were rescued.",
     "حاول الطاقم عبور المضيق ليلًا لتفادي مركز الجمارك. وأُنقذ رجلان.",
     "Команда пыталась пройти пролив ночью, чтобы миновать таможню. Двоих спасли.",
     "Die Besatzung wollte die Meerenge nachts passieren, um den Zoll zu umgehen. Zwei Männer wurden gerettet.",
     "La tripulación intentó cruzar el estrecho de noche para evitar la aduana. Se rescató a dos hombres.",
     "乗組員は税関を避けるため夜に海峡を抜けようとした。二人が救助された。",
     "Załoga próbowała przepłynąć cieśninę nocą, by ominąć posterunek celny. Uratowano dwóch mężczyzn.",
     "L'équipage avait tenté de passer le détroit de nuit pour éviter la douane. Deux hommes ont été sauvés.",
     "A tripulação tentou passar o estreito de noite para fugir à alfândega. Dois homens foram salvos.",
     "Awak kapal mencoba melintasi selat pada malam hari untuk menghindari pos bea cukai. Dua orang "
     "diselamatkan.",
     "Thủy thủ đoàn định vượt eo biển ban đêm để tránh trạm hải quan. Hai người đã được cứu.",
     "خدمه کوشیده بودند شبانه از تنگه بگذرند تا از پست گمرک دور بمانند. دو مرد نجات یافتند."],
    ["Lighthouse repaired", "إصلاح المنارة", "Маяк отремонтирован", "Leuchtturm repariert", "Reparan el faro",
     "灯台の修理完了", "Latarnia naprawiona", "Le phare réparé", "Farol reparado", "Mercusuar diperbaiki",
     "Ngọn hải đăng được sửa xong", "فانوس دریایی تعمیر شد"],
    ["Its light shines over the strait again after ten dark nights.",
     "عاد ضوؤها يسطع فوق المضيق بعد عشر ليالٍ مظلمة.",
     "После десяти тёмных ночей его свет снова горит над проливом.",
     "Nach zehn dunklen Nächten leuchtet sein Licht wieder über der Meerenge.",
     "Su luz vuelve a brillar sobre el estrecho tras diez noches a oscuras.",
     "十夜の暗闇の後、その光が再び海峡を照らしている。",
     "Po dziesięciu ciemnych nocach jej światło znów świeci nad cieśniną.",
     "Sa lumière brille de nouveau sur le détroit après dix nuits noires.",
     "A sua luz volta a brilhar sobre o estreito depois de dez noites às escuras.",
     "Cahayanya kembali menyinari selat setelah sepuluh malam gelap.",
     "Ánh sáng của nó lại chiếu trên eo biển sau mười đêm tối.",
     "نورش پس از ده شب تاریک دوباره بر تنگه می‌تابد."]))


RISTOVA.update(day_rows(
    9,
    ["CHECKPOINT HOURS EXTENDED", "تمديد ساعات عمل نقطة التفتيش", "ПУНКТ РАБОТАЕТ ДОЛЬШЕ",
     "LÄNGERE ÖFFNUNGSZEITEN AM GRENZPOSTEN", "EL PUESTO AMPLÍA SU HORARIO", "検問所の受付時間を延長",
     "PRZEJŚCIE CZYNNE DŁUŻEJ", "LE POSTE PROLONGE SES HORAIRES", "POSTO ALARGA O HORÁRIO",
     "JAM BUKA POS DIPERPANJANG", "TRẠM KIỂM SOÁT KÉO DÀI GIỜ LÀM VIỆC", "ساعت کار پاسگاه تمدید شد"],
    ["The queue at the border grows every morning. The ministry asks inspectors to work faster, not less "
     "carefully.",
     "يطول الطابور عند الحدود كل صباح. وتطلب الوزارة من المفتشين العمل بسرعة أكبر، لا بحرص أقل.",
     "Очередь на границе растёт каждое утро. Министерство просит инспекторов работать быстрее, но не менее "
     "внимательно.",
     "Die Schlange an der Grenze wird jeden Morgen länger. Das Ministerium bittet um schnellere, nicht "
     "nachlässigere Arbeit.",
     "La cola en la frontera crece cada mañana. El ministerio pide a los inspectores trabajar más rápido, no con "
     "menos cuidado.",
     "国境の列は毎朝長くなる。省は検査官に、慎重さを保ったまま仕事を速めるよう求めている。",
     "Kolejka na granicy rośnie każdego ranka. Ministerstwo prosi inspektorów o szybszą, a nie mniej staranną "
     "pracę.",
     "La file à la frontière s'allonge chaque matin. Le ministère demande aux inspecteurs d'aller plus vite, "
     "sans moins de soin.",
     "A fila na fronteira cresce todas as manhãs. O ministério pede aos inspetores que trabalhem mais depressa, "
     "sem menos cuidado.",
     "Antrean di perbatasan makin panjang setiap pagi. Kementerian meminta inspektur bekerja lebih cepat, "
     "tanpa mengurangi ketelitian.",
     "Hàng người ở biên giới dài thêm mỗi sáng. Bộ yêu cầu thanh tra làm nhanh hơn mà không kém cẩn thận.",
     "صف مرز هر صبح بلندتر می‌شود. وزارت از بازرسان می‌خواهد سریع‌تر کار کنند، نه با دقت کمتر."],
    ["Theatre reopens", "إعادة افتتاح المسرح", "Театр снова открыт", "Theater öffnet wieder",
     "Reabre el teatro", "劇場が再開", "Teatr znów otwarty", "Le théâtre rouvre", "O teatro reabre",
     "Teater dibuka kembali", "Nhà hát mở cửa trở lại", "تئاتر دوباره باز شد"],
    ["The first play sold out in an hour, though tickets cost twice as much as before.",
     "نفدت تذاكر العرض الأول خلال ساعة، مع أن ثمنها ضعف ما كان عليه.",
     "Билеты на первый спектакль раскупили за час, хотя они вдвое дороже прежнего.",
     "Die erste Vorstellung war in einer Stunde ausverkauft, obwohl die Karten doppelt so viel kosten.",
     "La primera función se agotó en una hora, aunque las entradas cuestan el doble.",
     "入場券は以前の倍の値段だが、最初の公演は一時間で売り切れた。",
     "Bilety na pierwszy spektakl rozeszły się w godzinę, choć są dwa razy droższe.",
     "La première pièce a affiché complet en une heure, malgré des billets deux fois plus chers.",
     "A primeira peça esgotou numa hora, embora os bilhetes custem o dobro.",
     "Tiket pertunjukan pertama habis dalam sejam, meski harganya dua kali lipat.",
     "Vé vở diễn đầu tiên bán hết trong một giờ dù giá đắt gấp đôi trước đây.",
     "بلیت‌های نخستین نمایش در یک ساعت تمام شد، با اینکه دو برابر قبل قیمت دارد."]))

RISTOVA.update(day_rows(
    10,
    ["A SECRET LETTER IN THE PRESS", "رسالة سرية في الصحافة", "СЕКРЕТНОЕ ПИСЬМО В ГАЗЕТАХ",
     "EIN GEHEIMER BRIEF IN DER PRESSE", "UNA CARTA SECRETA EN LA PRENSA", "秘密の手紙が報道される",
     "TAJNY LIST W PRASIE", "UNE LETTRE SECRÈTE DANS LA PRESSE", "UMA CARTA SECRETA NA IMPRENSA",
     "SURAT RAHASIA BOCOR KE MEDIA", "MỘT BỨC THƯ MẬT LÊN BÁO", "نامه‌ای محرمانه در مطبوعات"],
    ["A letter from an underground group asks border guards to help its people cross. The ministry calls it "
     "treason.",
     "تطلب رسالة من جماعة سرية من حرّاس الحدود مساعدة أفرادها على العبور. وتصفها الوزارة بالخيانة.",
     "Письмо подпольной группы просит пограничников помочь её людям пройти. Министерство называет это "
     "изменой.",
     "Ein Brief einer Untergrundgruppe bittet die Grenzwachen, ihren Leuten über die Grenze zu helfen. Das "
     "Ministerium nennt das Verrat.",
     "Una carta de un grupo clandestino pide a los guardias que ayuden a cruzar a su gente. El ministerio lo "
     "llama traición.",
     "地下組織の手紙が、仲間の越境を手助けするよう国境警備員に求めている。省はこれを反逆と呼んだ。",
     "List podziemnej grupy prosi strażników o pomoc w przeprowadzeniu jej ludzi. Ministerstwo nazywa to "
     "zdradą.",
     "Une lettre d'un groupe clandestin demande aux gardes d'aider ses membres à passer. Le ministère parle de "
     "trahison.",
     "Uma carta de um grupo clandestino pede aos guardas que ajudem a sua gente a passar. O ministério chama-lhe "
     "traição.",
     "Surat dari kelompok bawah tanah meminta penjaga perbatasan membantu orang-orangnya menyeberang. "
     "Kementerian menyebutnya pengkhianatan.",
     "Một bức thư của nhóm bí mật kêu gọi lính biên phòng giúp người của họ qua biên giới. Bộ gọi đó là phản "
     "quốc.",
     "نامهٔ گروهی زیرزمینی از مرزبانان می‌خواهد به افرادش برای عبور کمک کنند. وزارت آن را خیانت می‌نامد."],
    ["Snow closes the mountain road", "الثلج يغلق طريق الجبل", "Снег закрыл горную дорогу",
     "Schnee sperrt die Bergstraße", "La nieve cierra la carretera de montaña", "雪で山道が通行止め",
     "Śnieg zamknął górską drogę", "La neige ferme la route de montagne", "A neve fecha a estrada da montanha",
     "Salju menutup jalan gunung", "Tuyết chặn đường núi", "برف جادهٔ کوهستانی را بست"],
    ["Every traveller now comes through the northern checkpoint.",
     "كل المسافرين يمرّون الآن عبر نقطة التفتيش الشمالية.",
     "Теперь все путники идут через северный пункт.",
     "Alle Reisenden kommen jetzt über den Nordposten.",
     "Ahora todos los viajeros pasan por el puesto del norte.",
     "今はすべての旅行者が北の検問所を通る。",
     "Wszyscy podróżni przechodzą teraz przez północne przejście.",
     "Tous les voyageurs passent désormais par le poste du nord.",
     "Todos os viajantes passam agora pelo posto do norte.",
     "Kini semua pelancong melewati pos utara.",
     "Giờ mọi người đi đường đều qua trạm phía bắc.",
     "حالا همهٔ مسافران از پاسگاه شمالی می‌گذرند."]))

TESSUQE_VIRUS.update(day_rows(
    6,
    ["FEVER REACHES THE CAPITAL", "الحمّى تصل إلى العاصمة", "ЛИХОРАДКА ДОШЛА ДО СТОЛИЦЫ",
     "DAS FIEBER ERREICHT DIE HAUPTSTADT", "LA FIEBRE LLEGA A LA CAPITAL", "熱病が首都に到達",
     "GORĄCZKA DOTARŁA DO STOLICY", "LA FIÈVRE ATTEINT LA CAPITALE", "A FEBRE CHEGA À CAPITAL",
     "DEMAM SAMPAI DI IBU KOTA", "DỊCH SỐT LAN ĐẾN THỦ ĐÔ", "تب به پایتخت رسید"],
    ["The first cases were found near the station. Inspectors must now check a health certificate as well.",
     "اكتُشفت أولى الحالات قرب المحطة. وعلى المفتشين الآن فحص شهادة صحية أيضًا.",
     "Первые случаи нашли у вокзала. Теперь инспекторы проверяют ещё и медицинскую справку.",
     "Die ersten Fälle traten am Bahnhof auf. Die Inspektoren müssen jetzt auch ein Gesundheitszeugnis prüfen.",
     "Los primeros casos aparecieron junto a la estación. Ahora los inspectores deben revisar también un "
     "certificado médico.",
     "最初の感染者は駅の近くで見つかった。検査官は今後、健康証明書も確認しなければならない。",
     "Pierwsze przypadki wykryto przy dworcu. Inspektorzy muszą teraz sprawdzać też zaświadczenie zdrowia.",
     "Les premiers cas ont été trouvés près de la gare. Les inspecteurs doivent aussi vérifier un certificat "
     "de santé.",
     "Os primeiros casos surgiram junto à estação. Os inspetores têm agora de verificar também um atestado de "
     "saúde.",
     "Kasus pertama ditemukan di dekat stasiun. Kini inspektur juga harus memeriksa surat keterangan sehat.",
     "Những ca đầu tiên được phát hiện gần nhà ga. Nay thanh tra phải kiểm tra cả giấy chứng nhận sức khỏe.",
     "نخستین موارد نزدیک ایستگاه پیدا شد. بازرسان حالا باید گواهی سلامت را هم بررسی کنند."],
    ["Prices of tickets to the island double", "تضاعف أسعار تذاكر الجزيرة", "Билеты на остров подорожали вдвое",
     "Fahrkarten zur Insel doppelt so teuer", "Se duplica el precio del pasaje a la isla", "島行きの切符が倍に値上がり",
     "Bilety na wyspę podrożały dwukrotnie", "Le prix des billets pour l'île double",
     "Bilhetes para a ilha custam o dobro", "Harga tiket ke pulau naik dua kali lipat",
     "Giá vé ra đảo tăng gấp đôi", "قیمت بلیت جزیره دو برابر شد"],
    ["Boat owners say the sea is rough; families say they are greedy.",
     "يقول أصحاب القوارب إن البحر هائج، وتقول العائلات إنهم جشعون.",
     "Владельцы лодок ссылаются на шторм, семьи — на их жадность.",
     "Die Bootsbesitzer sprechen von rauer See, die Familien von Gier.",
     "Los dueños de los barcos hablan de mar picado; las familias, de codicia.",
     "船主は海が荒れていると言い、家族たちは強欲だと言う。",
     "Właściciele łodzi mówią o wzburzonym morzu, rodziny o chciwości.",
     "Les propriétaires de bateaux parlent d'une mer agitée ; les familles, de cupidité.",
     "Os donos dos barcos falam de mar agitado; as famílias, de ganância.",
     "Pemilik kapal bilang laut sedang ganas; keluarga bilang mereka serakah.",
     "Chủ thuyền nói biển động; các gia đình nói họ tham lam.",
     "صاحبان قایق از دریای طوفانی می‌گویند و خانواده‌ها از طمع آن‌ها."]))

TESSUQE_VIRUS.update(day_rows(
    7,
    ["TWO WANTED CARRIERS ON THE RUN", "حاملان مطلوبان للمرض فارّان", "ДВОЕ РАЗЫСКИВАЕМЫХ НОСИТЕЛЕЙ В БЕГАХ",
     "ZWEI GESUCHTE ÜBERTRÄGER AUF DER FLUCHT", "DOS PORTADORES BUSCADOS, EN FUGA", "手配中の感染者二人が逃走中",
     "DWÓCH POSZUKIWANYCH NOSICIELI NA WOLNOŚCI", "DEUX PORTEURS RECHERCHÉS EN FUITE",
     "DOIS PORTADORES PROCURADOS EM FUGA", "DUA PEMBAWA PENYAKIT YANG DICARI MASIH BURON",
     "HAI NGƯỜI MANG MẦM BỆNH BỊ TRUY NÃ ĐANG LẨN TRỐN", "دو ناقل تحت تعقیب متواری‌اند"],
    ["They left the quarantine ward last night. Their names are on the list sent to every booth.",
     "غادرا جناح الحجر الصحي الليلة الماضية. واسماهما على القائمة المرسلة إلى كل كشك.",
     "Они ушли из карантинного отделения прошлой ночью. Их имена в списке, разосланном во все будки.",
     "Sie haben letzte Nacht die Quarantänestation verlassen. Ihre Namen stehen auf der Liste an jedem Schalter.",
     "Salieron anoche de la sala de cuarentena. Sus nombres están en la lista enviada a cada caseta.",
     "二人は昨夜隔離病棟を抜け出した。その名前は各ブースに送られたリストに載っている。",
     "Uciekli zeszłej nocy z oddziału kwarantanny. Ich nazwiska są na liście rozesłanej do każdej budki.",
     "Ils ont quitté le service de quarantaine cette nuit. Leurs noms figurent sur la liste envoyée à chaque "
     "guichet.",
     "Saíram ontem à noite da ala de quarentena. Os nomes deles estão na lista enviada a cada cabine.",
     "Mereka kabur dari bangsal karantina tadi malam. Nama mereka ada di daftar yang dikirim ke setiap loket.",
     "Họ rời khu cách ly đêm qua. Tên của họ có trong danh sách gửi đến mọi quầy.",
     "آن دو دیشب بخش قرنطینه را ترک کردند. نامشان در فهرستی است که برای همهٔ باجه‌ها فرستاده شده."],
    ["Volunteers bring food to the old", "متطوعون يحملون الطعام إلى المسنين", "Волонтёры носят еду старикам",
     "Freiwillige bringen Alten Essen", "Voluntarios llevan comida a los mayores", "ボランティアが高齢者に食事を届ける",
     "Wolontariusze dostarczają jedzenie starszym", "Des bénévoles apportent à manger aux anciens",
     "Voluntários levam comida aos idosos", "Relawan mengantar makanan untuk lansia",
     "Tình nguyện viên mang thức ăn cho người già", "داوطلبان برای سالمندان غذا می‌برند"],
    ["They leave the bags at the door and knock twice.",
     "يتركون الأكياس عند الباب ويطرقون مرتين.",
     "Они оставляют пакеты у двери и стучат дважды.",
     "Sie stellen die Taschen vor die Tür und klopfen zweimal.",
     "Dejan las bolsas en la puerta y llaman dos veces.",
     "袋を戸口に置き、二度ノックしていく。",
     "Zostawiają torby pod drzwiami i pukają dwa razy.",
     "Ils laissent les sacs devant la porte et frappent deux fois.",
     "Deixam os sacos à porta e batem duas vezes.",
     "Mereka menaruh kantong di depan pintu lalu mengetuk dua kali.",
     "Họ để túi trước cửa và gõ hai lần.",
     "کیسه‌ها را دم در می‌گذارند و دو بار در می‌زنند."]))

STRAIT_OF_KELVORA.update(day_rows(
    6,
    ["TRADE TALKS AT THE HARBOUR", "محادثات تجارية في الميناء", "ТОРГОВЫЕ ПЕРЕГОВОРЫ В ПОРТУ",
     "HANDELSGESPRÄCHE IM HAFEN", "NEGOCIACIONES COMERCIALES EN EL PUERTO", "港で通商協議",
     "ROZMOWY HANDLOWE W PORCIE", "NÉGOCIATIONS COMMERCIALES AU PORT", "CONVERSAÇÕES COMERCIAIS NO PORTO",
     "PERUNDINGAN DAGANG DI PELABUHAN", "ĐÀM PHÁN THƯƠNG MẠI TẠI CẢNG", "مذاکرات تجاری در بندر"],
    ["Envoys of the three powers each offer money for the right to pass the strait freely.",
     "يعرض مبعوثو القوى الثلاث كلٌّ منهم المال مقابل حق عبور المضيق بحرية.",
     "Посланники трёх держав предлагают деньги за право свободно проходить пролив.",
     "Die Gesandten der drei Mächte bieten jeweils Geld für die freie Durchfahrt durch die Meerenge.",
     "Los enviados de las tres potencias ofrecen dinero por el derecho a cruzar libremente el estrecho.",
     "三つの大国の使節がそれぞれ、海峡の自由通航権と引き換えに金を差し出している。",
     "Wysłannicy trzech mocarstw oferują pieniądze za prawo swobodnego przepływu przez cieśninę.",
     "Les envoyés des trois puissances offrent chacun de l'argent pour passer librement le détroit.",
     "Os enviados das três potências oferecem dinheiro pelo direito de passar livremente o estreito.",
     "Utusan ketiga kekuatan masing-masing menawarkan uang demi hak melintasi selat dengan bebas.",
     "Sứ giả của ba cường quốc đều trả tiền để được tự do qua eo biển.",
     "فرستادگان سه قدرت هر کدام برای حق عبور آزاد از تنگه پول پیشنهاد می‌کنند."],
    ["Dockers demand a share", "عمال الرصيف يطالبون بحصة", "Докеры требуют доли", "Hafenarbeiter wollen ihren Anteil",
     "Los estibadores exigen su parte", "港湾労働者が分け前を要求", "Dokerzy żądają udziału",
     "Les dockers réclament leur part", "Os estivadores exigem a sua parte", "Buruh pelabuhan menuntut bagian",
     "Công nhân bến cảng đòi được chia phần", "باربران بندر سهم می‌خواهند"],
    ["They say the duty collected at the strait never reaches their wages.",
     "يقولون إن الرسوم المحصّلة في المضيق لا تصل إلى أجورهم أبدًا.",
     "Они говорят, что пошлины пролива никогда не доходят до их зарплат.",
     "Sie sagen, der Zoll der Meerenge komme nie bei ihren Löhnen an.",
     "Dicen que los aranceles del estrecho nunca llegan a sus salarios.",
     "海峡で徴収される関税は自分たちの賃金に回ってこない、と彼らは言う。",
     "Mówią, że cło pobierane w cieśninie nigdy nie trafia do ich pensji.",
     "Ils disent que les droits perçus au détroit n'arrivent jamais jusqu'à leurs salaires.",
     "Dizem que as taxas cobradas no estreito nunca chegam aos seus salários.",
     "Mereka bilang bea yang dipungut di selat tak pernah sampai ke upah mereka.",
     "Họ nói tiền thuế thu ở eo biển chẳng bao giờ đến được tiền lương của họ.",
     "می‌گویند عوارضی که در تنگه گرفته می‌شود هرگز به مزدشان نمی‌رسد."]))

STRAIT_OF_KELVORA.update(day_rows(
    7,
    ["MINES FOUND IN THE CHANNEL", "العثور على ألغام في القناة", "В ФАРВАТЕРЕ НАЙДЕНЫ МИНЫ",
     "MINEN IN DER FAHRRINNE GEFUNDEN", "HALLAN MINAS EN EL CANAL", "航路で機雷を発見", "MINY W TORZE WODNYM",
     "DES MINES DÉCOUVERTES DANS LE CHENAL", "MINAS ENCONTRADAS NO CANAL", "RANJAU DITEMUKAN DI ALUR PELAYARAN",
     "PHÁT HIỆN THỦY LÔI TRONG LUỒNG TÀU", "کشف مین در آبراه"],
    ["Navy divers cleared two mines overnight. Ships may only sail in daylight until the channel is safe.",
     "أزال غواصو البحرية لغمين خلال الليل. ولا يُسمح للسفن بالإبحار إلا نهارًا حتى تصبح القناة آمنة.",
     "Водолазы флота за ночь обезвредили две мины. Пока фарватер не станет безопасным, суда ходят только днём.",
     "Marinetaucher räumten über Nacht zwei Minen. Bis die Fahrrinne sicher ist, dürfen Schiffe nur bei Tag "
     "fahren.",
     "Los buzos de la armada retiraron dos minas durante la noche. Los barcos solo navegarán de día hasta que "
     "el canal sea seguro.",
     "海軍の潜水士が一晩で機雷二つを除去した。航路の安全が確認されるまで、船は日中しか航行できない。",
     "Nurkowie marynarki usunęli w nocy dwie miny. Dopóki tor nie będzie bezpieczny, statki pływają tylko za "
     "dnia.",
     "Les plongeurs de la marine ont retiré deux mines cette nuit. Les navires ne naviguent qu'en plein jour "
     "jusqu'à nouvel ordre.",
     "Os mergulhadores da marinha retiraram duas minas durante a noite. Os navios só navegam de dia até o canal "
     "ser seguro.",
     "Penyelam angkatan laut menjinakkan dua ranjau semalam. Kapal hanya boleh berlayar siang hari sampai alur "
     "aman.",
     "Thợ lặn hải quân đã gỡ hai quả thủy lôi trong đêm. Tàu chỉ được chạy ban ngày cho đến khi luồng an toàn.",
     "غواصان نیروی دریایی شبانه دو مین را خنثی کردند. تا امن شدن آبراه، کشتی‌ها فقط روز حرکت می‌کنند."],
    ["Fishermen keep to the shore", "الصيادون يلزمون الشاطئ", "Рыбаки держатся у берега",
     "Fischer bleiben in Küstennähe", "Los pescadores no se alejan de la orilla", "漁師は沿岸にとどまる",
     "Rybacy trzymają się brzegu", "Les pêcheurs restent près du rivage", "Os pescadores ficam junto à costa",
     "Nelayan bertahan di dekat pantai", "Ngư dân chỉ đánh bắt gần bờ", "ماهیگیران نزدیک ساحل می‌مانند"],
    ["Nobody wants to be the first to find a third mine.",
     "لا أحد يريد أن يكون أول من يعثر على لغم ثالث.",
     "Никто не хочет первым найти третью мину.",
     "Niemand will als Erster eine dritte Mine finden.",
     "Nadie quiere ser el primero en encontrar una tercera mina.",
     "三つ目の機雷を最初に見つける者にはなりたくない。",
     "Nikt nie chce pierwszy natrafić na trzecią minę.",
     "Personne ne veut être le premier à trouver une troisième mine.",
     "Ninguém quer ser o primeiro a encontrar uma terceira mina.",
     "Tak ada yang mau jadi orang pertama yang menemukan ranjau ketiga.",
     "Không ai muốn là người đầu tiên tìm thấy quả thủy lôi thứ ba.",
     "هیچ‌کس نمی‌خواهد نخستین کسی باشد که مین سوم را پیدا می‌کند."]))

# Every later day of a story prints its main and side article (texts in the day rows above).
NEWSPAPERS["Ristova"] += [[(NO_CONDITION, paper(day))] for day in range(5, 11)]
NEWSPAPERS["TessuqeVirus"] += [[(NO_CONDITION, paper(day))] for day in range(3, 8)]
NEWSPAPERS["StraitofKelvora"] += [[(NO_CONDITION, paper(day))] for day in range(3, 8)]


NEWSPAPER_TEXTS = {"Ristova": texts(RISTOVA), "TessuqeVirus": texts(TESSUQE_VIRUS),
                   "StraitofKelvora": texts(STRAIT_OF_KELVORA)}
