/*
 * Holds the table that drives the system preferences screen and writes the collected values back
 * in one go. The screen walks the table twice, by loading position to fill its controls and by
 * saving position to collect them, and passes the collected pairs to kaydet(). The pairs point at
 * table entries, so the key name to write comes from the table and the text from the control. The
 * routing tables go through the same transaction, which keeps keys and routing in step.
 */
#include "administration/SistemTercihleriService.h"

#include "core/Dm.h"

namespace talvo {

// One row ties a key to its control, its conversion form and the TDm member that takes the saved
// value. The two positions are independent orders, each running from 1 to 39 without gaps or
// repeats: DEFAULTSATISKDVORAN is loaded 4th but saved 32nd. A new key needs a free number in
// both, a control with exactly the given object name, and a row in sispar2, since Yukle() refuses
// to open the screen without it. The table is built once, on the first call, and lives until the
// program ends, so pointers to its entries stay valid.
const std::vector<TercihAnahtari>& SistemTercihleriService::anahtarTablosu()
{
    using B = TercihBicimi;
    // key, control, form, loading position, saving position, session value
    static const std::vector<TercihAnahtari> t{
        {"HESAPMASK", "cb_HesapFormat", B::Metin, 1, 1, &TDm::HesapMask},
        {"DEFAULTKUR", "cb_DefaultKur", B::Metin, 2, 2, {}},   // the session keeps "SatisKur"
        {"KUMASMALIYET", "CbKumasMaliyet", B::Pozisyon, 3, 3, &TDm::KumasMaliyet},
        {"DEFAULTSATISKDVORAN", "Ed_VarsayilanSatisKdvOran", B::Sayi, 4, 32, &TDm::DefaultKdvOran},
        {"DEFAULTALISKDVORAN", "Ed_VarsayilanAlisKdvOran", B::Sayi, 5, 33, &TDm::DefaultAlisKdvOran},
        {"FLGCEKSADECEMUSTERIDENALINSIN", "chb_flgceksadecemusteridenalinsin", B::Bayrak, 6, 4,
         &TDm::FLGCEKSADECEMUSTERIDENALINSIN},
        {"FLGCEKSADECESATICIYAVERILSIN", "chb_flgceksadecesaticiyaverilsin", B::Bayrak, 7, 5,
         &TDm::FLGCEKSADECESATICIYAVERILSIN},
        {"FLGSENETSADECEMUSTERIDENALINSIN", "chb_flgsenetsadecemusteridenalinsin", B::Bayrak, 8, 6,
         &TDm::FLGSENETSADECEMUSTERIDENALINSIN},
        {"FLGSENETSADECESATICIYAVERILSIN", "chb_flgsenetsadecesaticiyaverilsin", B::Bayrak, 9, 7,
         &TDm::FLGSENETSADECESATICIYAVERILSIN},
        {"FLGFTRSADECEMUSTERIYEVERILSIN", "chb_flgftrsadecemusteriyeverilsin", B::Bayrak, 10, 9,
         &TDm::FLGFTRSADECEMUSTERIYEVERILSIN},
        {"FLGFTRSADECESATICIDANALINSIN", "chb_flgftrsadecesaticidanalinsin", B::Bayrak, 11, 10,
         &TDm::FLGFTRSADECESATICIDANALINSIN},
        {"FinansKurTipi", "rg_FinansKurTipi", B::Pozisyon, 12, 31, &TDm::FinansKurTipi},
        {"ASORTIBARKODTAKIBI", "chb_AsortiBarkod", B::Bayrak, 13, 12, &TDm::AsortiBarkodTakibi},
        {"MODELRESIMTAKIBI", "chb_ModelResim", B::Bayrak, 14, 13, &TDm::ModelResimTakibi},
        {"FATURATARIH", "chb_faturatarih", B::Bayrak, 15, 11, &TDm::FaturaTarih},
        {"YARIMAMULTAKIBI", "chb_YariMamul", B::Bayrak, 16, 14, &TDm::YariMamulTakibi},
        {"ESKITARIHEKAYIT", "chb_EskiTarih", B::Bayrak, 17, 8, &TDm::EskiTariheKayit},
        {"SIRALIMODELKOD", "chb_SiraliModelKod", B::Bayrak, 18, 15, &TDm::SiraliModelKod},
        {"DEPOMEVCUT", "chb_DepoMevcut", B::Bayrak, 19, 16, &TDm::DepoMevcut},
        {"SATISBIRIMFIYAT", "chb_SatisBirimFiyat", B::Bayrak, 20, 17, &TDm::SatisBirimFiyat},
        {"ESKIYENIBAKIYE", "chb_EskiYeniBakiye", B::Bayrak, 21, 18, &TDm::EskiYeniBakiye},
        {"ONMHSETKILENMESIN", "chb_OnMhsEtkilemesin", B::Bayrak, 22, 19, &TDm::OnMhsEtkilenmesin},
        {"NAKILONAY", "chb_NakilOnay", B::Bayrak, 23, 20, &TDm::NakilOnay},
        {"SATISLISTEFIYAT", "chb_SatisListeFiyat", B::Bayrak, 24, 21, &TDm::SatisListeFiyat},
        {"CARIEKSTREDEVIR", "chbCariEkstreDevir", B::Bayrak, 25, 22, &TDm::CariEkstreDevir},
        {"VARSAYILANTEVKIFAT", "cbbTevkifatOran", B::ListeMetni, 26, 34, &TDm::varsayilantevkifat},
        {"FISCARIHESAP", "chbFisCariHesap", B::Bayrak, 27, 23, &TDm::FisCariHesap},
        {"SATISSERI", "chbSatisSeri", B::Bayrak, 28, 24, &TDm::SatisSeri},
        {"FINANSDRM", "ChbFinansDrm", B::Bayrak, 29, 25, &TDm::FinansDrm},
        {"KRITIKUYARIYUZDESI", "EdVarsayilanUyariYuzdesi", B::Metin, 30, 26, &TDm::VarsayilanUyariYuzdesi},
        {"KRITIKYUZDE", "EdVarsayilanKritikYuzde", B::Metin, 31, 27, &TDm::VarsayilanKritikYuzde},
        {"MTSEC", "chbMtSec", B::Bayrak, 32, 28, &TDm::MtSec},
        {"KURYOLU", "EdtKurYolu", B::Metin, 33, 29, &TDm::glbKurYolu},
        {"EFATURAGORUNTULEME", "EdtEfaturaGoruntuleme", B::Metin, 34, 30, &TDm::glbEFaturaGoruntuleme},
        {"KURSIRKET", "cbKurSirket", B::ListeMetni, 35, 35, &TDm::glbKurSirket},
        {"KURSAAT", "cbKurSaat", B::ListeMetni, 36, 36, &TDm::glbKurSaat},
        {"KAREKODDEGER", "EdtKareKodDeger", B::Metin, 37, 37, &TDm::glbKareKodDeger},
        {"KAREKODSECENEK", "cbKareKodSecenek", B::Pozisyon, 38, 38, &TDm::glbKareKodSecenek},
        {"MODELASORTI", "chbModelAsorti", B::Bayrak, 39, 39, &TDm::ModelAsorti},
    };
    return t;
}

// Two wordings exist. MTSEC gives "Tercih parametrelerinde hata. MTSEC .Program başlatılmayacak.",
// while FinansKurTipi is put in quotation marks after the full sentence.
QString SistemTercihleriService::eksikAnahtarMesaji(const QString& anahtar)
{
    if (anahtar == QLatin1String("FinansKurTipi"))
        return QStringLiteral("Tercih parametrelerinde hata. Program başlatılmayacak.\"") + anahtar +
               QLatin1Char('"');
    return QStringLiteral("Tercih parametrelerinde hata. ") + anahtar + QStringLiteral(" .Program başlatılmayacak.");
}

// Writes the pairs exactly in the order received, without sorting or checking them, so the caller
// has to pass them in saving order and already converted to text. An empty list writes no keys,
// but the routing tables are still processed.
void SistemTercihleriService::kaydet(const QList<QPair<const TercihAnahtari*, QString>>& degerler,
                                     const MemTable& rooter, const MemTable& kdvRooter)
{
    TercihService s(m_dm);
    // The service s works on the same m_dm that opens the transaction, which is what places its
    // writes inside it. Moving one of these calls out of the lambda would let keys and routing be
    // stored separately.
    m_dm.writeTransaction([&] {
        for (const auto& [a, deger] : degerler)
            s.anahtarYaz(QStringLiteral("sispar2"), QString::fromLatin1(a->anahtar), deger);
        s.yonlendirmeYaz(QStringLiteral("om_pr_rooter"), rooter);
        s.yonlendirmeYaz(QStringLiteral("om_pr_kdvrooter"), kdvRooter);
    });
}

} // namespace talvo
