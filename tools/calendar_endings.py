"""The endings of the stories and of casual mode: which endings each has, their pages (text key and picture)
and the texts in the twelve languages. Read by make_calendar_sections.py."""

from calendar_newspapers import texts

# Ending name -> pages [(key suffix, picture)]; every story and casual mode has these.
COMMON_ENDINGS = {
    "NoMoney": [("no_money/page1", "sprites/screens#status_hunger"),
                ("no_money/page2", "sprites/screens#family_Wife")],
    "AllFamilyMembersDied": [("all_family_members_died/page1", "sprites/screens#status_dead")],
    "AnyFamilyMembersDied": [("any_family_member_died/page1", "sprites/screens#status_sick")],
    "PlayerKilledEntrant": [("player_killed_entrant/page1", "sprites/screens#status_dead")],
    "BombExplodedOnBooth": [("bomb_exploded_on_booth/page1", "sprites/screens#news_picture_3")],
    "PlayerIsFiredForMaxWrongVerificationCount": [("fired/page1", "sprites/screens#result_paper")],
    "WesternKilledThePlayer": [("western_killed_the_player/page1", "sprites/screens#status_dead")],
}

ENDING_TEXTS = texts({
    "ending/no_money/page1": [
        "Your savings ran out. There was no money left for rent, food or heating.",
        "نفدت مدخراتك. لم يبقَ مال للإيجار ولا للطعام ولا للتدفئة.",
        "Сбережения закончились. Не осталось денег ни на жильё, ни на еду, ни на отопление.",
        "Deine Ersparnisse sind aufgebraucht. Für Miete, Essen und Heizung ist kein Geld mehr da.",
        "Tus ahorros se acabaron. No quedaba dinero para el alquiler, la comida ni la calefacción.",
        "貯金が尽きた。家賃も食費も暖房費も、もう払えない。",
        "Oszczędności się skończyły. Nie zostało nic na czynsz, jedzenie ani ogrzewanie.",
        "Tes économies sont épuisées. Plus d'argent pour le loyer, la nourriture ni le chauffage.",
        "As tuas poupanças acabaram. Não sobrou dinheiro para a renda, a comida nem o aquecimento.",
        "Tabunganmu habis. Tak ada lagi uang untuk sewa, makanan, atau pemanas.",
        "Tiền tiết kiệm đã cạn. Không còn tiền trả tiền nhà, mua thức ăn hay sưởi ấm.",
        "پس‌اندازت تمام شد. دیگر پولی برای اجاره، غذا و گرما نماند."],
    "ending/no_money/page2": [
        "Your family left the city to live with relatives. The booth has a new inspector now.",
        "غادرت عائلتك المدينة لتعيش عند الأقارب. وللكشك الآن مفتش جديد.",
        "Семья уехала из города к родственникам. В будке теперь новый инспектор.",
        "Deine Familie zog zu Verwandten aufs Land. Am Schalter sitzt jetzt ein neuer Inspektor.",
        "Tu familia se fue de la ciudad a vivir con unos parientes. La caseta ya tiene un nuevo inspector.",
        "家族は親戚を頼って街を去った。ブースには新しい検査官が座っている。",
        "Rodzina wyjechała z miasta do krewnych. W budce siedzi już nowy inspektor.",
        "Ta famille a quitté la ville pour vivre chez des parents. Le guichet a un nouvel inspecteur.",
        "A tua família deixou a cidade para viver com parentes. A cabine já tem um novo inspetor.",
        "Keluargamu meninggalkan kota untuk tinggal bersama kerabat. Loket kini punya inspektur baru.",
        "Gia đình bạn rời thành phố về sống với họ hàng. Quầy giờ đã có thanh tra mới.",
        "خانواده‌ات شهر را ترک کردند تا پیش خویشاوندان زندگی کنند. باجه حالا بازرس تازه‌ای دارد."],
    "ending/all_family_members_died/page1": [
        "Your whole family is gone. Alone in a cold apartment, you never went back to the booth.",
        "رحلت عائلتك كلها. وحيدًا في شقة باردة، لم تعد إلى الكشك أبدًا.",
        "Вся твоя семья погибла. Один в холодной квартире, ты больше не вернулся в будку.",
        "Deine ganze Familie ist tot. Allein in der kalten Wohnung kehrst du nie mehr an den Schalter zurück.",
        "Toda tu familia ha muerto. Solo en un piso frío, nunca volviste a la caseta.",
        "家族は皆いなくなった。冷えきった部屋に一人残され、二度とブースへは戻らなかった。",
        "Cała twoja rodzina nie żyje. Sam w zimnym mieszkaniu nigdy już nie wróciłeś do budki.",
        "Toute ta famille a disparu. Seul dans un appartement glacé, tu n'es jamais retourné au guichet.",
        "Toda a tua família morreu. Sozinho num apartamento frio, nunca mais voltaste à cabine.",
        "Seluruh keluargamu telah tiada. Sendirian di apartemen yang dingin, kau tak pernah kembali ke loket.",
        "Cả gia đình bạn đã không còn. Một mình trong căn hộ lạnh lẽo, bạn không bao giờ quay lại quầy nữa.",
        "همهٔ خانواده‌ات از دست رفتند. تنها در آپارتمانی سرد، دیگر هرگز به باجه برنگشتی."],
    "ending/any_family_member_died/page1": [
        "The fever took one of your family. Struck by grief, you left your post at the border.",
        "أخذت الحمّى أحد أفراد عائلتك. وقد أثقلك الحزن فتركت موقعك على الحدود.",
        "Лихорадка унесла одного из твоих близких. Сломленный горем, ты оставил пост на границе.",
        "Das Fieber hat einen deiner Liebsten geholt. Von Trauer gebrochen, verlässt du deinen Posten.",
        "La fiebre se llevó a uno de los tuyos. Roto por el dolor, abandonaste tu puesto en la frontera.",
        "熱病が家族の一人を奪った。悲しみに暮れ、あなたは国境の持ち場を去った。",
        "Gorączka zabrała kogoś z twojej rodziny. Złamany żalem opuściłeś posterunek na granicy.",
        "La fièvre a emporté l'un des tiens. Accablé de chagrin, tu as quitté ton poste à la frontière.",
        "A febre levou alguém da tua família. Vencido pela dor, deixaste o teu posto na fronteira.",
        "Demam merenggut salah satu anggota keluargamu. Dilanda duka, kau meninggalkan posmu di perbatasan.",
        "Cơn sốt đã cướp đi một người thân của bạn. Đau buồn, bạn rời bỏ vị trí ở biên giới.",
        "تب یکی از اعضای خانواده‌ات را گرفت. غم‌زده، پست مرزی‌ات را ترک کردی."],
    "ending/player_killed_entrant/page1": [
        "You shot a person in the queue. The soldiers took your weapon, and a court took your freedom.",
        "أطلقت النار على شخص في الطابور. أخذ الجنود سلاحك، وأخذت المحكمة حريتك.",
        "Ты застрелил человека в очереди. Солдаты забрали оружие, а суд — свободу.",
        "Du hast einen Menschen in der Schlange erschossen. Die Soldaten nahmen dir die Waffe, ein Gericht die Freiheit.",
        "Disparaste a una persona de la cola. Los soldados te quitaron el arma y un tribunal, la libertad.",
        "あなたは列に並ぶ人を撃った。兵士たちは銃を取り上げ、裁判所は自由を奪った。",
        "Zastrzeliłeś człowieka w kolejce. Żołnierze odebrali ci broń, a sąd wolność.",
        "Tu as abattu une personne dans la file. Les soldats t'ont pris ton arme, un tribunal ta liberté.",
        "Disparaste sobre uma pessoa da fila. Os soldados tiraram-te a arma e um tribunal a liberdade.",
        "Kau menembak seseorang di antrean. Para prajurit menyita senjatamu, dan pengadilan merampas kebebasanmu.",
        "Bạn đã bắn một người trong hàng. Binh lính tước vũ khí của bạn, còn tòa án tước tự do.",
        "به یک نفر در صف شلیک کردی. سربازها اسلحه‌ات را گرفتند و دادگاه آزادی‌ات را."],
    "ending/bomb_exploded_on_booth/page1": [
        "A bomb exploded at the booth. The checkpoint was closed, and your name was added to the list of the dead.",
        "انفجرت قنبلة عند الكشك. أُغلقت نقطة التفتيش، وأُضيف اسمك إلى قائمة القتلى.",
        "У будки взорвалась бомба. Пункт закрыли, а твоё имя внесли в список погибших.",
        "Am Schalter explodierte eine Bombe. Der Posten wurde geschlossen, dein Name steht auf der Liste der Toten.",
        "Una bomba estalló en la caseta. El puesto cerró y tu nombre se sumó a la lista de los muertos.",
        "ブースで爆弾が爆発した。検問所は閉鎖され、あなたの名は死者の名簿に加えられた。",
        "Przy budce wybuchła bomba. Przejście zamknięto, a twoje nazwisko dopisano do listy zabitych.",
        "Une bombe a explosé au guichet. Le poste a fermé, et ton nom s'est ajouté à la liste des morts.",
        "Uma bomba explodiu na cabine. O posto fechou e o teu nome juntou-se à lista dos mortos.",
        "Sebuah bom meledak di loket. Pos ditutup, dan namamu masuk daftar korban tewas.",
        "Một quả bom phát nổ ở quầy. Trạm kiểm soát bị đóng cửa, và tên bạn được thêm vào danh sách người chết.",
        "بمبی کنار باجه منفجر شد. پاسگاه بسته شد و نامت به فهرست کشته‌شدگان اضافه شد."],
    "ending/fired/page1": [
        "Too many mistakes. The ministry has dismissed you from the checkpoint.",
        "أخطاء كثيرة جدًا. فصلتك الوزارة من نقطة التفتيش.",
        "Слишком много ошибок. Министерство уволило тебя с пункта.",
        "Zu viele Fehler. Das Ministerium hat dich vom Grenzposten entlassen.",
        "Demasiados errores. El ministerio te ha despedido del puesto fronterizo.",
        "ミスが多すぎた。省はあなたを検問所から解雇した。",
        "Za dużo błędów. Ministerstwo zwolniło cię z przejścia granicznego.",
        "Trop d'erreurs. Le ministère t'a renvoyé du poste frontière.",
        "Erros a mais. O ministério despediu-te do posto de fronteira.",
        "Terlalu banyak kesalahan. Kementerian memecatmu dari pos perbatasan.",
        "Quá nhiều sai sót. Bộ đã sa thải bạn khỏi trạm kiểm soát.",
        "اشتباه‌ها بیش از حد شد. وزارت تو را از پاسگاه اخراج کرد."],
    "ending/western_killed_the_player/page1": [
        "The gunman at your window fired first. Your family waited for you that evening, but you never came home.",
        "أطلق المسلح عند نافذتك النار أولًا. انتظرتك عائلتك ذلك المساء، لكنك لم تعد إلى البيت أبدًا.",
        "Стрелок у окна выстрелил первым. Семья ждала тебя в тот вечер, но ты так и не вернулся домой.",
        "Der Bewaffnete am Schalterfenster schoss zuerst. Deine Familie wartete an jenem Abend, doch du kamst nie nach Hause.",
        "El pistolero de la ventanilla disparó primero. Tu familia te esperó aquella noche, pero nunca volviste a casa.",
        "窓口の男が先に撃った。その夜、家族はあなたの帰りを待ったが、あなたが家に戻ることはなかった。",
        "Uzbrojony mężczyzna przy okienku strzelił pierwszy. Rodzina czekała na ciebie tego wieczoru, ale nigdy nie wróciłeś.",
        "L'homme armé au guichet a tiré le premier. Ta famille t'a attendu ce soir-là, mais tu n'es jamais rentré.",
        "O pistoleiro à janela disparou primeiro. A tua família esperou por ti nessa noite, mas nunca voltaste a casa.",
        "Pria bersenjata di jendela loket menembak lebih dulu. Keluargamu menunggu malam itu, tetapi kau tak pernah pulang.",
        "Gã cầm súng trước ô cửa đã bắn trước. Tối hôm ấy gia đình chờ bạn, nhưng bạn không bao giờ về nhà nữa.",
        "مرد مسلح پشت باجه زودتر شلیک کرد. آن شب خانواده‌ات منتظرت ماندند، اما تو هرگز به خانه برنگشتی."],
    "UI/ending/finish": [
        "FINISH", "إنهاء", "ЗАВЕРШИТЬ", "BEENDEN", "TERMINAR", "終わる", "ZAKOŃCZ", "TERMINER", "TERMINAR", "SELESAI",
        "KẾT THÚC", "پایان"],
})

