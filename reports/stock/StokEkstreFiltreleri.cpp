#include "reports/stock/StokEkstreFiltreleri.h"

#include "core/Dm.h"
#include "core/StokHareketTurleri.h"
#include "platform/CheckCombo.h"
#include "platform/Guard.h"
#include "reports/stock/StokFiltreSecimi.h"
#include "reports/stock/StokHareketKaynagi.h"
#include "shell/FormAraclari.h"
#include "shell/ListeleDev.h"
#include "shell/OzellikListeleri.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace talvo {

namespace {

const QString kTarihMaskesi = QStringLiteral("99.99.9999;_");

} // namespace

void StokEkstreFiltreleri::filtreleriKur(QWidget* form, QWidget* kutu, bool fiyatli)
{
    m_fiyatli = fiyatli;
    auto* f = new QGridLayout(kutu);
    int satir = 0;
    const auto filtre = [&](const char* ad, const QString& baslik) {
        auto* c = new QCheckBox(baslik, kutu);
        c->setObjectName(QLatin1String(ad));
        f->addWidget(c, satir, 0);
        form->connect(c, &QCheckBox::toggled, form, [this] { chbTarihClick(); });
        return c;
    };
    const auto edit = [&](const char* ad, int sutun = 1, int genislik = 2) {
        QLineEdit* e = adliEdit(kutu, ad);
        f->addWidget(e, satir, sutun, 1, genislik);
        return e;
    };
    const auto secici = [&](const char* ad) {
        QLineEdit* e = edit(ad);
        QAction* a = aramaDugmesi(e, (QByteArray(ad) + "Dugme").constData());
        a->setIcon(form->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        connectGuarded(a, &QAction::triggered, form, [this, e] { EdtPropertiesButtonClick(e); });
        return e;
    };
    const auto liste = [&](const QString& ad, QChar ayrac = u';') {
        auto* c = new CheckCombo(kutu);
        c->setObjectName(ad);
        c->setDelimiter(ayrac);
        f->addWidget(c, satir, 1, 1, 2);
        return c;
    };

    chbTarih = filtre("chbTarih", QStringLiteral("Tarih"));
    EdtTarih1 = edit("EdtTarih1", 1, 1);
    EdtTarih2 = edit("EdtTarih2", 2, 1);
    for (QLineEdit* e : {EdtTarih1, EdtTarih2})
        e->setInputMask(kTarihMaskesi);
    ++satir;
    chbHareketTipi = filtre("chbHareketTipi", QStringLiteral("HareketTipi"));
    cbHareketTip = liste(QStringLiteral("cbHareketTip"), u',');
    for (const QString& kod : stokHareketSecimKodlari(fiyatli))
        cbHareketTip->addEntry(kod, stokHareketTuru(kod)->baslik);
    ++satir;
    chbCins = filtre("chbCins", QStringLiteral("Cins"));
    cbCins = liste(QStringLiteral("cbCins"), u',');
    if (Dm)
        for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
            cbCins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    ++satir;
    chbDepoKod = filtre("chbDepoKod", QStringLiteral("DepoKod"));
    EdtDepoKod = secici("EdtDepoKod");
    cxLabel1 = new QLabel(kutu);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    f->addWidget(cxLabel1, satir, 3);
    ++satir;
    const QList<std::tuple<QCheckBox**, const char*, const char*, QLineEdit**, const char*>> kodlar{
        {&chbModelKod, "chbModelKod", "ModelKod", &EdtModelKod, "EdtModelKod"},
        {&chbStokKod, "chbStokKod", "StokKod", &EdtStokKod, "EdtStokKod"},
        {&chbCariNo, "chbCariNo", "CariNo", &EdtCariNo, "EdtCariNo"},
        {&chbPartiNo, "chbPartiNo", "PartiNo", &EdtPartiNo, "EdtPartiNo"},
    };
    for (const auto& [k, kAd, baslik, e, eAd] : kodlar) {
        *k = filtre(kAd, QLatin1String(baslik));
        *e = secici(eAd);
        ++satir;
    }
    chbBarkodNo = filtre("chbBarkodNo", QStringLiteral("BarkodNo"));
    EdtBarkodNo = edit("EdtBarkodNo");
    ++satir;
    for (int i = 0; i < 5; ++i, ++satir) {
        chbOk[i] = filtre(QStringLiteral("chbOk%1").arg(i + 1).toLatin1().constData(), QStringLiteral("Özel Kod %1").arg(i + 1));
        CbOk[i] = liste(QStringLiteral("CbOk%1").arg(i + 1));
    }
    ChbTema = filtre("ChbTema", QStringLiteral("Tema"));
    CbTema = liste(QStringLiteral("CbTema"));
    ++satir;
    ChbSezon = filtre("ChbSezon", QStringLiteral("Sezon"));
    CbSezon = liste(QStringLiteral("CbSezon"));
    ++satir;
    Chbkategori = filtre("Chbkategori", QStringLiteral("Kategori"));
    CbKategori = liste(QStringLiteral("CbKategori"));
    ++satir;
    if (fiyatli) {
        chbDrm = filtre("chbDrm", QStringLiteral("Drm"));
        cbDrm = liste(QStringLiteral("cbDrm"));
        for (const char* d : {"Hepsi", "1", "2", "3"})
            cbDrm->addEntry(QLatin1String(d), QLatin1String(d));
        ++satir;
        auto* l = new QLabel(QStringLiteral("Filtre Para Birimi"), kutu);
        l->setObjectName(QStringLiteral("lbFiltrePb"));
        f->addWidget(l, satir, 0);
        cb_FiltrePB = liste(QStringLiteral("cb_FiltrePB"));
        for (const char* pb : {"Hepsi", "TL", "USD", "EUR", "GBP"})
            cb_FiltrePB->addEntry(QLatin1String(pb), QLatin1String(pb));
        ++satir;
        l = new QLabel(QStringLiteral("Döküm Para Birimi"), kutu);
        l->setObjectName(QStringLiteral("lbDokumPb"));
        f->addWidget(l, satir, 0);
        cb_DokumPB = adliSecim(kutu, "cb_DokumPB",
                               {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")});
        f->addWidget(cb_DokumPB, satir, 1, 1, 2);
        ++satir;
    }
    f->setRowStretch(satir, 1);
    chbTarihClick();
}

void StokEkstreFiltreleri::chbTarihClick()
{
    const QList<QPair<QCheckBox*, QList<QWidget*>>> baglar{
        {chbTarih, {EdtTarih1, EdtTarih2}}, {chbHareketTipi, {cbHareketTip}}, {chbCins, {cbCins}},
        {chbDepoKod, {EdtDepoKod}},         {chbModelKod, {EdtModelKod}},     {chbStokKod, {EdtStokKod}},
        {chbCariNo, {EdtCariNo}},           {chbPartiNo, {EdtPartiNo}},       {chbBarkodNo, {EdtBarkodNo}},
        {chbOk[0], {CbOk[0]}},              {chbOk[1], {CbOk[1]}},            {chbOk[2], {CbOk[2]}},
        {chbOk[3], {CbOk[3]}},              {chbOk[4], {CbOk[4]}},            {ChbTema, {CbTema}},
        {ChbSezon, {CbSezon}},              {Chbkategori, {CbKategori}},      {chbDrm, {cbDrm}},
    };
    for (const auto& [k, kontroller] : baglar)
        if (k)
            for (QWidget* w : kontroller)
                w->setEnabled(k->isChecked());
}

StokEkstreFiltreleri::Arama StokEkstreFiltreleri::arama(const QLineEdit* edit) const
{
    if (edit == EdtDepoKod)
        return {stokDepoAramaSql(), QStringLiteral("DepoKod"), QStringLiteral("100")};
    if (edit == EdtCariNo)
        return {QStringLiteral("select kartno,Unvan From v_carihesaplar"), QStringLiteral("kartno"),
                m_fiyatli ? QStringLiteral("100,200") : QStringLiteral("100,250")};
    if (edit == EdtModelKod)
        return {QStringLiteral("select ModelKod,Unvan From sss_kr_modelkart"), QStringLiteral("ModelKod"),
                QStringLiteral("100,200")};
    if (edit == EdtPartiNo)
        return {QStringLiteral("select Distinct(PartiNo) as PartiNo From ") + stokHareketKaynagi(),
                QStringLiteral("PartiNo"), QStringLiteral("100")};
    if (edit == EdtStokKod)
        return {QStringLiteral("select StokKod,Unvan From sss_kr_stokkart"), QStringLiteral("StokKod"),
                QStringLiteral("150,250")};
    return {};
}

void StokEkstreFiltreleri::EdtPropertiesButtonClick(QLineEdit* edit)
{
    const Arama a = arama(edit);
    if (!a.sql.isEmpty())
        ListeleDevAlana(edit, a.sql, a.alan, a.genislik);
}

void StokEkstreFiltreleri::listeleriDoldur(TDm& dm)
{
    guarded([&] { ozellikListeleriniDoldur(dm, CbOk, CbTema, CbSezon, CbKategori); });
}

void StokEkstreFiltreleri::depoYetkisi(TDm& dm)
{
    dm.setKartVisibleAndValue(EdtDepoKod, QStringLiteral("DEPO"), cxLabel1, cxLabel1);
    cxLabel1->hide();
}

StokEkstreSecimi StokEkstreFiltreleri::secim() const
{
    StokEkstreSecimi s;
    stokFiltreleriniAl(*this, s);
    if (chbBarkodNo->isChecked())
        s.barkodNo = EdtBarkodNo->text();
    if (m_fiyatli) {
        s.drm = chbDrm->isChecked();
        s.drmKodlari = cbDrm->codes();
        s.filtrePB = cb_FiltrePB->checkedCodes();
        s.dokumPB = cb_DokumPB->currentText();
    }
    return s;
}

} // namespace talvo
