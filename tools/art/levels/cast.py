"""Who can speak in a dialog."""
FEELINGS = ("content", "delighted", "puzzled")
CAST = {
    "pemble": "Pemble | Pemble | Pemble | Pemble | Пембл | 彭布尔 | 彭布爾 | ペンブル | Pemble | Pemble | 펨블 | Pemble | Pemble | เพมเบิล",
    "odile": "Odile | Odile | Odile | Odile | Одиль | 奥迪尔 | 奧迪爾 | オディール | Odile | Odile | 오딜 | Odile | Odile | โอดีล",
    "burdock": "Burdock | Burdock | Burdock | Burdock | Бердок | 伯多克 | 伯多克 | バードック | Burdock | Burdock | 버독 | Burdock | Burdock | เบอร์ด็อก",
}


def portrait(guid, feeling):
    """Only Pemble has a face for each feeling."""
    return f"characters/pemble-{feeling}" if guid == "pemble" else f"characters/{guid}"