# Endings that only a story's own script raises (its lists of wanted people, its island passages and
# its sea battles): ending name -> pages, per story.

STORY_ENDINGS = {
    "Ristova": {
        "ApprovedOrganizationPeople": [("approved_organization_people/page1", "sprites/screens#news_picture_1")],
        "BossPromotedPlayer": [("boss_promoted_player/page1", "sprites/screens#result_paper")],
        "WarRestarted": [("war_restarted/page1", "sprites/screens#news_picture_3")],
        "ThreeList1WantedAreAccepted": [("three_list1_wanted_are_accepted/page1",
                                         "sprites/screens#news_picture_2")],
        "SecretDocsNotDelivered": [("secret_docs_not_delivered/page1", "sprites/screens#news_picture_4")],
    },
    "TessuqeVirus": {
        "NoMoneyDuringKidnappingYourDaughter": [("no_money_during_kidnapping/page1",
                                                 "sprites/screens#family_Daughter")],
        "ApprovedTwoScientists": [("approved_two_scientists/page1", "sprites/screens#news_picture_0")],
        "RejectedOrisFaros": [("rejected_oris_faros/page1", "sprites/screens#status_sick")],
        "NoMoneyToSendYourSonToTheIsland": [("no_money_son_to_island/page1", "sprites/screens#family_Son")],
        "NoMoneyToSendYourMotherAndDaughterToTheIsland": [("no_money_mother_and_daughter_to_island/page1",
                                                           "sprites/screens#family_Mother")],
        "NoMonyToSendYourselfOrYourWifeToTheIsland": [("no_money_yourself_or_wife_to_island/page1",
                                                       "sprites/screens#family_Wife")],
        "YouChooseYourWifeToMigrate": [("wife_migrates/page1", "sprites/screens#status_abroad")],
        "YouChooseYourselfToMigrate": [("you_migrate/page1", "sprites/screens#status_abroad")],
        "BothWantedlist2PersonsApproved": [("both_wanted_approved/page1", "sprites/screens#news_picture_2")],
        "BothWhitelist2PersonsRejected": [("both_cleared_rejected/page1", "sprites/screens#result_paper")],
    },
    "StraitofKelvora": {
        "Kelvora_LowPeopleParamValueEnding": [("kelvora/low_people/page1", "sprites/screens#news_picture_1")],
        "Kelvora_USAColonizeIranAtDay4Ending": [("kelvora/fleet_takes_strait/page1",
                                                 "sprites/screens#news_picture_5")],
        "Kelvora_War4LoosEnding": [("kelvora/war4_lost/page1", "sprites/screens#news_picture_3")],
        "Kelvora_SoudiStartInternalWarInIranDay4Ending": [("kelvora/civil_war/page1",
                                                           "sprites/screens#news_picture_3")],
        "Kelvora_USAGreaterThan90AndColonizeIranEnding": [("kelvora/western_power_colony/page1",
                                                           "sprites/screens#news_picture_5")],
        "Kelvora_ChinaGreaterThan90AndColonizeIranEnding": [("kelvora/eastern_power_colony/page1",
                                                             "sprites/screens#news_picture_5")],
        "Kelvora_SoudiGreaterThan90AndColonizeIranEnding": [("kelvora/neighbour_colony/page1",
                                                             "sprites/screens#news_picture_5")],
        "Kelvora_War8LoosEnding": [("kelvora/war8_lost/page1", "sprites/screens#news_picture_3")],
        "Kelvora_War8WinEnding": [("kelvora/war8_won/page1", "sprites/screens#news_picture_0")],
        "Kelvora_QuickBattleLoosEnding": [("kelvora/quick_battle_lost/page1", "sprites/screens#news_picture_4")],
    },
}

