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

namespace {

const QString kTarihMaskesi = QStringLiteral("99.99.9999;_");

} // namespace

QString stokDepoAramaSql()
{
    const QString yetki = !Dm                       ? QStringLiteral(" (1=0) ")
                          : Dm->DepoYetkim.isEmpty() ? Dm->GetDepoKartFiltre(QStringLiteral("DepoKod"))
                                                     : Dm->DepoYetkim;
    return QStringLiteral("select DepoKod From sss_kr_depo where 1=1 and ") + yetki;
}

StokFiltreIzgarasi::StokFiltreIzgarasi(QWidget* k, std::function<void(QLineEdit*)> arama)
    : kutu(k), izgara(new QGridLayout(k)), m_arama(std::move(arama))
{
}

QCheckBox* StokFiltreIzgarasi::filtre(const char* ad, const QString& baslik)
{
    auto* c = new QCheckBox(baslik, kutu);
    c->setObjectName(QLatin1String(ad));
    izgara->addWidget(c, satir, 0);
    kutular << c;
    return c;
}

QLineEdit* StokFiltreIzgarasi::edit(const char* ad, int sutun, int genislik)
{
    QLineEdit* e = adliEdit(kutu, ad);
    izgara->addWidget(e, satir, sutun, 1, genislik);
    return e;
}

QLineEdit* StokFiltreIzgarasi::secici(const char* ad)
{
    QLineEdit* e = edit(ad);
    sonArama = aramaDugmesi(e, (QByteArray(ad) + "Dugme").constData());
    sonArama->setIcon(kutu->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // the screen's lookup itself: the grid is a builder that is gone once the screen stands
    connectGuarded(sonArama, &QAction::triggered, kutu, [arama = m_arama, e] { arama(e); });
    return e;
}

CheckCombo* StokFiltreIzgarasi::liste(const QString& ad, QChar ayrac)
{
    auto* c = new CheckCombo(kutu);
    c->setObjectName(ad);
    c->setDelimiter(ayrac);
    izgara->addWidget(c, satir, 1, 1, 2);
    return c;
}

void StokFiltreIzgarasi::tarihSatiri(QCheckBox*& k, QLineEdit*& ilk, QLineEdit*& son)
{
    k = filtre("chbTarih", QStringLiteral("Tarih"));
    ilk = edit("EdtTarih1", 1, 1);
    son = edit("EdtTarih2", 2, 1);
    for (QLineEdit* e : {ilk, son})
        e->setInputMask(kTarihMaskesi);
    ++satir;
}

void StokFiltreIzgarasi::kodSatirlari(std::initializer_list<KodSatiri> satirlar)
{
    for (const auto& [k, kAd, baslik, e, eAd] : satirlar) {
        *k = filtre(kAd, QString::fromUtf8(baslik));
        *e = secici(eAd);
        ++satir;
    }
}

void StokFiltreIzgarasi::fiyatSatirlari(QCheckBox*& chbDrm, CheckCombo*& cbDrm, QLabel*& lbFiltrePb,
                                        CheckCombo*& cb_FiltrePB, QLabel*& lbDokumPb, QComboBox*& cb_DokumPB)
{
    chbDrm = new QCheckBox(QStringLiteral("Drm"), kutu);
    chbDrm->setObjectName(QStringLiteral("chbDrm"));
    izgara->addWidget(chbDrm, satir, 0);
    cbDrm = liste(QStringLiteral("cbDrm"));
    for (const char* d : {"Hepsi", "1", "2", "3"})
        cbDrm->addEntry(QLatin1String(d), QLatin1String(d));
    ++satir;
    lbFiltrePb = new QLabel(QStringLiteral("Filtre Para Birimi"), kutu);
    lbFiltrePb->setObjectName(QStringLiteral("lbFiltrePb"));
    izgara->addWidget(lbFiltrePb, satir, 0);
    cb_FiltrePB = liste(QStringLiteral("cb_FiltrePB"));
    for (const char* pb : {"Hepsi", "TL", "USD", "EUR", "GBP"})
        cb_FiltrePB->addEntry(QLatin1String(pb), QLatin1String(pb));
    ++satir;
    lbDokumPb = new QLabel(QStringLiteral("Döküm Para Birimi"), kutu);
    lbDokumPb->setObjectName(QStringLiteral("lbDokumPb"));
    izgara->addWidget(lbDokumPb, satir, 0);
    cb_DokumPB = adliSecim(kutu, "cb_DokumPB",
                           {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
    izgara->addWidget(cb_DokumPB, satir, 1, 1, 2);
    ++satir;
}

} // namespace talvo
