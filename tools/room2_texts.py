"""The interrogation room's accused descriptions in the twelve languages, kept in their records, for
make_room2_scene.py (the room's other texts are in the general text tables)."""

LANGS = ["en", "ar", "ru", "de", "es", "ja", "pl", "fr", "pt", "id", "vi", "fa"]

# Descriptions of the accused, per language (kept in their records, not in the text tables).
DESCRIPTIONS = {
    "TomasVerin": ["Bridge guard on the night shift.", "حارس جسر في النوبة الليلية.", "Ночной охранник моста.",
                   "Brückenwächter in der Nachtschicht.", "Guardia nocturno del puente.", "夜勤の橋の警備員。",
                   "Nocny strażnik mostu.", "Gardien du pont de nuit.", "Vigia noturno da ponte.",
                   "Penjaga jembatan sif malam.", "Bảo vệ cầu ca đêm.", "نگهبان شیفت شب پل."],
    "IlkaMorrow": ["Ferry clerk who sold the last tickets.", "موظفة العبّارة التي باعت آخر التذاكر.",
                   "Кассирша парома, продавшая последние билеты.", "Fährangestellte, die die letzten Tickets verkaufte.",
                   "Empleada del ferri que vendió los últimos billetes.", "最後の切符を売ったフェリーの係員。",
                   "Kasjerka promu, która sprzedała ostatnie bilety.", "Employée du bac qui a vendu les derniers billets.",
                   "Atendente da balsa que vendeu os últimos bilhetes.", "Petugas feri yang menjual tiket terakhir.",
                   "Nhân viên phà đã bán những vé cuối cùng.", "کارمند قایق که آخرین بلیت‌ها را فروخت."],
    "DarioSlavec": ["Welder seen near the pillars at dusk.", "لحّام شوهد قرب الأعمدة عند الغسق.",
                    "Сварщик, которого видели у опор в сумерках.", "Schweißer, in der Dämmerung bei den Pfeilern gesehen.",
                    "Soldador visto junto a los pilares al anochecer.", "夕暮れに橋脚の近くで見られた溶接工。",
                    "Spawacz widziany o zmierzchu przy filarach.", "Soudeur vu près des piliers au crépuscule.",
                    "Soldador visto perto dos pilares ao entardecer.", "Tukang las yang terlihat di dekat tiang saat senja.",
                    "Thợ hàn bị nhìn thấy gần trụ cầu lúc chạng vạng.", "جوشکاری که هنگام غروب نزدیک پایه‌ها دیده شد."],
    "NadiaOrsk": ["Typesetter at the closed printing house.", "منضّدة حروف في المطبعة المغلقة.",
                  "Наборщица в закрытой типографии.", "Setzerin in der geschlossenen Druckerei.",
                  "Cajista de la imprenta clausurada.", "閉鎖された印刷所の植字工。", "Zecerka w zamkniętej drukarni.",
                  "Typographe de l'imprimerie fermée.", "Tipógrafa da gráfica fechada.", "Penata huruf di percetakan yang ditutup.",
                  "Thợ sắp chữ ở nhà in bị đóng cửa.", "حروف‌چین چاپخانهٔ تعطیل‌شده."],
    "PavelKruger": ["Courier who carried the leaflets.", "ساعٍ نقل المنشورات.", "Курьер, развозивший листовки.",
                    "Kurier, der die Flugblätter trug.", "Mensajero que llevaba los panfletos.", "ビラを運んだ運び屋。",
                    "Kurier, który roznosił ulotki.", "Coursier qui portait les tracts.", "Mensageiro que levava os panfletos.",
                    "Kurir yang membawa selebaran.", "Người đưa tin đã mang truyền đơn.", "پیکی که اعلامیه‌ها را می‌برد."],
}