STORY_ENDING_TEXTS = texts({
    "ending/approved_organization_people/page1": [
        "You let the organization's people through. Weeks later the city learned what they had brought across, "
        "and the police came for you.",
        "سمحت لرجال المنظمة بالعبور. بعد أسابيع عرفت المدينة ما أدخلوه، وجاءت الشرطة لأخذك.",
        "Ты пропустил людей организации. Через несколько недель город узнал, что они провезли, и за тобой пришла "
        "полиция.",
        "Du hast die Leute der Organisation durchgelassen. Wochen später erfuhr die Stadt, was sie mitgebracht "
        "hatten, und die Polizei holte dich ab.",
        "Dejaste pasar a la gente de la organización. Semanas después la ciudad supo lo que habían traído, y la "
        "policía vino a por ti.",
        "あなたは組織の者たちを通した。数週間後、彼らが何を持ち込んだのか街中が知り、警察があなたを連行した。",
        "Przepuściłeś ludzi organizacji. Kilka tygodni później miasto dowiedziało się, co przywieźli, a policja "
        "przyszła po ciebie.",
        "Tu as laissé passer les gens de l'organisation. Quelques semaines plus tard, la ville a appris ce qu'ils "
        "avaient apporté, et la police est venue te chercher.",
        "Deixaste passar a gente da organização. Semanas depois a cidade soube o que tinham trazido, e a polícia "
        "veio buscar-te.",
        "Kau meloloskan orang-orang organisasi itu. Beberapa minggu kemudian kota tahu apa yang mereka bawa, dan "
        "polisi datang menjemputmu.",
        "Bạn đã cho người của tổ chức đi qua. Vài tuần sau cả thành phố biết họ đã mang gì vào, và cảnh sát đến "
        "bắt bạn.",
        "آدم‌های سازمان را رد کردی. چند هفته بعد شهر فهمید چه چیزی با خود آورده بودند و پلیس سراغت آمد."],
    "ending/boss_promoted_player/page1": [
        "The ministry noticed your careful work. You were promoted and left the booth for an office in the "
        "capital.",
        "لاحظت الوزارة عملك الدقيق. نلت ترقية وتركت الكشك إلى مكتب في العاصمة.",
        "Министерство заметило твою добросовестную работу. Тебя повысили, и ты сменил будку на кабинет в столице.",
        "Das Ministerium hat deine sorgfältige Arbeit bemerkt. Du wurdest befördert und tauschst den Schalter "
        "gegen ein Büro in der Hauptstadt.",
        "El ministerio reparó en tu trabajo cuidadoso. Te ascendieron y dejaste la caseta por un despacho en la "
        "capital.",
        "省はあなたの丁寧な仕事ぶりに目を留めた。あなたは昇進し、ブースを離れて首都の執務室へ移った。",
        "Ministerstwo doceniło twoją staranną pracę. Awansowałeś i zamieniłeś budkę na biuro w stolicy.",
        "Le ministère a remarqué ton travail minutieux. Tu as été promu et tu as quitté le guichet pour un "
        "bureau dans la capitale.",
        "O ministério reparou no teu trabalho cuidadoso. Foste promovido e trocaste a cabine por um gabinete na "
        "capital.",
        "Kementerian memperhatikan kerjamu yang teliti. Kau naik pangkat dan meninggalkan loket untuk kantor di "
        "ibu kota.",
        "Bộ đã để ý đến sự cẩn trọng của bạn. Bạn được thăng chức và rời quầy về một văn phòng ở thủ đô.",
        "وزارت کار دقیقت را دید. ترفیع گرفتی و باجه را به مقصد دفتری در پایتخت ترک کردی."],
    "ending/war_restarted/page1": [
        "The truce broke. Shells fell on the border again, and the checkpoint was closed for good.",
        "انهارت الهدنة. تساقطت القذائف على الحدود من جديد، وأُغلقت نقطة التفتيش إلى الأبد.",
        "Перемирие сорвалось. На границу снова падали снаряды, и пункт закрыли навсегда.",
        "Der Waffenstillstand ist gebrochen. Wieder fielen Granaten auf die Grenze, und der Posten wurde für immer "
        "geschlossen.",
        "La tregua se rompió. Volvieron a caer obuses en la frontera y el puesto cerró para siempre.",
        "停戦は破られた。国境には再び砲弾が降り注ぎ、検問所は永久に閉鎖された。",
        "Rozejm upadł. Na granicę znów spadały pociski, a przejście zamknięto na dobre.",
        "La trêve a été rompue. Les obus sont retombés sur la frontière, et le poste a fermé pour de bon.",
        "A trégua caiu. As granadas voltaram a cair na fronteira e o posto fechou de vez.",
        "Gencatan senjata runtuh. Peluru meriam kembali jatuh di perbatasan, dan pos ditutup untuk selamanya.",
        "Lệnh ngừng bắn đã đổ vỡ. Đạn pháo lại rơi xuống biên giới, và trạm kiểm soát đóng cửa vĩnh viễn.",
        "آتش‌بس شکست. خمپاره‌ها دوباره بر مرز باریدند و پاسگاه برای همیشه بسته شد."],
    "ending/three_list1_wanted_are_accepted/page1": [
        "Three people from the wanted list crossed the border at your booth. The ministry held you responsible.",
        "عبر ثلاثة من قائمة المطلوبين الحدود من كشكك. وحمّلتك الوزارة المسؤولية.",
        "Трое из списка разыскиваемых пересекли границу через твою будку. Министерство возложило вину на тебя.",
        "Drei Gesuchte von der Fahndungsliste sind an deinem Schalter über die Grenze gekommen. Das Ministerium "
        "macht dich verantwortlich.",
        "Tres personas de la lista de buscados cruzaron por tu caseta. El ministerio te hizo responsable.",
        "指名手配リストの三人があなたのブースから国境を越えた。省はその責任をあなたに負わせた。",
        "Troje poszukiwanych z listy przekroczyło granicę przy twojej budce. Ministerstwo uznało cię za winnego.",
        "Trois personnes de la liste des recherchés ont passé la frontière à ton guichet. Le ministère t'en a "
        "tenu pour responsable.",
        "Três pessoas da lista de procurados passaram a fronteira na tua cabine. O ministério responsabilizou-te.",
        "Tiga orang dari daftar buronan melintasi perbatasan di loketmu. Kementerian menganggapmu bertanggung "
        "jawab.",
        "Ba người trong danh sách truy nã đã qua biên giới tại quầy của bạn. Bộ quy trách nhiệm cho bạn.",
        "سه نفر از فهرست تحت تعقیب‌ها از باجهٔ تو از مرز گذشتند. وزارت تو را مسئول دانست."],
    "ending/secret_docs_not_delivered/page1": [
        "The secret papers never reached the people waiting for them. Those who had trusted you paid the price.",
        "لم تصل الوثائق السرية إلى من كانوا ينتظرونها. ودفع من وثقوا بك الثمن.",
        "Секретные бумаги так и не дошли до тех, кто их ждал. Расплатились те, кто тебе доверял.",
        "Die geheimen Papiere haben die Wartenden nie erreicht. Bezahlt haben die, die dir vertraut hatten.",
        "Los papeles secretos nunca llegaron a quienes los esperaban. Pagaron el precio los que habían confiado "
        "en ti.",
        "秘密の書類は、待っていた人々の手に届かなかった。あなたを信じた者たちがその代償を払った。",
        "Tajne dokumenty nigdy nie dotarły do tych, którzy na nie czekali. Zapłacili za to ci, którzy ci zaufali.",
        "Les documents secrets ne sont jamais parvenus à ceux qui les attendaient. Ceux qui t'avaient fait "
        "confiance en ont payé le prix.",
        "Os papéis secretos nunca chegaram a quem os esperava. Pagaram o preço os que tinham confiado em ti.",
        "Dokumen rahasia itu tak pernah sampai ke tangan yang menunggunya. Mereka yang memercayaimu menanggung "
        "akibatnya.",
        "Những giấy tờ mật không bao giờ đến tay người đang chờ. Những ai tin bạn đã phải trả giá.",
        "اسناد محرمانه هرگز به دست منتظرانش نرسید. کسانی که به تو اعتماد کرده بودند تاوانش را دادند."],
    "ending/no_money_during_kidnapping/page1": [
        "The kidnappers asked for money you did not have. You never saw your daughter again.",
        "طلب الخاطفون مالًا لم يكن لديك. ولم ترَ ابنتك بعد ذلك أبدًا.",
        "Похитители потребовали денег, которых у тебя не было. Больше ты дочь не видел.",
        "Die Entführer verlangten Geld, das du nicht hattest. Deine Tochter hast du nie wiedergesehen.",
        "Los secuestradores pidieron un dinero que no tenías. Nunca volviste a ver a tu hija.",
        "誘拐犯は、あなたが持っていない金を要求した。あなたが娘に再び会うことはなかった。",
        "Porywacze zażądali pieniędzy, których nie miałeś. Nigdy więcej nie zobaczyłeś córki.",
        "Les ravisseurs ont exigé un argent que tu n'avais pas. Tu n'as jamais revu ta fille.",
        "Os raptores pediram dinheiro que não tinhas. Nunca mais voltaste a ver a tua filha.",
        "Para penculik meminta uang yang tidak kau punya. Kau tak pernah melihat putrimu lagi.",
        "Bọn bắt cóc đòi số tiền bạn không có. Bạn không bao giờ gặp lại con gái mình nữa.",
        "آدم‌ربایان پولی خواستند که نداشتی. دیگر هرگز دخترت را ندیدی."],
    "ending/approved_two_scientists/page1": [
        "The two scientists you let through reached their laboratory. Within months there was a cure, and the "
        "border opened again.",
        "وصل العالِمان اللذان سمحت لهما بالعبور إلى مختبرهما. وخلال أشهر وُجد العلاج وفُتحت الحدود من جديد.",
        "Двое учёных, которых ты пропустил, добрались до лаборатории. Через несколько месяцев появилось лекарство, "
        "и граница снова открылась.",
        "Die beiden Forscher, die du durchgelassen hast, erreichten ihr Labor. Nach wenigen Monaten gab es ein "
        "Heilmittel, und die Grenze öffnete sich wieder.",
        "Los dos científicos a los que dejaste pasar llegaron a su laboratorio. En pocos meses hubo una cura y la "
        "frontera volvió a abrirse.",
        "あなたが通した二人の科学者は研究所にたどり着いた。数か月で治療法が見つかり、国境は再び開かれた。",
        "Dwaj naukowcy, których przepuściłeś, dotarli do laboratorium. W ciągu kilku miesięcy powstało lekarstwo, "
        "a granicę znów otwarto.",
        "Les deux scientifiques que tu as laissés passer ont rejoint leur laboratoire. En quelques mois, un "
        "remède a été trouvé et la frontière a rouvert.",
        "Os dois cientistas que deixaste passar chegaram ao laboratório. Em poucos meses havia uma cura e a "
        "fronteira voltou a abrir.",
        "Dua ilmuwan yang kau loloskan tiba di laboratorium mereka. Dalam beberapa bulan obatnya ditemukan, dan "
        "perbatasan dibuka kembali.",
        "Hai nhà khoa học bạn cho qua đã đến được phòng thí nghiệm. Chỉ vài tháng sau đã có thuốc chữa, và biên "
        "giới mở cửa trở lại.",
        "دو دانشمندی که راهشان دادی به آزمایشگاهشان رسیدند. ظرف چند ماه درمان پیدا شد و مرز دوباره باز شد."],
    "ending/rejected_oris_faros/page1": [
        "You turned Oris Faros away. Without him the cure was never finished, and the sickness went on.",
        "رفضت عبور أوريس فاروس. ومن دونه لم يكتمل العلاج أبدًا، واستمر المرض.",
        "Ты не пропустил Ориса Фароса. Без него лекарство так и не доделали, и болезнь продолжалась.",
        "Du hast Oris Faros abgewiesen. Ohne ihn wurde das Heilmittel nie fertig, und die Krankheit wütete weiter.",
        "Rechazaste a Oris Faros. Sin él la cura nunca se terminó y la enfermedad siguió.",
        "あなたはオリス・ファロスを追い返した。彼なしでは治療法は完成せず、病は続いた。",
        "Odesłałeś Orisa Farosa. Bez niego lekarstwa nigdy nie ukończono, a choroba trwała dalej.",
        "Tu as refoulé Oris Faros. Sans lui, le remède n'a jamais été achevé, et la maladie a continué.",
        "Recusaste Oris Faros. Sem ele a cura nunca ficou pronta e a doença continuou.",
        "Kau menolak Oris Faros. Tanpa dia obatnya tak pernah selesai, dan wabah terus berlanjut.",
        "Bạn đã từ chối Oris Faros. Không có ông ấy, thuốc chữa không bao giờ hoàn thành, và dịch bệnh tiếp diễn.",
        "اوریس فاروس را برگرداندی. بدون او درمان هرگز کامل نشد و بیماری ادامه یافت."],
    "ending/no_money_son_to_island/page1": [
        "There was no money for your son's passage to the island. He stayed behind in the sick city.",
        "لم يكن هناك مال لرحلة ابنك إلى الجزيرة. فبقي في المدينة المريضة.",
        "Денег на переправу сына на остров не нашлось. Он остался в больном городе.",
        "Für die Überfahrt deines Sohnes auf die Insel fehlte das Geld. Er blieb in der kranken Stadt zurück.",
        "No había dinero para el pasaje de tu hijo a la isla. Se quedó en la ciudad enferma.",
        "息子を島へ渡らせる金がなかった。彼は病んだ街に残された。",
        "Zabrakło pieniędzy na przeprawę syna na wyspę. Został w chorym mieście.",
        "Il n'y avait pas d'argent pour la traversée de ton fils vers l'île. Il est resté dans la ville malade.",
        "Não havia dinheiro para a passagem do teu filho para a ilha. Ele ficou na cidade doente.",
        "Tak ada uang untuk ongkos putramu ke pulau. Ia tertinggal di kota yang sakit.",
        "Không có tiền cho con trai bạn sang đảo. Cậu bé ở lại thành phố đầy dịch bệnh.",
        "پولی برای سفر پسرت به جزیره نبود. او در شهر بیمار جا ماند."],
    "ending/no_money_mother_and_daughter_to_island/page1": [
        "You could not pay for your mother's and daughter's passage to the island. The boat left without them.",
        "لم تستطع دفع ثمن رحلة أمك وابنتك إلى الجزيرة. وأبحر القارب من دونهما.",
        "Ты не смог оплатить переправу матери и дочери на остров. Лодка ушла без них.",
        "Die Überfahrt von Mutter und Tochter auf die Insel konntest du nicht bezahlen. Das Boot legte ohne sie ab.",
        "No pudiste pagar el pasaje de tu madre y tu hija a la isla. El barco zarpó sin ellas.",
        "母と娘を島へ渡らせる金を払えなかった。船は二人を乗せずに出ていった。",
        "Nie było cię stać na przeprawę matki i córki na wyspę. Łódź odpłynęła bez nich.",
        "Tu n'as pas pu payer la traversée de ta mère et de ta fille vers l'île. Le bateau est parti sans elles.",
        "Não conseguiste pagar a passagem da tua mãe e da tua filha para a ilha. O barco partiu sem elas.",
        "Kau tak mampu membayar ongkos ibu dan putrimu ke pulau. Kapal berangkat tanpa mereka.",
        "Bạn không trả nổi tiền cho mẹ và con gái sang đảo. Con thuyền rời đi mà không có họ.",
        "نتوانستی هزینهٔ سفر مادر و دخترت به جزیره را بپردازی. قایق بی آن‌ها رفت."],
    "ending/no_money_yourself_or_wife_to_island/page1": [
        "There was no money left for one more ticket to the island. Neither you nor your wife could leave.",
        "لم يبقَ مال لتذكرة أخرى إلى الجزيرة. فلم تستطع أنت ولا زوجتك الرحيل.",
        "На ещё один билет до острова денег не осталось. Ни ты, ни жена не смогли уехать.",
        "Für eine weitere Fahrkarte zur Insel reichte das Geld nicht. Weder du noch deine Frau konntet fort.",
        "No quedaba dinero para otro billete a la isla. Ni tú ni tu esposa pudisteis marcharos.",
        "島への切符をもう一枚買う金は残っていなかった。あなたも妻も旅立てなかった。",
        "Nie starczyło na jeszcze jeden bilet na wyspę. Ani ty, ani żona nie mogliście wyjechać.",
        "Il ne restait pas d'argent pour un billet de plus vers l'île. Ni toi ni ta femme n'avez pu partir.",
        "Não sobrou dinheiro para mais um bilhete para a ilha. Nem tu nem a tua mulher puderam partir.",
        "Uang tak cukup untuk satu tiket lagi ke pulau. Kau maupun istrimu tak bisa pergi.",
        "Không còn tiền mua thêm một vé ra đảo. Cả bạn lẫn vợ đều không thể rời đi.",
        "پولی برای یک بلیت دیگر به جزیره نماند. نه تو توانستی بروی، نه همسرت."],
    "ending/wife_migrates/page1": [
        "Your wife took the last seat on the boat to the island. You stayed at the booth, alone.",
        "أخذت زوجتك آخر مقعد في القارب إلى الجزيرة. وبقيت أنت في الكشك وحيدًا.",
        "Жена заняла последнее место в лодке на остров. Ты остался в будке один.",
        "Deine Frau bekam den letzten Platz im Boot zur Insel. Du bliebst allein am Schalter.",
        "Tu esposa ocupó el último asiento del barco a la isla. Tú te quedaste solo en la caseta.",
        "妻が島行きの船の最後の席に座った。あなたは一人、ブースに残った。",
        "Żona zajęła ostatnie miejsce w łodzi na wyspę. Ty zostałeś sam w budce.",
        "Ta femme a pris la dernière place du bateau pour l'île. Tu es resté seul au guichet.",
        "A tua mulher ficou com o último lugar no barco para a ilha. Tu ficaste sozinho na cabine.",
        "Istrimu mendapat kursi terakhir di kapal ke pulau. Kau tinggal sendirian di loket.",
        "Vợ bạn lấy chỗ cuối cùng trên thuyền ra đảo. Bạn ở lại quầy, một mình.",
        "همسرت آخرین جای قایقِ جزیره را گرفت. تو تنها در باجه ماندی."],
    "ending/you_migrate/page1": [
        "You took the last seat on the boat to the island. Your family watched you leave from the pier.",
        "أخذت آخر مقعد في القارب إلى الجزيرة. وراقبتك عائلتك وأنت ترحل من على الرصيف.",
        "Ты занял последнее место в лодке на остров. Семья смотрела тебе вслед с причала.",
        "Du hast den letzten Platz im Boot zur Insel genommen. Vom Steg aus sah deine Familie dir nach.",
        "Ocupaste el último asiento del barco a la isla. Tu familia te vio partir desde el muelle.",
        "あなたは島行きの船の最後の席に座った。家族は桟橋からあなたを見送った。",
        "Zająłeś ostatnie miejsce w łodzi na wyspę. Rodzina patrzyła z pomostu, jak odpływasz.",
        "Tu as pris la dernière place du bateau pour l'île. Ta famille t'a regardé partir depuis le quai.",
        "Ficaste com o último lugar no barco para a ilha. A tua família viu-te partir do cais.",
        "Kau mengambil kursi terakhir di kapal ke pulau. Keluargamu menyaksikan kepergianmu dari dermaga.",
        "Bạn lấy chỗ cuối cùng trên thuyền ra đảo. Gia đình đứng trên bến nhìn bạn rời đi.",
        "آخرین جای قایقِ جزیره را تو گرفتی. خانواده‌ات از روی اسکله رفتنت را تماشا کردند."],
    "ending/both_wanted_approved/page1": [
        "Both wanted people crossed at your booth. The sickness spread with them, and you were arrested.",
        "عبر المطلوبان كلاهما من كشكك. وانتشر المرض معهما، وقُبض عليك.",
        "Оба разыскиваемых прошли через твою будку. Болезнь пришла вместе с ними, а тебя арестовали.",
        "Beide Gesuchten sind an deinem Schalter durchgekommen. Mit ihnen kam die Krankheit, und du wurdest "
        "verhaftet.",
        "Los dos buscados cruzaron por tu caseta. La enfermedad llegó con ellos y te arrestaron.",
        "手配中の二人はどちらもあなたのブースを通過した。病は彼らと共に広まり、あなたは逮捕された。",
        "Obaj poszukiwani przeszli przez twoją budkę. Choroba przyszła razem z nimi, a ciebie aresztowano.",
        "Les deux recherchés sont passés à ton guichet. La maladie est arrivée avec eux, et tu as été arrêté.",
        "Os dois procurados passaram pela tua cabine. A doença chegou com eles e foste preso.",
        "Kedua buronan itu melintas di loketmu. Wabah menyebar bersama mereka, dan kau ditangkap.",
        "Cả hai kẻ bị truy nã đều qua quầy của bạn. Dịch bệnh lan theo họ, và bạn bị bắt.",
        "هر دو فرد تحت تعقیب از باجهٔ تو گذشتند. بیماری با آن‌ها پخش شد و تو بازداشت شدی."],
    "ending/both_cleared_rejected/page1": [
        "You turned away both people the ministry had cleared. The inquiry that followed ended your career.",
        "رفضت عبور الشخصين اللذين أجازتهما الوزارة. وأنهى التحقيق الذي تلا ذلك مسيرتك.",
        "Ты отказал обоим, кого министерство разрешило пропустить. Последовавшее расследование положило конец "
        "твоей службе.",
        "Du hast beide abgewiesen, die das Ministerium freigegeben hatte. Die folgende Untersuchung beendete deine "
        "Laufbahn.",
        "Rechazaste a las dos personas que el ministerio había autorizado. La investigación posterior acabó con tu "
        "carrera.",
        "省が許可した二人をあなたは二人とも追い返した。続く調査であなたの経歴は終わった。",
        "Odesłałeś obie osoby, które ministerstwo dopuściło. Dochodzenie, które nastąpiło, zakończyło twoją "
        "karierę.",
        "Tu as refoulé les deux personnes que le ministère avait autorisées. L'enquête qui a suivi a mis fin à ta "
        "carrière.",
        "Recusaste as duas pessoas que o ministério tinha autorizado. O inquérito que se seguiu acabou com a tua "
        "carreira.",
        "Kau menolak kedua orang yang sudah diizinkan kementerian. Penyelidikan yang menyusul mengakhiri kariermu.",
        "Bạn đã từ chối cả hai người được Bộ cho phép. Cuộc điều tra sau đó đã chấm dứt sự nghiệp của bạn.",
        "هر دو نفری را که وزارت مجاز دانسته بود برگرداندی. تحقیقی که در پی آمد به کارت پایان داد."],
    "ending/kelvora/low_people/page1": [
        "The people of the coast lost all trust in the strait's guards. Riots closed the port, and your post "
        "with it.",
        "فقد أهل الساحل كل ثقتهم بحرّاس المضيق. وأغلقت الاضطرابات الميناء، وأغلقت معه موقعك.",
        "Жители побережья потеряли всякое доверие к страже пролива. Беспорядки закрыли порт, а с ним и твой пост.",
        "Die Menschen an der Küste haben jedes Vertrauen in die Wächter der Meerenge verloren. Unruhen legten den "
        "Hafen still und deinen Posten mit ihm.",
        "La gente de la costa perdió toda confianza en los guardias del estrecho. Los disturbios cerraron el "
        "puerto y tu puesto con él.",
        "沿岸の人々は海峡の警備隊への信頼を完全に失った。暴動で港は閉ざされ、あなたの持ち場もなくなった。",
        "Mieszkańcy wybrzeża stracili wszelkie zaufanie do straży cieśniny. Zamieszki zamknęły port, a wraz z nim "
        "twój posterunek.",
        "Les gens de la côte ont perdu toute confiance dans les gardes du détroit. Les émeutes ont fermé le port, "
        "et ton poste avec lui.",
        "O povo da costa perdeu toda a confiança nos guardas do estreito. Os motins fecharam o porto e o teu "
        "posto com ele.",
        "Warga pesisir kehilangan seluruh kepercayaan pada penjaga selat. Kerusuhan menutup pelabuhan, begitu "
        "pula posmu.",
        "Người dân vùng biển mất hết niềm tin vào lính gác eo biển. Bạo loạn làm cảng đóng cửa, và vị trí của "
        "bạn cũng vậy.",
        "مردم ساحل همهٔ اعتمادشان را به نگهبانان تنگه از دست دادند. شورش‌ها بندر را بست و پست تو را هم."],
    "ending/kelvora/fleet_takes_strait/page1": [
        "A foreign fleet sailed into the strait and stayed. The port flies another country's flag now.",
        "دخل أسطول أجنبي المضيق وبقي فيه. وصار الميناء يرفع علم بلد آخر.",
        "Чужой флот вошёл в пролив и остался. Теперь над портом развевается чужой флаг.",
        "Eine fremde Flotte fuhr in die Meerenge ein und blieb. Über dem Hafen weht jetzt eine andere Flagge.",
        "Una flota extranjera entró en el estrecho y se quedó. El puerto luce ahora la bandera de otro país.",
        "外国の艦隊が海峡に入り、そのまま居座った。港には今、他国の旗が翻っている。",
        "Obca flota wpłynęła w cieśninę i została. Nad portem powiewa teraz cudza flaga.",
        "Une flotte étrangère est entrée dans le détroit et y est restée. Le port arbore désormais un autre "
        "drapeau.",
        "Uma frota estrangeira entrou no estreito e ficou. O porto ostenta agora a bandeira de outro país.",
        "Armada asing berlayar masuk ke selat dan menetap. Pelabuhan kini mengibarkan bendera negara lain.",
        "Một hạm đội ngoại quốc tiến vào eo biển và ở lại. Giờ đây cảng treo cờ của một nước khác.",
        "ناوگانی بیگانه وارد تنگه شد و ماند. حالا بر فراز بندر پرچم کشوری دیگر برافراشته است."],
    "ending/kelvora/war4_lost/page1": [
        "The battle at sea was lost. Enemy ships guard the strait now, and the port is silent.",
        "خُسرت المعركة البحرية. سفن العدو تحرس المضيق الآن، والميناء صامت.",
        "Морской бой проигран. Теперь пролив стерегут вражеские корабли, и порт молчит.",
        "Die Seeschlacht ist verloren. Feindliche Schiffe bewachen jetzt die Meerenge, und der Hafen schweigt.",
        "La batalla naval se perdió. Barcos enemigos vigilan ahora el estrecho y el puerto guarda silencio.",
        "海戦は敗北に終わった。今や海峡は敵艦に押さえられ、港は静まり返っている。",
        "Bitwa morska przegrana. Cieśniny strzegą teraz wrogie okręty, a port milczy.",
        "La bataille navale est perdue. Des navires ennemis gardent le détroit, et le port se tait.",
        "A batalha no mar foi perdida. Navios inimigos guardam agora o estreito e o porto está em silêncio.",
        "Pertempuran laut kalah. Kapal musuh kini menjaga selat, dan pelabuhan sunyi.",
        "Trận hải chiến đã thua. Tàu địch giờ canh giữ eo biển, và bến cảng im lặng.",
        "نبرد دریایی شکست خورد. حالا کشتی‌های دشمن از تنگه نگهبانی می‌کنند و بندر خاموش است."],
    "ending/kelvora/civil_war/page1": [
        "Agents from across the water turned the country against itself. The civil war reached the port.",
        "أثار عملاء من وراء البحر البلاد على نفسها. ووصلت الحرب الأهلية إلى الميناء.",
        "Агенты из-за моря стравили страну саму с собой. Гражданская война дошла до порта.",
        "Agenten von jenseits des Wassers hetzten das Land gegen sich selbst auf. Der Bürgerkrieg erreichte den "
        "Hafen.",
        "Agentes del otro lado del mar enfrentaron al país consigo mismo. La guerra civil llegó al puerto.",
        "海の向こうから来た工作員が国を内側から引き裂いた。内戦は港にまで及んだ。",
        "Agenci zza morza skłócili kraj ze sobą. Wojna domowa dotarła do portu.",
        "Des agents venus d'outre-mer ont dressé le pays contre lui-même. La guerre civile a atteint le port.",
        "Agentes do outro lado do mar viraram o país contra si mesmo. A guerra civil chegou ao porto.",
        "Agen dari seberang laut mengadu domba bangsa ini. Perang saudara sampai ke pelabuhan.",
        "Những kẻ từ bên kia biển khiến đất nước quay sang chống lại chính mình. Nội chiến lan đến bến cảng.",
        "عواملی از آن سوی آب کشور را به جان خودش انداختند. جنگ داخلی به بندر رسید."],
    "ending/kelvora/western_power_colony/page1": [
        "One foreign power grew too strong in the strait. Its advisers run the ministries now.",
        "ازداد نفوذ قوة أجنبية في المضيق أكثر مما ينبغي. ومستشاروها يديرون الوزارات الآن.",
        "Одна чужая держава слишком усилилась в проливе. Теперь министерствами правят её советники.",
        "Eine fremde Macht wurde in der Meerenge zu stark. Ihre Berater führen jetzt die Ministerien.",
        "Una potencia extranjera se hizo demasiado fuerte en el estrecho. Sus asesores dirigen ahora los "
        "ministerios.",
        "ある外国勢力が海峡で力を持ちすぎた。今では各省をその顧問たちが動かしている。",
        "Jedno obce mocarstwo urosło w cieśninie w siłę. Teraz jego doradcy rządzą ministerstwami.",
        "Une puissance étrangère est devenue trop forte dans le détroit. Ses conseillers dirigent désormais les "
        "ministères.",
        "Uma potência estrangeira ficou forte demais no estreito. Os seus conselheiros dirigem agora os "
        "ministérios.",
        "Satu kekuatan asing menjadi terlalu kuat di selat. Kini para penasihatnya menjalankan kementerian.",
        "Một cường quốc ngoại bang trở nên quá mạnh ở eo biển. Giờ các cố vấn của họ điều hành các bộ.",
        "یک قدرت بیگانه در تنگه بیش از حد نیرومند شد. حالا مشاورانش وزارتخانه‌ها را می‌گردانند."],
    "ending/kelvora/eastern_power_colony/page1": [
        "A distant power bought the port ship by ship and loan by loan, until the country belonged to it.",
        "اشترت قوة بعيدة الميناء سفينةً بعد سفينة وقرضًا بعد قرض، حتى صارت البلاد ملكًا لها.",
        "Далёкая держава скупала порт корабль за кораблём и заём за займом, пока страна не стала её.",
        "Eine ferne Macht kaufte den Hafen Schiff für Schiff und Kredit für Kredit, bis ihr das Land gehörte.",
        "Una potencia lejana compró el puerto barco a barco y préstamo a préstamo, hasta que el país fue suyo.",
        "遠い大国が船を一隻ずつ、借款を一つずつ重ねて港を買い取り、ついには国そのものを手に入れた。",
        "Dalekie mocarstwo kupowało port statek po statku i pożyczka po pożyczce, aż kraj należał do niego.",
        "Une puissance lointaine a acheté le port navire après navire, prêt après prêt, jusqu'à posséder le pays.",
        "Uma potência distante comprou o porto navio a navio e empréstimo a empréstimo, até o país lhe pertencer.",
        "Sebuah kekuatan jauh membeli pelabuhan kapal demi kapal dan pinjaman demi pinjaman, hingga negeri ini "
        "menjadi miliknya.",
        "Một cường quốc xa xôi mua dần bến cảng, từng con tàu, từng khoản vay, cho đến khi đất nước thuộc về họ.",
        "قدرتی دوردست بندر را کشتی به کشتی و وام به وام خرید تا کشور از آنِ او شد."],
    "ending/kelvora/neighbour_colony/page1": [
        "The rich neighbour across the strait took the country's ports one after another.",
        "استولى الجار الثري على الضفة الأخرى من المضيق على موانئ البلاد واحدًا تلو الآخر.",
        "Богатый сосед с другого берега пролива забирал порты страны один за другим.",
        "Der reiche Nachbar jenseits der Meerenge nahm die Häfen des Landes einen nach dem anderen.",
        "El vecino rico del otro lado del estrecho se quedó con los puertos del país uno tras otro.",
        "海峡の向こうの裕福な隣国が、この国の港を次々と手中に収めた。",
        "Bogaty sąsiad zza cieśniny przejmował porty kraju jeden po drugim.",
        "Le riche voisin de l'autre rive du détroit a pris les ports du pays l'un après l'autre.",
        "O vizinho rico do outro lado do estreito ficou com os portos do país um após outro.",
        "Tetangga kaya di seberang selat merebut pelabuhan negeri ini satu per satu.",
        "Người láng giềng giàu có bên kia eo biển lần lượt chiếm từng cảng của đất nước.",
        "همسایهٔ ثروتمندِ آن سوی تنگه بندرهای کشور را یکی پس از دیگری گرفت."],
    "ending/kelvora/war8_lost/page1": [
        "The last battle for the strait was lost. The navy surrendered, and the port was occupied.",
        "خُسرت المعركة الأخيرة على المضيق. استسلمت البحرية واحتُلّ الميناء.",
        "Последняя битва за пролив проиграна. Флот сдался, порт оккупирован.",
        "Die letzte Schlacht um die Meerenge ist verloren. Die Marine hat kapituliert, der Hafen ist besetzt.",
        "Se perdió la última batalla por el estrecho. La armada se rindió y el puerto fue ocupado.",
        "海峡をめぐる最後の戦いに敗れた。海軍は降伏し、港は占領された。",
        "Ostatnia bitwa o cieśninę przegrana. Marynarka się poddała, a port zajęto.",
        "La dernière bataille pour le détroit est perdue. La marine s'est rendue, et le port est occupé.",
        "A última batalha pelo estreito foi perdida. A marinha rendeu-se e o porto foi ocupado.",
        "Pertempuran terakhir memperebutkan selat kalah. Angkatan laut menyerah, dan pelabuhan diduduki.",
        "Trận chiến cuối cùng giành eo biển đã thua. Hải quân đầu hàng, và bến cảng bị chiếm đóng.",
        "آخرین نبرد برای تنگه شکست خورد. نیروی دریایی تسلیم شد و بندر اشغال شد."],
    "ending/kelvora/war8_won/page1": [
        "The last battle for the strait was won. The ships came home, and the port cheered its guards.",
        "كُسبت المعركة الأخيرة على المضيق. عادت السفن، وهتف الميناء لحرّاسه.",
        "Последняя битва за пролив выиграна. Корабли вернулись домой, и порт приветствовал своих стражей.",
        "Die letzte Schlacht um die Meerenge ist gewonnen. Die Schiffe kehrten heim, und der Hafen jubelte seinen "
        "Wächtern zu.",
        "Se ganó la última batalla por el estrecho. Los barcos volvieron a casa y el puerto aclamó a sus "
        "guardianes.",
        "海峡をめぐる最後の戦いに勝利した。船は帰還し、港は守り手たちに喝采を送った。",
        "Ostatnia bitwa o cieśninę wygrana. Okręty wróciły do domu, a port wiwatował na cześć swoich strażników.",
        "La dernière bataille pour le détroit est gagnée. Les navires sont rentrés, et le port a acclamé ses "
        "gardes.",
        "A última batalha pelo estreito foi ganha. Os navios voltaram a casa e o porto aclamou os seus guardas.",
        "Pertempuran terakhir memperebutkan selat dimenangkan. Kapal-kapal pulang, dan pelabuhan mengelu-elukan "
        "para penjaganya.",
        "Trận chiến cuối cùng giành eo biển đã thắng. Tàu trở về, và bến cảng reo hò chào đón những người canh "
        "giữ.",
        "آخرین نبرد برای تنگه پیروز شد. کشتی‌ها به خانه برگشتند و بندر برای نگهبانانش هورا کشید."],
    "ending/kelvora/quick_battle_lost/page1": [
        "The sudden attack caught the fleet unready. The strait was lost in a single night.",
        "باغت الهجوم المفاجئ الأسطول وهو غير مستعد. وضاع المضيق في ليلة واحدة.",
        "Внезапная атака застала флот врасплох. Пролив был потерян за одну ночь.",
        "Der Überraschungsangriff traf die Flotte unvorbereitet. Die Meerenge ging in einer einzigen Nacht "
        "verloren.",
        "El ataque por sorpresa pilló a la flota desprevenida. El estrecho se perdió en una sola noche.",
        "奇襲は備えのない艦隊を襲った。海峡はたった一夜で失われた。",
        "Nagły atak zaskoczył nieprzygotowaną flotę. Cieśnina przepadła w jedną noc.",
        "L'attaque surprise a pris la flotte au dépourvu. Le détroit a été perdu en une seule nuit.",
        "O ataque de surpresa apanhou a frota desprevenida. O estreito perdeu-se numa só noite.",
        "Serangan mendadak mendapati armada tak siap. Selat lepas hanya dalam satu malam.",
        "Cuộc tấn công bất ngờ khiến hạm đội trở tay không kịp. Eo biển mất chỉ trong một đêm.",
        "حملهٔ ناگهانی ناوگان را غافلگیر کرد. تنگه در یک شب از دست رفت."],
})
