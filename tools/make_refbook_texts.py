"""Adds the reference book's texts to the twelve general tables (run once from the repository root)."""
import json
import os

ROOT = "resources/localization"
LANGS = ["en", "ar", "ru", "de", "es", "ja", "pl", "fr", "pt", "id", "vi", "fa"]

T = {
    "document/ref_book_page/new": {
        "en": "NEW", "ar": "جديد", "ru": "НОВОЕ", "de": "NEU", "es": "NUEVO", "ja": "新規", "pl": "NOWE",
        "fr": "NOUVEAU", "pt": "NOVO", "id": "BARU", "vi": "MỚI", "fa": "جدید"},
    "document/ref_book_page/rules/title": {
        "en": "RULES OF THE DAY", "ar": "قواعد اليوم", "ru": "ПРАВИЛА ДНЯ", "de": "REGELN DES TAGES",
        "es": "REGLAS DEL DÍA", "ja": "本日の規則", "pl": "ZASADY DNIA", "fr": "RÈGLES DU JOUR",
        "pt": "REGRAS DO DIA", "id": "ATURAN HARI INI", "vi": "QUY ĐỊNH TRONG NGÀY", "fa": "قوانین روز"},
    "document/ref_book_page/map/title": {
        "en": "MAP OF THE REGION", "ar": "خريطة المنطقة", "ru": "КАРТА РЕГИОНА", "de": "KARTE DER REGION",
        "es": "MAPA DE LA REGIÓN", "ja": "地域の地図", "pl": "MAPA REGIONU", "fr": "CARTE DE LA RÉGION",
        "pt": "MAPA DA REGIÃO", "id": "PETA WILAYAH", "vi": "BẢN ĐỒ KHU VỰC", "fa": "نقشه منطقه"},
    "document/ref_book_page/countries/title": {
        "en": "COUNTRIES AND CITIES", "ar": "الدول والمدن", "ru": "СТРАНЫ И ГОРОДА", "de": "LÄNDER UND STÄDTE",
        "es": "PAÍSES Y CIUDADES", "ja": "国と都市", "pl": "KRAJE I MIASTA", "fr": "PAYS ET VILLES",
        "pt": "PAÍSES E CIDADES", "id": "NEGARA DAN KOTA", "vi": "QUỐC GIA VÀ THÀNH PHỐ", "fa": "کشورها و شهرها"},
    "document/ref_book_page/fingerprints/title": {
        "en": "FINGERPRINTS", "ar": "بصمات الأصابع", "ru": "ОТПЕЧАТКИ ПАЛЬЦЕВ", "de": "FINGERABDRÜCKE",
        "es": "HUELLAS DACTILARES", "ja": "指紋", "pl": "ODCISKI PALCÓW", "fr": "EMPREINTES DIGITALES",
        "pt": "IMPRESSÕES DIGITAIS", "id": "SIDIK JARI", "vi": "DẤU VÂN TAY", "fa": "اثر انگشت"},
    "document/ref_book_page/fingerprints/body": {
        "en": "When the names on two papers differ, declare it and take the entrant's fingerprints. If his print does not match the record, he is not the person his papers name.",
        "ar": "إذا اختلف الاسم بين وثيقتين، أعلن ذلك وخذ بصمات القادم. إذا لم تطابق بصمته السجل، فهو ليس الشخص المذكور في أوراقه.",
        "ru": "Если имена в двух документах различаются, заявите об этом и снимите отпечатки пальцев. Если отпечаток не совпадает с записью, это не тот человек, чьё имя указано в документах.",
        "de": "Stimmen die Namen auf zwei Papieren nicht überein, melde es und nimm die Fingerabdrücke der Person. Passt ihr Abdruck nicht zur Akte, ist sie nicht die Person, die ihre Papiere nennen.",
        "es": "Si los nombres de dos documentos no coinciden, decláralo y toma las huellas del viajero. Si su huella no coincide con el registro, no es la persona que nombran sus papeles.",
        "ja": "二つの書類で名前が違う場合は申告し、入国者の指紋を採取すること。指紋が記録と一致しなければ、その人物は書類に書かれた本人ではない。",
        "pl": "Jeśli nazwiska na dwóch dokumentach się różnią, zgłoś to i pobierz odciski palców. Jeśli odcisk nie zgadza się z kartoteką, to nie jest osoba wymieniona w dokumentach.",
        "fr": "Si les noms de deux papiers diffèrent, signale-le et prends les empreintes du voyageur. Si son empreinte ne correspond pas au dossier, ce n'est pas la personne que nomment ses papiers.",
        "pt": "Se os nomes em dois documentos forem diferentes, declare e colete as impressões digitais do viajante. Se a impressão não corresponder ao registro, ele não é a pessoa citada nos papéis.",
        "id": "Jika nama di dua dokumen berbeda, laporkan dan ambil sidik jari pendatang. Jika sidik jarinya tidak cocok dengan catatan, ia bukan orang yang disebut dokumennya.",
        "vi": "Nếu tên trên hai giấy tờ khác nhau, hãy khai báo và lấy dấu vân tay của người nhập cảnh. Nếu dấu vân tay không khớp với hồ sơ, người đó không phải người ghi trong giấy tờ.",
        "fa": "اگر نام در دو مدرک متفاوت بود، آن را اعلام کن و از مسافر اثر انگشت بگیر. اگر اثر انگشت او با پرونده یکی نبود، او همان کسی نیست که مدارکش نام می‌برند."},
    "document/ref_book_page/vaccines/title": {
        "en": "VACCINES", "ar": "اللقاحات", "ru": "ВАКЦИНЫ", "de": "IMPFSTOFFE", "es": "VACUNAS", "ja": "ワクチン",
        "pl": "SZCZEPIONKI", "fr": "VACCINS", "pt": "VACINAS", "id": "VAKSIN", "vi": "VẮC-XIN", "fa": "واکسن‌ها"},
    "document/ref_book_page/vaccines/body": {
        "en": "The vaccine card names the vaccine and the day it stops being valid. A card past that day is expired; check the vaccine against the rules of the day.",
        "ar": "تذكر بطاقة التطعيم اسم اللقاح واليوم الذي تنتهي فيه صلاحيتها. البطاقة بعد ذلك اليوم منتهية؛ قارن اللقاح بقواعد اليوم.",
        "ru": "В карте вакцинации указаны вакцина и день окончания её действия. После этого дня карта просрочена; сверяйте вакцину с правилами дня.",
        "de": "Der Impfausweis nennt den Impfstoff und den Tag, ab dem er ungültig ist. Danach ist er abgelaufen; prüfe den Impfstoff anhand der Regeln des Tages.",
        "es": "La cartilla de vacunación indica la vacuna y el día en que deja de ser válida. Pasado ese día está caducada; comprueba la vacuna con las reglas del día.",
        "ja": "ワクチン証明書にはワクチン名と有効期限が記載されている。期限を過ぎた証明書は無効。ワクチンは本日の規則と照らし合わせること。",
        "pl": "Karta szczepień podaje szczepionkę i dzień, w którym traci ważność. Po tym dniu jest nieważna; sprawdź szczepionkę z zasadami dnia.",
        "fr": "Le carnet de vaccination indique le vaccin et le jour où il cesse d'être valable. Passé ce jour, il est expiré ; vérifie le vaccin selon les règles du jour.",
        "pt": "O cartão de vacinação indica a vacina e o dia em que deixa de valer. Depois desse dia está vencido; confira a vacina com as regras do dia.",
        "id": "Kartu vaksin menyebut vaksin dan hari berakhirnya masa berlaku. Setelah hari itu kartu kedaluwarsa; periksa vaksinnya dengan aturan hari ini.",
        "vi": "Thẻ tiêm chủng ghi loại vắc-xin và ngày hết hiệu lực. Sau ngày đó thẻ đã hết hạn; hãy đối chiếu vắc-xin với quy định trong ngày.",
        "fa": "کارت واکسن نام واکسن و روز پایان اعتبار آن را دارد. کارتی که از آن روز گذشته باشد منقضی است؛ واکسن را با قوانین روز بسنج."},
}

COUNTRIES = ["alanan", "artaguana", "bost", "denber", "ezireta", "partakna"]

for lang in LANGS:
    path = os.path.join(ROOT, f"General_{lang}.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    texts = doc["LocalizationTexts"]
    have = {t["Key"]: t for t in texts}
    new = {k: v[lang] for k, v in T.items()}
    # Each country's cities, one a line, from the cities' own texts in this language.
    for c in COUNTRIES:
        prefix = f"document/common/{c}_cities/"
        cities = [t["Text"] for t in texts if t["Key"].startswith(prefix)]
        new[f"document/ref_book_page/cities/{c}"] = "\n".join(cities)
    for k, v in new.items():
        if k in have:
            have[k]["Text"] = v
        else:
            texts.append({"Key": k, "Text": v})
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=4, ensure_ascii=False)
        f.write("\n")
