/*
 * Builds the filter rows that the stock reports share and the SQL behind their warehouse lookup.
 * The row methods write each control they make through the pointer or reference they are given, so
 * the caller's fields are set when they return. satir is the common row cursor: a row method
 * starts on it and leaves it on the next free row, so the order of the calls is the order of the
 * rows. secici makes a single edit and leaves moving the cursor to its caller.
 */
#include "reports/stock/StokFiltreSecimi.h"

#include "core/Dm.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

namespace talvo {

QString stokDepoAramaSql()
{
    // Without Dm the condition is false for every row, so the list stays empty. With it, a
    // non-empty DepoYetkim is used as it stands, and an empty one falls back to GetDepoKartFiltre
    // on DepoKod.
    const QString yetki = !Dm                       ? QStringLiteral(" (1=0) ")
                          : Dm->DepoYetkim.isEmpty() ? Dm->GetDepoKartFiltre(QStringLiteral("DepoKod"))
                                                     : Dm->DepoYetkim;
    return QStringLiteral("select DepoKod From sss_kr_depo where 1=1 and ") + yetki;
}

StokFiltreIzgarasi::StokFiltreIzgarasi(QWidget* k, std::function<void(QLineEdit*)> arama)
    : FiltreIzgarasi(k), m_arama(std::move(arama))
{
}

QLineEdit* StokFiltreIzgarasi::secici(const char* ad)
{
    // The button's name is the edit's plus "Dugme": EdtStokKod gets EdtStokKodDugme.
    QLineEdit* e = arama(QLatin1String(ad), m_arama, QLatin1String(ad) + QLatin1String("Dugme"));
    sonArama->setIcon(panel->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    return e;
}

void StokFiltreIzgarasi::kodSatirlari(std::initializer_list<KodSatiri> satirlar)
{
    for (const auto& [k, kAd, baslik, e, eAd] : satirlar) {
        *k = kutu(QLatin1String(kAd), QString::fromUtf8(baslik));
        *e = secici(eAd);
        // secici has not moved the cursor, so the row is closed here.
        ++satir;
    }
}

void StokFiltreIzgarasi::ozellikSatirlari(StokOzellikKutulari& f)
{
    for (int i = 0; i < 5; ++i, ++satir) {
        // Names and captions count from 1 while the arrays count from 0: i = 0 makes chbOk1 and
        // CbOk1 with the caption "Özel Kod 1".
        f.chbOk[i] = kutu(QStringLiteral("chbOk%1").arg(i + 1), QStringLiteral("Özel Kod %1").arg(i + 1));
        f.CbOk[i] = liste(QStringLiteral("CbOk%1").arg(i + 1));
    }
    const std::tuple<QCheckBox**, const char*, const char*, CheckCombo**, const char*> satirlar[] = {
        {&f.ChbTema, "ChbTema", "Tema", &f.CbTema, "CbTema"},
        {&f.ChbSezon, "ChbSezon", "Sezon", &f.CbSezon, "CbSezon"},
        {&f.Chbkategori, "Chbkategori", "Kategori", &f.CbKategori, "CbKategori"}};
    for (const auto& [k, kAd, baslik, c, cAd] : satirlar) {
        *k = kutu(QLatin1String(kAd), QLatin1String(baslik));
        *c = liste(QLatin1String(cAd));
        ++satir;
    }
}

void StokFiltreIzgarasi::fiyatSatirlari(QCheckBox*& chbDrm, CheckCombo*& cbDrm, QLabel*& lbFiltrePb,
                                        CheckCombo*& cb_FiltrePB, QLabel*& lbDokumPb, QComboBox*& cb_DokumPB)
{
    // Made directly and not through kutu(), so kutulariBagla does not reach it; the screen has to
    // connect it itself.
    chbDrm = new QCheckBox(QStringLiteral("Drm"), panel);
    chbDrm->setObjectName(QStringLiteral("chbDrm"));
    izgara->addWidget(chbDrm, satir, 0);
    cbDrm = liste(QStringLiteral("cbDrm"));
    for (const char* d : {"Hepsi", "1", "2", "3"})
        cbDrm->addEntry(QLatin1String(d), QLatin1String(d));
    ++satir;
    lbFiltrePb = new QLabel(QStringLiteral("Filtre Para Birimi"), panel);
    lbFiltrePb->setObjectName(QStringLiteral("lbFiltrePb"));
    izgara->addWidget(lbFiltrePb, satir, 0);
    cb_FiltrePB = liste(QStringLiteral("cb_FiltrePB"));
    for (const char* pb : {"Hepsi", "TL", "USD", "EUR", "GBP"})
        cb_FiltrePB->addEntry(QLatin1String(pb), QLatin1String(pb));
    ++satir;
    lbDokumPb = new QLabel(QStringLiteral("Döküm Para Birimi"), panel);
    lbDokumPb->setObjectName(QStringLiteral("lbDokumPb"));
    izgara->addWidget(lbDokumPb, satir, 0);
    cb_DokumPB = adliSecim(panel, "cb_DokumPB",
                           {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    izgara->addWidget(cb_DokumPB, satir, 1, 1, 2);
    ++satir;
}

} // namespace talvo
