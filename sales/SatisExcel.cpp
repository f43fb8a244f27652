#include "sales/SatisExcel.h"

#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/XlsxKitap.h"
#include "sales/Satis.h"
#include "shell/Onizleme.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo {

QString satisSayfasiYaz(const SatisSayfasi& s, const QString& yol)
{
    report::XlsxKitap k;
    const QString adet = QStringLiteral("#,##0"), para = QStringLiteral("#,##0.00");
    k.ortala(0, 3);
    k.ortala(1, 1);
    k.satirYuksekligi(0, 10);
    for (int c = 0; c < 9; ++c)
        k.sutunGenisligi(c, 10);
    k.metin(0, 3, QStringLiteral("TEKLİF FÖYÜ"));
    k.birlestir(0, 0, 0, 8);
    k.kalin(0, 0, 0, 8);
    k.yaziBoyu(0, 0, 0, 8, 10);
    const auto etiket = [&](int r, int c, const char* t) {
        k.metin(r, c, QString::fromUtf8(t));
        k.kalin(r, c, r, c);
    };
    etiket(1, 0, "HNo");
    k.metin(1, 1, s.hareketNo);
    etiket(1, 7, "Tarih");
    k.metin(1, 8, s.tarih);
    etiket(2, 0, "DepoKod");
    k.metin(2, 1, s.depoKod);
    etiket(2, 7, "PB");
    k.metin(2, 8, s.paraBirimi);
    etiket(3, 0, "CariNo");
    k.metin(3, 1, s.cariNo);
    k.metin(3, 2, s.cariUnvan);
    etiket(4, 0, "Açıklama");
    k.metin(4, 1, s.aciklama);
    static const char* const basliklar[] = {"Kod",         "Unvan",   "Renk",        "Barkod", "Miktar",
                                            "Liste Fiyat", "İskonto", "Birim Fiyat", "Tutar"};
    for (int c = 0; c < 9; ++c)
        k.metin(6, c, QString::fromUtf8(basliklar[c]));
    k.kalin(6, 0, 6, 8);

    int r = 7;
    double miktar = 0, tutar = 0;
    for (const SatisSayfasi::Satir& l : s.satirlar) {
        k.metin(r, 0, l.stokKod);
        k.metin(r, 1, l.unvan);
        k.metin(r, 2, l.renk);
        k.metin(r, 3, l.barkodNo);
        k.sayi(r, 4, l.miktar, adet);
        k.sayi(r, 5, l.listeFiyat, para);
        k.sayi(r, 6, l.iskTutar);
        k.sayi(r, 7, l.bcode, para);
        k.sayi(r, 8, l.tutar, para);
        k.yaziBoyu(r, 0, r, 8, 8);
        miktar += l.miktar;
        tutar += l.tutar;
        ++r;
    }
    k.sayi(r, 4, miktar, adet);
    k.sayi(r, 8, tutar, para);
    k.yaziBoyu(r, 0, r, 8, 10);
    k.kalin(r, 0, r, 8);

    const double toplam = s.toplamTop + s.ekKdv - s.iade - s.iskonto;
    double eski = s.bakiye - s.ekKdv + s.iade + s.iskonto;
    if (s.faturali)
        eski -= s.toplamTop;
    const std::pair<int, std::pair<const char*, double>> ozet[] = {
        {2, {"Tutar", s.toplamTutar - s.iskonto}}, {3, {"Kdv Tutar", s.toplamKdv + s.ekKdv}},
        {4, {"İade Tutar", s.iade}},               {5, {"Toplam", toplam}},
        {7, {"Eski Bakiye", eski}},                {8, {"Yeni Bakiye", eski + toplam}}};
    for (const auto& [ek, satir] : ozet) {
        k.metin(r + ek, 7, QString::fromUtf8(satir.first));
        k.kalin(r + ek, 7, r + ek, 7);
        k.yaziBoyu(r + ek, 7, r + ek, 7, 10);
        // the summary is text in the house format, as the sheet has always shown it
        k.metin(r + ek, 8, fmt::formatFloat(QStringLiteral("###,###.00"), satir.second));
    }
    return k.kaydet(yol);
}

void TFrmSatis::BtnExcelClick()
{
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    SatisSayfasi s;
    s.hareketNo = Edthareketno->text();
    s.tarih = DTarih->text();
    s.depoKod = EdtDepoNo->text();
    s.paraBirimi = paraBirimi();
    s.cariNo = EdtcariNo->text();
    s.cariUnvan = EdtcariUnvan->text();
    s.aciklama = EdtAciklama->text();
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        const auto v = [&](const char* a) { return mtSatis->value(r, QLatin1String(a)); };
        SatisSayfasi::Satir l;
        l.stokKod = v("StokKod").toString();
        l.unvan = Dm->GetStokKodUnvanList(l.stokKod);
        QString n2, n3, n4, n5;
        Dm->FillStokNitelik(l.stokKod, l.renk, n2, n3, n4, n5);
        l.barkodNo = v("BarkodNo").toString();
        l.miktar = v("Miktar").toDouble();
        l.listeFiyat = v("ListeFiyat").toDouble();
        l.iskTutar = v("IskTutar").toDouble();
        l.bcode = v("BCode").toDouble();
        l.tutar = v("Tutar").toDouble();
        s.satirlar << l;
    }
    s.toplamTutar = mtSatis->sum(QStringLiteral("Tutar"));
    s.toplamKdv = mtSatis->sum(QStringLiteral("KdvTutar"));
    s.toplamTop = mtSatis->sum(QStringLiteral("TopTutar"));
    const auto tutar = [](const QLineEdit* e) {
        const QString t = e->text().trimmed();
        return t.isEmpty() ? 0.0 : fmt::parseAmount(t);
    };
    s.ekKdv = tutar(Ed_EklenecekKdv);
    s.iskonto = tutar(EdtIskonto);
    const QString iade = EdtIade->text();
    if (iade != QLatin1String("0") && !iade.isEmpty() && iade != QLatin1String(" "))
        s.iade = servis().iadeTutari(fmt::strToInt64(iade.trimmed()), s.paraBirimi, kurlar(), true);
    s.bakiye = Dm->GetCariBakiye(s.cariNo.trimmed(), fmt::strToDate(s.tarih.trimmed()), QStringLiteral("0"), s.paraBirimi,
                                 QStringLiteral("F"));
    FaturaKayitliMi();
    s.faturali = Link_FaturaSistemNo > 0;
    TFOnizleme::dosyaAcici()(satisSayfasiYaz(s, Dm->VeriYolu + QStringLiteral("Satis.xlsx")));
}

} // namespace talvo
